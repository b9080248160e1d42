#pragma once

#include "editors/properties/PropertyPanel.h"

class CStaticText;
class CTextCtrl;

// A text property under its name, edited in a one-line field: the text goes into the theme when the
// user presses Return or leaves the field, and only when it differs from the theme's. The subclasses
// say which of the theme's getters and setters hold the text.
class CStringPropertyPanel : public CPropertyPanel
{
public:
    static const wxColour LABEL_TEXT_COLOR;
    static const wxString LABEL_FONT_NAME;
    static constexpr int TEXT_ID = 120;
    static const wxSize TEXT_SIZE;
    static const wxPoint TEXT_POSITION;

    ~CStringPropertyPanel() override;

    // Puts the theme's text into the field when it differs from the field's; an equal text leaves the
    // field, its caret and its undo history alone.
    void UpdateFromTheme() override;
    void Fit() override;

    CStaticText* GetCaption() const { return m_pCaption; }
    CTextCtrl* GetTextCtrl() const { return m_pText; }

protected:
    CStringPropertyPanel(wxWindow* parent, CTheme* theme, int index, const wxPoint& pos, const wxSize& size);

    virtual wxString GetStringFromTheme() const = 0;
    virtual void SetStringToTheme(const wxString& text) = 0;

private:
    // Writes the field's text and announces it, unless the theme holds that text already.
    void StoreText();

    void OnEnter(wxCommandEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnEraseBackground(wxEraseEvent&) {}

    CStaticText* m_pCaption;
    CTextCtrl* m_pText;

    wxDECLARE_EVENT_TABLE();
};

// The author property: one item of the theme's author data.
class CAuthorPropertyPanel : public CStringPropertyPanel
{
public:
    CAuthorPropertyPanel(wxWindow* parent, CTheme* theme, int index, const wxPoint& pos = wxDefaultPosition,
                         const wxSize& size = wxDefaultSize);

protected:
    wxString GetStringFromTheme() const override;
    void SetStringToTheme(const wxString& text) override;
};

// The text of the theme's preview property; the image panel beside it edits its picture.
class CPreviewTextPropertyPanel : public CStringPropertyPanel
{
public:
    CPreviewTextPropertyPanel(wxWindow* parent, CTheme* theme, int index,
                              const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);

protected:
    wxString GetStringFromTheme() const override;
    void SetStringToTheme(const wxString& text) override;
};
