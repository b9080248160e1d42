#pragma once

#include "theme/Theme.h"
#include "theme/ThemeFile.h"

#include <wx/frame.h>

#include <memory>
#include <vector>

// A theme of empty preview screens of the given sizes, named after text ids 801, 802, ..., bound to
// the preview cache while it lives, which renders each screen black.
class PreviewTestTheme
{
public:
    explicit PreviewTestTheme(const std::vector<wxSize>& previewSizes);
    ~PreviewTestTheme();

    CTheme* Get() const { return m_theme.get(); }

private:
    std::unique_ptr<CTheme> m_theme;
};

// A shown frame that holds the windows under test; its children go with it.
class TestFrame
{
public:
    explicit TestFrame(const wxSize& clientSize = wxSize(900, 700));
    ~TestFrame();
    wxFrame* Get() const { return m_frame; }

private:
    wxFrame* m_frame;
};

// Handles every event queued so far.
void DeliverQueuedEvents();
