// The main frame's tool and setting commands, and the phone change.
#include "app/AllocatorOptions.h"
#include "app/App.h"
#include "app/ProxySettingsDialog.h"
#include "app/frame/BottomPanel.h"
#include "app/frame/EditorFactory.h"
#include "app/frame/ThemeFrame.h"
#include "app/frame/ThemePanel2.h"
#include "app/frame/ThemeToolBar.h"
#include "foundation/Constants.h"
#include "foundation/Events.h"
#include "foundation/PhaseTrace.h"
#include "foundation/TextIds.h"
#include "host/UserMessages.h"
#include "net/PhoneInfo.h"
#include "net/PopupInfo.h"
#include "net/ServiceSettings.h"
#include "net/VersionChecker.h"
#include "preview/FrameGrabber.h"
#include "preview/FrameGrabberManager.h"
#include "preview/ThemeAnimationTimer.h"
#include "preview/gui/FlashInfoWindow.h"
#include "theme/Theme.h"
#include "theme/ThemeEventHandler.h"
#include "theme/ThemeFactory.h"
#include "widgets/ProgressFrame.h"

#include <wx/confbase.h>
#include <wx/menu.h>
#include <wx/utils.h>

namespace
{
// Bits tested in the result of Flags(). The three FLAG_NO_ bits take a feature away when set, the
// other two grant one, so the tests in SetToolBarStateFromTheme differ in sense.
constexpr unsigned int FLAG_COLOR_REDUCTION = 0x200;
constexpr unsigned int FLAG_NO_XML_EDITOR = 0x2000;
constexpr unsigned int FLAG_NO_PHONE_UPLOAD = 0x40000;
constexpr unsigned int FLAG_NO_THEME_PUBLISH = 0x80000;
constexpr unsigned int FLAG_EXPORT_FOR_PHONE = 0x100000;
constexpr int ID_KEEP_FAMILY = 104;
constexpr int ID_SHOW_RSS_PANEL = 169;
constexpr int ID_FLASH_INFO = 105;
constexpr int ID_MISSING_ELEMENTS = 161;
constexpr int ID_COLOR_REDUCTION = 162;
constexpr int ID_SIZE_INFO = 163;
constexpr int ID_PHONE_SELECTOR = 138;
constexpr int ID_EDITOR_SWITCH = 139;
// The card is placed this far left of and below the pointer.
constexpr int CARD_OFFSET_X = -300;
// With the pointer at client position (500, 100), the card goes to (200, 150).
constexpr int CARD_OFFSET_Y = 50;
// Models the phone-information service has no record of, and those it knows by a longer name. The service
// names the maker's phones without the maker's name (which its descriptions put in front).
constexpr int FIRST_MODEL_UNKNOWN_TO_SERVICE = 27;
// Both ends belong to the range: models 27, 28, 29 and 30 have no name for the service.
constexpr int LAST_MODEL_UNKNOWN_TO_SERVICE = 30;
const std::pair<int, const char*> SERVICE_NAMES[] = {
    {126, "Sobrint Slide"}, {127, "L735 Music"}, {128, "L740 Music"}};

// The Flash player index of a model's Flash flag; 5 for none.
int PlayerIndex(int flashVersion)
{
    // The flag has to match as a whole: 0x80 gives 2, but 0x60, two flags at once, matches no case
    // and gives 5 like a model without a player.
    switch (flashVersion)
    {
    case 0x20:
        return 0;
    case 0x40:
        return 1;
    case 0x80:
        return 2;
    case 0x100:
        return 3;
    default:
        return 5;
    }
}
} // namespace

// Uses m_pDocManager without a null test, so the document manager has to be set first;
// PrepareDocumentTemplates sets it.
void CThemeFrame::InitMenuBarMenu()
{
    auto* file = new wxMenu;
    file->Append(wxID_OPEN, GetTextString(TextId::MENU_OPEN));
    file->Append(wxID_SAVE, GetTextString(TextId::MENU_SAVE));
    file->Append(wxID_SAVEAS, GetTextString(TextId::MENU_SAVE_AS));
    file->AppendSeparator();
    file->Append(wxID_EXIT, GetTextString(TextId::MENU_EXIT));
    // From here on the document manager itself keeps the recently opened files as entries of this
    // menu.
    m_pDocManager->FileHistoryUseMenu(file);
    auto* bar = new wxMenuBar;
    bar->Append(file, GetTextString(TextId::MENU_FILE));
    SetMenuBar(bar);
    // The menu bar sits inside the frame on this desktop: the frame grows by it, so that the tool bar,
    // editor area and bottom strip keep the room they were laid out in.
    SetClientSize(m_layoutSize);
}

// Brings the tool bar, the Flash window and the phone-information request in line with the current
// model. It reads both m_nPhoneIndex and m_pTheme, so it has to run once both belong to the new
// model, as at the end of ChangePhone.
void CThemeFrame::ChangePhoneDependentThings()
{
    const bool reduction = (Flags() & FLAG_COLOR_REDUCTION) != 0;
    m_pToolBar->EnableToolOrSetting(ID_COLOR_REDUCTION, reduction);
    // The size information needs two things: a model that allows colour reduction and the stored
    // setting switched on. OnToggleColorReduction follows the second one later.
    m_pToolBar->EnableToolOrSetting(ID_SIZE_INFO,
                                    reduction && CApp::m_settings.ReadBool(COLOR_REDUCTION_SETTING));
    UpdateFlashInfoWindow();
    StartPhoneInfoRequest();
    SetToolBarStateFromTheme();
}

bool CThemeFrame::GetPhoneInfoName(const CPhoneModels& models, int model, wxString* name)
{
    // On this path name is left as it was; callers may use it only after true.
    if (model >= FIRST_MODEL_UNKNOWN_TO_SERVICE && model <= LAST_MODEL_UNKNOWN_TO_SERVICE)
        return false;
    for (const auto& [index, serviceName] : SERVICE_NAMES)
    {
        if (index == model)
        {
            *name = wxString::FromUTF8(serviceName);
            return true;
        }
    }
    *name = models.GetName(model);
    // The space belongs to the prefix, so only a whole word is cut: with a maker called "Abc",
    // "Abc X1" becomes "X1" while "Abcd X1" stays.
    const wxString maker = gCompanyName + wxS(" ");
    if (name->StartsWith(maker))
        name->Remove(0, maker.length());
    return true;
}

void CThemeFrame::HidePhoneInfoCard()
{
    if (!m_pPopupInfo->IsShown())
        return;
    m_pPopupInfo->Hide();
    m_pToolBar->SelectPhoneInfo(false);
}

bool CThemeFrame::CanFetchPhoneInfo() const
{
    wxString name;
    // Only the answer counts here; the name is thrown away and worked out again by
    // StartPhoneInfoRequest.
    return GetPhoneInfoName(m_phoneModels, m_nPhoneIndex, &name) &&
           ServiceSettings::IsSetUp(ServiceSettings::PhoneInfoAddress());
}

// Starts from a clean state whatever went before: the card is hidden, a running request dropped
// and the tool disabled. PollPhoneInfo enables the tool again when the request ends, well or
// badly.
void CThemeFrame::StartPhoneInfoRequest()
{
    // A wish to see the card belonged to the previous request. OnPhoneInfo therefore sets this
    // flag only after calling this method.
    m_bShowCardWhenFetched = false;
    HidePhoneInfoCard();
    m_pToolBar->DisablePhoneInfo();
    if (m_bPhoneInfoPending)
    {
        m_pPhoneInfoProvider->Abort();
        m_bPhoneInfoPending = false;
    }
    wxString name;
    // Without a name there is nothing to wait for: the card loses the previous model's data and
    // the tool is enabled at once, with m_bPhoneInfoPending still false.
    if (!GetPhoneInfoName(m_phoneModels, m_nPhoneIndex, &name))
    {
        m_pPopupInfo->SetPhoneInfo(nullptr);
        m_pToolBar->EnablePhoneInfo();
        wxBell();
        return;
    }
    m_pPhoneInfoProvider->StartGettingPhoneInfo(name);
    // From now on the idle handler's calls of PollPhoneInfo do the work.
    m_bPhoneInfoPending = true;
}

void CThemeFrame::PollPhoneInfo()
{
    if (!m_bPhoneInfoPending)
        return;
    // Above zero the request is still running, zero means the information is there, and a negative
    // result is a failure.
    const int result = m_pPhoneInfoProvider->GettingPhoneInfo();
    if (result > 0)
        return;
    if (result == 0)
        m_pPopupInfo->SetPhoneInfo(m_pPhoneInfoProvider->TakePhoneInfo());
    else
    {
        // A failed request is ended and the card emptied. The null information is also what makes
        // OnPhoneInfo ask the service again at the next click.
        m_pPhoneInfoProvider->Abort();
        m_pPopupInfo->SetPhoneInfo(nullptr);
    }
    m_pToolBar->EnablePhoneInfo();
    wxBell();
    // Cleared on success and on failure, so that later idle calls return at the first test.
    m_bPhoneInfoPending = false;
    if (m_bShowCardWhenFetched)
    {
        m_bShowCardWhenFetched = false;
        // Not from within the idle handler: the card runs a loop of its own until it is dismissed.
        CallAfter([this] { m_pPopupInfo->Show(); });
    }
}

void CThemeFrame::ReloadWebResources()
{
    // A hidden news ticker is not refreshed; the phone information is asked for again in either
    // case.
    if (m_pToolBar->GetSetting(ID_SHOW_RSS_PANEL))
        m_pBottomPanel->RefreshRssPanel();
    StartPhoneInfoRequest();
}

void CThemeFrame::OnShowRssPanel(wxCommandEvent&)
{
    // The stored tick still holds the old state here, so its opposite is the new one.
    const bool show = !m_pToolBar->GetSetting(ID_SHOW_RSS_PANEL);
    m_pToolBar->CheckSetting(ID_SHOW_RSS_PANEL, show);
    m_pBottomPanel->ShowRssPanel(show);
}

void CThemeFrame::OnCheckForUpdate(wxCommandEvent&)
{
    m_pVersionChecker->Check(CVersionChecker::ECheck::Asked);
}

void CThemeFrame::OnPhoneInfo(wxCommandEvent&)
{
    if (m_pPopupInfo->IsShown())
    {
        HidePhoneInfoCard();
        return;
    }
    const wxPoint pointer = ScreenToClient(wxGetMousePosition());
    // Set before the request is started, so that a card shown later by PollPhoneInfo still appears
    // where the person clicked.
    m_pPopupInfo->SetPosition(pointer.x + CARD_OFFSET_X, pointer.y + CARD_OFFSET_Y);
    // After a fetch that failed the service is asked again: the card, or the failure, shows once it answers.
    if (!m_pPopupInfo->GetPhoneInfo() && !m_bPhoneInfoPending && CanFetchPhoneInfo())
    {
        StartPhoneInfoRequest();
        // StartPhoneInfoRequest has just cleared the wish, so it is set again here, and only if a
        // request really runs; otherwise it would wait for an answer that never comes.
        m_bShowCardWhenFetched = m_bPhoneInfoPending;
        return;
    }
    m_pPopupInfo->Show();
}

void CThemeFrame::OnPopUpInfoShow(wxCommandEvent&)
{
    m_pToolBar->SelectPhoneInfo(true);
}

void CThemeFrame::OnPopUpInfoHide(wxCommandEvent&)
{
    m_pToolBar->SelectPhoneInfo(false);
}

void CThemeFrame::OnMove(wxMoveEvent& event)
{
    // A move event can arrive while there is no card yet, hence the null test.
    if (m_pPopupInfo && m_pPopupInfo->IsShown())
        m_pPopupInfo->Redraw();
    // Lets the default handling of the move go on.
    event.Skip();
}

void CThemeFrame::SetToolBarStateFromTheme()
{
    const unsigned int flags = Flags();
    m_pToolBar->EnableXMLEditor((flags & FLAG_NO_XML_EDITOR) == 0);
    m_pToolBar->EnablePhoneUpload((flags & FLAG_NO_PHONE_UPLOAD) == 0);
    m_pToolBar->EnableThemePublish((flags & FLAG_NO_THEME_PUBLISH) == 0);
    m_pToolBar->EnableExportForPhone((flags & FLAG_EXPORT_FOR_PHONE) != 0);
    // Only enables: for a model with the export flag this tool keeps the state it has.
    if ((flags & FLAG_EXPORT_FOR_PHONE) == 0)
        m_pToolBar->EnableToolOrSetting(ID_MISSING_ELEMENTS, true);
}

void CThemeFrame::UpdateFlashInfoWindow()
{
    // The window is made when the user first asks for it; until then there is nothing to fill.
    if (!m_pFlashInfoWindow)
        return;
    m_pFlashInfoWindow->SetPlayerVersion(PlayerIndex(m_pTheme->GetFlashPlayerVersion()));
    const CImageFile* file = m_pTheme->GetFirstImageFileOfType(0, CImageFile::IMAGE_FLASH);
    m_pFlashInfoWindow->SetFileInfo(file);
    // Stays -1 when there is no Flash file, no grabber manager or no grabber for the file.
    int heap = -1;
    FrameGrabberManager* grabbers = m_pTheme->GetFrameGrabberManager();
    if (file && grabbers)
    {
        if (const std::shared_ptr<FrameGrabber> grabber = grabbers->GetFrameGrabber(file, false))
            heap = grabber->GetHeapUsage();
    }
    m_pFlashInfoWindow->SetHeapUsage(heap);
}

void CThemeFrame::OnKeepFamilyProperties(wxCommandEvent&)
{
    const bool keep = !m_pToolBar->GetSetting(ID_KEEP_FAMILY);
    m_pToolBar->CheckSetting(ID_KEEP_FAMILY, keep);
    wxConfigBase* config = wxConfigBase::Get();
    // The configuration object is shared and keeps its path between calls, so the section is set
    // before the key is written.
    config->SetPath(REG_SECTION);
    config->Write(KEEP_FAMILY_PROPERTIES_KEY, keep);
    wxGetApp().SetKeepFamilyProperties(keep);
}

void CThemeFrame::OnExport(wxCommandEvent&)
{
    m_pTheme->ExportResources();
}

void CThemeFrame::OnImport(wxCommandEvent&)
{
    m_pTheme->ImportResources();
}

void CThemeFrame::OnToggleColorReduction(wxCommandEvent&)
{
    const bool reduce = !m_pToolBar->GetSetting(ID_COLOR_REDUCTION);
    m_pToolBar->CheckSetting(ID_COLOR_REDUCTION, reduce);
    m_pToolBar->EnableToolOrSetting(ID_SIZE_INFO, reduce);
    wxGetApp().ModifyDocument(true);
    // Stored before the notification, so a handler that reads the setting finds the new value.
    CApp::m_settings.WriteBool(COLOR_REDUCTION_SETTING, reduce);
    CThemeEventHandler::NotifyEnableDithering(reduce, nullptr);
}

void CThemeFrame::OnShowFlashInfo(wxCommandEvent&)
{
    // This is the state before the click; everything below uses its opposite.
    const bool shown = m_pToolBar->GetSetting(ID_FLASH_INFO);
    m_pToolBar->CheckSetting(ID_FLASH_INFO, !shown);
    // Made once and then only shown or hidden. As a child of the frame it is destroyed together
    // with it.
    if (!m_pFlashInfoWindow)
        m_pFlashInfoWindow = new FlashInfoWindow(this);
    if (!shown)
        UpdateFlashInfoWindow();
    m_pFlashInfoWindow->CentreOnParent(wxBOTH);
    m_pFlashInfoWindow->Show(!shown);
}

void CThemeFrame::OnProxySettings(wxCommandEvent&)
{
    CProxySettingsDialog dialog(this);
    dialog.Centre(wxBOTH);
    // A dialog left in any other way changes no setting, so nothing is loaded again.
    if (Host::ShowModal(dialog) == CProxySettingsDialog::RESULT_SAVED)
        ReloadWebResources();
}

void CThemeFrame::OnEditXml(wxCommandEvent&)
{
    GetEditorFactory().ShowXmlEditor(this, m_pTheme.get(), GetDocumentName());
}

void CThemeFrame::OnSelectionChanged(CSelectionChangedEvent& event)
{
    // One handler serves two controls, told apart by the event's id. Choosing a phone only
    // prepares the change, while the editor switch acts at once.
    if (event.GetId() == ID_PHONE_SELECTOR)
        InitChangePhone(event.GetSelection());
    else if (event.GetId() == ID_EDITOR_SWITCH)
    {
        m_pThemePanel->SetVisibleTab(event.GetSelection());
        // Reads the tab back from the panel, so the switch shows the visible tab even when that is
        // not the one asked for.
        m_pToolBar->SetSelectedEditor(m_pThemePanel->GetVisibleTab());
    }
}

void CThemeFrame::OnPropertyChanged(CPropertyChangedEvent&)
{
    wxGetApp().ModifyDocument(true);
}

void CThemeFrame::OnDitherStateChanged(CDitherStateChangedEvent&)
{
    wxGetApp().ModifyDocument(true);
}

void CThemeFrame::OnNew(wxCommandEvent&)
{
    // -1 stands for a new theme of the current model, which the model's own index could not ask
    // for.
    InitChangePhone(-1);
}

// First half of a phone change: asks about unsaved work and stores the target. ChangePhone does
// the rest as an idle task, after the event that started it has been handled. Between the two
// halves the animation and the theme events stay stopped.
void CThemeFrame::InitChangePhone(int index)
{
    // With model 12 current, 12 returns here, -1 goes on with target 12, and 15 goes on with
    // target 15.
    if (index == m_nPhoneIndex)
        return;
    const int target = index == -1 ? m_nPhoneIndex : index;
    // What was typed counts before the question; while the model changes the editors store nothing.
    CommitEditInProgress();
    CThemeAnimationTimer::Instance()->m_paused = true;
    CThemeEventHandler::m_suspended = true;
    // While this is set UpdateTitle does nothing, so the title stays as it is during the question.
    m_bPhoneChangePrompt = true;
    const bool goOn = AskToSaveModifiedTheme();
    m_bPhoneChangePrompt = false;
    if (!goOn)
    {
        // A cancelled change undoes both stops and puts the phone selector back on the model that
        // is still current.
        CThemeAnimationTimer::Instance()->m_paused = false;
        CThemeEventHandler::m_suspended = false;
        m_pToolBar->SetSelectedPhone(m_nPhoneIndex);
        return;
    }
    // Until ChangePhone has run, this index already names the new model while m_pTheme is still
    // the old theme.
    m_nPhoneIndex = target;
    m_pThemePanel->PrepareForChangeTheme();
    m_packagePath.clear();
    m_packageName.clear();
    m_nIdleTask = IDLE_CHANGE_PHONE;
}

// Second half of a phone change, for the model in m_nPhoneIndex. The old editors, then the old
// theme, go before the new theme is created, so two themes are never held at once; the document
// and the editors follow, since both need the new theme.
void CThemeFrame::ChangePhone()
{
    CPhaseTrace phases("phone change");
    wxBeginBusyCursor();
    // The new model's preview sheets are decoded while the old model's windows go.
    m_phoneModels.PrefetchPreviewSheets(m_nPhoneIndex, m_hiddenTextIds);
    m_pToolBar->Disable();
    m_pPopupPreviewHandler->OnEnter();
    // The hidden editors go before their theme: every progress step of the new theme then walks (to
    // disable and enable them) only the windows still shown.
    m_pThemePanel->DestroyEditors();
    // The timer has to let go of the theme while the pointer is still valid.
    CThemeAnimationTimer::ForgetTheme(m_pTheme.get());
    m_pTheme.reset();
    AllocatorOptions::ReturnFreePages();
    phases.Mark("old editors and theme deleted");
    CProgressFrame* progress = ShowThemeProgress(m_nPhoneIndex);
    CreateTheme(progress);
    phases.Mark("theme created");
    wxConfigBase* config = wxConfigBase::Get();
    config->SetPath(REG_SECTION);
    config->Write(PHONE_ID_KEY, static_cast<long>(m_nPhoneIndex));
    m_pToolBar->Enable();
    // Takes its template from the new theme's extension, so it cannot come before CreateTheme.
    ClearDocument();
    const int tab = SetStartupMode(-1);
    phases.Mark("document made");
    // Frozen while the editors are exchanged, so that the half-built panel is not painted.
    m_pThemePanel->Freeze();
    m_pThemePanel->SetNewTheme(m_pTheme.get(), tab);
    m_pThemePanel->Thaw();
    phases.Mark("editors built");
    progress->Hide();
    progress->Destroy();
    // Whatever was marked as a change while the theme and editors were built is dropped: a new
    // theme starts unmodified.
    wxGetApp().ModifyDocument(false);
    wxEndBusyCursor();
    // -1 means that no selection is waiting; the value is used once.
    if (m_nPhoneToSelect != -1)
    {
        m_pToolBar->SetSelectedPhone(m_nPhoneToSelect);
        m_nPhoneToSelect = -1;
    }
    // A waiting theme that is to be read-only keeps its lock; in every other case the new theme
    // can be edited.
    if (!m_pPendingTheme || !m_bPendingThemeReadOnly)
        SetReadOnly(false);
    ChangePhoneDependentThings();
    // Animation and events resume only here, when theme, editors and tool bar all belong to the
    // new model, and before a waiting theme is loaded.
    CThemeAnimationTimer::Instance()->m_paused = false;
    CThemeEventHandler::m_suspended = false;
    // A theme downloaded for this model is read now.
    LoadPendingTheme();
    phases.Mark("rest");
}
