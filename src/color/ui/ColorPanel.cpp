/*
 * Keeps a swatch button, a hex field and an optional conflict mark in step for each colour, and
 * reports edits from either input as a NewColorEvent of the panel. The vectors share one index,
 * and the sender of an event is found by its address, because the buttons share one id and so do
 * the fields. m_colors holds what SetColor last stored, while the buttons hold the current colour,
 * which is newer while a typed colour is being announced. The hover preview is paused during typed
 * updates and while a picker is open.
 */
#include "color/ui/ColorPanel.h"

#include "color/NewColorEvent.h"
#include "color/ui/ColorButton2.h"
#include "color/ui/ColorPreviewHandler.h"
#include "host/Host.h"
#include "host/PreviewRefresh.h"
#include "widgets/GuiToolbox.h"
#include "widgets/HexEdit.h"
#include "widgets/StaticText.h"
#include "widgets/TextCtrl.h"
#include "widgets/TextColours.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>

#include <algorithm>

namespace
{
const wxSize BUTTON_SIZE(29, 29);
// Where the swatches start below a title that stands above them.
const int TITLE_ABOVE_HEIGHT = 27;
// The panel's width when it was made at the default size.
const int DEFAULT_WIDTH = 250;

// The width at which a field shows six digits.
int HexEditWidth(CHexEdit* hexEdit)
{
    wxTextCtrl* text = hexEdit->GetTextCtrl();
    // GetSizeFromTextSize adds the control's own borders to the bare text width.
    return text->GetSizeFromTextSize(text->GetTextExtent("DDDDDD").x).x;
}
} // namespace

const wxString CColorPanel::LABEL_FONT_NAME = wxS("Arial");
const wxColour CColorPanel::LABEL_TEXT_COLOR = TextColours::LABEL;
const wxString CColorPanel::CONFLICT_FONT_NAME = wxS("Arial");
const wxColour CColorPanel::CONFLICT_TEXT_COLOR(255, 0, 0);

wxBEGIN_EVENT_TABLE(CColorPanel, CTransparentPanel)
    EVT_NEW_COLOR(wxID_ANY, CColorPanel::OnNewColor)
    EVT_BUTTON(wxID_ANY, CColorPanel::OnClicked)
    EVT_PAINT(CColorPanel::OnPaint)
    EVT_HEXEDIT_UPDATE(CColorPanel::HEX_EDIT_ID, CColorPanel::OnHexEditUpdate)
    EVT_ENTER_WINDOW(CColorPanel::OnMouseEnter)
    EVT_LEAVE_WINDOW(CColorPanel::OnMouseExit)
    EVT_ERASE_BACKGROUND(CColorPanel::OnErase)
wxEND_EVENT_TABLE()

CColorPanel::CColorPanel(wxWindow* parent, int id, const wxString& title, int count, const wxPoint& pos,
                         const wxSize& size, long style)
    : CTransparentPanel(parent, id, pos, size, wxTAB_TRAVERSAL), m_count(std::max(count, 1)), m_style(style),
      m_colors(m_count, wxNullColour)
{
    // at is the top left corner of the next child. The stored colours start out invalid, so a
    // first SetColor with black still counts as a change, although the fields already read 000000.
    // An empty title creates no label and takes no room, whatever the style says.
    wxPoint at(0, 0);
    if (!title.empty())
    {
        if (m_style & TITLE_ABOVE)
        {
            m_titleLabel = new CStaticText(this, wxID_ANY, title, wxPoint(0, 0), wxDefaultSize, 0);
            at = wxPoint(0, TITLE_ABOVE_HEIGHT);
        }
        else
        {
            m_titleLabel = new CStaticText(this, wxID_ANY, title, wxPoint(0, 0), wxSize(LABEL_WIDTH, size.y),
                                           CStaticText::STYLE_CENTRE_VERTICAL);
            at = wxPoint(LABEL_WIDTH, 0);
        }
        m_titleLabel->SetForegroundColor(LABEL_TEXT_COLOR);
        m_titleLabel->SetFont(GuiToolbox::MakeFont(LABEL_FONT_SIZE, LABEL_FONT_NAME));
    }

    long buttonFlags = 0;
    if (m_style & LIVE_COLOR_EVENTS)
        buttonFlags |= CColorButton2::LIVE_COLOR_EVENTS;
    if (m_style & BLACK_HOVER_FRAME)
        buttonFlags |= CColorButton2::BLACK_HOVER_FRAME;
    for (int i = 0; i < m_count; ++i)
    {
        auto* button = new CColorButton2(this, BUTTON_ID, at, BUTTON_SIZE, buttonFlags);
        m_buttons.push_back(button);
        const wxSize buttonSize = button->GetSize();
        at.x += buttonSize.x + BETWEEN_BUTTON_AND_HEX;

        // Two pixels down and four less in height centre the field on its button: 29 pixels of
        // button give a field of 25.
        auto* hexEdit = new CHexEdit(this, HEX_EDIT_ID, "000000", wxPoint(at.x, at.y + 2));
        hexEdit->SetSize(HexEditWidth(hexEdit), buttonSize.y - 4);
        m_hexEdits.push_back(hexEdit);
        at.x += hexEdit->GetSize().x;

        if (m_style & CONFLICT_MARKS)
        {
            auto* mark = new CStaticText(this, wxID_ANY, " C", at, wxSize(wxDefaultCoord, buttonSize.y),
                                         CStaticText::STYLE_CENTRE_VERTICAL);
            mark->SetForegroundColor(CONFLICT_TEXT_COLOR);
            mark->SetFont(GuiToolbox::MakeFont(CONFLICT_FONT_SIZE, CONFLICT_FONT_NAME, wxFONTWEIGHT_BOLD));
            // Hidden, but its width is still added to at, so showing a mark later moves nothing.
            mark->Hide();
            m_conflictMarks.push_back(mark);
            at.x += mark->GetSize().x;
        }
        at.x += BETWEEN_COLORS;
    }

    if (size == wxDefaultSize)
    {
        Fit();
        // Only the height from Fit is kept; with a title above and a 29 pixel button it is 29 + 27
        // = 56.
        SetSize(DEFAULT_WIDTH, GetSize().y);
    }
}

void CColorPanel::SetColor(int i, const wxColour& colour)
{
    if (i < 0 || i >= m_count)
        return;
    // The comparison is with the last stored colour, not with the button's, and leaves alpha out.
    // Two invalid colours count as equal. Stopping here spares the field a rewrite when an owner
    // sets the same colour again.
    const wxColour& stored = m_colors[i];
    if (stored.IsOk() == colour.IsOk() &&
        (!colour.IsOk() || (stored.Red() == colour.Red() && stored.Green() == colour.Green() &&
                            stored.Blue() == colour.Blue())))
        return;
    m_colors[i] = colour;
    m_buttons[i]->SetColor(colour);
    m_hexEdits[i]->SetColor(colour);
}

wxColour CColorPanel::GetColor(int i) const
{
    if (i < 0 || i >= m_count)
        return *wxBLACK;
    // Read from the button because a typed colour is there before m_colors has it, and the owner
    // may ask while it handles the NewColorEvent.
    return m_buttons[i]->GetColor();
}

void CColorPanel::SetConflictState(int i, bool conflict)
{
    if (m_conflictMarks.empty() || i < 0 || i >= m_count)
        return;
    if (m_conflictMarks[i]->IsShown() != conflict)
        m_conflictMarks[i]->Show(conflict);
}

void CColorPanel::_SetPopupPreviewHandler(const std::shared_ptr<CColorPreviewHandler>& handler)
{
    m_pPreviewHandler = handler;
    // Each window gets a wrapper of its own around the one shared handler, since mouse events do
    // not rise from a child to the panel. A null handler is handed on as null everywhere.
    auto share = [&handler]() -> std::unique_ptr<CPopupPreviewHandlerBase>
    {
        if (!handler)
            return nullptr;
        return std::make_unique<CSharedPreviewHandler>(handler);
    };
    SetPopupPreviewHandler(share());
    for (CHexEdit* hexEdit : m_hexEdits)
        hexEdit->SetPopupPreviewHandler(share());
    for (CColorButton2* button : m_buttons)
        button->SetPopupPreviewHandler(share());
    if (m_titleLabel)
        m_titleLabel->SetPopupPreviewHandler(share());
}

void CColorPanel::Fit()
{
    // front() is valid because the constructor makes at least one colour. With a 29 pixel button,
    // a 60 pixel field and no mark, one colour takes 29 + 60 + 8 + 1 = 98 pixels, or 198 with a
    // title beside it.
    const wxSize button = m_buttons.front()->GetSize();
    const int hexWidth = m_hexEdits.front()->GetSize().x;
    const int markWidth = m_conflictMarks.empty() ? 0 : m_conflictMarks.front()->GetSize().x;
    // Each group counts the space between button and field plus one; the space after it is not counted.
    int width = m_count * (button.x + hexWidth + markWidth + BETWEEN_BUTTON_AND_HEX + 1);
    if (HasTitleBeside())
        width += LABEL_WIDTH;
    if (HasTitleAbove())
        width = std::max(width, m_titleLabel->GetSize().x);
    SetClientSize(width, button.y + (HasTitleAbove() ? TITLE_ABOVE_HEIGHT : 0));
}

// Off screen the fields show as white boxes.
void CColorPanel::DoPaint(wxMemoryDC& dc, wxPoint at)
{
    dc.SetPen(wxPen(*wxWHITE, 1));
    dc.SetBrush(*wxWHITE_BRUSH);
    // Field positions are relative to the panel, so at moves them to the panel's place in the
    // target.
    for (CHexEdit* hexEdit : m_hexEdits)
        dc.DrawRectangle(wxRect(hexEdit->GetPosition() + at, hexEdit->GetSize()));
    dc.SetPen(wxNullPen);
    dc.SetBrush(wxNullBrush);
}

void CColorPanel::OnPaint(wxPaintEvent&)
{
    // OnErase does nothing, which leaves the background to be drawn here alone and avoids flicker.
    wxPaintDC dc(this);
    if (IsShown())
        DrawBackground(dc, &GetUpdateRegion());
}

template <typename Window>
int CColorPanel::IndexOf(const std::vector<Window*>& windows, const wxObject* object) const
{
    // The windows are compared as wxObject pointers, so the event's object needs no cast; -1 means
    // that it is not in the list.
    const auto found = std::find(windows.begin(), windows.end(), object);
    return found == windows.end() ? -1 : static_cast<int>(found - windows.begin());
}

void CColorPanel::OnNewColor(NewColorEvent& event)
{
    // The panel's own notice from OnHexEditUpdate passes through here too. Its object is the
    // panel, so i is -1 and the stored colour and the field stay as they are. For a swatch's event
    // SetColor runs before the event moves on, so the parent already reads the new colour.
    const int i = IndexOf(m_buttons, event.GetEventObject());
    if (i >= 0)
        SetColor(i, ColorUtil::HsbToWxColour(event.GetColor()));
    event.SetEventObject(this);
    event.SetId(GetId());
    event.Skip();
}

void CColorPanel::OnHexEditUpdate(CHexEditEvent& event)
{
    // An update without a valid colour is dropped, and the last colour stands.
    const int i = IndexOf(m_hexEdits, event.GetEventObject());
    if (i < 0 || !event.GetColor().IsOk())
        return;
    // The stored colour stays until the owner sets the new one, which rewrites the field.
    m_buttons[i]->SetColor(event.GetColor());
    // The button has the new colour before the notice goes out, so GetColor is right for the
    // receiver. The preview stays paused until the previews are updated. The panel is still used
    // after ProcessEvent, so a receiver must not delete it on the spot.
    SuspendPreviewAnimation(true);
    NewColorEvent notice(EVT_COMMAND_NEW_COLOR, GetId(), ColorUtil::wxColourToHsb(event.GetColor()));
    notice.SetEventObject(this);
    GetEventHandler()->ProcessEvent(notice);
    Host::Get<IPreviewRefresh>().UpdateAllPreviews();
    SuspendPreviewAnimation(false);
}

// A swatch button tells when its picker opens (extra long 1) and closes: the hover preview pauses
// meanwhile.
void CColorPanel::OnClicked(wxCommandEvent& event)
{
    // Any value other than 1 resumes the preview. The event is not skipped, so these notices end
    // at the panel and its parent does not see them.
    SuspendPreviewAnimation(event.GetExtraLong() == 1);
}

void CColorPanel::SuspendPreviewAnimation(bool suspend)
{
    if (!m_pPreviewHandler)
        return;
    if (suspend)
        m_pPreviewHandler->SuspendAnimation();
    else
        m_pPreviewHandler->ResumeAnimation();
}

void CColorPanel::OnMouseEnter(wxMouseEvent& event)
{
    if (m_pPreviewHandler)
        m_pPreviewHandler->OnEnter();
    // Skipped so that other handlers of the panel still get the event, with or without a preview.
    event.Skip();
}

void CColorPanel::OnMouseExit(wxMouseEvent& event)
{
    if (m_pPreviewHandler)
        m_pPreviewHandler->OnExit();
    event.Skip();
}
