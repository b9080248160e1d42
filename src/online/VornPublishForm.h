#pragma once

#include "widgets/Dialog.h"

class CButton;
class wxTextCtrl;

// The modal form in which the user names and describes an item before it goes to the online service: a
// theme being published, or a library item whose details are edited. Name, description and tags, and for
// themes the sharing choice (private or the community) with the sentence by which the user accepts the
// service's terms of use and the community's guidelines. Only the name is checked. ShowModal ends with 4
// (wxOK) after Publish and 16 (wxCANCEL) after Cancel or the close button.
class CVornPublishForm : public CDialog
{
public:
    enum
    {
        ID_NAME = 221,
        ID_DESCRIPTION = 222,
        ID_TAGS = 223,
        ID_PRIVATE = 224,
        ID_COMMUNITY = 225,
        ID_TERMS_OF_USE = 235,
        ID_GUIDELINES = 236
    };
    static const int TOP_OFFSET = 30;
    static const int LEFT_OFFSET = 29;
    static const int EDIT_LEFT_OFFSET = 154;
    static const int BETWEEN_EDIT_OFFSET = 10;
    static const int RIGHT_OFFSET = 25;
    static const int SEPARATOR_BITMAP_HEIGHT = 2;
    static const int SEPARATOR_LABEL_LEFT_OFFSET = 8;
    static const wxSize EDIT_LABEL_SIZE;
    static const wxSize EDIT_SIZE;
    static const wxSize FIELD_SIZE;
    static const wxString TITLE_FONT_NAME;
    static const wxString LABEL_FONT_NAME;
    static const int TITLE_FONT_SIZE = 15;
    static const int LABEL_FONT_SIZE = 13;
    static const wxColour TEXT_COLOR;
    // The form's size with and without the sharing options.
    static const wxSize SHARING_SIZE;
    static const wxSize PLAIN_SIZE;

    CVornPublishForm(wxWindow* parent, const wxString& title, const wxString& nameLabel, bool showSharing);

    // Sets the sharing choice and, when the options are shown, draws it.
    void SetCommunity(bool community);
    void SetName(const wxString& name);

    void OnPublish(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnPrivateRadio(wxCommandEvent& event);
    void OnPublicRadio(wxCommandEvent& event);
    void OnTermsOfUseButton(wxCommandEvent& event);
    void OnBrisomGuidelinesButton(wxCommandEvent& event);

    wxTextCtrl* _nameField;
    wxTextCtrl* _descriptionField;
    wxTextCtrl* _tagsField;
    CButton* _privateRadio = nullptr;
    CButton* _communityRadio = nullptr;
    wxString _name;
    wxString _description;
    wxString _tags;
    bool _community;
    bool _showSharing;

private:
    // The sharing heading, the radio choices and the terms sentence, from the top y.
    void AddSharingOptions(int top);
    // A label in the form's font and colour.
    wxWindow* AddLabel(const wxString& text, const wxPoint& pos, const wxSize& size, long style);
    CButton* AddLink(int id, const wxString& label, const wxPoint& pos);
    void Finish(int result);

    wxDECLARE_EVENT_TABLE();
};
