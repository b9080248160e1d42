/*
 * Keeps a theme's XML and enabled flags, and the addresses of its media files, so that a later
 * parse can be undone. The constructor must run before anything is parsed into the theme, since
 * Restore rebuilds from what was stored then. Restore empties the theme, reads the stored XML with
 * a newly made reader, hands the theme the elements that reader set aside, and sets the flags.
 * Media that arrived in between go after that, and the document's mark comes last.
 */
#include "editors/xml/XmlThemeSnapshot.h"

#include "foundation/Exception.h"
#include "foundation/XmlElement.h"
#include "foundation/XmlParser.h"
#include "host/DocumentState.h"
#include "host/Host.h"
#include "theme/Theme.h"
#include "theme/ThemeEventHandler.h"
#include "theme/ThemeFile.h"

namespace
{
// Deletes the elements still in the list when it goes.
struct SnapshotElementList
{
    std::list<VL::XmlElement*> elements;
    ~SnapshotElementList()
    {
        for (VL::XmlElement* element : elements)
            delete element;
    }
};
} // namespace

XmlThemeSnapshot::XmlThemeSnapshot(CTheme& theme, ReaderFactory createReader)
    : m_theme(theme), m_createReader(std::move(createReader)), m_xml(theme.GetXmlCode()),
      m_bDocumentModified(Host::Get<IDocumentState>().IsDocumentModified())
{
    for (int i = 0; i < theme.GetMaxProperty(); ++i)
        m_enabled.push_back(theme.GetPropertyIsEnabled(i));
    if (const CThemeFile* format = theme.GetFormatFile())
    {
        // The files are known by address alone: RemoveNewFiles only asks whether a pointer was
        // there, and the sets own nothing.
        m_images.insert(format->GetImageList().begin(), format->GetImageList().end());
        m_sounds.insert(format->GetSoundList().begin(), format->GetSoundList().end());
    }
}

void XmlThemeSnapshot::Restore()
{
    CThemeEventHandler::SuspendPreviewUpdate(true);
    m_theme.clear();
    CThemeEventHandler::SuspendPreviewUpdate(true);
    SnapshotElementList kept;
    if (std::unique_ptr<CXmlParser> reader = m_createReader(m_theme, &kept.elements))
    {
        wxArrayString ignored;
        try
        {
            reader->Parse(m_xml, &ignored);
        }
        catch (CException* error)
        {
            // The theme's own XML always reads; should it not, the values read so far stay.
            delete error;
        }
    }
    m_theme.ReplaceUnmappedElements(std::move(kept.elements));
    // The theme has the elements now; any left in the list would be deleted by its destructor
    // while the theme still uses them.
    kept.elements.clear();
    // The property count may differ from the stored one, so both limits hold; properties beyond
    // the stored flags keep what the reading gave them.
    for (size_t i = 0; i < m_enabled.size() && static_cast<int>(i) < m_theme.GetMaxProperty(); ++i)
        if (m_theme.GetPropertyIsEnabled(static_cast<int>(i)) != m_enabled[i])
            m_theme.SetPropertyEnabled(m_enabled[i], static_cast<int>(i));
    RemoveNewFiles();
    CThemeEventHandler::SuspendPreviewUpdate(false);
    Host::Get<IDocumentState>().ModifyDocument(m_bDocumentModified);
}

void XmlThemeSnapshot::RemoveNewFiles()
{
    const CThemeFile* format = m_theme.GetFormatFile();
    if (!format)
        return;
    // Collected first, because a removal may change the list being walked.
    std::vector<const CImageFile*> images;
    for (const CImageFile* image : format->GetImageList())
        if (!m_images.count(image))
            images.push_back(image);
    for (const CImageFile* image : images)
        m_theme.RemoveImageFileIfNotReferenced(image);
    std::vector<const CMemoryFile*> sounds;
    for (const CMemoryFile* sound : format->GetSoundList())
        if (!m_sounds.count(sound))
            sounds.push_back(sound);
    for (const CMemoryFile* sound : sounds)
        m_theme.RemoveSoundFileIfNotReferenced(sound);
}
