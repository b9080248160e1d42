/*
 * Runs a modal colour picker from a swatch button and reports the result to the button's owner.
 * OnClicked opens the picker between two NotifyParent calls; colours come back as NewColorEvents
 * through OnNewColor, which stores them in m_color and passes them on. Without live events m_color
 * changes only after OK, while with them it follows the open picker and Cancel has to restore it.
 * Painting on screen and off screen share DrawSwatch, which derived buttons can replace.
 */
#include "color/ui/ColorButton2.h"

#include "color/NewColorEvent.h"
#include "color/SavedColorsData.h"
#include "color/ui/ColorPicker.h"
#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "host/DocumentState.h"
#include "host/Host.h"
#include "host/PreviewRefresh.h"
#include "widgets/BufferedPaint.h"
#include "widgets/ImageFactory.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/settings.h>

CPickerPlacement CColorButton2::s_picker;

wxBEGIN_EVENT_TABLE(CColorButton2, CButton)
    EVT_BUTTON(wxID_ANY, CColorButton2::OnClicked)
    EVT_NEW_COLOR(wxID_ANY, CColorButton2::OnNewColor)
wxEND_EVENT_TABLE()

CColorButton2::CColorButton2(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, long flags)
    : CButton(parent, id, wxString(), wxString(), VK::NullRect, pos, size,
              FLAG_DISABLED_IMAGE | FLAG_HOVER_FRAME | ((flags & BLACK_HOVER_FRAME) ? FLAG_BLACK_FRAME : 0)),
      m_color(0, 0, 0), m_buttonFlags(flags)
{
    // The first button made loads the shared overlays. If loading fails, the next button tries
    // again, and until then DrawSwatch leaves the overlay out.
    if (!NormalBitmap().IsOk())
        NormalBitmap() = ImageFactory::LoadSkin("gui_color_button_normal");
    if (!DisabledBitmap().IsOk())
        DisabledBitmap() = ImageFactory::LoadSkin("gui_color_button_disabled");
}

// Kept until the program ends, past the toolkit's own clean-up, so they are never destroyed.
wxBitmap& CColorButton2::NormalBitmap()
{
    static wxBitmap* bitmap = new wxBitmap;
    return *bitmap;
}

wxBitmap& CColorButton2::DisabledBitmap()
{
    static wxBitmap* bitmap = new wxBitmap;
    return *bitmap;
}

void CColorButton2::SetColor(const wxColour& colour)
{
    m_color = colour;
    Refresh();
}

void CColorButton2::DrawSwatch(wxDC& dc)
{
    const wxSize size = GetClientSize();
    wxColour colour = m_color.IsOk() ? m_color : *wxBLACK;
    const wxBitmap* overlay = &NormalBitmap();
    if (!IsEnabled())
    {
        colour = *wxWHITE;
        overlay = &DisabledBitmap();
    }
    dc.SetBrush(wxBrush(colour));
    dc.SetPen(wxPen(colour, 1));
    dc.DrawRectangle(2, 2, size.x - 4, size.y - 4);
    dc.SetBrush(wxNullBrush);
    dc.SetPen(wxNullPen);
    if (overlay->IsOk())
        dc.DrawBitmap(*overlay, 0, 0, true);
    DrawButtonFrame(dc);
}

void CColorButton2::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    if (!IsShown())
        return;
    PaintBuffered(*this, dc,
                  [this](wxMemoryDC& memory)
                  {
                      DrawBackground(memory, nullptr);
                      DrawSwatch(memory);
                  });
}

void CColorButton2::DoPaint(wxMemoryDC& target, wxPoint at)
{
    const wxSize size = GetSize();
    if (size.x <= 0 || size.y <= 0)
        return;
    // DrawSwatch draws from the origin and knows nothing of at, so it needs a bitmap of its own.
    // The inner block ends the memory DC, which must let go of the bitmap before target draws it.
    wxBitmap buffer(size);
    {
        wxMemoryDC memory(buffer);
        DrawBackground(memory, nullptr);
        DrawSwatch(memory);
    }
    target.DrawBitmap(buffer, at, false);
}

wxPoint CColorButton2::FirstPickerPosition(const wxSize& screen, const wxSize& dialog)
{
    // On a 1920 x 1080 screen a 600 x 400 picker opens at 640 - 300 = 340 and (1080 - 400) / 2 =
    // 340.
    return wxPoint(screen.x / 3 - dialog.x / 2, (screen.y - dialog.y) / 2);
}

wxPoint CColorButton2::ClampPickerPosition(const wxPoint& position, const wxSize& screen,
                                           const wxSize& dialog)
{
    // With a 600 pixel wide picker on a 1920 screen, x = 1500 becomes 1320. The test for the left
    // edge comes second, so a picker wider than the screen starts at 0 and not at a negative x.
    int x = position.x >= screen.x - dialog.x ? screen.x - dialog.x : position.x;
    if (x < 0)
        x = 0;
    const int y = position.y < 0 ? 0 : position.y;
    return wxPoint(x, y);
}

wxPoint CPickerPlacement::Place(const wxSize& dialog)
{
    const wxSize screen(wxSystemSettings::GetMetric(wxSYS_SCREEN_X),
                        wxSystemSettings::GetMetric(wxSYS_SCREEN_Y));
    if (!m_placed)
    {
        m_position = CColorButton2::FirstPickerPosition(screen, dialog);
        m_placed = true;
    }
    m_position = CColorButton2::ClampPickerPosition(m_position, screen, dialog);
    return m_position;
}

void CColorButton2::NotifyParent(const wxCommandEvent& click, long pickerOpen)
{
    wxWindow* parent = GetParent();
    if (!parent)
        return;
    // A copy is sent because OnClicked still needs the click for its second notice. The original
    // is not skipped, so it goes no further than the button.
    wxCommandEvent notice(click);
    notice.SetExtraLong(pickerOpen);
    parent->GetEventHandler()->ProcessEvent(notice);
}

void CColorButton2::OnClicked(wxCommandEvent& event)
{
    IDocumentState& document = Host::Get<IDocumentState>();
    const bool wasModified = document.IsDocumentModified();
    ColorPicker picker(this, wxID_ANY, &SavedColorsData::Program(), m_color,
                       GetTextString(TextId::COLOR_PICKER));
    picker.Move(s_picker.Place(picker.GetSize()));
    const bool live = (m_buttonFlags & LIVE_COLOR_EVENTS) != 0;
    picker.EnableSendingColorEvents(live);
    picker.SetDelayBeforeSendingColorEvent(PICKER_SEND_DELAY);
    // Saved before the picker opens, as is wasModified: live colours overwrite m_color through
    // OnNewColor and may change the document.
    const wxColour opening = m_color;

    NotifyParent(event, 1);
    // Only OK keeps the colour: Cancel, the close button and a close by the desktop all cancel.
    if (picker.ShowModal() == wxID_OK)
    {
        // With live events the colour kept is the one OnNewColor stored last, so nothing more is
        // read or sent.
        if (!live)
            m_color = picker.GetColor();
        Host::Get<IPreviewRefresh>().UpdateAllPreviews();
        if (!live)
        {
            SendNewColorEvent();
            Refresh();
        }
    }
    else if (live)
    {
        m_color = opening;
        // The owner has followed the live colours and must be told to go back. This comes before
        // the modified state is reset, since handling the event may mark the document again.
        SendNewColorEvent();
        Refresh();
        // Cancelling leaves the document's modified state as it was before the picker opened.
        if (!wasModified)
            document.ModifyDocument(false);
    }
    s_picker.Keep(picker.GetPosition());
    NotifyParent(event, 0);
}

void CColorButton2::SendNewColorEvent()
{
    // Sent through the button's own handler, so OnNewColor sees it first and skips it on to the
    // parent.
    NewColorEvent notice(EVT_COMMAND_NEW_COLOR, GetId(), ColorUtil::wxColourToHsb(m_color));
    notice.SetEventObject(this);
    GetEventHandler()->ProcessEvent(notice);
}

// Colours forwarded by the open picker, and the button's own result, go on to the owner with the
// button as their object.
void CColorButton2::OnNewColor(NewColorEvent& event)
{
    m_color = ColorUtil::HsbToWxColour(event.GetColor());
    Refresh();
    // The owner finds the swatch by this object; CColorPanel, for one, looks it up among its
    // buttons.
    event.SetEventObject(this);
    event.Skip();
}
