/*
 * Shows one preview screen as a name label above a picture control, both child windows, and sizes
 * itself around them. UpdateBitmap fetches the picture from the cache on the calling thread; the
 * main thread shows it directly, while a worker queues an event that OnPreviewCreated handles
 * later on the main thread. Both ways end in ShowBitmap, which also lays out and fits the panel
 * again, since the new picture may differ in size.
 */
#include "editors/preview/PreviewPanel.h"

#include "editors/preview/PreviewCreatedEvent.h"
#include "preview/PreviewFactory.h"
#include "preview/ThemePreviewManager.h"
#include "theme/Theme.h"
#include "widgets/GuiToolbox.h"
#include "widgets/StaticBitmap.h"
#include "widgets/StaticText.h"
#include "widgets/TextColours.h"

#include <wx/dcclient.h>
#include <wx/thread.h>

// clang-format off
wxBEGIN_EVENT_TABLE(CPreviewPanel, CTransparentPanel)
    EVT_PAINT(CPreviewPanel::OnPaint)
    EVT_ERASE_BACKGROUND(CPreviewPanel::OnErase)
    EVT_PREVIEW_CREATED(CPreviewPanel::OnPreviewCreated)
wxEND_EVENT_TABLE();
// clang-format on

const wxString CPreviewPanel::LABEL_FONT_NAME = wxS("Arial");
const wxColour CPreviewPanel::LABEL_FONT_COLOR = TextColours::SECONDARY;

CPreviewPanel::CPreviewPanel(wxWindow* parent, const CTheme* theme, int previewIndex, const wxPoint& pos,
                             const wxSize& size, long style)
    : CTransparentPanel(parent, wxID_ANY, pos, size, wxTAB_TRAVERSAL), m_theme(theme),
      m_previewIndex(previewIndex), m_style(style)
{
    // Without a theme or an index the panel still gets both children, with an empty name and an
    // invalid bitmap, so later code need not test them for null.
    const bool named = theme && previewIndex != -1;
    m_previewSize = named ? theme->GetPreviewSize(previewIndex) : wxSize(0, 0);
    m_labelFont = GuiToolbox::MakeFont(LABEL_FONT_SIZE, LABEL_FONT_NAME);

    m_label = new CStaticText(this, wxID_ANY, named ? theme->GetPreviewName(previewIndex) : wxString());
    m_label->SetFont(m_labelFont);
    m_label->SetForegroundColor(LABEL_FONT_COLOR);
    if (size.x != wxDefaultCoord)
        m_label->SetSize(size.x, m_label->GetSize().y);

    // A blank of the screen's size gives the panel its proper dimensions before any picture
    // arrives, so a parent can already arrange it.
    wxBitmap blank;
    if (m_previewSize.x > 0 && m_previewSize.y > 0)
        blank = wxBitmap(m_previewSize, wxDisplayDepth());
    const long pictureStyle = (style & STYLE_HIGHLIGHT)
                                  ? CStaticBitmap::STYLE_FRAMED | CStaticBitmap::STYLE_CLICKABLE
                                  : CStaticBitmap::STYLE_FRAMED;
    m_bitmapCtrl = new CStaticBitmap(this, wxID_ANY, blank, wxDefaultPosition, wxDefaultSize, pictureStyle);

    DoLayout();
    Fit();
}

const wxBitmap& CPreviewPanel::GetBitmap() const
{
    return m_bitmapCtrl->GetBitmapCtrl()->GetBitmap();
}

void CPreviewPanel::UpdateBitmap(bool render)
{
    if (m_previewIndex == -1)
        return;
    // Runs before the thread check, so a worker does the rendering, if asked for, on its own
    // thread.
    wxBitmap picture = CThemePreviewManager::Instance()->GetBitmap(m_previewIndex, render);
    // wxThread::IsMain compares thread identities, so a worker that the toolkit did not start is no
    // main thread either: only the main thread touches windows.
    if (!wxThread::IsMain())
    {
        // A worker drops an invalid picture and the old one stays, while on the main thread it
        // goes on to ShowBitmap.
        if (!picture.IsOk())
            return;
        auto* event = new CPreviewCreatedEvent(m_previewIndex, picture);
        // Reference counts of toolkit objects are not atomic: the event must carry the only reference
        // before the main thread can see it.
        picture = wxBitmap();
        // The queue takes ownership of the event, so it must not be used or deleted after this
        // call.
        wxQueueEvent(this, event);
        return;
    }
    ShowBitmap(picture);
}

void CPreviewPanel::UpdateAnimation()
{
    if (m_previewIndex == -1 || !m_theme)
        return;
    // The renderer only reads the theme here; it wants it writable because it can also render.
    const PreviewFactory renderer(const_cast<CTheme*>(m_theme), nullptr);
    // Still screens leave here, so a timer tick costs a rendering only for animated ones.
    if (!renderer.HasAnimation(m_previewIndex))
        return;
    ShowBitmap(CThemePreviewManager::Instance()->GetBitmap(m_previewIndex, true));
}

void CPreviewPanel::SetPadding(const VK::Rect& padding)
{
    m_padding = padding;
    DoLayout();
    Fit();
}

// A 300x200 picture, a label 20 high and a padding of 5 all round give 310 by 20 + 200 + 10 + 17 =
// 247. The label's width does not count.
void CPreviewPanel::Fit()
{
    const wxSize picture = m_bitmapCtrl->GetSize();
    const int width = picture.x + m_padding.left + m_padding.right;
    const int height =
        m_label->GetSize().y + picture.y + m_padding.top + m_padding.bottom + TEXT_TO_BITMAP_SPACE;
    SetClientSize(width, height);
    SetSize(width, height);
}

void CPreviewPanel::DoPaint(wxMemoryDC&, wxPoint)
{
    // Uses neither the device context nor the position: the fresh picture goes into the child
    // control.
    UpdateBitmap(true);
}

void CPreviewPanel::DoLayout()
{
    // The name is indented 9 pixels from the picture's left edge. The picture's top follows from
    // the label's height, so a changed label needs a new layout.
    m_label->Move(m_padding.left + 9, m_padding.top);
    m_bitmapCtrl->Move(m_padding.left, m_padding.top + m_label->GetSize().y + TEXT_TO_BITMAP_SPACE);
}

void CPreviewPanel::ShowBitmap(const wxBitmap& bitmap)
{
    m_bitmapCtrl->SetBitmap(bitmap);
    DoLayout();
    Fit();
}

void CPreviewPanel::OnPaint(wxPaintEvent&)
{
    // Must be created even when nothing is drawn: on Windows the area otherwise stays invalid and
    // paint events keep coming.
    wxPaintDC dc(this);
    if (!IsShown())
        return;
    // Only the background of the area to be repainted is drawn here; name and picture are windows
    // that paint themselves.
    const wxRegion region = GetUpdateRegion();
    DrawBackground(dc, &region);
}

void CPreviewPanel::OnPreviewCreated(CPreviewCreatedEvent& event)
{
    // Uses the picture carried by the event and does not ask the cache again.
    ShowBitmap(event.GetBitmap());
}
