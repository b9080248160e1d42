#include "app/frame/ThemeFrame.h"

#include "app/App.h"
#include "app/StartupSelectDialog.h"
#include "app/frame/BottomPanel.h"
#include "app/frame/ThemePanel2.h"
#include "app/frame/ThemeToolBar.h"
#include "foundation/DisplayBitmap.h"
#include "foundation/Events.h"
#include "foundation/TextIds.h"
#include "host/UserMessages.h"
#include "net/PhoneInfo.h"
#include "net/PopupInfo.h"
#include "net/VersionChecker.h"
#include "online/RequestHandler.h"
#include "online/VornResourceManager.h"
#include "preview/ThemeAnimationTimer.h"
#include "preview/ThemePreviewManager.h"
#include "theme/DocumentSettings.h"
#include "theme/Theme.h"
#include "theme/ThemeEventHandler.h"
#include "theme/ThemeFactory.h"
#include "widgets/BackgroundPanel.h"
#include "widgets/DropEvents.h"
#include "widgets/FilteredFileDropTarget.h"
#include "widgets/ModalDialogStack.h"
#include "widgets/PopupPreviewBase.h"
#include "widgets/ProgressFrame.h"
#include "widgets/ZoomingButton.h"

#include <wx/confbase.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/display.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <utility>

namespace
{
constexpr unsigned int FLAG_STARTS_IN_BASIC_EDITOR = 0x8000;
// The background's columns are all alike: it is drawn as a tile of this width, repeated.
constexpr int BACKGROUND_TILE_WIDTH = 64;

// Rows top to top + height of a one-pixel column, repeated over width.
wxImage RepeatColumn(const wxImage& column, int top, int width, int height)
{
    wxImage wide(width, height, false);
    const unsigned char* from = column.GetData() + 3 * static_cast<size_t>(top);
    unsigned char* to = wide.GetData();
    for (int y = 0; y < height; ++y, from += 3)
        for (int x = 0; x < width; ++x, to += 3)
        {
            to[0] = from[0];
            to[1] = from[1];
            to[2] = from[2];
        }
    return wide;
}

// Table entries for the program's own events.
using SelectionChangedFunction = void (wxEvtHandler::*)(CSelectionChangedEvent&);
using PropertyChangedFunction = void (wxEvtHandler::*)(CPropertyChangedEvent&);
using FileDroppedFunction = void (wxEvtHandler::*)(CDropFileEvent&);
using DitherStateChangedFunction = void (wxEvtHandler::*)(CDitherStateChangedEvent&);
} // namespace

#define EVT_SELECTION_CHANGED(fn)                                                                            \
    wx__DECLARE_EVT0(wxEVT_SELECTION_CHANGED, wxEVENT_HANDLER_CAST(SelectionChangedFunction, fn))
#define EVT_PROPERTY_CHANGED(fn)                                                                             \
    wx__DECLARE_EVT0(wxEVT_PROPERTY_CHANGED, wxEVENT_HANDLER_CAST(PropertyChangedFunction, fn))
#define EVT_DITHER_STATE_CHANGED(fn)                                                                         \
    wx__DECLARE_EVT0(wxEVT_DITHER_STATE_CHANGED, wxEVENT_HANDLER_CAST(DitherStateChangedFunction, fn))
#define EVT_FILE_DROPPED(fn)                                                                                 \
    wx__DECLARE_EVT0(wxEVT_FILE_DROPPED, wxEVENT_HANDLER_CAST(FileDroppedFunction, fn))

// clang-format off
wxBEGIN_EVENT_TABLE(CThemeFrame, wxDocParentFrame)
    EVT_MENU(104, CThemeFrame::OnKeepFamilyProperties)
    EVT_MENU(159, CThemeFrame::OnExport)
    EVT_MENU(160, CThemeFrame::OnImport)
    EVT_MENU(162, CThemeFrame::OnToggleColorReduction)
    EVT_CHAR(CThemeFrame::OnKeyHook)
    EVT_MENU(105, CThemeFrame::OnShowFlashInfo)
    EVT_MENU(wxID_ABOUT, CThemeFrame::OnAbout)
    EVT_MENU(106, CThemeFrame::OnHints)
    EVT_MENU(161, CThemeFrame::OnListMissingElements)
    EVT_MENU(163, CThemeFrame::OnImageSizeInfo)
    EVT_MENU(173, CThemeFrame::OnProxySettings)
    EVT_MENU(169, CThemeFrame::OnShowRssPanel)
    EVT_MENU(170, CThemeFrame::OnCheckForUpdate)
    EVT_BUTTON(172, CThemeFrame::OnPhoneInfo)
    EVT_MOVE(CThemeFrame::OnMove)
    EVT_COMMAND(wxID_ANY, wxEVT_POPUP_INFO_SHOW, CThemeFrame::OnPopUpInfoShow)
    EVT_COMMAND(wxID_ANY, wxEVT_POPUP_INFO_HIDE, CThemeFrame::OnPopUpInfoHide)
    EVT_MENU(181, CThemeFrame::OnDefaultCertificateSigning)
    EVT_MENU(182, CThemeFrame::OnPrivateCertificateSigning)
    EVT_MENU(183, CThemeFrame::OnSymbianExpressSigning)
    EVT_BUTTON(165, CThemeFrame::OnEditXml)
    EVT_SELECTION_CHANGED(CThemeFrame::OnSelectionChanged)
    EVT_PROPERTY_CHANGED(CThemeFrame::OnPropertyChanged)
    EVT_DITHER_STATE_CHANGED(CThemeFrame::OnDitherStateChanged)
    EVT_IDLE(CThemeFrame::OnIdle)
    EVT_CLOSE(CThemeFrame::OnCloseWindow)
    EVT_FILE_DROPPED(CThemeFrame::OnFileDropped)
    EVT_BUTTON(wxID_NEW, CThemeFrame::OnNew)
    EVT_BUTTON(wxID_OPEN, CThemeFrame::OnOpenClicked)
    EVT_BUTTON(wxID_SAVE, CThemeFrame::OnSaveClicked)
    EVT_BUTTON(wxID_SAVEAS, CThemeFrame::OnSaveAsClicked)
    EVT_BUTTON(117, CThemeFrame::OnOpenClicked)
    EVT_BUTTON(118, CThemeFrame::OnSaveClicked)
    EVT_BUTTON(119, CThemeFrame::OnSaveAsClicked)
    EVT_BUTTON(CThemeToolBar::ID_PHONE_UPLOAD, CThemeFrame::OnThemeUpload)
    EVT_PAINT(CThemeFrame::OnPaint)
wxEND_EVENT_TABLE();
// clang-format on

CThemeFrame::CThemeFrame(wxDocManager* manager, CPhoneModels*, wxFrame* parent, wxWindowID id,
                         const wxString& title, const wxPoint& pos, const wxSize& size, long style,
                         ArrayTextId hidden, int, CProgressTracker* tracker, bool fileGiven)
    : wxDocParentFrame(manager, parent, id, title, pos, size, style, wxS("frame")), m_hiddenTextIds(hidden)
{
    m_layoutSize = GetClientSize();
    wxTheApp->SetTopWindow(this);
    CModalDialogStack::Follow();
    m_nPhoneIndex = CThemeFactory::ReadPhoneModel(&m_phoneModels);
    CreateTheme(tracker);
    // The background strip: the frame's background is made from it, and the editor area draws it.
    const wxBitmap strip = wxXmlResource::Get()->LoadBitmap(wxS("gui_theme_frame_background"));
    BuildBackground(strip);
    PrepareDocumentTemplates(manager);

    const wxSize client = GetClientSize();
    m_pToolBar = new CThemeToolBar(this, wxPoint(0, 0), wxSize(client.x, CThemeToolBar::DEFAULT_HEIGHT));
    m_pToolBar->SetSelectedPhone(m_nPhoneIndex);

    int areaHeight = CThemePanel2::DEFAULT_SIZE.y - EDITOR_AREA_HEIGHT_DIFF;
    const wxSize defaultSize = GetDefaultSize();
    if (size.y < defaultSize.y)
        areaHeight -= defaultSize.y - size.y;
    m_pThemePanel = new CThemePanel2(this, wxID_ANY, strip, VK::Rect{0, 0, 0, 0}, m_pTheme.get(),
                                     wxPoint(TABBED_PANEL_OFFSET_X, CThemeToolBar::DEFAULT_HEIGHT),
                                     wxSize(client.x - TABBED_PANEL_WIDTH_DIFF, areaHeight));
    m_pPhoneInfoProvider = std::make_unique<CPhoneInfoProvider>();
    m_pPopupInfo = std::make_unique<CPopupInfo>(
        this, static_cast<CZoomingButton*>(m_pToolBar->GetTool(CThemeToolBar::ID_PHONE_INFO)));
    wxGetApp().ModifyDocument(false);

    const int bottomTop = m_pThemePanel->GetPosition().y + m_pThemePanel->GetSize().y;
    const wxBitmap bottom = BackgroundPart(wxRect(0, client.y - CBottomPanel::DEFAULT_HEIGHT, client.x,
                                                  CBottomPanel::DEFAULT_HEIGHT));
    m_pBottomPanel = new CBottomPanel(this, wxID_ANY, bottom, wxPoint(0, bottomTop),
                                      wxSize(client.x, CBottomPanel::DEFAULT_HEIGHT));

    UpdateTitle();
    SetStartupMode(fileGiven ? 2 : -1);

    wxAcceleratorEntry entries[2];
    entries[0].Set(wxACCEL_CTRL, 'S', wxID_SAVE);
    entries[1].Set(wxACCEL_CTRL, 'O', wxID_OPEN);
    SetAcceleratorTable(wxAcceleratorTable(2, entries));
    ChangePhoneDependentThings();
    m_pVersionChecker = std::make_unique<CVersionChecker>();
    SetDropTarget(new CFilteredFileDropTarget(this, wxString(), CFilteredFileDropTarget::FLAG_RESOURCES));
    CThemeEventHandler::Subscribe(this);
    CreateVornPanel();
}

void CThemeFrame::StartOnlineChecks()
{
    m_pVersionChecker->Check(CVersionChecker::ECheck::StartUp);
    m_pBottomPanel->StartReading();
}

CThemeFrame::~CThemeFrame()
{
    CThemeEventHandler::Unsubscribe(this);
    // The editors go before the theme they show: a field that holds the focus would otherwise store its
    // text, as it loses the focus with the window, into a theme already gone.
    {
        const bool suspended = std::exchange(CThemeEventHandler::m_suspended, true);
        m_pThemePanel->DestroyEditors();
        CThemeEventHandler::m_suspended = suspended;
    }
    // No download outlives the frame that waits for it.
    CVornResourceManager::Instance()->CancelAllDownloads();
    delete m_pDownloadRequest;
    // The document manager frees the templates associated with it; closing the frame may have freed the
    // current format's already. The other four go back to it so that it frees them too.
    for (size_t i = 0; i < WXSIZEOF(m_templates); ++i)
    {
        wxDocTemplate* docTemplate = m_templates[i];
        if (docTemplate && docTemplate != CurrentTemplate() &&
            !m_pDocManager->GetTemplates().Member(docTemplate))
            m_pDocManager->AssociateTemplate(docTemplate);
    }
    CThemeAnimationTimer::ForgetTheme(m_pTheme.get());
    // The hover preview outlives the frame: its timers must not render the theme that goes with it.
    if (CPopupPreviewHandler::m_PopupPreview)
        CPopupPreviewHandler::m_PopupPreview->SetTheme(nullptr);
}

void CThemeFrame::OnCloseWindow(wxCloseEvent& event)
{
    // A close that comes while modal dialogs run over the frame (the session ending, a program driving the
    // window) would destroy them under their own event loops, which lie below this one on the stack. The
    // innermost is closed as its close button would close it, and the frame is asked again once that
    // loop has returned; the frame closes as it always does when none runs any more.
    if (!CModalDialogStack::EndInnermost())
    {
        event.Skip();
        return;
    }
    const bool force = !event.CanVeto();
    CallAfter([this, force] { Close(force); });
    if (event.CanVeto())
        event.Veto();
}

wxSize CThemeFrame::GetDefaultSize()
{
    return wxSize(DEFAULT_WIDTH, CThemeToolBar::DEFAULT_HEIGHT + CThemePanel2::DEFAULT_SIZE.y +
                                     CBottomPanel::DEFAULT_HEIGHT);
}

wxSize CThemeFrame::GetRealSize()
{
    return GetRealSize(wxDisplay(0u).GetGeometry().GetSize());
}

wxSize CThemeFrame::GetRealSize(const wxSize& screen)
{
    const wxSize size = GetDefaultSize();
    return wxSize(std::min(size.x, screen.x), std::min(size.y, screen.y * 9 / 10));
}

int CThemeFrame::GetDefaultMode()
{
    wxConfigBase* config = wxConfigBase::Get();
    config->SetPath(REG_SECTION);
    return static_cast<int>(config->ReadLong(STARTUP_MODE_KEY, -1));
}

unsigned int CThemeFrame::Flags() const
{
    return m_pTheme->GetFlags();
}

void CThemeFrame::CreateTheme(CProgressTracker* tracker)
{
    SetCurrentTheme(CThemeFactory::CreateTheme(&m_phoneModels, m_nPhoneIndex, m_hiddenTextIds, tracker));
}

std::unique_ptr<CTheme> CThemeFrame::CreateEmptyTheme()
{
    if (m_nOpeningModel == -1 || m_nOpeningModel == m_nPhoneIndex)
        return CThemeFactory::CreateTheme(&m_phoneModels, m_nPhoneIndex, m_hiddenTextIds, nullptr);
    // A theme of another model takes as long to build as a phone change, and shows its progress alike.
    CProgressFrame* progress = ShowThemeProgress(m_nOpeningModel);
    std::unique_ptr<CTheme> theme =
        CThemeFactory::CreateTheme(&m_phoneModels, m_nOpeningModel, m_hiddenTextIds, progress);
    progress->Hide();
    progress->Destroy();
    return theme;
}

CProgressFrame* CThemeFrame::ShowThemeProgress(int model)
{
    auto* progress =
        new CProgressFrame(this, GetTextString(TextId::PROGRAM_NAME),
                           CThemeFactory::GetProgressSteps(&m_phoneModels, model, m_hiddenTextIds) + 1);
    progress->Centre(wxBOTH);
    progress->Show();
    return progress;
}

void CThemeFrame::SetCurrentTheme(std::unique_ptr<CTheme> theme)
{
    CThemeAnimationTimer::ForgetTheme(m_pTheme.get());
    m_pTheme = std::move(theme);
    CThemeAnimationTimer::Instance()->m_pTheme = m_pTheme.get();
    CThemePreviewManager::Instance()->SetTheme(m_pTheme.get());
    m_pPopupPreviewHandler = std::make_unique<CPopupPreviewHandler>(this, m_pTheme.get());
}

void CThemeFrame::AdoptTheme(std::unique_ptr<CTheme> theme)
{
    const bool newModel = m_nOpeningModel != -1 && m_nOpeningModel != m_nPhoneIndex;
    // The editors show the old theme until they are rebuilt for the new one: they go first.
    int tab = m_pThemePanel->GetVisibleTab();
    m_pThemePanel->PrepareForChangeTheme();
    std::unique_ptr<CTheme> old = std::move(m_pTheme);
    SetCurrentTheme(std::move(theme));
    if (newModel)
        tab = TakeOpeningModel();
    Freeze();
    CDocumentSettings::m_bKeepThemeColors = true;
    m_pThemePanel->SetNewTheme(m_pTheme.get(), tab);
    CDocumentSettings::m_bKeepThemeColors = false;
    Thaw();
    CThemeAnimationTimer::ForgetTheme(old.get());
    if (newModel)
        ChangePhoneDependentThings();
}

int CThemeFrame::TakeOpeningModel()
{
    m_nPhoneIndex = m_nOpeningModel;
    wxConfigBase* config = wxConfigBase::Get();
    config->SetPath(REG_SECTION);
    config->Write(PHONE_ID_KEY, static_cast<long>(m_nPhoneIndex));
    m_packagePath.clear();
    m_packageName.clear();
    m_pToolBar->SetSelectedPhone(m_nPhoneIndex);
    // The file opens as a start with it does: in the stored editor, without the start-up question.
    return SetStartupMode(2);
}

void CThemeFrame::BuildBackground(const wxBitmap& strip)
{
    const wxSize client = GetClientSize();
    if (!strip.IsOk() || client.x <= 0 || client.y <= 0)
        return;
    // The strip's first column, stretched to the client area's height as a scaled picture is, repeated
    // across its width: what drawing the strip at every column and scaling the result gives.
    m_backgroundColumn =
        strip.ConvertToImage().GetSubImage(wxRect(0, 0, 1, strip.GetHeight())).Scale(1, client.y);
    m_backgroundTile =
        DisplayBitmap(RepeatColumn(m_backgroundColumn, 0, std::min(client.x, BACKGROUND_TILE_WIDTH), client.y));
}

wxBitmap CThemeFrame::BackgroundPart(const wxRect& part) const
{
    if (!m_backgroundColumn.IsOk() || part.y < 0 || part.height <= 0 || part.width <= 0 ||
        part.GetBottom() >= m_backgroundColumn.GetHeight())
        return wxNullBitmap;
    return wxBitmap(RepeatColumn(m_backgroundColumn, part.y, part.width, part.height));
}

void CThemeFrame::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    if (!m_backgroundTile.IsOk())
        return;
    const wxRect update = GetUpdateRegion().GetBox();
    const int width = m_backgroundTile.GetWidth();
    for (int x = update.x / width * width; x <= update.GetRight(); x += width)
        dc.DrawBitmap(m_backgroundTile, x, 0, true);
}

int CThemeFrame::SetStartupMode(int mode)
{
    const unsigned int flags = Flags();
    const int defaultChoice = (flags & FLAG_STARTS_IN_BASIC_EDITOR) ? 0 : CApp::m_nStartUpModeEditor;
    const bool lacksAnEditor =
        (flags & (CThemePanel2::FLAG_NO_BASIC_EDITOR | CThemePanel2::FLAG_NO_ADVANCED_EDITOR)) != 0;
    int choice;
    if (mode == -1)
    {
        choice = lacksAnEditor ? defaultChoice : GetDefaultMode();
        if (!lacksAnEditor && choice <= 0)
        {
            CStartupSelectDialog dialog(this);
            dialog.CentreOnScreen(wxBOTH);
            choice = Host::ShowModal(dialog);
        }
    }
    else if (flags & CThemePanel2::FLAG_NO_ADVANCED_EDITOR)
        choice = (flags & CThemePanel2::FLAG_NO_BASIC_EDITOR) ? defaultChoice : 0;
    else
        choice = CApp::m_nStartUpModeEditor;

    // A basic editor without previews is one the tool bar does not offer: the advanced editor shows in
    // its place, so that the editor on screen, the switch's look and whether it switches always agree.
    const bool basicOffered =
        m_pTheme->GetMaxPreviewScreen() > 0 && (flags & CThemePanel2::FLAG_NO_BASIC_EDITOR) == 0;
    int tab =
        choice == CApp::m_nStartUpModeEditor ? CThemePanel2::ADVANCED_EDITOR : CThemePanel2::BASIC_EDITOR;
    if (!basicOffered && (flags & CThemePanel2::FLAG_NO_ADVANCED_EDITOR) == 0)
        tab = CThemePanel2::ADVANCED_EDITOR;
    m_pToolBar->ShowBasicEditor(basicOffered);
    ShowEditor(tab);
    m_pToolBar->EnableModeButton(!lacksAnEditor && basicOffered);
    return tab;
}

void CThemeFrame::ShowEditor(int tab)
{
    m_pThemePanel->SetVisibleTab(tab);
    m_pToolBar->SetSelectedEditor(tab);
}

void CThemeFrame::OnIdle(wxIdleEvent& event)
{
    PollPhoneInfo();
    switch (m_nIdleTask)
    {
    case IDLE_CHANGE_PHONE:
        m_nIdleTask = IDLE_NOTHING;
        ChangePhone();
        return;
    case IDLE_NOTHING:
    case IDLE_WAIT_THEME_DETAILS:
    case IDLE_DOWNLOAD_THEME:
        PollDownload();
        event.Skip();
        return;
    default:
        return;
    }
}

void CThemeFrame::OnKeyHook(wxKeyEvent& event)
{
    event.Skip();
}
