/*
 * Sets up and takes down the world the panel tests run in. SetUp installs the theme services, the
 * file formats and the recording import double, then the announcement listener, a frame and a
 * temporary folder. A test then makes its theme with NewTheme and builds panels on the frame. What
 * the code under test asks or says lands in m_messages, and the property changes it announces land
 * in m_indexes. TearDown releases the panels before the theme they point at, and the global hooks
 * after both.
 */
#include "PanelTestSupport.h"

#include "app/AppThemeServices.h"
#include "formats/ThemeFileFactory.h"
#include "foundation/Exception.h"
#include "preview/ThemeAnimationTimer.h"
#include "resources/Resources.h"
#include "theme/PhoneModels.h"
#include "theme/ThemeEventHandler.h"
#include "theme/ThemeServices.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>

EMessageAnswer CRecordingImportUi::ShowMessage(const wxString& message, const wxString&, int style, wxWindow*)
{
    // Only the error flag is kept of the style; a message without it is recorded as a warning.
    m_messages.push_back(((style & wxICON_ERROR) ? "error " : "warning ") + message);
    return EMessageAnswer::Ok;
}

int CRecordingImportUi::ShowModal(wxDialog& dialog)
{
    // A dialog no test expects fails the test but is answered as cancelled, so the run goes on
    // instead of waiting in a modal loop.
    ADD_FAILURE() << "Unexpected dialog \"" << dialog.GetTitle() << "\"";
    return wxID_CANCEL;
}

wxString CRecordingImportUi::ChooseFolder(long)
{
    ADD_FAILURE() << "Unexpected folder question";
    return wxString();
}

wxString CRecordingImportUi::ChooseFile(const CFileRequest&)
{
    // Recorded before the outcome is decided, so a dialog that throws or is cancelled counts as
    // well.
    m_messages.push_back("file dialog");
    if (m_failNextDialog)
    {
        // Cleared before the throw, so one setting fails one dialog and the next is answered from
        // the queue.
        m_failNextDialog = false;
        throw new CStreamException(3);
    }
    if (m_files.empty())
        return wxString();
    const wxString path = m_files.front();
    m_files.pop_front();
    return path;
}

bool CRecordingImportUi::CropPicture(const wxImage& picture, wxSize cropSize, wxImage& cropped,
                                     CCropState& state)
{
    m_messages.push_back(wxString::Format("crop %dx%d to %dx%d", picture.GetWidth(), picture.GetHeight(),
                                          cropSize.x, cropSize.y));
    if (!m_confirmCrop)
        return false;
    state = CCropState();
    // Size does not scale: it cuts from the top left corner, so a 300x200 picture cropped to
    // 100x80 keeps its first 100 columns and 80 rows.
    cropped = picture.Size(cropSize, wxPoint(0, 0));
    return true;
}

CAnnouncementListener::CAnnouncementListener()
{
    Bind(wxEVT_PROPERTY_CHANGED, &CAnnouncementListener::OnPropertyChanged, this);
    CThemeEventHandler::Subscribe(this);
}

CAnnouncementListener::~CAnnouncementListener()
{
    // Without this the event handler would go on announcing to a destroyed listener.
    CThemeEventHandler::Unsubscribe(this);
}

void CAnnouncementListener::OnPropertyChanged(CPropertyChangedEvent& event)
{
    m_indexes.push_back(event.GetIndex());
}

void PanelTest::SetUp()
{
    InitEmbeddedResources();
    SetThemeServices(std::make_unique<CAppThemeServices>());
    RegisterThemeFileFormats();
    auto ui = std::make_unique<CRecordingImportUi>();
    // The import layer takes over the double; m_ui only borrows it, until TearDown replaces it.
    m_ui = ui.get();
    SetImportUi(std::move(ui));
    m_listener = std::make_unique<CAnnouncementListener>();
    m_frame = new wxFrame(nullptr, wxID_ANY, "panels", wxDefaultPosition, wxSize(900, 700));
    m_frame->Show();
    m_folder = wxFileName::CreateTempFileName("vellumo-panels");
    // CreateTempFileName leaves an empty file behind to reserve the name, which must go before a
    // folder can take it.
    wxRemoveFile(m_folder);
    wxFileName::Mkdir(m_folder, 0700);
}

void PanelTest::TearDown()
{
    // At once, not at idle time: the panels must be gone before their theme.
    delete m_frame;
    m_listener.reset();
    m_theme.reset();
    SetImportUi(nullptr);
    SetThemeServices(nullptr);
    wxFileName::Rmdir(m_folder, wxPATH_RMDIR_RECURSIVE);
    // The timer is one shared instance, so a clock left paused would carry over into the next
    // test.
    EXPECT_FALSE(CThemeAnimationTimer::Instance()->m_paused) << "an import left the animation clock paused";
}

CTheme& PanelTest::NewTheme(const wxString& model)
{
    const CPhoneModels models;
    for (int i = 0; i < models.GetMaxModel(); ++i)
    {
        if (models.GetName(i) == model)
        {
            // Models without preview sheets of their own log that they have none.
            wxLogNull quiet;
            // Replaces the theme of an earlier call, so references to that one end here.
            m_theme = models.NewTheme(i, ArrayTextId(), nullptr);
            return *m_theme;
        }
    }
    // The failure is recorded, and the first model stands in because the caller needs a valid
    // reference.
    ADD_FAILURE() << "no phone model " << model;
    m_theme = models.NewTheme(0, ArrayTextId(), nullptr);
    return *m_theme;
}

int PanelTest::FindImageProperty(CTheme::types kind, const wxString& tag) const
{
    for (int i = 0; i < m_theme->GetMaxProperty(); ++i)
    {
        if (m_theme->GetPropertyType(i) == kind && m_theme->GetImageTag(i) == tag)
            return i;
    }
    return -1;
}

std::vector<int> PanelTest::FindProperties(CTheme::types kind) const
{
    std::vector<int> found;
    for (int i = 0; i < m_theme->GetMaxProperty(); ++i)
    {
        if (m_theme->GetPropertyType(i) == kind)
            found.push_back(i);
    }
    return found;
}

wxString PanelTest::WritePng(const wxString& name, int width, int height, unsigned char red) const
{
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), red, 40, 90);
    const wxString path = wxFileName(m_folder, name).GetFullPath();
    EXPECT_TRUE(image.SaveFile(path, wxBITMAP_TYPE_PNG));
    return path;
}
