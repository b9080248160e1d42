#pragma once

// A Windows Mobile test bench: themes of the ".tsk" phone model and of a small model of our own, format
// objects from the format factory, stand-ins for the built-in wallpapers, and a log of every property
// announcement and preview update. WriteTheme, ReadTheme and SetWallpaper work with any format object.

#include "formats/TskFile.h"
#include "theme/Theme.h"

#include <gtest/gtest.h>
#include <wx/event.h>
#include <wx/image.h>

#include <memory>
#include <string>
#include <vector>

class TskTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A new theme of the ".tsk" phone model.
    static std::unique_ptr<CTheme> NewTskTheme();
    // A theme of colours "5" and "9", the pair "34"/"35", a colour "4" and the today-screen wallpaper
    // (240 x 400), in that order, with a ".tsk" format object.
    static std::unique_ptr<CTheme> NewSmallTheme();
    static CTskFile& Format(CTheme& theme);

    static std::string WriteTheme(CTheme& theme);
    // The setup file CreateInfSimple writes for the theme.
    static std::string SetupFile(const CTheme& theme);
    // Reads the bytes into the theme; answers what it threw, or null.
    static std::unique_ptr<class CException> ReadTheme(CTheme& theme, const std::string& bytes);
    // Imports the picture as a PNG named name and sets it into the property.
    static void SetWallpaper(CTheme& theme, int property, const wxImage& picture, const wxString& name);

    // "changed <index>" for every announcement and "previews" for every update of all previews, in order.
    std::vector<std::string> m_log;

private:
    wxEvtHandler m_listener;
};

// A picture of the size in one colour.
wxImage Plain(int width, int height, const wxColour& colour);
// The picture's mean colour, as red, green and blue.
std::vector<int> MeanColour(const wxImage& picture);
