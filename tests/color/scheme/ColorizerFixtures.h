#pragma once

// A bench for the colorizers: real themes of phone models with the formats' own format objects, small
// themes built property by property, theme files as bytes, and a counter of change announcements.

#include "color/scheme/ThemeColorizer.h"
#include "support/ScriptedHost.h"
#include "theme/Theme.h"
#include "theme/ThemeFile.h"

#include <wx/image.h>

#include <gtest/gtest.h>
#include <wx/event.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Counts the property-changed announcements per property while it is subscribed; runs onChange, if
// set, at each one.
class CChangeCounter : public wxEvtHandler
{
public:
    CChangeCounter();
    ~CChangeCounter() override;

    int Total() const;
    int Of(int index) const;

    std::map<int, int> m_counts;
    std::function<void(int)> m_onChange;
};

// One property of a small theme: its kind and its tags (one; two for a pair; skin id and tag for skin
// parts).
struct SmallProperty
{
    SmallProperty(CTheme::types kind, const wxString& tag, const wxString& second = wxString())
        : kind(kind), tag(tag), second(second)
    {
    }

    CTheme::types kind;
    wxString tag;
    wxString second;
};

class ColorizerTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A new theme of the named phone model.
    static std::unique_ptr<CTheme> NewTheme(const wxString& model);
    // A theme of the ".thm" format with exactly these properties, each with a colour of its own, and the
    // model flags.
    static std::unique_ptr<CTheme> SmallTheme(const std::vector<SmallProperty>& properties,
                                              unsigned int flags = 0);
    // The first property of the kind whose colour, pair A, image, skin or scheme tag (by kind) is tag.
    static int Find(const CTheme& theme, CTheme::types kind, const wxString& tag);

    static std::string WriteTheme(CTheme& theme);
    static void ReadTheme(CTheme& theme, const std::string& bytes);

    CScriptedHost m_host;
};

// Every colour value of every property that a colorizer may change, as text by property (colours as
// "#RRGGBB", an unset colour as "unset", flags as "on" or "off").
using ColourValues = std::vector<std::vector<std::string>>;
ColourValues AllColours(const CTheme& theme);

// The number of tags of a colorizer's tag list.
template <class Colorizer> int CountTags(const wxString* list)
{
    int count = 0;
    while (list[count] != Colorizer::END_OF_ARRAY())
        ++count;
    return count;
}

// The six scheme colours "Color1" to "Color6", each distinct.
SmallColorItemArray SixColors();
// Colour k (1 to 6) of SixColors().
wxColour SchemeColor(int k);
// The picture an image file holds, decoded; not ok when the bytes are no picture.
wxImage Decoded(const CImageFile* file);
// A PNG of the size in one colour.
std::string PngBytes(int width, int height, const wxColour& colour);

// Runs work on this thread while another thread holds the theme's lock. That thread lets go once this one
// sleeps: blocked on the lock, or, having done its work without it, waiting for that thread to end. Answers
// whether unchanged held when it let go.
bool StaysUnchangedWhileLocked(CTheme& theme, const std::function<void()>& work,
                               const std::function<bool()>& unchanged);
