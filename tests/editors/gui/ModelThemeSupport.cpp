/*
 * Builds themes of the built-in models on the program's own services and ties each ModelTheme to
 * the preview manager and the animation timer. Both singletons get a bare pointer, so the
 * constructor binds them once the theme exists and the destructor unbinds them before it goes. The
 * model search creates its themes without binding them.
 */
#include "ModelThemeSupport.h"

#include "app/AppThemeServices.h"
#include "formats/ScalableTheme.h"
#include "formats/ThemeFileFactory.h"
#include "foundation/MemoryFile.h"
#include "preview/ThemeAnimationTimer.h"
#include "preview/ThemePreviewManager.h"
#include "preview/clips/ClipTables.h"
#include "resources/Resources.h"
#include "support/PictureBytes.h"
#include "theme/DocumentSettings.h"
#include "theme/ThemeFactory.h"
#include "theme/ThemeFile.h"

#include <wx/app.h>
#include <wx/image.h>
#include <wx/xrc/xmlres.h>

namespace
{
// Runs its registrations once per process, however many themes are made; the flag is set last,
// after all of them.
void PrepareProgramServices()
{
    static bool ready = false;
    if (ready)
        return;
    wxInitAllImageHandlers();
    wxXmlResource::Get()->InitAllHandlers();
    InitEmbeddedResources();
    InitAllPreviewResources();
    RegisterThemeFileFormats();
    ready = true;
}

// Built on first use and kept until the process ends, so the pointer handed to the theme factory
// stays valid.
const CPhoneModels& Models()
{
    static const CPhoneModels models;
    return models;
}
} // namespace

ModelTheme::ModelTheme(int model, const ArrayTextId& hidden)
{
    PrepareProgramServices();
    // Other window tests install services of their own.
    SetThemeServices(std::make_unique<CAppThemeServices>());
    m_theme = CThemeFactory::CreateTheme(&Models(), model, hidden, nullptr);
    CThemeAnimationTimer::Instance()->m_pTheme = m_theme.get();
    CThemePreviewManager::Instance()->SetTheme(m_theme.get());
}

// This body runs before m_theme is destroyed, so the singletons let go of a theme that still
// exists. The static style pointer is cleared for the next test.
ModelTheme::~ModelTheme()
{
    delete CDocumentSettings::m_pScalableTheme;
    CDocumentSettings::m_pScalableTheme = nullptr;
    CThemePreviewManager::Instance()->SetTheme(nullptr);
    CThemeAnimationTimer::ForgetTheme(m_theme.get());
}

int ModelTheme::ModelCount()
{
    return Models().GetMaxModel();
}

int ModelTheme::FindModel(const std::function<bool(const CTheme&)>& test)
{
    PrepareProgramServices();
    SetThemeServices(std::make_unique<CAppThemeServices>());
    for (int model = 0; model < Models().GetMaxModel(); ++model)
    {
        // Each candidate is freed before the next is made, so test must not keep a reference to
        // it.
        const std::unique_ptr<CTheme> theme =
            CThemeFactory::CreateTheme(&Models(), model, ArrayTextId(), nullptr);
        if (test(*theme))
            return model;
    }
    return -1;
}

EditorTestFrame::EditorTestFrame(const wxSize& clientSize)
    : m_frame(new wxFrame(nullptr, wxID_ANY, "Editors test"))
{
    m_frame->SetClientSize(clientSize);
    m_frame->Show();
}

EditorTestFrame::~EditorTestFrame()
{
    delete m_frame;
    // Handles what was still queued when the windows went, so that it does not reach the next
    // test.
    DeliverEditorEvents();
}

int FindImageTag(const CTheme& theme, const wxString& tag)
{
    for (int i = 0; i < theme.GetMaxProperty(); ++i)
    {
        const CTheme::types kind = theme.GetPropertyType(i);
        if ((kind == CTheme::TYPE_IMAGE || kind == CTheme::TYPE_ACTIVE_WALLPAPER) &&
            theme.GetImageTag(i).IsSameAs(tag, false))
            return i;
    }
    return -1;
}

void DeliverEditorEvents()
{
    // Loops because a handler may queue further events.
    while (wxTheApp->HasPendingEvents())
        wxTheApp->ProcessPendingEvents();
}

void ImportPicture(CTheme& theme, int property, const wxImage& picture, const wxString& name)
{
    // A named local, so that the bytes outlive the memory file pointing at them.
    const std::string bytes = EncodedPicture(picture, wxBITMAP_TYPE_PNG);
    const CMemoryFile file(name, reinterpret_cast<const unsigned char*>(bytes.data()),
                           static_cast<unsigned long>(bytes.size()));
    theme.SetImageFile(property, theme.ImportImageFile(file, wxDefaultSize), false);
}
