/*
 * Turns a drop into events for one handler. OnData fetches the data, asks the composite object
 * which format arrived and passes the content to the matching method, which checks it against the
 * flags or the patterns and queues an event. The drop counts as taken when at least one event was
 * queued.
 */
#include "widgets/FilteredFileDropTarget.h"

#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "host/UserMessages.h"
#include "widgets/CompositeDataObject.h"
#include "widgets/DropEvents.h"
#include "widgets/VornResourceDataObject.h"

#include <wx/filename.h>
#include <wx/tokenzr.h>

namespace
{
// The patterns of a file-dialog wildcard: every second part after a description, or the whole text.
wxArrayString ParsePatterns(const wxString& filter)
{
    const wxArrayString parts = wxSplit(filter, '|', '\0');
    wxArrayString patterns;
    // "Images|*.PNG; *.jpg|All|*.*" has four parts, of which 1 and 3 are read, giving "*.png",
    // "*.jpg" and "*.*". A text without a bar, such as "*.png;*.jpg", is a single part and is read
    // itself.
    for (size_t i = parts.size() > 1 ? 1 : 0; i<parts.size(); i += parts.size()> 1 ? 2 : 1)
    {
        wxStringTokenizer tokens(parts[i], ";");
        while (tokens.HasMoreTokens())
        {
            const wxString pattern = tokens.GetNextToken().Strip(wxString::both).Lower();
            if (!pattern.empty())
                patterns.Add(pattern);
        }
    }
    return patterns;
}
} // namespace

CFilteredFileDropTarget::CFilteredFileDropTarget(wxEvtHandler* handler, const wxString& filter, long flags)
    : m_pHandler(handler), m_patterns(ParsePatterns(filter)), m_nFlags(flags),
      m_pData(new CCompositeDataObject(flags & FLAG_BITMAPS, flags & FLAG_RESOURCES))
{
    // The drop target owns the data object from here on; m_pData only keeps its full type at hand.
    SetDataObject(m_pData);
}

wxDragResult CFilteredFileDropTarget::OnData(wxCoord, wxCoord, wxDragResult defaultResult)
{
    // Fills m_pData from the drag, so it must come before the received format or any content is
    // read.
    if (!GetData())
    {
        // Shown once the drop has ended, as a refused file is.
        const wxString refusal = m_pData->TakeBitmapRefusal();
        if (!refusal.empty())
            m_pHandler->CallAfter([refusal] { Host::WarningBox(refusal); });
        return wxDragNone;
    }
    const wxDataFormat format = m_pData->GetReceivedFormat();
    bool taken = false;
    if (format == wxDF_FILENAME)
        taken = OnDropFiles(m_pData->GetFiles().GetFilenames());
    else if (format == wxDF_BITMAP && m_pData->GetBitmap())
        taken = OnDropBitmap(m_pData->GetBitmap()->GetBitmap());
    else if (m_pData->GetResource() && format == m_pData->GetResource()->GetFormat())
        taken = OnDropResource(m_pData->GetResource()->GetKind(), m_pData->GetResource()->GetUri());
    // wxDragNone tells the drag's source that nothing was taken.
    return taken ? defaultResult : wxDragNone;
}

bool CFilteredFileDropTarget::OnDropFiles(const wxArrayString& files)
{
    bool posted = false;
    bool refused = false;
    for (const wxString& path : files)
    {
        if (!Accepts(path))
        {
            refused = true;
            continue;
        }
        // Later files are still checked, though not posted: with "*.png" and no FLAG_ALL_FILES,
        // a.png, b.txt and c.png give one event for a.png and one warning.
        if (posted && !(m_nFlags & FLAG_ALL_FILES))
            continue;
        wxQueueEvent(m_pHandler, new CDropFileEvent(path));
        posted = true;
    }
    // Shown once the drop has ended: a modal box inside the drop would hold up the desktop's drag.
    if (refused)
        m_pHandler->CallAfter([] { Host::WarningBox(GetTextString(TextId::DROP_NOT_SUPPORTED)); });
    return posted;
}

bool CFilteredFileDropTarget::OnDropBitmap(const wxBitmap& bitmap)
{
    if (!(m_nFlags & FLAG_BITMAPS) || !bitmap.IsOk())
        return false;
    wxQueueEvent(m_pHandler, new CDropBitmapEvent(bitmap));
    return true;
}

bool CFilteredFileDropTarget::OnDropResource(int kind, const wxString& uri)
{
    if (!(m_nFlags & FLAG_RESOURCES) || uri.empty())
        return false;
    wxQueueEvent(m_pHandler, new CDropResourceEvent(kind, uri));
    return true;
}

bool CFilteredFileDropTarget::Accepts(const wxString& path) const
{
    // An empty filter accepts every file.
    if (m_patterns.empty())
        return true;
    // Only the name without its folders is matched, in lower case like the patterns.
    const wxString name = wxFileName(path).GetFullName().Lower();
    for (const wxString& pattern : m_patterns)
    {
        if (wxMatchWild(pattern, name, false))
            return true;
    }
    return false;
}
