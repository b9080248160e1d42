// Every sample text of every preview screen of every model, traced (ScreenAnalysis.h) and measured against
// what lay under its glyphs when they were drawn: in a new theme's own colours, and in the colours a user's
// theme might give, where a text that fails was drawn with a colour property meant for another backdrop; and
// the greyed entries once a designer picks a light More-list text colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <iomanip>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ClipSupport.h"
#include "ScreenAnalysis.h"
#include "color/scheme/NewThemeScheme.h"
#include "theme/PhoneDb.h"
#include "theme/PreviewElements.h"
#include "theme/Theme.h"

namespace
{
// How much a disabled entry's contrast stays under that of its screen's other texts on the same backdrop.
const double DIMMER = 0.85;

std::string Ratio(double contrast)
{
    std::ostringstream text;
    text << std::fixed << std::setprecision(2) << contrast;
    return text.str();
}

std::string Describe(const ScreenTrace& screen, const ItemTrace& item)
{
    const TextTrace& text = *item.text;
    return Where(screen, item) + " (" + TextKindName(text.kind) + "): " + HexOf(text.ink) + " on " +
           HexOf(text.backdrop) + " " + Ratio(text.contrast);
}

// A text read through its own outline or shadow: a ring that stands off both its glyphs and its backdrop.
bool ReadsByItsOutline(const TextTrace& text)
{
    const double wanted = WantedContrast(text.kind);
    return text.halo && text.haloContrast >= wanted && ContrastRatio(*text.halo, text.backdrop) >= wanted;
}

bool Reads(const TextTrace& text)
{
    return text.contrast >= WantedContrast(text.kind) || ReadsByItsOutline(text);
}

std::string WordsOf(const ItemTrace& item)
{
    std::string words;
    for (const SampleLine& line : SampleLinesOf(item))
        words += line.text + "\n";
    return words;
}

// A window laid over the screen behind it: a start menu, menu, notes box or pop-up (a spelling pop-up among
// them), named by a word that the text under it lacks.
bool IsWindowOver(const ItemTrace& later, const ItemTrace& text)
{
    return std::any_of(later.words.begin(), later.words.end(),
                       [&](const std::string& word)
                       {
                           const bool window = word == "start" || word == "menu" || word == "notes" ||
                                               word.find("popup") != std::string::npos;
                           return window && !HasWord(text.words, word);
                       });
}

// Whether the later item drew over any of the text's glyphs.
bool DrawsOver(const ItemTrace& later, const TextTrace& text)
{
    const ShapeGrid& glyphs = text.glyphs;
    for (int y = glyphs.Top(); y < glyphs.Top() + glyphs.Height(); ++y)
        for (int x = glyphs.Left(); x < glyphs.Left() + glyphs.Width(); ++x)
            if (glyphs.At(x, y) && later.mark.At(x, y))
                return true;
    return false;
}

// A text the finished screen does not show on purpose: under a pop-up, menu or notes window laid over the
// screen behind it, or one of two layouts of the same words of which the screen shows the other.
bool CoveredOnPurpose(const ScreenTrace& screen, const ItemTrace& text)
{
    const auto window = [&](const ItemTrace& later)
    {
        if (later.index <= text.index || !DrawsOver(later, *text.text))
            return false;
        if (later.role == ItemRole::PopupWindow)
            return true;
        return IsWindowOver(later, text);
    };
    if (std::any_of(screen.items.begin(), screen.items.end(), window))
        return true;
    const std::string words = WordsOf(text);
    return std::any_of(screen.items.begin(), screen.items.end(),
                       [&](const ItemTrace& other)
                       {
                           return other.index != text.index && other.text && other.text->glyphsShown > 0 &&
                                  WordsOf(other) == words;
                       });
}

bool IsEntry(TextKind kind)
{
    return kind == TextKind::ListRow || kind == TextKind::HighlightedRow || kind == TextKind::Popup ||
           kind == TextKind::CalendarDay || kind == TextKind::SoftKey;
}

// Whether two backdrops are one colour to the eye: a few levels apart at most in each of red, green and blue (a
// dialog's gradient face under its lines).
bool Alike(const Rgb& a, const Rgb& b)
{
    const int LEVELS = 8;
    return std::abs(a.red - b.red) <= LEVELS && std::abs(a.green - b.green) <= LEVELS &&
           std::abs(a.blue - b.blue) <= LEVELS;
}

// A disabled entry that does not stay visibly under the entries of its screen on the same backdrop.
void CheckDimmer(const ScreenTrace& screen, const ItemTrace& item, std::vector<std::string>& faults)
{
    const TextTrace& disabled = *item.text;
    for (const ItemTrace& other : screen.items)
        if (other.text && IsEntry(other.text->kind) && other.text->glyphsShown > 0 &&
            Alike(other.text->backdrop, disabled.backdrop) && disabled.contrast > DIMMER * other.text->contrast)
        {
            faults.push_back(Describe(screen, item) + ", no dimmer than " + other.element + " " +
                             Ratio(other.text->contrast));
            return;
        }
}

// Whether the colour under the text is one a user sets: a plain, blended or faded colour of a property; not a
// picture of the phone's own, tinted or not.
bool UserColoured(const ItemTrace* backdrop)
{
    using E = CTheme::CPreview;
    if (!backdrop || backdrop->property < 0)
        return false;
    for (const int type : {E::ELEMENT_COLOR, E::ELEMENT_BLEND_COLOR, E::ELEMENT_FADE_COLOR, E::ELEMENT_SKIN_COLOR})
        if (backdrop->type == type)
            return true;
    return false;
}

void CheckScreen(const ScreenTrace& screen, bool ownColours, std::vector<std::string>& faults)
{
    for (const ItemTrace& item : screen.items)
    {
        if (!item.text)
            continue;
        const TextTrace& text = *item.text;
        if (text.glyphsShown == 0)
        {
            if (!ReadsByItsOutline(text) && !CoveredOnPurpose(screen, item))
                faults.push_back(Describe(screen, item) +
                                 (text.glyphsMarked == 0 ? ", drawn in its backdrop's colour" : ", covered by a later item"));
        }
        else if (!Reads(text) && (ownColours || UserColoured(BackdropOf(screen, item))))
            faults.push_back(Describe(screen, item) + " under " + Ratio(WantedContrast(text.kind)));
        else if (ownColours && text.kind == TextKind::Disabled)
            CheckDimmer(screen, item, faults);
    }
}

// Property kinds that hold one colour under a tag of their own.
bool IsPlainColour(int kind)
{
    return kind == 3 || kind == 6 || kind == 8 || kind == 28;
}

// A greyed entry that no longer stands apart from what lies under it where an entry beside it, on the same
// backdrop, still reads.
void CheckGreyedShows(const ScreenTrace& screen, const ItemTrace& item, const std::string& picked,
                      std::vector<std::string>& faults)
{
    const TextTrace& greyed = *item.text;
    if (greyed.kind != TextKind::Disabled || greyed.contrast >= WantedContrast(TextKind::Disabled) ||
        CoveredOnPurpose(screen, item))
        return;
    for (const ItemTrace& other : screen.items)
        if (other.text && IsEntry(other.text->kind) && other.text->glyphsShown > 0 &&
            other.text->backdrop == greyed.backdrop && Reads(*other.text))
        {
            faults.push_back(Describe(screen, item) + " with the More-list text " + picked + ", beside " +
                             other.element + " " + Ratio(other.text->contrast));
            return;
        }
}

// The greyed entries of every model whose family has a More-list text colour, that colour set light as a
// designer might for a dark More list.
std::vector<std::string> GreyedEntriesUnderLightMoreListText()
{
    UseScreenServices();
    const wxColour lights[] = {wxColour(255, 255, 255), wxColour(232, 232, 232), wxColour(255, 240, 176)};
    std::vector<std::string> faults;
    for (int model = 0; Phones::models[model].name; ++model)
        for (const wxColour& light : lights)
        {
            auto theme = PhoneTheme(model, Colouring::Own);
            bool picked = false;
            for (int i = 0; i < theme->GetMaxProperty(); ++i)
                if (IsPlainColour(theme->GetPropertyType(i)) && theme->GetColorTag(i) == "Morelist_text")
                    picked = theme->SetColor(i, light);
            if (!picked)
                break;
            for (const ScreenTrace& screen : TraceScreens(*theme, model))
                for (const ItemTrace& item : screen.items)
                    if (item.text)
                        CheckGreyedShows(screen, item, light.GetAsString(wxC2S_HTML_SYNTAX).ToStdString(),
                                         faults);
        }
    return faults;
}

// How far a text in a user's colours may fall on a picture of the phone's own before it is lost there. The
// pictures keep their colours when a user's theme changes the texts', so such a text reads less well than on a
// colour the user sets, but a light label still stands out at 3:1 on a bar, tab or highlight, and a dark one on a
// screen: the pictures under labels take a middle tone that a dark and a light label both read on.
const double ON_THE_PHONES_PICTURE = 3.0;

// The texts lost on a picture of the phone's own: under 3:1 against it and not ringed by an outline that reads.
void CheckOnThePhonesPictures(const ScreenTrace& screen, std::vector<std::string>& faults)
{
    for (const ItemTrace& item : screen.items)
    {
        if (!item.text || item.text->glyphsShown == 0 || UserColoured(BackdropOf(screen, item)))
            continue;
        if (item.text->contrast < ON_THE_PHONES_PICTURE && !ReadsByItsOutline(*item.text))
            faults.push_back(Describe(screen, item) + " under " + Ratio(ON_THE_PHONES_PICTURE) +
                             " on the phone's own picture");
    }
}

std::vector<std::string> Faults(Colouring colouring)
{
    UseScreenServices();
    std::vector<std::string> faults;
    ForEachScreenTrace(colouring, [&](const ScreenTrace& screen)
                       { CheckScreen(screen, colouring == Colouring::Own, faults); });
    return faults;
}
} // namespace

// A new theme of any model reads before a colour is changed: every text at 4.5:1 against what lies under it
// (large titles 3:1), or ringed by an outline that does; disabled entries at 2:1 and visibly dimmer than the
// texts beside them; and no text left unseen but where a window covers it on purpose.
TEST(ScreenContrast, EveryTextReadsInANewThemesOwnColours)
{
    FailEach(Faults(Colouring::Own));
}

// With light bar colours and dark screen colours set, every text on a colour the user sets still reads: each
// is drawn with the colour property meant for that backdrop. (On the phone's own pictures a text keeps the
// colour a new theme gives it, which the check above holds to.)
TEST(ScreenContrast, EveryTextIsDrawnWithTheColourMeantForItsBackdrop)
{
    FailEach(Faults(Colouring::Coloured));
}

// With those colours set, no text is lost on a picture the phone draws itself: the clock on the wallpaper, a tab's
// label on the tab, a highlighted entry on its bar keep standing out from the picture behind them.
TEST(ScreenContrast, NoTextIsLostOnThePhonesOwnPicturesInAUsersColours)
{
    UseScreenServices();
    std::vector<std::string> faults;
    ForEachScreenTrace(Colouring::Coloured,
                       [&](const ScreenTrace& screen) { CheckOnThePhonesPictures(screen, faults); });
    FailEach(faults);
}

namespace
{
// The scheme colour (0 to 5) the colour is, within a few levels of blending; -1 for none.
int SchemeColourOf(const Rgb& colour, const ColorScheme& scheme)
{
    const int NEAR = 3;
    for (size_t i = 0; i < scheme.size(); ++i)
        if (std::abs(colour.red - scheme[i].Red()) <= NEAR && std::abs(colour.green - scheme[i].Green()) <= NEAR &&
            std::abs(colour.blue - scheme[i].Blue()) <= NEAR)
            return static_cast<int>(i);
    return -1;
}

// Texts (their properties' tags) that the published scheme groups colour too like the backdrop the published
// records give them (the scheme colour, 0 to 5, of that backdrop): the tags fix both groups, the default rule
// both colours.
const std::map<std::string, int> HELD_ON_THEIR_BACKDROP = {
    // the prompts on the background and the pop-up's (the 101x80 family's records pair "Prompt" with "Background",
    // "Popup_Prompt" with "Popup_background"), coloured with the highlights
    {"Prompt", 0},
    {"Popup_Prompt", 0},
    // the greyed entries of a list and of a pop-up on their backgrounds, in the highlighted texts' grey
    {"Text/Disabled_text", 0},
    {"Popup_text/Popup_disabled_text", 0},
    // the weekend's days on the month view, in the highlighted texts' grey; a highlighted weekend day in its pair's
    // text colour, the texts' dark grey, on the highlight
    {"Calendar_weekend_text", 0},
    {"Calendar_weekend_highlight_text/Calendar_weekend_highlight", 1},
    // a list's title in the highlighted texts' grey on its title bar, in the tabs' and titles' colour
    {"Morelist_title_text/Morelist_title_text_shadow", 2},
    // the media list's entries, in the highlighted texts' grey (drawn faded), on the media screen's background
    {"Media_text/Media_text_background", 0},
    // the soft keys' labels, in the texts' dark grey, on keys coloured with the highlights
    {"Softkey_text_left/Softkey_text_left_pressed", 1},
    {"Softkey_text_left/Softkey_text_right", 1},
};

// Whether the scheme holds the text as it is: the highlighted texts' grey on the highlights' colour (3.03:1, the
// best either reaches: no other scheme colour reads on the highlights'), or a text the published groups hold on
// its backdrop.
bool HeldByTheScheme(const TextTrace& text, const std::string& tags, const ColorScheme& scheme)
{
    const int ink = SchemeColourOf(text.ink, scheme), under = SchemeColourOf(text.backdrop, scheme);
    if (ink == 5 && under == 1)
        return true;
    const auto held = HELD_ON_THEIR_BACKDROP.find(tags);
    return held != HELD_ON_THEIR_BACKDROP.end() && held->second == under;
}

// The texts of a screen in the colour scheme a new theme gets that do not read: under their kind's contrast on a
// colour the scheme sets, under 3:1 on a picture of the phone's own, or not seen at all; the texts the scheme holds
// as they are aside.
void CheckSchemeScreen(const ScreenTrace& screen, const CTheme& theme, const ColorScheme& scheme,
                       std::vector<std::string>& faults)
{
    for (const ItemTrace& item : screen.items)
    {
        if (!item.text)
            continue;
        const TextTrace& text = *item.text;
        const ItemTrace* backdrop = BackdropOf(screen, item);
        const double wanted = UserColoured(backdrop) ? WantedContrast(text.kind)
                                                     : std::min(ON_THE_PHONES_PICTURE, WantedContrast(text.kind));
        const std::pair<std::string, std::string> tags = {
            ColourTagsOf(theme, item.property), ColourTagsOf(theme, backdrop ? backdrop->property : -1)};
        const std::string which = " [" + tags.first + " on " + tags.second + "]";
        if (text.glyphsShown == 0)
        {
            if (!ReadsByItsOutline(text) && !CoveredOnPurpose(screen, item))
                faults.push_back(Describe(screen, item) +
                                 (text.glyphsMarked == 0 ? ", drawn in its backdrop's colour"
                                                         : ", covered by a later item") +
                                 which);
        }
        else if (text.contrast < wanted && !ReadsByItsOutline(text) && !HeldByTheScheme(text, tags.first, scheme))
            faults.push_back(Describe(screen, item) + " under " + Ratio(wanted) + which);
    }
}

// The models whose screens do not all read yet in the colour scheme a new theme gets, for causes of our own
// rows and pictures: still to mend, each taken out once it is. By family:
//   F3: soft-key labels in the texts' grey on keys our screens draw from "Popup_highlight", coloured as highlights;
//   F4 to F8, F11 to F13, F32, F44: standby clocks and operator names in the texts' grey on a band drawn from
//       "Highlight" ("Popup_highlight" on F32, whose cursor is also lost on the white input picture);
//   F14, F16, F17, F27, F28, F38, F41: highlighted entries' texts ("Highlight_text") drawn on the screen, the More
//       list or its title ("Morelist_title"), not on a highlight;
//   F14, F16 to F18, F20: greyed entries drawn from "Tab_active", a blend of the highlighted texts' grey;
//   F18, F20: list titles in "Morelist_title_text" on a band drawn from "Morelist", coloured as the screen;
//   F15: prompts in the highlights' colour on the tabs; F15 to F17: the marked word and prompts low on the input
//       paper, which lightens the screen too little there;
//   F16, F17: activity titles in "Tab_text" on the dim; F28, F37, F38: pop-up titles in "Popup_Prompt" on the dim;
//       F37, F38: a marked entry in "Highlight" on the screen; F36, F43: pop-up faces drawn from "Popup_dim" (the
//       F36 frame does not show on its pop-up background);
//   F31, F36, F41, F43, F44: the media list's highlighted entry on a band of the media decor too light for the
//       highlighted texts' grey;
//   F35: soft-key labels in the texts' grey on "Softkey_image", a picture the scheme leaves dark.
//   F22, F24, F29, F30: right soft-key labels in colour B of the soft-key text pair, as their clips' element kind
//       asks, which is the pressed label's colour, coloured as the bar under it.
const std::set<int> SCHEME_STILL_TO_MEND = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 27, 28, 29,
                                            30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 43, 44, 45, 46, 51, 52,
                                            58, 61, 62, 63, 64, 65, 69, 70, 71, 72, 73, 75, 76, 79, 80, 81, 82, 83,
                                            84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 99, 100, 101, 102,
                                            103, 104, 105, 106, 107, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118,
                                            119, 120, 121, 122, 123, 127, 128};
} // namespace

// The colour-scheme tab of the basic editor gives every new theme its scheme: in it every text reads on a colour
// the scheme sets, and stands out at 3:1 from a picture of the phone's own, but where the scheme's own groups
// leave a text and its backdrop too alike.
TEST(ScreenContrast, EveryTextReadsInTheColourSchemeANewThemeGets)
{
    UseScreenServices();
    std::map<int, std::vector<std::string>> faults;
    std::unique_ptr<CTheme> theme;
    ForEachScreenTrace(Colouring::Scheme,
                       [&](const ScreenTrace& screen)
                       {
                           if (!faults.count(screen.model))
                               theme = PhoneTheme(screen.model, Colouring::Scheme);
                           CheckSchemeScreen(screen, *theme, NewThemeSchemeColors(theme->GetFlags()),
                                             faults[screen.model]);
                       });
    std::vector<std::string> failed;
    for (const auto& [model, found] : faults)
        if (!SCHEME_STILL_TO_MEND.count(model))
            failed.insert(failed.end(), found.begin(), found.end());
        else if (found.empty())
            failed.push_back(std::to_string(model) + " reads in the scheme now: take it off the list to mend");
    FailEach(failed);
}

// A designer may pick any light More-list text colour: a greyed entry, a dimmed form of its own list's text,
// still stands apart from what lies under it wherever the entries beside it read.
TEST(ScreenContrast, GreyedEntriesShowWhateverLightMoreListTextIsPicked)
{
    FailEach(GreyedEntriesUnderLightMoreListText());
}

namespace
{
// Texts (by clip) that a style leaves unread, and why: what is not the pictures' to mend.
const std::map<std::string, const char*> UNREAD_IN_A_STYLE = {
    // the scheme colours the band under these titles with another of its colours than the title picture
    {"qcif30_popup_title_text", "the band is not the title picture's colour"},
    {"qvga30_double_title_text", "the band is not the title picture's colour"},
    // the model's calendar draws its wallpaper through the calendar's frame after the days
    {"pellor_calendar_inactive_date_text_color", "the wallpaper is drawn over the calendar's days"},
};

// The texts that read and show on a screen without a style and not on the picture the style lays under them,
// whether the theme recolours that picture or leaves it as it is.
void CheckStyledScreen(const ScreenTrace& bare, const ScreenTrace& styled, std::vector<std::string>& faults)
{
    for (const ItemTrace& item : styled.items)
    {
        const ItemTrace& plain = bare.items[static_cast<size_t>(item.index)];
        if (!item.text || !plain.text || plain.text->glyphsShown == 0 || !Reads(*plain.text) ||
            UNREAD_IN_A_STYLE.count(item.clip))
            continue;
        const ItemTrace* backdrop = BackdropOf(styled, item);
        if (!backdrop)
            continue;
        if (item.text->glyphsShown == 0 && !CoveredOnPurpose(styled, item))
            faults.push_back(Describe(styled, item) + ", covered by the style");
        else if (item.text->glyphsShown > 0 && !Reads(*item.text))
            faults.push_back(Describe(styled, item) + " under " + Ratio(WantedContrast(item.text->kind)) +
                             ", " + Ratio(plain.text->contrast) + " without a style");
    }
}
} // namespace

// A style lays its pictures under the bars, tabs, highlights and windows, and the colour scheme the basic editor
// gives every new theme recolours them with the colours of what they lie on, whose texts it colours to read
// there; a picture it leaves as it is (a soft key's) lets the bar's colour show under the labels: every text that
// reads on a screen without a style reads on the picture of every style its model ships.
TEST(ScreenContrast, EveryTextThatReadsWithoutAStyleReadsOnItsStylesPicture)
{
    std::vector<std::string> faults;
    ForEachStyledScreenTrace(Colouring::Scheme, [&](const ScreenTrace& bare, const ScreenTrace& styled)
                             { CheckStyledScreen(bare, styled, faults); });
    FailEach(faults);
}
