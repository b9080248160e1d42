// Reading a style set and looking its pictures up. Applying and removing it: ScalableThemeApply.cpp.
#include "formats/ScalableTheme.h"

#include "formats/ScalableThemeXmlParser.h"
#include "formats/StyleImage.h"
#include "foundation/Exception.h"
#include "foundation/MemoryFile.h"
#include "foundation/Tar.h"

#include <wx/filename.h>
#include <wx/wfstream.h>

#include <algorithm>

namespace
{
const wxString DESCRIPTION_EXTENSION = wxS("xml");

// The first member whose extension is "xml" in any letter case (a name without a dot counts whole).
const CMemoryFile* FindDescription(const CTar& archive)
{
    const auto found =
        std::find_if(archive.begin(), archive.end(),
                     [](const CMemoryFile* member)
                     { return member->GetName().AfterLast('.').IsSameAs(DESCRIPTION_EXTENSION, false); });
    return found != archive.end() ? *found : nullptr;
}
} // namespace

bool CScalableTheme::CStyleImage::Serves(const wxString& tag) const
{
    return std::any_of(m_tags.begin(), m_tags.end(),
                       [&tag](const wxString& own) { return own.IsSameAs(tag, false); });
}

CScalableTheme::CScalableTheme(const wxString& path) : m_strName(wxFileName(path).GetName()), m_bLoaded(false)
{
    Read(path);
}

CScalableTheme::CScalableTheme() : m_bLoaded(true)
{
}

CScalableTheme::~CScalableTheme() = default;

void CScalableTheme::Read(const wxString& path)
{
    wxFileInputStream file(path);
    if (!file.IsOk())
        return;
    CTar archive;
    archive.Read(file);
    const CMemoryFile* description = FindDescription(archive);
    if (!description)
        return;

    CScalableThemeXmlParser parser(this, archive);
    int status = 0;
    try
    {
        status = parser.Parse(*description);
    }
    catch (CException* raised)
    {
        // The style stays unusable; what was added before stays as it is.
        std::unique_ptr<CException> discarded(raised);
        return;
    }
    catch (const std::exception&)
    {
        return;
    }
    if (!status)
    {
        // A description cut short or garbled would restyle only part of a theme: refuse the whole style.
        m_images.clear();
        throw new CXmlException(parser.GetError());
    }
    m_bLoaded = true;
}

CScalableTheme::CStyleImage& CScalableTheme::AddImage(const wxString& name, const wxImage& image,
                                                      const VK::Rect& margins)
{
    m_images.push_back(std::make_unique<CStyleImage>(name, image, margins));
    return *m_images.back();
}

void CScalableTheme::AddElement(const wxString& imageName, const wxString& tag)
{
    const auto found =
        std::find_if(m_images.begin(), m_images.end(),
                     [&imageName](const auto& image) { return image->GetName() == imageName; });
    if (found != m_images.end())
        (*found)->AddTag(tag);
}

const CScalableTheme::CStyleImage* CScalableTheme::GetImage(const wxString& tag) const
{
    const auto found = std::find_if(m_images.begin(), m_images.end(),
                                    [&tag](const auto& image) { return image->Serves(tag); });
    return found != m_images.end() ? found->get() : nullptr;
}
