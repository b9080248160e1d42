/*
 * Builds a fixed-size dialog from absolutely placed controls and hands what the user typed back
 * through public members. The constructor stacks the rows downwards from the title bar; the
 * sharing block, when wanted, pushes the closing separator and the two buttons further down. The
 * sharing choice lives in _community, and the radio buttons are image buttons that merely show it.
 * _name, _description and _tags are filled when Publish is pressed, not while typing, so a caller
 * reads them after ShowModal has returned wxOK and before it destroys the form.
 */
#include "online/VornPublishForm.h"

#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "host/UserMessages.h"
#include "net/HtmlBrowserLauncher.h"
#include "net/ServiceSettings.h"
#include "online/VornClient.h"
#include "widgets/Button.h"
#include "widgets/ControlButton.h"
#include "widgets/GuiToolbox.h"
#include "widgets/SimpleStaticBitmap.h"
#include "widgets/StaticText.h"

#include <wx/textctrl.h>

#include <tuple>

namespace
{
const wxString SEPARATOR = wxS("horizontal_separator");
const wxColour LINK_OVER_COLOR(0, 177, 0);
const wxSize RADIO_SIZE(16, 16);
const wxSize BUTTON_SIZE(85, 28);
const int SENTENCE_HEIGHT = 16;

// The radio buttons keep no checked state of their own, so a change of _community has to choose
// both images anew.
wxString RadioImage(bool selected)
{
    return selected ? wxS("radio_1") : wxS("radio_0");
}
} // namespace

const wxSize CVornPublishForm::EDIT_LABEL_SIZE(115, 28);
const wxSize CVornPublishForm::EDIT_SIZE(322, 28);
const wxSize CVornPublishForm::FIELD_SIZE(322, 104);
const wxString CVornPublishForm::TITLE_FONT_NAME = wxS("Arial");
const wxString CVornPublishForm::LABEL_FONT_NAME = wxS("Arial");
const wxColour CVornPublishForm::TEXT_COLOR(63, 63, 63);
const wxSize CVornPublishForm::SHARING_SIZE(548, 519);
const wxSize CVornPublishForm::PLAIN_SIZE(548, 346);

// clang-format off
wxBEGIN_EVENT_TABLE(CVornPublishForm, CDialog)
    EVT_BUTTON(wxID_OK, CVornPublishForm::OnPublish)
    EVT_BUTTON(wxID_CANCEL, CVornPublishForm::OnCancel)
    EVT_BUTTON(CVornPublishForm::ID_COMMUNITY, CVornPublishForm::OnPublicRadio)
    EVT_BUTTON(CVornPublishForm::ID_PRIVATE, CVornPublishForm::OnPrivateRadio)
    EVT_BUTTON(CVornPublishForm::ID_TERMS_OF_USE, CVornPublishForm::OnTermsOfUseButton)
    EVT_BUTTON(CVornPublishForm::ID_GUIDELINES, CVornPublishForm::OnBrisomGuidelinesButton)
wxEND_EVENT_TABLE();
// clang-format on

CVornPublishForm::CVornPublishForm(wxWindow* parent, const wxString& title, const wxString& nameLabel,
                                   bool showSharing)
    : CDialog(parent, wxID_ANY, title, wxDefaultPosition, showSharing ? SHARING_SIZE : PLAIN_SIZE,
              CDialog::STYLE_CLOSE_BUTTON),
      _community(showSharing), _showSharing(showSharing)
{
    // The title keeps the dialog's own colour: the form's text colour is unreadable on the skin's title band.
    GetTitleLabel()->Move(18, 15);
    GetTitleLabel()->SetFont(GuiToolbox::MakeFont(TITLE_FONT_SIZE, TITLE_FONT_NAME, wxFONTWEIGHT_BOLD));
    GetTitleLabel()->SetLabel(title);
    GetCloseButton()->Move(515, 15);

    // Each row starts at the one above plus its height and the gap: y1 is y0 + 28 + 10 and y2 is
    // y1 + 104 + 10, so the tags row lies 152 pixels below the name row.
    const int y0 = TOP_OFFSET + TITLE_BAR_HEIGHT;
    const int y1 = y0 + EDIT_SIZE.y + BETWEEN_EDIT_OFFSET;
    const int y2 = y1 + FIELD_SIZE.y + BETWEEN_EDIT_OFFSET;
    const long right = CStaticText::STYLE_ALIGN_RIGHT;
    AddLabel(nameLabel, wxPoint(LEFT_OFFSET, y0), EDIT_LABEL_SIZE, right);
    // The height of -1 leaves a single-line field at the platform's default height; the rows are
    // spaced for 28 pixels all the same.
    _nameField = new wxTextCtrl(m_pPanel, ID_NAME, wxString(), wxPoint(EDIT_LEFT_OFFSET, y0), wxSize(EDIT_SIZE.x, -1));
    AddLabel(GetTextString(TextId::DESCRIPTION), wxPoint(LEFT_OFFSET, y1), EDIT_LABEL_SIZE, right);
    _descriptionField = new wxTextCtrl(m_pPanel, ID_DESCRIPTION, wxString(), wxPoint(EDIT_LEFT_OFFSET, y1),
                                       FIELD_SIZE, wxTE_MULTILINE);
    AddLabel(GetTextString(TextId::TAGS), wxPoint(LEFT_OFFSET, y2), EDIT_LABEL_SIZE, right);
    _tagsField = new wxTextCtrl(m_pPanel, ID_TAGS, wxString(), wxPoint(EDIT_LEFT_OFFSET, y2), wxSize(EDIT_SIZE.x, -1));
    if (showSharing)
        AddSharingOptions(y2);

    // The last line of the sharing block starts at y2 + 191 and is 16 high, so it ends at y2 + 207
    // and leaves 26 pixels above the separator. A row added to AddSharingOptions needs a larger
    // 233 and a taller SHARING_SIZE.
    const int bottom = showSharing ? y2 + 233 : y2 + 54;
    const int width = GetClientSize().x;
    // The panel is the parent and deletes its child controls, so no pointer to the separator is
    // kept.
    new CSimpleStaticBitmap(m_pPanel, SEPARATOR, VK::NullRect, wxPoint(LEFT_OFFSET, bottom),
                            wxSize(width - LEFT_OFFSET - RIGHT_OFFSET, SEPARATOR_BITMAP_HEIGHT), 0);
    const wxString okImage = showSharing ? wxS("gui_button_vorn_publish") : wxS("gui_button_vorn_update");
    const std::tuple<int, int, wxString, wxString> buttons[] = {
        {wxID_OK, 358, okImage, showSharing ? wxS("Publish") : wxS("Update")},
        {wxID_CANCEL, 447, wxS("gui_button_cancel"), wxS("Cancel")}};
    // The ids lead through the event table to OnPublish and OnCancel. With a width of 85 the first
    // button ends at x 443, four pixels before Cancel at 447.
    for (const auto& [id, at, image, tip] : buttons)
    {
        auto* button = new CControlButton(m_pPanel, id, wxString(), wxPoint(at, bottom + 21), BUTTON_SIZE, image,
                                          VK::NullRect);
        button->SetFont(GuiToolbox::MakeFont(LABEL_FONT_SIZE, LABEL_FONT_NAME, wxFONTWEIGHT_BOLD));
        // The buttons' images carry a symbol only.
        button->SetToolTip(tip);
    }
    _nameField->SetFocus();
}

wxWindow* CVornPublishForm::AddLabel(const wxString& text, const wxPoint& pos, const wxSize& size, long style)
{
    // Callers that pass a width of -1 read the size of the returned label to place the next
    // control beside it.
    auto* label = new CStaticText(m_pPanel, wxID_ANY, wxString(), pos, size, style);
    label->SetFont(GuiToolbox::MakeFont(LABEL_FONT_SIZE, LABEL_FONT_NAME, wxFONTWEIGHT_BOLD));
    label->SetForegroundColor(TEXT_COLOR);
    label->SetLabel(text);
    return label;
}

CButton* CVornPublishForm::AddLink(int id, const wxString& label, const wxPoint& pos)
{
    auto* link = new CButton(m_pPanel, id, label, wxString(), VK::NullRect, pos, wxDefaultSize, CButton::FLAG_NO_SKIN);
    link->SetFont(GuiToolbox::MakeFont(LABEL_FONT_SIZE, LABEL_FONT_NAME, wxFONTWEIGHT_BOLD, true));
    link->SetForegroundColour(TEXT_COLOR);
    link->SetMouseOverTextColor(LINK_OVER_COLOR);
    link->SetTextMargins(VK::Rect{0, 0, 0, 0});
    // Fit comes after the font and the margins because both enter the size. The full stop behind
    // the guidelines link is placed by the width found here.
    link->Fit();
    return link;
}

// The offsets count from the tags row, whose y the constructor passes as top. _community must be
// set before the call, since the first radio images are drawn from it.
void CVornPublishForm::AddSharingOptions(int top)
{
    // The text column: the radio images start at x 146 and are 16 wide, which leaves 9 pixels
    // before the text.
    const int choices = 171;
    wxWindow* heading = AddLabel(GetTextString(TextId::SHARING_OPTIONS), wxPoint(LEFT_OFFSET, top + 54),
                                 wxDefaultSize, 0);
    // The line continues the heading at half its height. A heading 100 wide and 18 high puts it at
    // x 29 + 100 + 8 = 137 and y top + 54 + (18 - 2) / 2 = top + 62.
    const wxSize headingSize = heading->GetSize();
    new CSimpleStaticBitmap(
        m_pPanel, SEPARATOR, VK::NullRect,
        wxPoint(LEFT_OFFSET + headingSize.x + SEPARATOR_LABEL_LEFT_OFFSET,
                top + 54 + (headingSize.y - SEPARATOR_BITMAP_HEIGHT) / 2),
        wxSize(GetClientSize().x - LEFT_OFFSET - headingSize.x - SEPARATOR_LABEL_LEFT_OFFSET - RIGHT_OFFSET,
               SEPARATOR_BITMAP_HEIGHT),
        0);
    AddLabel(GetTextString(TextId::PRIVACY), wxPoint(LEFT_OFFSET, top + 92), EDIT_LABEL_SIZE,
             CStaticText::STYLE_ALIGN_RIGHT | CStaticText::STYLE_CENTRE_VERTICAL);
    _privateRadio = new CButton(m_pPanel, ID_PRIVATE, wxString(), RadioImage(!_community), VK::NullRect,
                                wxPoint(146, top + 117), RADIO_SIZE, CButton::FLAG_OVER_IMAGE);
    AddLabel(wxS("Private (it will be saved in your personal library)"), wxPoint(choices, top + 117),
             wxSize(352, SENTENCE_HEIGHT), CStaticText::STYLE_CENTRE_VERTICAL);
    _communityRadio = new CButton(m_pPanel, ID_COMMUNITY, wxString(), RadioImage(_community), VK::NullRect,
                                  wxPoint(146, top + 139), RADIO_SIZE, CButton::FLAG_OVER_IMAGE);
    AddLabel(wxS("Brisom\u2122 community (you and others can see it)"), wxPoint(choices, top + 139),
             wxSize(352, SENTENCE_HEIGHT), CStaticText::STYLE_CENTRE_VERTICAL);

    // The sentence is put together from labels and link buttons, each starting where the measured
    // width of the one before ends, so a change of text or font moves the rest of its line.
    wxWindow* first = AddLabel(wxS("I have read and agree to the "), wxPoint(choices, top + 172),
                               wxSize(-1, SENTENCE_HEIGHT), CStaticText::STYLE_CENTRE_VERTICAL);
    AddLink(ID_TERMS_OF_USE, wxS("Terms of Use"), wxPoint(choices + first->GetSize().x, top + 172));
    wxWindow* second = AddLabel(wxS("and "), wxPoint(choices, top + 191), wxSize(-1, SENTENCE_HEIGHT),
                                CStaticText::STYLE_CENTRE_VERTICAL);
    CButton* guidelines =
        AddLink(ID_GUIDELINES, wxS("Brisom\u2122 Guidelines"), wxPoint(choices + second->GetSize().x, top + 191));
    AddLabel(wxS("."), wxPoint(guidelines->GetPosition().x + guidelines->GetSize().x, top + 191),
             wxSize(-1, SENTENCE_HEIGHT), CStaticText::STYLE_CENTRE_VERTICAL);
}

void CVornPublishForm::SetCommunity(bool community)
{
    // The choice is stored even without sharing options, so that a caller who sets it and later
    // reads _community gets it back. The radio pointers are null in that case, hence the return
    // before they are used.
    _community = community;
    if (!_showSharing)
        return;
    _privateRadio->SetBitmap(RadioImage(!community), VK::NullRect, CButton::FLAG_OVER_IMAGE);
    _communityRadio->SetBitmap(RadioImage(community), VK::NullRect, CButton::FLAG_OVER_IMAGE);
}

void CVornPublishForm::SetName(const wxString& name)
{
    _nameField->SetValue(name);
}

void CVornPublishForm::Finish(int result)
{
    // EndModal is valid only while a modal loop runs; otherwise just the return code is set and
    // the window is left as it is. The codes are wxOK and wxCANCEL, not the button ids wxID_OK and
    // wxID_CANCEL.
    if (IsModal())
        EndModal(result);
    else
        SetReturnCode(result);
}

void CVornPublishForm::OnPublish(wxCommandEvent&)
{
    _name = _nameField->GetValue();
    _description = _descriptionField->GetValue();
    _tags = _tagsField->GetValue();
    // Blanks are cut at the right end only: "  Night  " becomes "  Night". A name of nothing but
    // blanks becomes empty and is refused; the form then stays open, and the next press reads the
    // fields again.
    _name.Trim(true);
    if (_name.empty())
    {
        Host::Ask(wxS("Please write a name."), CVornClient::MESSAGE_CAPTION, wxOK);
        return;
    }
    Finish(wxOK);
}

void CVornPublishForm::OnCancel(wxCommandEvent&)
{
    // The typed text is not copied here, so after this result the members are not to be used.
    Finish(wxCANCEL);
}

void CVornPublishForm::OnPrivateRadio(wxCommandEvent&)
{
    SetCommunity(!_community);
}

void CVornPublishForm::OnPublicRadio(wxCommandEvent&)
{
    SetCommunity(!_community);
}

void CVornPublishForm::OnTermsOfUseButton(wxCommandEvent&)
{
    CHtmlBrowserLauncher::OpenUrl(ServiceSettings::OnlineTermsAddress());
}

void CVornPublishForm::OnBrisomGuidelinesButton(wxCommandEvent&)
{
    CHtmlBrowserLauncher::OpenUrl(ServiceSettings::OnlineGuidelinesAddress());
}
