#pragma once

// What the editors' window tests share: themes of the built-in phone models, a frame to put windows in,
// and a subscriber that records the change announcements.

#include "theme/PhoneModels.h"
#include "theme/Theme.h"
#include "theme/ThemeEventHandler.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <functional>
#include <memory>
#include <vector>

// Records the property index of every announcement it hears, while it lives.
class AnnouncementRecorder : public wxEvtHandler
{
public:
    AnnouncementRecorder()
    {
        Bind(wxEVT_PROPERTY_CHANGED,
             [this](CPropertyChangedEvent& event) { m_indexes.push_back(event.GetIndex()); });
        CThemeEventHandler::Subscribe(this);
    }
    ~AnnouncementRecorder() override { CThemeEventHandler::Unsubscribe(this); }

    std::vector<int> m_indexes;
};

class EditorWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, wxS("editors"), wxPoint(0, 0), wxSize(1000, 800));
    }
    // The panels go at once, before anything else is announced: they listen to the hub until then.
    void TearDown() override
    {
        delete m_frame;
        m_frame = nullptr;
        CThemeEventHandler::m_suspended = false;
    }

    // A new theme of the model with the features of hidden left out.
    std::unique_ptr<CTheme> NewTheme(int model, const ArrayTextId& hidden = ArrayTextId()) const
    {
        return m_models.NewTheme(model, hidden, nullptr);
    }

    // The first (model, flat index) whose property kind matches, over every model; (-1, -1) when none.
    std::pair<int, int> FindProperty(const std::function<bool(const CTheme&, int)>& wanted) const
    {
        for (int model = 0; model < m_models.GetMaxModel(); ++model)
        {
            const std::unique_ptr<CTheme> theme = NewTheme(model);
            for (int index = 0; index < theme->GetMaxProperty(); ++index)
            {
                if (wanted(*theme, index))
                    return {model, index};
            }
        }
        return {-1, -1};
    }

    CPhoneModels m_models;
    wxFrame* m_frame = nullptr;
};

class CColorPanel;
// What a colour swatch panel does when the user picks colour in its picker.
void ChooseColor(CColorPanel* panel, const wxColour& colour);
