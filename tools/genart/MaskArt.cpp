#include "MaskArt.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "SampleText.h"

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

// How many columns a rounded corner of radius r cuts from its k-th row (0 the outermost).
int CornerCut(int r, int k)
{
    const double d = r - k - 0.5;
    return r - static_cast<int>(std::lround(std::sqrt(std::max(0.0, r * r - d * d))));
}

void DrawRounded(ShapeGrid& grid, const ClipRow& row, bool bottomToo)
{
    grid.Fill(row.x, row.y, row.width, row.height);
    const int r = std::clamp(std::min(row.width, row.height) / 5, 1, 4);
    if (std::min(row.width, row.height) < 4)
        return;
    for (int k = 0; k < r; ++k)
    {
        const int cut = CornerCut(r, k);
        for (int c = 0; c < cut; ++c)
        {
            grid.Set(row.x + c, row.y + k, false);
            grid.Set(row.x + row.width - 1 - c, row.y + k, false);
            if (bottomToo)
            {
                grid.Set(row.x + c, row.y + row.height - 1 - k, false);
                grid.Set(row.x + row.width - 1 - c, row.y + row.height - 1 - k, false);
            }
        }
    }
}

// Circles placed by a fixed sequence seeded with the clip's name, so every build draws the same bubbles.
void DrawBubbles(ShapeGrid& grid, const ClipRow& row)
{
    unsigned long seed = 2166136261u;
    for (unsigned char c : row.name)
        seed = (seed ^ c) * 16777619u;
    const auto next = [&seed](int range)
    {
        seed = (seed * 1103515245u + 12345u) & 0x7fffffffu;
        return range > 0 ? static_cast<int>((seed >> 8) % static_cast<unsigned long>(range)) : 0;
    };
    const int largest = std::clamp(std::min(row.width, row.height) / 3, 2, 12);
    const int count = row.width * row.height / (largest * largest * 5) + 2;
    for (int i = 0; i < count; ++i)
    {
        const int r = 2 + next(largest - 1);
        const int cx = row.x + r + next(std::max(1, row.width - 2 * r));
        const int cy = row.y + r + next(std::max(1, row.height - 2 * r));
        const bool hollow = next(2) == 0;
        for (int y = cy - r; y <= cy + r; ++y)
            for (int x = cx - r; x <= cx + r; ++x)
            {
                const int d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
                if (d <= r * r && (!hollow || d > (r - 1) * (r - 1)))
                    grid.Set(x, y);
            }
    }
}
} // namespace

MaskForm ClassifyMask(const std::vector<std::string>& words, bool titleHasText)
{
    const std::string& last = words.back();
    if (last == "outline")
        return MaskForm::Outline;
    if (HasStem(words, "shadow"))
        return MaskForm::Shadow;
    if (HasWord(words, "bubbles"))
        return MaskForm::Bubbles;
    if (HasTextWord(words) || last == "time" || last == "operator" || last == "operatorname" ||
        last == "service" || (last == "title" && !titleHasText))
        return MaskForm::Text;
    if (last == "frame")
        return MaskForm::Frame;
    if (HasWord(words, "tab") && (last == "active" || last == "other"))
        return MaskForm::Tab;
    if (HasWord(words, "highlight") || HasWord(words, "activated") || HasWord(words, "meetmark") ||
        last == "slider" || last == "scrollbar" ||
        (HasWord(words, "softkeys") && WordStem(last) == "background"))
        return MaskForm::RoundedArea;
    return MaskForm::Area;
}

MaskSheetArt::MaskSheetArt(const ClipSheet& sheet) : m_sheet(sheet)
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
    const std::string name = prefix + "_" + element;
    const auto it = std::find_if(m_sheet.rows.begin(), m_sheet.rows.end(),
                                 [&](const ClipRow& r) { return r.name == name; });
    return it == m_sheet.rows.end() ? nullptr : &*it;
}

const ClipRow& MaskSheetArt::Partner(const ClipRow& row) const
{
    const std::string prefix = m_sheet.PrefixOf(row);
    for (const std::string& element : PartnerCandidates(ElementWords(row.Element(prefix)), Form(row)))
        if (const ClipRow* partner = Find(prefix, element); partner && partner != &row)
            return *partner;
    throw std::runtime_error(row.where.Text() + ": " + row.name + " has no clip to follow or surround");
}

ShapeGrid MaskSheetArt::Draw(const ClipRow& row)
{
    ShapeGrid grid(row.x, row.y, row.width, row.height);
    switch (Form(row))
    {
    case MaskForm::Text:
        return DrawSampleText(m_sheet, row, m_sheet.PrefixOf(row));
    case MaskForm::Outline:
    {
        const ShapeGrid& inner = Shape(Partner(row));
        for (int y = row.y; y < row.y + row.height; ++y)
            for (int x = row.x; x < row.x + row.width; ++x)
                if (!inner.At(x, y))
                    for (int dy = -1; dy <= 1 && !grid.At(x, y); ++dy)
                        for (int dx = -1; dx <= 1; ++dx)
                            if (inner.At(x + dx, y + dy))
                                grid.Set(x, y);
        return grid;
    }
    case MaskForm::Shadow:
    {
        const ClipRow& partner = Partner(row);
        const int dx = row.x - partner.x, dy = row.y - partner.y;
        const bool close = dx >= 0 && dx <= 2 && dy >= 0 && dy <= 2;
        // A window's shadow is the whole window, not its border.
        ShapeGrid cast = Shape(partner);
        if (Form(partner) == MaskForm::Frame)
            cast.Fill(partner.x, partner.y, partner.width, partner.height);
        grid.Paint(cast, close ? dx : 1, close ? dy : 1);
        return grid;
    }
    case MaskForm::Frame:
        grid.Fill(row.x, row.y, row.width, row.height);
        grid.Fill(row.x + 1, row.y + 1, row.width - 2, row.height - 2, false);
        return grid;
    case MaskForm::RoundedArea:
        DrawRounded(grid, row, true);
        return grid;
    case MaskForm::Tab:
        DrawRounded(grid, row, false);
        return grid;
    case MaskForm::Bubbles:
        DrawBubbles(grid, row);
        return grid;
    case MaskForm::Area:
        break;
    }
    grid.Fill(row.x, row.y, row.width, row.height);
    return grid;
}
