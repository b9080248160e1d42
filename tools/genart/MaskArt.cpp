#include "MaskArt.h"

#include <algorithm>
#include <stdexcept>

#include "MaskShapes.h"
#include "SampleText.h"
#include "TightText.h"

namespace
{
std::string Join(const std::vector<std::string>& words, size_t from, size_t to)
{
    std::string joined;
    for (size_t i = from; i < to; ++i)
        joined += (i > from ? "_" : "") + words[i];
    return joined;
}

// The partner names an outline or shadow element may have, most likely first.
std::vector<std::string> PartnerCandidates(const std::vector<std::string>& words, MaskForm form)
{
    if (form == MaskForm::Outline)
    {
        const std::string base = Join(words, 0, words.size() - 1);
        return {base, base + "_text"};
    }
    const size_t at = std::find_if(words.begin(), words.end(),
                                   [](const std::string& w) { return WordStem(w) == "shadow"; }) -
                      words.begin();
    std::vector<std::string> names;
    // A doubled screen word names the window itself: its shadow follows the window's frame.
    if (at > 0 && words[at - 1] == "popup")
        names.push_back(Join(words, 0, at) + "_frame");
    std::vector<std::string> asText = words;
    asText[at] = "text" + words[at].substr(WordStem(words[at]).size());
    names.push_back(Join(asText, 0, asText.size()));
    std::vector<std::string> without = words;
    without.erase(without.begin() + static_cast<std::ptrdiff_t>(at));
    names.push_back(Join(without, 0, without.size()));
    return names;
}

// A soft-key label named without the word "text": "softkey_cancel", "softkey_cancel_c".
bool IsBareSoftKeyLabel(const std::vector<std::string>& words)
{
    return words.front() == "softkey" && words.size() <= 3 && words.back() != "image" &&
           words.back() != "background" && !HasStem(words, "shadow");
}
} // namespace

MaskForm ClassifyMask(const std::vector<std::string>& words, bool titleHasText)
{
    const std::string& last = words.back();
    if (last == "outline")
        return MaskForm::Outline;
    if (HasWord(words, "staples"))
        return HasStem(words, "shadow") ? MaskForm::StaplesShadow : MaskForm::Staples;
    if (HasStem(words, "shadow"))
        return MaskForm::Shadow;
    if (HasWord(words, "bubbles"))
        return MaskForm::Bubbles;
    if (HasWord(words, "bevel"))
        return last == "high" ? MaskForm::BevelHigh : MaskForm::BevelLow;
    if (HasTextWord(words) || last == "time" || last == "operator" || last == "operatorname" ||
        last == "service" || last == "provider" || (last == "title" && !titleHasText) ||
        IsBareSoftKeyLabel(words))
        return MaskForm::Text;
    if (last == "frame")
        return MaskForm::Frame;
    if (HasWord(words, "tab") && (last == "active" || last == "select"))
        return MaskForm::Tab;
    if (HasWord(words, "tab") && (last == "other" || last == "unselect"))
        return MaskForm::TabRow;
    if (HasWord(words, "highlight") && last == "background")
        return MaskForm::HighlightBars;
    if (HasWord(words, "highlight") || HasWord(words, "activated") || HasWord(words, "meetmark") ||
        last == "slider" || last == "scrollbar" ||
        (HasWord(words, "softkeys") && WordStem(last) == "background") ||
        (words.front() == "softkey" && last == "background"))
        return MaskForm::RoundedArea;
    return MaskForm::Area;
}

MaskSheetArt::MaskSheetArt(const ClipSheet& sheet, MaskSheetOptions options)
    : m_sheet(sheet), m_options(options)
{
}

MaskForm MaskSheetArt::Form(const ClipRow& row) const
{
    const std::string prefix = m_sheet.PrefixOf(row);
    const std::string element = row.Element(prefix);
    return ClassifyMask(ElementWords(element), Find(prefix, element + "_text") != nullptr);
}

const ShapeGrid& MaskSheetArt::Shape(const ClipRow& row)
{
    const auto known = m_shapes.find(&row);
    if (known != m_shapes.end())
        return known->second;
    if (!m_drawing.insert(&row).second)
        throw std::runtime_error(row.where.Text() + ": " + row.name + " is drawn from itself");
    ShapeGrid shape = Draw(row);
    m_drawing.erase(&row);
    return m_shapes.emplace(&row, std::move(shape)).first->second;
}

const ClipRow* MaskSheetArt::Find(const std::string& prefix, const std::string& element) const
{
    return m_sheet.Find(prefix + "_" + element);
}

const ClipLink* MaskSheetArt::LinkOf(const ClipRow& row) const
{
    for (const ClipLink& link : m_sheet.links)
        if (link.clip == row.name && (link.rule == LinkRule::Box || link.rule == LinkRule::Shadow))
            return &link;
    return nullptr;
}

std::vector<const ClipRow*> MaskSheetArt::Partners(const ClipRow& row) const
{
    if (const ClipLink* link = LinkOf(row))
    {
        std::vector<const ClipRow*> partners;
        for (const std::string& name : link->partners)
            partners.push_back(m_sheet.Find(name));
        return partners;
    }
    const std::string prefix = m_sheet.PrefixOf(row);
    for (const std::string& element : PartnerCandidates(ElementWords(row.Element(prefix)), Form(row)))
        if (const ClipRow* partner = Find(prefix, element); partner && partner != &row)
            return {partner};
    throw std::runtime_error(row.where.Text() + ": " + row.name + " has no clip to follow or surround");
}

bool MaskSheetArt::HasOutlinePartner(const ClipRow& row) const
{
    if (LinkOf(row))
        return true;
    const std::string prefix = m_sheet.PrefixOf(row);
    const auto candidates = PartnerCandidates(ElementWords(row.Element(prefix)), MaskForm::Outline);
    return std::any_of(candidates.begin(), candidates.end(),
                       [&](const std::string& element) { return Find(prefix, element) != nullptr; });
}

ShapeGrid MaskSheetArt::DrawShadow(const ClipRow& row)
{
    ShapeGrid grid(row.x, row.y, row.width, row.height);
    const auto partners = Partners(row);
    if (!LinkOf(row))
    {
        const ClipRow& partner = *partners.front();
        const int dx = row.x - partner.x, dy = row.y - partner.y;
        const bool close = dx >= 0 && dx <= 2 && dy >= 0 && dy <= 2;
        // A window's shadow is the whole window, not its border.
        ShapeGrid cast = Shape(partner);
        if (Form(partner) == MaskForm::Frame)
            cast.Fill(partner.x, partner.y, partner.width, partner.height);
        grid.Paint(cast, close ? dx : 1, close ? dy : 1);
        return grid;
    }
    // The partners moved one pixel right and down, less what the partners cover themselves.
    ShapeGrid cast(0, 0, 0, 0);
    int left = row.x, top = row.y, right = row.x + row.width, bottom = row.y + row.height;
    for (const ClipRow* partner : partners)
    {
        left = std::min(left, partner->x);
        top = std::min(top, partner->y);
        right = std::max(right, partner->x + partner->width);
        bottom = std::max(bottom, partner->y + partner->height);
    }
    cast = ShapeGrid(left, top, right - left, bottom - top);
    for (const ClipRow* partner : partners)
    {
        ShapeGrid shape = Shape(*partner);
        if (Form(*partner) == MaskForm::Frame)
            shape.Fill(partner->x, partner->y, partner->width, partner->height);
        cast.Paint(shape);
    }
    grid.Paint(cast, 1, 1);
    for (int y = row.y; y < row.y + row.height; ++y)
        for (int x = row.x; x < row.x + row.width; ++x)
            if (cast.At(x, y))
                grid.Set(x, y, false);
    return grid;
}

// One bar per highlighted entry when the rectangle holds several, each as far from its entry's text as
// the first is from the top; a single entry lights the whole rectangle.
ShapeGrid MaskSheetArt::DrawHighlightBars(const ClipRow& row)
{
    ShapeGrid grid(row.x, row.y, row.width, row.height);
    const std::string element = row.Element(m_sheet.PrefixOf(row));
    const std::string list = element.substr(0, element.find("highlight")); // "navigation_", "popup_"
    std::vector<const ClipRow*> texts;
    for (const ClipRow& other : m_sheet.rows)
    {
        const std::string name = other.Element(m_sheet.PrefixOf(other));
        const auto words = ElementWords(name);
        if (&other == &row || name.compare(0, list.size() + 9, list + "highlight") != 0 ||
            !HasTextWord(words) || HasStem(words, "shadow"))
            continue;
        if (other.x >= row.x && other.y >= row.y && other.x + other.width <= row.x + row.width &&
            other.y + other.height <= row.y + row.height)
            texts.push_back(&other);
    }
    std::sort(texts.begin(), texts.end(), [](const ClipRow* a, const ClipRow* b) { return a->y < b->y; });
    const bool apart =
        texts.size() >= 2 && texts[1]->y >= texts[0]->y + texts[0]->height + texts[0]->height / 2;
    if (!m_options.highlightBars || !apart)
    {
        DrawRounded(grid, row.x, row.y, row.width, row.height, true);
        return grid;
    }
    const int pad = texts.front()->y - row.y;
    for (const ClipRow* text : texts)
    {
        const int top = std::max(row.y, text->y - pad);
        const int bottom = std::min(row.y + row.height, text->y + text->height + pad);
        DrawRounded(grid, row.x, top, row.width, bottom - top, true);
    }
    return grid;
}

ShapeGrid MaskSheetArt::Draw(const ClipRow& row)
{
    ShapeGrid grid(row.x, row.y, row.width, row.height);
    switch (Form(row))
    {
    case MaskForm::Text:
    {
        const ShapeGrid text = DrawSampleText(m_sheet, row, m_sheet.PrefixOf(row), m_options.tight);
        return m_options.tight ? Tightened(text) : text;
    }
    case MaskForm::Outline:
    {
        if (!HasOutlinePartner(row))
        {
            // an outline of its own, around nothing else of the sheet: a ring
            grid.Fill(row.x, row.y, row.width, row.height);
            grid.Fill(row.x + 1, row.y + 1, row.width - 2, row.height - 2, false);
            return grid;
        }
        for (const ClipRow* partner : Partners(row))
        {
            const ShapeGrid& inner = Shape(*partner);
            for (int y = row.y; y < row.y + row.height; ++y)
                for (int x = row.x; x < row.x + row.width; ++x)
                    if (!inner.At(x, y))
                        for (int dy = -1; dy <= 1 && !grid.At(x, y); ++dy)
                            for (int dx = -1; dx <= 1; ++dx)
                                if (inner.At(x + dx, y + dy))
                                    grid.Set(x, y);
        }
        for (const ClipRow* partner : Partners(row))
            for (int y = partner->y; y < partner->y + partner->height; ++y)
                for (int x = partner->x; x < partner->x + partner->width; ++x)
                    if (Shape(*partner).At(x, y))
                        grid.Set(x, y, false);
        return grid;
    }
    case MaskForm::Shadow:
        return DrawShadow(row);
    case MaskForm::Frame:
        grid.Fill(row.x, row.y, row.width, row.height);
        grid.Fill(row.x + 1, row.y + 1, row.width - 2, row.height - 2, false);
        return grid;
    case MaskForm::RoundedArea:
        DrawRounded(grid, row.x, row.y, row.width, row.height, true);
        return grid;
    case MaskForm::Tab:
        DrawRounded(grid, row.x, row.y, row.width, row.height, false);
        return grid;
    case MaskForm::TabRow:
        DrawTabRow(grid, row);
        return grid;
    case MaskForm::Bubbles:
        DrawBubbles(grid, row);
        return grid;
    case MaskForm::HighlightBars:
        return DrawHighlightBars(row);
    case MaskForm::Staples:
        DrawStaples(grid, row);
        return grid;
    case MaskForm::StaplesShadow:
        DrawStaplesShadow(grid, row);
        return grid;
    case MaskForm::BevelHigh:
    case MaskForm::BevelLow:
        DrawBevel(grid, row, Form(row) == MaskForm::BevelHigh);
        return grid;
    case MaskForm::Area:
        break;
    }
    grid.Fill(row.x, row.y, row.width, row.height);
    return grid;
}
