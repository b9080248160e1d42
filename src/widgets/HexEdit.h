#pragma once

#include "widgets/PopupPreviewHandlerProxy.h"

#include <wx/colour.h>
#include <wx/event.h>
#include <wx/panel.h>

class TextCtrl;

// The colour a hex-colour field reports.
class CHexEditEvent : public wxCommandEvent
{
public:
    CHexEditEvent(wxEventType type = wxEVT_NULL, int id = 0, const wxColour& colour = wxNullColour)
        : wxCommandEvent(type, id), m_colour(colour)
    {
    }
    // The entered colour; invalid when the text was no colour.
    const wxColour& GetColor() const { return m_colour; }
    wxEvent* Clone() const override { return new CHexEditEvent(*this); }

private:
    wxColour m_colour;

    wxDECLARE_DYNAMIC_CLASS_NO_ASSIGN(CHexEditEvent);
};

wxDECLARE_EVENT(newEVT_HEXEDIT_UPDATE, CHexEditEvent);

typedef void (wxEvtHandler::*CHexEditEventFunction)(CHexEditEvent&);
#define EVT_HEXEDIT_UPDATE(id, fn)                                                                           \
    wx__DECLARE_EVT1(newEVT_HEXEDIT_UPDATE, id, wxEVENT_HANDLER_CAST(CHexEditEventFunction, fn))

// A field for a colour as six hexadecimal digits (RRGGBB). It posts newEVT_HEXEDIT_UPDATE to its
// parent when Return is pressed on six digits (fewer give a message), and when it loses the focus
// with six digits that differ from those it had when it got the focus (fewer bring those back).
class CHexEdit : public wxPanel, public CPopupPreviewHandlerProxy
{
public:
    // The characters the field accepts.
    static const wxString sm_sQualifiedLetters;

    CHexEdit() = default;
    CHexEdit(wxWindow* parent, int id, const wxString& text, const wxPoint& pos = wxDefaultPosition,
             const wxSize& size = wxDefaultSize);
    bool Create(wxWindow* parent, int id, const wxString& text, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);

    // Shows the colour as "RRGGBB"; sends nothing.
    void SetColor(const wxColour& colour);
    wxString GetValue() const;
    TextCtrl* GetTextCtrl() const { return m_pText; }

    // The colour of the text read as an unsigned hexadecimal number, reading up to the first character
    // that is no hexadecimal digit, red in the high byte; invalid above FFFFFF.
    static wxColour ParseColor(const wxString& text);

protected:
    void OnMouseEnter(wxMouseEvent& event);
    void OnMouseExit(wxMouseEvent& event);

private:
    void OnTextChar(wxKeyEvent& event);
    void OnTextEnter(wxCommandEvent& event);
    void OnTextSetFocus(wxFocusEvent& event);
    void OnTextKillFocus(wxFocusEvent& event);
    void OnSize(wxSizeEvent& event);
    void PostUpdate(const wxString& text);

    TextCtrl* m_pText = nullptr;
    wxString m_focusText; // the text when the field got the focus

    wxDECLARE_DYNAMIC_CLASS(CHexEdit);
    wxDECLARE_EVENT_TABLE();
};
