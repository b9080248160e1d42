#include "app/App.h"

#include "app/AllocatorOptions.h"
#include "app/AppHost.h"
#include "app/AppPaths.h"
#include "app/AppThemeServices.h"
#include "app/CommandLine.h"
#include "app/DdeLink.h"
#include "app/SplashScreen.h"
#include "app/ToolkitOptions.h"
#include "app/document/ThemeDocManager.h"
#include "app/frame/ThemeFrame.h"
#include "color/SavedColorsData.h"
#include "formats/ThemeFileFactory.h"
#include "foundation/Constants.h"
#include "foundation/PictureDecoding.h"
#include "foundation/PrivateFolder.h"
#include "foundation/TextIds.h"
#include "net/HttpTransfer.h"
#include "net/SecretStore.h"
#include "net/ServiceSettings.h"
#include "preview/Resources.h"
#include "preview/clips/ClipTables.h"
#include "preview/flash/FlashFrameGrabber.h"
#include "preview/gui/PopupPreview.h"
#include "preview/svg/SvgFrameGrabber.h"
#include "resources/Resources.h"
#include "theme/PhoneModels.h"
#include "theme/ThemeFactory.h"
#include "widgets/PopupPreviewHandler.h"
#include "widgets/skinned/MarginsProvider.h"

#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/snglinst.h>
#include <wx/weakref.h>
#include <wx/xrc/xmlres.h>

#include <vector>

Settings CApp::m_settings;

CApp& wxGetApp()
{
    return *static_cast<CApp*>(wxApp::GetInstance());
}

namespace
{
constexpr int SPLASH_DISPLAY_MS = 6000;
// What the main frame is told of the content: the only mode there is.
constexpr int CONTENT_MODE = 2;
// Minimise box, close box, full repaint on resize, clip children, and a caption: on this desktop the menu
// bar sits inside the frame, which needs a caption to be moved.
constexpr long FRAME_STYLE =
    wxMINIMIZE_BOX | wxCLOSE_BOX | wxFULL_REPAINT_ON_RESIZE | wxCLIP_CHILDREN | wxCAPTION | wxSYSTEM_MENU;

std::vector<wxString> Arguments(int argc, const wxCmdLineArgsArray& argv)
{
    std::vector<wxString> args;
    for (int i = 0; i < argc; ++i)
        args.push_back(argv[i]);
    return args;
}
} // namespace

CApp::CApp()
{
    SetAppName(gCompanyName + wxS(" ") + gAppFullName);
    AllocatorOptions::ReturnLargeBlocks();
    ToolkitOptions::SkipGlDriver();
    ToolkitOptions::PaintInMemory();
    ToolkitOptions::LogAssertions();
}

CApp::~CApp() = default;

bool CApp::OnInit()
{
    ToolkitOptions::RestoreEnvironment();
    CreateConfiguration();
    const std::vector<wxString> args = Arguments(argc, argv);
    CCommandLine firstPass;
    if (args.size() > 1)
        firstPass = CCommandLine::Parse(static_cast<int>(args.size()), args.data());
    if (!CheckSingleInstance(firstPass.parsed && firstPass.runMulti, firstPass.file))
        return false;

    m_pHttpLibrary = std::make_unique<HttpTransfer::CLibrary>();
    ServiceSettings::UseCertificateAuthorityFile();
    InitImageHandlers();
    wxXmlResource::Get()->InitAllHandlers();
    InitSplash();
    m_hiddenTextIds.Add(HIDDEN_MEDIA_TEXT_ID);
    m_hiddenTextIds.Add(HIDDEN_DESKTOP_ICONS_TEXT_ID);
    m_pPhoneModels = std::make_unique<CPhoneModels>();
    CSplashScreen* splash =
        CreateSplashScreen(CThemeFactory::GetProgressSteps(m_pPhoneModels.get(), -1, m_hiddenTextIds) + 1);
    RegisterResources();
    InstallServices();
    // The first theme's preview sheets are decoded on threads of their own once the main window shows,
    // when no preview has been drawn yet: until then the window's making has the processors to itself.
    CResources::HoldDecoding();
    m_pPhoneModels->PrefetchPreviewSheets(CThemeFactory::ReadPhoneModel(m_pPhoneModels.get()),
                                          m_hiddenTextIds);
    {
        // A system language without a catalogue is no error: every text comes from the text table.
        wxLogNull quiet;
        m_locale.Init(wxLANGUAGE_DEFAULT, wxLOCALE_LOAD_DEFAULT);
        m_locale.AddCatalog(wxS("internat"));
    }
    m_pDocManager = std::make_unique<CThemeDocManager>();
    m_pDocManager->SetMaxDocsOpen(1);
    m_pSavedColors = std::make_unique<SavedColorsData>(SavedColorsData::PROGRAM_COLOR_COUNT);
    SavedColorsData::InstallProgramPalette(m_pSavedColors.get());

    if (args.size() > 1 && !ApplyCommandLine(CCommandLine::Parse(static_cast<int>(args.size()), args.data())))
    {
        if (splash)
            splash->Destroy();
        ReleaseEarly();
        return false;
    }
    wxSafeYield(nullptr, true);
    m_settings.WriteBool(COLOR_REDUCTION_SETTING, false);
    m_settings.WriteBool(USE_OUR_OWN_COLOR_PICKER_SETTING, false);
    ReadConfig();

    m_pFrame =
        new CThemeFrame(m_pDocManager.get(), m_pPhoneModels.get(), nullptr, wxID_ANY,
                        GetTextString(TextId::PRODUCT_TITLE), wxDefaultPosition, CThemeFrame::GetRealSize(),
                        FRAME_STYLE, m_hiddenTextIds, CONTENT_MODE, splash, !m_strStartupFile.empty());
    if (splash)
    {
        splash->Release();
        splash->EndWith(*m_pFrame);
    }
    m_pFrame->SetExtraStyle(wxFRAME_EX_CONTEXTHELP);
    m_pFrame->InitMenuBarMenu();
    m_pFrame->Centre(wxBOTH);
    m_pFrame->Show(true);
    // The splash took the keyboard when it showed, and would keep it, behind the frame, until its time is
    // out: a key the person presses now is meant for the frame.
    m_pFrame->Raise();
    m_pFrame->ChangePhoneDependentThings();
    if (!m_strStartupFile.empty())
        LoadStartupFile(m_strStartupFile);
    m_bInitialized = true;

    wxConfigBase* config = wxConfigBase::Get();
    config->SetPath(REG_SECTION);
    config->Write(FINISHED_INITIALIZATION_KEY, 1L);
    config->Flush();
    CallAfter([frame = wxWeakRef<CThemeFrame>(m_pFrame)] {
        CResources::ReleaseDecoding();
        if (frame)
            frame->StartOnlineChecks();
    });
    return true;
}

int CApp::OnExit()
{
    m_pDocManager.reset();
    m_pPhoneModels.reset();
    SavedColorsData::InstallProgramPalette(nullptr);
    m_pSavedColors.reset();
    if (m_pDdeServer)
    {
        wxConfigBase* config = wxConfigBase::Get();
        config->SetPath(REG_SECTION);
        config->DeleteEntry(FINISHED_INITIALIZATION_KEY, false);
        config->DeleteEntry(PORT_CONNECTION_KEY, false);
        m_pDdeServer.reset();
    }
    RemoveTempFolder();
    m_pHttpLibrary.reset();
    SetThemeServices(nullptr);
    delete wxConfigBase::Set(nullptr);
    m_pInstanceChecker.reset();
    return wxApp::OnExit();
}

void CApp::CreateConfiguration()
{
    AppPaths::UseXdgLayout();
    auto* config = new wxFileConfig(GetAppName(), gCompanyName, AppPaths::ConfigFile(), wxString(),
                                    wxCONFIG_USE_LOCAL_FILE, wxConvUTF8);
    delete wxConfigBase::Set(config);
    // A proxy password that an older configuration holds leaves the file at once.
    const wxString path = config->GetPath();
    config->SetPath(REG_SECTION);
    SecretStore::MoveOutOfConfiguration(*config, PROXY_PASSWORD);
    config->SetPath(path);
}

bool CApp::CheckSingleInstance(bool runMulti, const wxString& file)
{
    if (runMulti)
        return true;
    m_pInstanceChecker = std::make_unique<wxSingleInstanceChecker>();
    // The lock lies beside the configuration, in the user's private folder.
    const wxString configFolder = wxFileName(AppPaths::ConfigFile()).GetPath();
    m_pInstanceChecker->Create(GetAppName(), configFolder);
    if (!m_pInstanceChecker->IsAnotherRunning())
    {
        OpenSingleInstanceServer();
        return true;
    }
    m_pInstanceChecker.reset();
    wxConfigBase* config = wxConfigBase::Get();
    config->SetPath(REG_SECTION);
    // The running instance answers only once its start-up has ended; start-up ends silently either way.
    if (config->ReadLong(FINISHED_INITIALIZATION_KEY, 0) != 0)
    {
        wxString forwarded;
        if (!file.empty())
        {
            wxFileName path(file);
            path.MakeAbsolute();
            forwarded = path.GetFullPath();
        }
        SingleInstanceLink::BringToFront(SingleInstanceLink::LinkFolder(configFolder),
                                         static_cast<int>(config->ReadLong(PORT_CONNECTION_KEY, 0)),
                                         forwarded);
    }
    return false;
}

void CApp::OpenSingleInstanceServer()
{
    // Later, so that nothing the request starts runs inside the link's own reading.
    m_pDdeServer = std::make_unique<CDdeServer>(
        [this](SingleInstanceLink::Request request, const wxString& file)
        { CallAfter([this, request, file] { AnswerLink(request, file); }); });
    const int port = SingleInstanceLink::OpenServer(
        *m_pDdeServer, SingleInstanceLink::LinkFolder(wxFileName(AppPaths::ConfigFile()).GetPath()));
    wxConfigBase* config = wxConfigBase::Get();
    config->SetPath(REG_SECTION);
    config->Write(PORT_CONNECTION_KEY, static_cast<long>(port));
    config->Flush();
}

void CApp::RegisterResources()
{
    InitEmbeddedResources();
    InitAllPreviewResources();
    MarginsProvider::InitMargins();
}

void CApp::InstallServices()
{
    InstallHost();
    RegisterThemeFileFormats();
    RegisterSvgFrameSource();
    RegisterFlashFrameSource();
    SetThemeServices(std::make_unique<CAppThemeServices>());
    CPopupPreviewHandler::SetPopupPreviewFactory([](wxWindow* top) { return new CPopupPreview(top); });
}

void CApp::InstallHost()
{
    CAppHost::InstallProgramHost();
}

CSplashScreen* CApp::CreateSplashScreen(int steps)
{
    wxBitmap picture;
    {
        wxLogNull quiet;
        picture = wxXmlResource::Get()->LoadBitmap(wxS("gui_splash_screen_color"));
    }
    CSplashScreen* splash = nullptr;
    if (picture.IsOk())
    {
        splash = new CSplashScreen(picture, wxString::Format(GetTextString(TextId::VERSION), gDisplayVersion),
                                   GetTextString(TextId::PREPARING_RESOURCES), SPLASH_DISPLAY_MS, steps,
                                   wxNullFont);
        splash->TrimCorners();
    }
    wxSafeYield(nullptr, true);
    return splash;
}

void CApp::ReleaseEarly()
{
    m_pDocManager.reset();
    m_pPhoneModels.reset();
}

void CApp::RemoveTempFolder()
{
    const wxString folder = ProgramTempFolder();
    if (wxFileName::DirExists(folder))
    {
        // A plain removal: it succeeds only while the folder is empty.
        wxLogNull quiet;
        wxFileName::Rmdir(folder);
    }
}

wxString CApp::GetConfigPath() const
{
    return GetAppName();
}
