// Every sample text of every preview screen of every model, traced (ScreenAnalysis.h) and measured against
// what lay under its glyphs when they were drawn: in a new theme's own colours, and in the colours a user's
// theme might give, where a text that fails was drawn with a colour property meant for another backdrop; and
// the greyed entries once a designer picks a light More-list text colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <iomanip>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ClipSupport.h"
#include "ScreenAnalysis.h"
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

// A disabled entry that does not stay visibly under the entries of its screen on the same backdrop.
void CheckDimmer(const ScreenTrace& screen, const ItemTrace& item, std::vector<std::string>& faults)
{
    const TextTrace& disabled = *item.text;
    for (const ItemTrace& other : screen.items)
        if (other.text && IsEntry(other.text->kind) && other.text->glyphsShown > 0 &&
            other.text->backdrop == disabled.backdrop && disabled.contrast > DIMMER * other.text->contrast)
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
