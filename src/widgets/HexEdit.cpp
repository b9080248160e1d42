/*
 * Wraps a text field in a panel that lets hexadecimal digits be typed and reports a finished
 * colour to the panel's parent. Return and loss of focus both end in PostUpdate, which parses the
 * text and queues the event. m_focusText ties the paths together: it holds the last settled text,
 * against which a departure from the field is compared and to which an incomplete entry falls
 * back.
 */
#include "widgets/HexEdit.h"

#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "host/UserMessages.h"
#include "widgets/TextCtrl.h"

#include <cstdlib>

wxDEFINE_EVENT(newEVT_HEXEDIT_UPDATE, CHexEditEvent);
wxIMPLEMENT_DYNAMIC_CLASS(CHexEditEvent, wxCommandEvent);
wxIMPLEMENT_DYNAMIC_CLASS(CHexEdit, wxPanel);

wxBEGIN_EVENT_TABLE(CHexEdit, wxPanel)
    EVT_ENTER_WINDOW(CHexEdit::OnMouseEnter)
    EVT_LEAVE_WINDOW(CHexEdit::OnMouseExit)
wxEND_EVENT_TABLE()

const wxString CHexEdit::sm_sQualifiedLetters = wxS("0123456789abcdefABCDEF");

namespace
{
constexpr size_t COLOR_DIGITS = 6;
} // namespace

CHexEdit::CHexEdit(wxWindow* parent, int id, const wxString& text, const wxPoint& pos, const wxSize& size)
{
    Create(parent, id, text, pos, size);
}

// The default constructor leaves m_pText null, so Create must succeed before SetColor or GetValue
// is called.
bool CHexEdit::Create(wxWindow* parent, int id, const wxString& text, const wxPoint& pos, const wxSize& size)
{
    if (!wxPanel::Create(parent, id, pos, size, wxTAB_TRAVERSAL))
        return false;
    m_pText = new TextCtrl(this, wxID_ANY, text, wxPoint(0, 0), GetClientSize());
    m_pText->SetMaxLength(COLOR_DIGITS);
    m_focusText = text;
    // Without a given size the panel shrinks to the field; otherwise the field fills the panel.
    if (size == wxDefaultSize)
        SetClientSize(m_pText->GetSize());
    // Character and focus events do not travel up to parents, so they are bound on the field
    // itself. Return comes as a command event, which does, so the panel catches it by the field's
    // id.
    m_pText->Bind(wxEVT_CHAR, &CHexEdit::OnTextChar, this);
    Bind(wxEVT_TEXT_ENTER, &CHexEdit::OnTextEnter, this, m_pText->GetId());
    m_pText->Bind(wxEVT_SET_FOCUS, &CHexEdit::OnTextSetFocus, this);
    m_pText->Bind(wxEVT_KILL_FOCUS, &CHexEdit::OnTextKillFocus, this);
    Bind(wxEVT_SIZE, &CHexEdit::OnSize, this);
    return true;
}

void CHexEdit::SetColor(const wxColour& colour)
{
    if (!colour.IsOk())
        return;
    const wxString text = wxString::Format("%02X%02X%02X", colour.Red(), colour.Green(), colour.Blue());
    // ChangeValue, unlike SetValue, sends no text event.
    m_pText->ChangeValue(text);
    m_focusText = text; // a colour set by the program is no edit of the user's
}

wxString CHexEdit::GetValue() const
{
    return m_pText->GetValue();
}

wxColour CHexEdit::ParseColor(const wxString& text)
{
    // "1976D2" gives red 0x19 = 25, green 0x76 = 118 and blue 0xD2 = 210. Empty text reads as 0,
    // which is black.
    const unsigned long value = std::strtoul(text.ToAscii(), nullptr, 16);
    if (value > 0xFFFFFF)
        return wxNullColour;
    return wxColour((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

void CHexEdit::OnMouseEnter(wxMouseEvent& event)
{
    NotifyPopupPreviewHandler(true);
    event.Skip();
}

void CHexEdit::OnMouseExit(wxMouseEvent& event)
{
    NotifyPopupPreviewHandler(false);
    event.Skip();
}

void CHexEdit::OnTextChar(wxKeyEvent& event)
{
    const wxChar key = event.GetUnicodeKey();
    // Keys without a character, control codes such as Backspace (8) and Return (13), and Delete
    // must pass, or the field could not be edited or confirmed. Ctrl and Alt combinations pass
    // too, which keeps shortcuts working.
    const bool printable = key != WXK_NONE && key >= 32 && key != WXK_DELETE;
    if (printable && !event.ControlDown() && !event.AltDown() && sm_sQualifiedLetters.Find(key) == wxNOT_FOUND)
        return; // refused: not a hexadecimal digit
    event.Skip();
}

void CHexEdit::OnTextEnter(wxCommandEvent&)
{
    const wxString text = m_pText->GetValue();
    if (text.length() != COLOR_DIGITS)
    {
        Host::Ask(GetTextString(TextId::INPUT_TOO_SHORT), GetTextString(TextId::PRODUCT_TITLE), wxOK, this);
        return;
    }
    // Return reports the colour even when it has not changed.
    PostUpdate(text);
    m_focusText = text; // already reported: leaving the field now reports nothing new
}

void CHexEdit::OnTextSetFocus(wxFocusEvent& event)
{
    m_focusText = m_pText->GetValue();
    event.Skip();
}

void CHexEdit::OnTextKillFocus(wxFocusEvent& event)
{
    const wxString text = m_pText->GetValue();
    // Five digits such as "1976D" are replaced by the earlier text without an event. Case is
    // ignored in the comparison, so retyping "FF0000" as "ff0000" reports nothing.
    if (text.length() != COLOR_DIGITS)
        m_pText->ChangeValue(m_focusText);
    else if (!text.IsSameAs(m_focusText, false))
        PostUpdate(text);
    event.Skip();
}

void CHexEdit::OnSize(wxSizeEvent& event)
{
    if (m_pText)
        m_pText->SetSize(GetClientSize());
    event.Skip();
}

void CHexEdit::PostUpdate(const wxString& text)
{
    wxWindow* parent = GetParent();
    if (!parent)
        return;
    auto* update = new CHexEditEvent(newEVT_HEXEDIT_UPDATE, GetId(), ParseColor(text));
    update->SetEventObject(this);
    // The queue takes ownership of the event and delivers it later, so the parent's handler runs
    // after the current key or focus handling is over.
    wxQueueEvent(parent->GetEventHandler(), update);
}
