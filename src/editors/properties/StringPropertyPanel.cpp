/*
 * Shows one text of the theme in a field under its caption and writes it back when editing ends.
 * Return, loss of focus and the commit event all lead to StoreText, which stores a differing text
 * and then announces the change. The text is read and written through GetStringFromTheme and
 * SetStringToTheme, which the author and preview subclasses supply for the panel's index.
 */
#include "editors/properties/StringPropertyPanel.h"

#include "foundation/Events.h"
#include "theme/Theme.h"
#include "theme/ThemeEventHandler.h"
#include "widgets/GuiToolbox.h"
#include "widgets/StaticText.h"
#include "widgets/TextCtrlWithUndo.h"

#include <wx/textctrl.h>

#include <algorithm>

// clang-format off
wxBEGIN_EVENT_TABLE(CStringPropertyPanel, CPropertyPanel)
    EVT_TEXT_ENTER(CStringPropertyPanel::TEXT_ID, CStringPropertyPanel::OnEnter)
    EVT_ERASE_BACKGROUND(CStringPropertyPanel::OnEraseBackground)
    EVT_KILL_FOCUS(CStringPropertyPanel::OnKillFocus)
wxEND_EVENT_TABLE();
// clang-format on

const wxColour CStringPropertyPanel::LABEL_TEXT_COLOR(63, 63, 63);
const wxString CStringPropertyPanel::LABEL_FONT_NAME = wxS("Microsoft Sans Serif");
const wxSize CStringPropertyPanel::TEXT_SIZE(250, 25);
const wxPoint CStringPropertyPanel::TEXT_POSITION(1, 30);

namespace
{
constexpr int STRING_LABEL_FONT_SIZE = 14;
const VK::Rect STRING_FIELD_MARGINS = {3, 3, 3, 3};
const VK::Rect STRING_FIELD_SKIN_MARGINS = {0, 0, 0, 0};
} // namespace

CStringPropertyPanel::CStringPropertyPanel(wxWindow* parent, CTheme* theme, int index, const wxPoint& pos,
                                           const wxSize& size)
    : CPropertyPanel(parent, theme, index, pos, size)
{
    // The panel is the parent of both controls, so wxWidgets deletes them with it.
    m_pCaption = new CStaticText(this, wxID_ANY, theme->GetPropertyName(index));
    m_pCaption->SetForegroundColor(LABEL_TEXT_COLOR);
    m_pCaption->SetFont(GuiToolbox::MakeFont(STRING_LABEL_FONT_SIZE, LABEL_FONT_NAME));
    m_pCaption->Fit();

    m_pText = new CTextCtrl(this, TEXT_ID, wxString(), TEXT_POSITION, TEXT_SIZE, wxTE_PROCESS_ENTER,
                            STRING_FIELD_MARGINS, wxString(), STRING_FIELD_SKIN_MARGINS);
    // Focus events do not climb to the parent by themselves.
    m_pText->Bind(wxEVT_KILL_FOCUS, &CStringPropertyPanel::OnKillFocus, this);
    // A close or a save while the field still has the focus takes what was typed, as leaving it would.
    Bind(wxEVT_COMMIT_EDIT, [this](wxCommandEvent&) { StoreText(); });
    Fit();
}

CStringPropertyPanel::~CStringPropertyPanel() = default;

void CStringPropertyPanel::UpdateFromTheme()
{
    const wxString text = GetStringFromTheme();
    if (text != m_pText->GetValue())
        m_pText->SetValue(text);
}

void CStringPropertyPanel::Fit()
{
    // With the field at 250 by 25 and a narrower caption this gives 255 by 60: the field starts at
    // y 30 and ends at 55, leaving 5 below. Both controls must exist before this runs.
    const int width = std::max(m_pCaption->GetSize().x, m_pText->GetSize().x) + 5;
    const int height = m_pText->GetSize().y + 35;
    SetClientSize(width, height);
    SetSize(width, height);
}

void CStringPropertyPanel::StoreText()
{
    // Storing an unchanged text would mark the document modified for nothing.
    const wxString text = m_pText->GetValue();
    if (text == GetStringFromTheme())
        return;
    // The theme gets the text before the announcement, so whoever reacts to it can read the new
    // value.
    SetStringToTheme(text);
    AnnounceChange();
}

void CStringPropertyPanel::OnEnter(wxCommandEvent&)
{
    StoreText();
}

void CStringPropertyPanel::OnKillFocus(wxFocusEvent& event)
{
    // While the phone model changes the editors are being taken down: nothing goes into the theme.
    if (!CThemeEventHandler::m_suspended)
        StoreText();
    // wxWidgets needs focus events passed on, so that the native control can finish its own
    // handling.
    event.Skip();
}

CAuthorPropertyPanel::CAuthorPropertyPanel(wxWindow* parent, CTheme* theme, int index, const wxPoint& pos,
                                           const wxSize& size)
    : CStringPropertyPanel(parent, theme, index, pos, size)
{
    // The field is filled here because the base constructor cannot do it: while that runs,
    // GetStringFromTheme is still pure virtual.
    UpdateFromTheme();
}

wxString CAuthorPropertyPanel::GetStringFromTheme() const
{
    return GetTheme()->GetAuthorValue(GetIndex());
}

void CAuthorPropertyPanel::SetStringToTheme(const wxString& text)
{
    GetTheme()->SetAuthorValue(GetIndex(), text);
}

CPreviewTextPropertyPanel::CPreviewTextPropertyPanel(wxWindow* parent, CTheme* theme, int index,
                                                     const wxPoint& pos, const wxSize& size)
    : CStringPropertyPanel(parent, theme, index, pos, size)
{
    // As in CAuthorPropertyPanel, this class's getter can be reached only once the base is
    // constructed.
    UpdateFromTheme();
}

wxString CPreviewTextPropertyPanel::GetStringFromTheme() const
{
    return GetTheme()->GetPreviewText(GetIndex());
}

void CPreviewTextPropertyPanel::SetStringToTheme(const wxString& text)
{
    GetTheme()->SetPreviewText(GetIndex(), text);
}
