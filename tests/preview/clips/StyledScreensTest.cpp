// The preview screens of one model of each family that ships style sets, wearing a set whose every picture is
// one flat colour: where each picture lands shows plainly. The texts that stand on a bar, tab, highlight or
// window without a style stand on the picture laid there, and a soft-key bar's picture covers the bar (a
// highlight picture above its row, a pop-up's picture off its entries, a strip of the bar under the labels are
// faults a person sees).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ClipSupport.h"
#include "ScreenAnalysis.h"
#include "formats/ScalableTheme.h"
#include "formats/StyleImage.h"
#include "theme/PreviewElements.h"

namespace
{
using E = CTheme::CPreview;

// A colour no theme of the tests gives: what a picture of the probe covers stands out.
const wxColour PROBE(255, 0, 255);

// The set with every picture filled with the probe colour, opaque, at its own size and margins.
std::unique_ptr<CScalableTheme> FlatLike(const CScalableTheme& set)
{
    auto flat = std::make_unique<CScalableTheme>();
    for (const auto& picture : set.GetImages())
    {
        wxImage plain(picture->GetImage().GetSize());
        plain.SetRGB(wxRect(plain.GetSize()), PROBE.Red(), PROBE.Green(), PROBE.Blue());
        flat->AddImage(picture->GetName(), plain, picture->GetMargins());
        for (const wxString& tag : picture->GetTags())
            flat->AddElement(picture->GetName(), tag);
    }
    return flat;
}

// Of the pixels the bar's own colour painted, how many the pictures laid into the same clip cover.
int Covered(const ItemTrace& bar, const std::vector<const ItemTrace*>& pictures)
{
    int covered = 0;
    const ShapeGrid& area = bar.mark;
    for (int y = area.Top(); y < area.Top() + area.Height(); ++y)
        for (int x = area.Left(); x < area.Left() + area.Width(); ++x)
            if (area.At(x, y))
                for (const ItemTrace* picture : pictures)
                    if (picture->mark.At(x, y))
                    {
                        ++covered;
                        break;
                    }
    return covered;
}

// Every soft-key bar into which a picture of the style is laid: the picture covers all the bar's colour
// painted before it, but for a row or column of its edge.
void CheckSoftKeyBarsAreCovered(const ScreenTrace& screen, std::vector<std::string>& faults)
{
    for (const ItemTrace& bar : screen.items)
    {
        if (bar.type == E::ELEMENT_IMAGE || bar.marked == 0 || bar.role != ItemRole::SoftKeyBar)
            continue;
        std::vector<const ItemTrace*> pictures;
        for (const ItemTrace& later : screen.items)
            if (later.index > bar.index && later.type == E::ELEMENT_IMAGE && later.clip == bar.clip &&
                later.marked > 0)
                pictures.push_back(&later);
        if (pictures.empty())
            continue;
        const wxRect box = BoxOf(bar.mark);
        const int edge = box.width + box.height;
        const int covered = Covered(bar, pictures);
        if (covered + edge < bar.marked)
            faults.push_back(Where(screen, bar) + ": its style picture (" + pictures.front()->imageTag + ") covers " +
                             std::to_string(covered) +
                             " of the " + std::to_string(bar.marked) + " pixels its colour painted in " +
                             std::to_string(box.x) + "," + std::to_string(box.y) + " " + std::to_string(box.width) +
                             "x" + std::to_string(box.height));
    }
}
// The families (by their first model) whose screens still lay some text off the picture a style lays under
// it: the pictures the family takes are too small for its screens' windows and lists (a list of several
// entries over a 40-row picture), or lie at places not yet mended. Each is looked at again when its screens
// are mended; the check holds every other family.
const std::set<int> TEXTS_STILL_OFF_THEIR_PICTURES = {33, 35, 39, 40, 43, 53, 55, 62, 81, 85, 119};

// Texts (by clip) whose lines cannot all stand on the picture laid under them, and why.
const std::map<std::string, const char*> TEXTS_LARGER_THAN_THEIR_PICTURE = {
    {"dovin_rowtitle_title_text", "a title of two lines on a band taller than the title picture the phone takes"},
    {"qv41_rowtitle_title_text", "a title of two lines on a band taller than the title picture the phone takes"},
    {"sq45_rowtitle_title_text", "a title of two lines on a band taller than the title picture the phone takes"},
    {"sq40_rowtitle_title_text", "a title of two lines on a band taller than the title picture the phone takes"},
    {"sq40_calender_title_text", "a title in the middle of a band taller than the title picture the phone takes"},
    {"sq40_morelist_disabled_text", "the list's last entries below the window picture the phone takes (112x80)"},
    {"qvga49_rowtitle_title_text", "a title of two lines on a band taller than the title picture the phone takes"},
    {"qvga49_tab_highlight_text", "an entry of two lines (name and number) on a highlight taller than its picture"},
    {"qv41_tab_highlight_text", "an entry of two lines (name and number) on a highlight taller than its picture"},
    {"qvga49_activity_highlight_text", "an entry of two lines (name and news) on a highlight taller than its picture"},
};

// A highlight's picture laid over a part of an area (the ring around a desktop's icon): no picture of the area.
bool IsHighlightPicture(const ItemTrace& picture)
{
    wxString tag = wxString::FromUTF8(picture.imageTag).Lower();
    return tag.Contains("highlight") || tag.Contains("higlight");
}

// The tags a shipped set lays its pictures into, in lower case as a theme matches them; a tag kept for some
// models ("S60_2_6%qsn_fr_input") also by the tag it names.
const std::set<std::string>& TagsOf(const std::string& style)
{
    static std::map<std::string, std::set<std::string>> sets;
    const auto [at, added] = sets.try_emplace(style);
    if (!added)
        return at->second;
    const auto set = ShippedStyle(style);
    for (const auto& picture : set->GetImages())
        for (const wxString& tag : picture->GetTags())
        {
            at->second.insert(tag.Lower().ToStdString());
            at->second.insert(tag.AfterLast('%').Lower().ToStdString());
        }
    return at->second;
}

// A picture of the style, not one of the theme's own (a desktop's wallpaper, which no style replaces).
bool LaidByTheStyle(const ItemTrace& picture, const std::string& style)
{
    return TagsOf(style).count(wxString::FromUTF8(picture.imageTag).Lower().ToStdString()) > 0;
}

// Every text that stands on a bar, tab, highlight or window without a style stands on the picture a style lays
// into it: all its glyphs but a sliver.
void CheckTextsStayOnTheirPictures(const ScreenTrace& bare, const ScreenTrace& styled,
                                   std::vector<std::string>& faults)
{
    for (const ItemTrace& text : styled.items)
    {
        if (!text.text || text.text->glyphsShown == 0 || TEXTS_LARGER_THAN_THEIR_PICTURE.count(text.clip))
            continue;
        const ItemTrace* bar = BackdropOf(bare, bare.items[static_cast<size_t>(text.index)]);
        if (!bar)
            continue;
        std::vector<const ItemTrace*> pictures;
        for (const ItemTrace& picture : styled.items)
            if (picture.index < text.index && picture.type == E::ELEMENT_IMAGE && picture.clip == bar->clip &&
                picture.marked > 0 && LaidByTheStyle(picture, styled.style) &&
                (bar->role == ItemRole::Highlight || !IsHighlightPicture(picture)))
                pictures.push_back(&picture);
        if (pictures.empty())
            continue;
        // a window's picture laid over the bar after it carries the text as well
        for (const ItemTrace& picture : styled.items)
            if (picture.index > bar->index && picture.index < text.index &&
                picture.type == E::ELEMENT_IMAGE && picture.clip != bar->clip && picture.marked > 0 &&
                LaidByTheStyle(picture, styled.style) && !IsHighlightPicture(picture))
                pictures.push_back(&picture);
        int on = 0;
        const ShapeGrid& glyphs = text.text->glyphs;
        for (int y = glyphs.Top(); y < glyphs.Top() + glyphs.Height(); ++y)
            for (int x = glyphs.Left(); x < glyphs.Left() + glyphs.Width(); ++x)
                if (glyphs.At(x, y) && std::any_of(pictures.begin(), pictures.end(),
                                                   [&](const ItemTrace* p) { return p->mark.At(x, y); }))
                    ++on;
        if (on * 20 < text.text->glyphCount * 19)
            faults.push_back(Where(styled, text) + ": " + std::to_string(on) + " of its " +
                             std::to_string(text.text->glyphCount) + " glyph pixels stand on the picture laid into " +
                             bar->clip);
    }
}

// Calls f(bare, styled) for every screen of one model of each family that ships style sets, once for each
// set, the screen wearing the set made flat in the probe colour.
void ForEachProbedScreen(const std::function<void(const ScreenTrace& bare, const ScreenTrace& styled)>& f)
{
    UseScreenServices();
    for (const int model : OneModelOfEachFamily())
    {
        const std::vector<std::string> styles = ShippedStyles(model);
        if (styles.empty())
            continue;
        const auto bareTheme = PhoneTheme(model, Colouring::Own);
        const std::vector<ScreenTrace> bare = TraceScreens(*bareTheme, model);
        for (const std::string& style : styles)
        {
            const auto theme = PhoneTheme(model, Colouring::Own);
            FlatLike(*ShippedStyle(style))->Apply(theme.get());
            for (ScreenTrace& screen : TraceScreens(*theme, model))
            {
                screen.style = style;
                f(bare[static_cast<size_t>(screen.screen)], screen);
            }
        }
    }
}
} // namespace

// A text that stands on a bar, tab, highlight or window stands on the picture that a style lays there: a
// highlight's picture on its row, a pop-up's picture under all its entries, a title's picture under the title.
TEST(StyledScreens, EveryTextStandsOnThePictureOfItsBar)
{
    std::vector<std::string> faults;
    ForEachProbedScreen(
        [&](const ScreenTrace& bare, const ScreenTrace& styled)
        {
            if (TEXTS_STILL_OFF_THEIR_PICTURES.count(styled.model) == 0)
                CheckTextsStayOnTheirPictures(bare, styled, faults);
        });
    FailEach(faults);
}

// A soft-key bar's picture lies over the whole bar: no strip of the bar's own colour along its edge, where the
// labels would stand half on the picture.
TEST(StyledScreens, EverySoftKeyBarPictureCoversItsBar)
{
    std::vector<std::string> faults;
    ForEachProbedScreen([&](const ScreenTrace&, const ScreenTrace& styled)
                        { CheckSoftKeyBarsAreCovered(styled, faults); });
    FailEach(faults);
}
