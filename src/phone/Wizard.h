#pragma once

#include "widgets/Dialog.h"
#include "widgets/TransparentPanel.h"

#include <wx/bitmap.h>
#include <wx/event.h>
#include <wx/font.h>

#include <memory>
#include <vector>

class CDialogButton;
class CStaticText;
class WizardDialog;
class WizardNodePanel;
class wxRadioButton;
class wxSizer;

// One page of a wizard: it builds its page the first time it is shown, says which node Next leads to and
// whether Next and Finish may be pressed. The caller owns the nodes; they outlive the dialog's run.
class WizardNode
{
public:
    explicit WizardNode(const wxBitmap& picture) : m_bitmap(picture) {}
    virtual ~WizardNode() = default;
    WizardNode(const WizardNode&) = delete;
    WizardNode& operator=(const WizardNode&) = delete;

    // Builds this node's page inside panel and keeps panel as the node's page.
    virtual void CreatePanel(WizardNodePanel* panel) = 0;
    // The node Next leads to now, or null.
    virtual WizardNode* GetNextNode() = 0;
    virtual bool IsNextEnabled() = 0;
    virtual bool IsFinishEnabled() = 0;

    // The first line of text that fits: it ends after the last space followed by a word within the width
    // limit less 50 pixels, or after a line feed, keeping the space or line feed; an over-long first word
    // comes whole with its space. size's width is the limit (wxDefaultSize: window's width less 20); font
    // measures (wxNullFont: the 8-point measuring font).
    static wxString FitText(const wxString& text, wxWindow* window, const wxSize& size = wxDefaultSize,
                            const wxFont& font = wxNullFont);

    WizardNodePanel* m_pPanel = nullptr;
    WizardNode* m_pPrevious = nullptr;
    wxBitmap m_bitmap;

    // The wizard dialog constructed last; nodes have it recompute its buttons.
    static WizardDialog* m_wizardDialog;
};

// A page of a wizard: the dialog's background with the node's picture drawn over it.
class WizardNodePanel : public CTransparentPanel
{
public:
    // Where the picture stands on the page.
    static const wxPoint PICTURE_POSITION;

    WizardNodePanel(wxWindow* parent, const wxBitmap& picture, const wxPoint& pos, const wxSize& size);

private:
    void OnPaint(wxPaintEvent& event);

    wxBitmap m_bitmap;

    wxDECLARE_EVENT_TABLE();
};

// The wizard: one node's page at a time above the Back, Next and Finish buttons. ShowModal answers 4 for
// Finish and 16 for the title bar's close button.
class WizardDialog : public CDialog
{
public:
    static constexpr int ID_BACK = 100;
    static constexpr int ID_NEXT = 101;
    static constexpr int ID_FINISH = 102;
    static constexpr int PAGE_HEIGHT = 300;
    static constexpr int RESULT_FINISH = 4;
    static constexpr int RESULT_CLOSED = 16;

    WizardDialog(wxWindow* parent, const wxString& title, WizardNode* start, const wxPoint& pos,
                 const wxSize& size);
    ~WizardDialog() override;

    // Enables each button as the current node allows.
    void SetupButtons();

    WizardNode* GetCurrentNode() const { return m_pCurrentNode; }
    WizardNodePanel* GetCurrentPanel() const { return m_pCurrentPanel; }
    CDialogButton* GetBackButton() const { return m_pBackButton; }
    CDialogButton* GetNextButton() const { return m_pNextButton; }
    CDialogButton* GetFinishButton() const { return m_pFinishButton; }

private:
    void OnBack(wxCommandEvent& event);
    void OnNext(wxCommandEvent& event);
    void OnFinish(wxCommandEvent& event);
    void ShowPage(WizardNode* node, WizardNodePanel* page);

    CDialogButton* m_pBackButton;
    CDialogButton* m_pNextButton;
    CDialogButton* m_pFinishButton;
    WizardNode* m_pCurrentNode;
    WizardNodePanel* m_pCurrentPanel;

    wxDECLARE_EVENT_TABLE();
};

// A page with a message, an optional picture and radio-button options, each leading to another node.
class MessageOptionNode : public wxEvtHandler, public WizardNode
{
public:
    struct Option
    {
        Option(const wxString& text, WizardNode* node) : text(text), node(node) {}
        wxString text;
        WizardNode* node;
    };

    MessageOptionNode(const wxString& message, const wxBitmap& picture, bool finishEnabled);

    // Appends an option; the first node to lead to node becomes its previous node.
    void AddOption(const wxString& text, WizardNode* node);

    void CreatePanel(WizardNodePanel* panel) override;
    WizardNode* GetNextNode() override;
    bool IsNextEnabled() override { return m_nSelected >= 0; }
    bool IsFinishEnabled() override { return m_bFinishEnabled; }

    int GetSelected() const { return m_nSelected; }
    const std::vector<wxRadioButton*>& GetRadioButtons() const { return m_radioButtons; }
    const wxString& GetMessage() const { return m_message; }

private:
    // Cuts text into lines that fit limit, each a label with that id on page in font, added to sizer.
    static std::vector<CStaticText*> AddLines(WizardNodePanel* page, wxSizer* sizer, int id, const wxString& text,
                                              const wxSize& limit, const wxFont& font);
    void OnOption(wxCommandEvent& event);
    void OnOptionText(wxMouseEvent& event);
    void Choose(int option);

    wxString m_message;
    std::vector<std::unique_ptr<Option>> m_options;
    std::vector<wxRadioButton*> m_radioButtons;
    int m_nSelected = -1;
    bool m_bFinishEnabled;
};
