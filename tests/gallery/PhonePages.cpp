// The phone link's windows, each with canned data: the connect dialog with two ports, the phone browser on a
// fake phone's picture folder, the progress window of a transfer, and pages of the troubleshooting wizard.
#include "GalleryPages.h"

#include "host/Host.h"
#include "host/ProgressHost.h"
#include "phone/ConnectDialog.h"
#include "phone/Obex.h"
#include "phone/PhoneBrowserDialog.h"
#include "phone/SerialPort.h"
#include "phone/TroubleshootingWizard.h"
#include "support/FakePhone.h"
#include "widgets/ProgressFrame.h"

#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/listctrl.h>
#include <wx/toplevel.h>

#include <memory>

namespace
{
// What a page's window needs while it is shown; the gallery shows one page at a time.
std::unique_ptr<FakePhone> g_phone;
std::unique_ptr<CObex> g_client;
std::unique_ptr<CTroubleshootingGuide> g_guide;

// The program's progress window, which the browser's folder listings show.
class CGalleryProgress : public IProgressHost
{
public:
    std::unique_ptr<CProgressTracker> OpenProgress(const wxString& message, int total) override
    {
        return OpenProgressWindow(nullptr, message, total);
    }
};

wxTopLevelWindow* BuildConnectDialog()
{
    auto* dialog = new CConnectDialog(nullptr, wxS("/nonexistent"));
    wxComboBox* ports = dialog->GetPortCombo();
    ports->Append(wxS("serial/by-id/usb-Morvane_E265_0042-if01"));
    ports->Append(wxS("rfcomm0"));
    ports->SetSelection(0);
    dialog->Move(0, 0);
    return dialog;
}

wxTopLevelWindow* BuildPhoneBrowser()
{
    g_phone = std::make_unique<FakePhone>();
    for (const char* file : {"Pictures/Beach.jpg", "Pictures/Logo.png", "Pictures/Frame.gif", "Pictures/Icon.bmp",
                             "Pictures/Clip.swf", "Pictures/Scan.tif", "Pictures/Vector.svg", "Pictures/Notes.txt"})
        g_phone->AddFile(file, "x");
    g_phone->AddFolder("Pictures/Summer 2026");
    g_phone->AddFolder("Music");
    SerialTiming quick;
    quick.pauseAfterWriteMs = 20;
    quick.replyTimeoutTenths = 5;
    g_client = std::make_unique<CObex>(std::make_unique<CSerialPortBasic>(quick));
    g_client->ConnectPort(wxString::FromUTF8(g_phone->PortName()));
    g_client->OpConnect();
    static CGalleryProgress progress;
    Host::Install<IProgressHost>(&progress);
    auto* dialog = new CPhoneBrowserDialog(nullptr, g_client.get(), wxS("*.jpg;*.png;*.gif;*.bmp;*.swf;*.svg;*.tif"));
    wxListCtrl* list = dialog->GetList();
    wxListEvent open(wxEVT_LIST_ITEM_ACTIVATED, CPhoneBrowserDialog::ID_LIST);
    open.m_itemIndex = list->FindItem(-1, wxS("Pictures"));
    dialog->GetEventHandler()->ProcessEvent(open);
    list->SetItemState(list->FindItem(-1, wxS("Logo.png")), wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    dialog->Move(0, 0);
    return dialog;
}

// A transfer under way, with its Cancel.
wxTopLevelWindow* BuildTransferProgress()
{
    auto* progress = new CProgressFrame(nullptr, wxS("Sending My theme.thm to the phone..."), 100);
    progress->OfferCancel([] {});
    progress->UpdateProgress(40, wxString());
    progress->Move(0, 0);
    return progress;
}

// The wizard after the answers given, each an option's index on the page shown.
std::function<wxTopLevelWindow*()> BuildWizard(std::vector<int> answers)
{
    return [answers] {
        g_guide = std::make_unique<CTroubleshootingGuide>();
        WizardDialog* wizard = CreateTroubleshootingWizard(nullptr, *g_guide);
        for (int answer : answers)
        {
            auto* node = dynamic_cast<MessageOptionNode*>(wizard->GetCurrentNode());
            wxCommandEvent choose(wxEVT_RADIOBUTTON, answer);
            node->GetRadioButtons()[static_cast<size_t>(answer)]->SetValue(true);
            node->GetRadioButtons()[static_cast<size_t>(answer)]->GetEventHandler()->ProcessEvent(choose);
            wxCommandEvent next(wxEVT_BUTTON, WizardDialog::ID_NEXT);
            wizard->GetEventHandler()->ProcessEvent(next);
        }
        wizard->Move(0, 0);
        return wizard;
    };
}
} // namespace

std::vector<GalleryPage> MakePhonePages()
{
    return {
        {"phone-connect", BuildConnectDialog, nullptr},
        {"phone-browser", BuildPhoneBrowser, nullptr},
        {"phone-progress", BuildTransferProgress, nullptr},
        {"phone-wizard-start", BuildWizard({}), nullptr},
        {"phone-wizard-modem-check", BuildWizard({1}), nullptr},
        {"phone-wizard-bluetooth-service", BuildWizard({0, 1, 2}), nullptr},
        {"phone-wizard-no-bluetooth", BuildWizard({0, 1, 1, 0}), nullptr},
        {"phone-wizard-done", BuildWizard({1, 0}), nullptr},
    };
}
