#pragma once

#include "app/AppHost.h"
#include "support/ScriptedHost.h"
#include "theme/PhoneModels.h"
#include "theme/Theme.h"

#include <wx/frame.h>

#include <functional>
#include <memory>

// The theme of a phone model of the built-in database, made as the program makes it (its own services,
// resources and preview clips registered once), bound to the preview cache and the animation clock
// while it lives. Any style the editors left applied is dropped with it.
class ModelTheme
{
public:
    // The features of the hidden text ids are left out, as the program leaves out its hidden ones.
    explicit ModelTheme(int model, const ArrayTextId& hidden = ArrayTextId());
    ~ModelTheme();

    CTheme* Get() const { return m_theme.get(); }
    CTheme* operator->() const { return m_theme.get(); }

    // The number of phone models of the database.
    static int ModelCount();
    // The first model of the database for which the test holds; -1 when there is none.
    static int FindModel(const std::function<bool(const CTheme&)>& test);

private:
    // The program's preview cache renders the previews again when asked.
    CInstalledHost<IPreviewRefresh> m_previews{&CAppHost::Program()};
    std::unique_ptr<CTheme> m_theme;
};

// A shown frame of the given client size for the windows under test, deleted with its children.
class EditorTestFrame
{
public:
    explicit EditorTestFrame(const wxSize& clientSize = wxSize(700, 700));
    ~EditorTestFrame();
    wxFrame* Get() const { return m_frame; }

private:
    wxFrame* m_frame;
};

// The index of the theme's first image property whose tag is that, in any case; -1 when there is none.
int FindImageTag(const CTheme& theme, const wxString& tag);
// Imports the picture as a PNG file of that name, as a user's import does, and gives it to the property.
void ImportPicture(CTheme& theme, int property, const wxImage& picture, const wxString& name);
// Handles every queued event.
void DeliverEditorEvents();
