// How every sample text of every model's preview screens reads against what lies behind it.
#include <algorithm>
#include <chrono>
#include <fstream>
#include <iomanip>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "PhoneScreensTool.h"
#include "ScreenAnalysis.h"

namespace
{
// The three limits nest and are tested with a strict less-than, so a text at exactly 4.5 counts as
// readable, and one under INVISIBLE is also under LEGIBLE and READABLE.
const double READABLE = 4.5;
const double LEGIBLE = 3.0;
const double INVISIBLE = 1.5;

// The family of each model, from the phone database's model table.
std::map<int, std::string> Families()
{
    // Stays empty if the table can't be opened, and PrintFamilies then puts every model under "?".
    std::map<int, std::string> families;
    std::ifstream table(VELLUMO_PHONE_MODELS);
    // npos means the heading row has not been read yet: the first line that is neither empty nor a
    // # comment is taken as the heading, and the later ones as models.
    size_t column = std::string::npos;
    for (std::string line; std::getline(table, line);)
    {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> cells;
        std::istringstream split(line);
        // getline yields no cell after a trailing tab, so a row that ends in an empty cell comes
        // out one short; the size check below skips such a row when that cell was the family.
        for (std::string cell; std::getline(split, cell, '\t');)
            cells.push_back(cell);
        // Without a "family" heading, find returns the end and column becomes the number of
        // headings, so rows no longer than the heading add nothing. In the rows that count, the
        // first cell must be the model's number, as stoi throws on anything else.
        if (column == std::string::npos)
            column = std::find(cells.begin(), cells.end(), "family") - cells.begin();
        else if (column < cells.size())
            families[std::stoi(cells[0])] = cells[column];
    }
    return families;
}

// One line of the report with what is needed to sort, tag and group it. Measure fills it by
// position, so the order of the members matters; the entries of texts without a mark stop at
// colours and keep -1 for both properties.
struct Found
{
    int model;
    std::string line;
    std::string element;
    std::string colours; // "ink on backdrop"
    int ink = -1;        // the properties the text and what lies under it draw from; -1 for none
    int backdrop = -1;
};

// Ends each line that names a property with the tags of the text's property and of its backdrop's.
void AddTags(std::vector<Found>& found, Colouring colouring)
{
    // Themes are built when first needed and kept by model, so a model with many low texts is
    // built only once. The colouring must be the one the texts were traced in, or the tags would
    // come from another theme.
    std::map<int, std::unique_ptr<CTheme>> themes;
    for (Found& f : found)
    {
        // Only a line with neither property is left without tags; with just one of them,
        // ColourTagsOf is still called with -1 for the other.
        if (f.ink < 0 && f.backdrop < 0)
            continue;
        // The lookup inserts an empty pointer for a new model, and the reference lets the next
        // lines fill that same entry.
        auto& theme = themes[f.model];
        if (!theme)
            theme = PhoneTheme(f.model, colouring);
        f.line += " [" + ColourTagsOf(*theme, f.ink) + " on " + ColourTagsOf(*theme, f.backdrop) + "]";
    }
}

// Tallies for one set of texts. The counts overlap: under15 is part of under3, which is part of
// under45, and outlined is part of under45 too.
struct Counts
{
    int measured = 0;
    int under3 = 0;
    int under45 = 0;
    int under15 = 0;
    int outlined = 0; // under 4.5:1 against the backdrop, but ringed by an outline or shadow at 4.5:1 or more
    int unwanted = 0; // under the contrast its kind wants
    int disabled = 0; // disabled entries under 2:1
    std::set<int> modelsUnder3;
    std::set<int> modelsUnder15;

    void Add(int model, const TextTrace& text)
    {
        // Disabled entries are held to their own limit and leave here, so they are in neither
        // measured nor any of the other counts.
        if (text.kind == TextKind::Disabled)
        {
            disabled += text.contrast < WantedContrast(text.kind) ? 1 : 0;
            return;
        }
        ++measured;
        // Judged by the text's kind and apart from the fixed limits below: a large title at 3.4,
        // wanting 3:1, adds to under45 but not to unwanted.
        unwanted += text.contrast < WantedContrast(text.kind) ? 1 : 0;
        if (text.contrast >= READABLE)
            return;
        ++under45;
        if (text.halo && text.haloContrast >= READABLE)
            ++outlined;
        // A text at 2.8 has already raised under45 and now raises under3, but not under15; one at
        // 1.2 raises all three. The sets hold each model once however many of its texts fall
        // short.
        if (text.contrast < LEGIBLE)
        {
            ++under3;
            modelsUnder3.insert(model);
        }
        if (text.contrast < INVISIBLE)
        {
            ++under15;
            modelsUnder15.insert(model);
        }
    }

    void Print(std::ostream& out) const
    {
        out << measured << " texts measured; " << under3 << " under 3:1 on " << modelsUnder3.size()
            << " models; " << under45 << " under 4.5:1 (" << outlined << " of them outlined at 4.5:1); "
            << under15 << " under 1.5:1 on " << modelsUnder15.size() << " models; " << unwanted
            << " under their kind's contrast (3:1 large titles, 4.5:1 others); " << disabled
            << " disabled entries under 2:1";
    }
};

struct Totals
{
    Counts all;
    Counts shown;              // the texts the finished screen shows some of
    std::vector<Found> low;    // under 4.5:1
    std::vector<Found> absent; // no mark, or covered
};

std::string Ratio(double contrast)
{
    std::ostringstream text;
    text << std::fixed << std::setprecision(2) << contrast;
    return text.str();
}

// Sorts one screen's texts into the totals. A text can land in both lists: one that leaves no mark
// is still counted in all, and joins low as well if its contrast is under the limit.
void Measure(const ScreenTrace& screen, Totals& totals)
{
    for (const ItemTrace& item : screen.items)
    {
        if (!item.text)
            continue;
        const TextTrace& text = *item.text;
        const std::string what = Where(screen, item) + " (" + TextKindName(text.kind) + ")";
        const std::string colours = HexOf(text.ink) + " on " + HexOf(text.backdrop);
        // Having marked nothing is tested first in the message, so a text with both counts at zero
        // is reported as drawn in its backdrop's colour, not as covered.
        if (text.glyphsMarked == 0 || text.glyphsShown == 0)
            totals.absent.push_back(
                {screen.model,
                 what + (text.glyphsMarked == 0 ? ": drawn in its backdrop's colour " + HexOf(text.backdrop)
                                                : ": covered by later items"),
                 item.element, colours});
        totals.all.Add(screen.model, text);
        if (text.glyphsShown > 0)
            totals.shown.Add(screen.model, text);
        // The same two conditions as in Counts::Add, so low holds as many entries as all.under45
        // counts.
        if (text.kind == TextKind::Disabled || text.contrast >= READABLE)
            continue;
        // Both prefixes are five characters wide, which keeps the ratios in one column.
        std::string line = (text.contrast < LEGIBLE ? "<3   " : "<4.5 ") + Ratio(text.contrast) + "  " +
                           what + ": " + colours;
        if (text.halo)
            line += ", outlined " + HexOf(*text.halo) + " " + Ratio(text.haloContrast);
        if (text.glyphsShown == 0)
            line += ", not shown";
        // Null when no item lies under the text; the backdrop's property is then -1.
        const ItemTrace* under = BackdropOf(screen, item);
        totals.low.push_back({screen.model, line, item.element, colours, item.property, under ? under->property : -1});
    }
}

// Each family's texts under 4.5:1, the most frequent elements first.
void PrintFamilies(std::ostream& out, const Totals& totals)
{
    const std::map<int, std::string> families = Families();
    std::map<std::string, std::map<std::string, int>> elements;
    std::map<std::pair<std::string, std::string>, std::string> colours; // the first of family and element
    std::map<std::string, std::set<int>> models;
    std::map<std::string, int> counts;
    for (const Found& found : totals.low)
    {
        const auto family = families.count(found.model) ? families.at(found.model) : "?";
        ++elements[family][found.element];
        // emplace leaves an existing entry alone, so the first colours met are kept. The caller
        // has sorted low by model, which makes them those of the lowest model with that element.
        colours.emplace(std::make_pair(family, found.element), found.colours);
        models[family].insert(found.model);
        ++counts[family];
    }
    std::vector<std::pair<std::string, int>> order(counts.begin(), counts.end());
    // The pairs come out of the map in name order and the sort is stable, so families with equal
    // counts stay alphabetical. The elements below are ordered the same way.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    out << "\nTexts under 4.5:1 by family, the most first (element x times, first colours):\n";
    for (const auto& [family, count] : order)
    {
        std::vector<std::pair<std::string, int>> worst(elements[family].begin(), elements[family].end());
        std::stable_sort(worst.begin(), worst.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
        // Each family in order came from at least one entry of low, so its set of models is not
        // empty and begin() is its lowest model number.
        out << "  " << family << " (" << models[family].size() << " models, first " << *models[family].begin()
            << "): " << count << ";";
        for (size_t i = 0; i < std::min<size_t>(6, worst.size()); ++i)
            out << " " << worst[i].first << " x" << worst[i].second << " ("
                << colours[{family, worst[i].first}] << ")";
        out << "\n";
    }
}
} // namespace

void PrintContrastReport(std::ostream& out, const std::vector<Colouring>& colourings)
{
    for (const Colouring colouring : colourings)
    {
        // Fresh for each colouring, so no count or line carries over to the next section.
        Totals totals;
        int screens = 0;
        const auto start = std::chrono::steady_clock::now();
        const int models = ForEachScreenTrace(colouring,
                                              [&](const ScreenTrace& screen)
                                              {
                                                  ++screens;
                                                  Measure(screen, totals);
                                              });
        // Taken before the sorting and tagging, so the time covers tracing and measuring but not
        // the themes AddTags builds.
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        const auto byModel = [](const Found& a, const Found& b) { return a.model < b.model; };
        // Compares the model alone; being stable, the sort keeps a model's texts in the order they
        // were measured.
        std::stable_sort(totals.low.begin(), totals.low.end(), byModel);
        std::stable_sort(totals.absent.begin(), totals.absent.end(), byModel);
        AddTags(totals.low, colouring);
        out << "== " << ColouringName(colouring) << ": sample texts under " << READABLE
            << ":1 (disabled entries aside)\n";
        for (const Found& found : totals.low)
            out << found.line << "\n";
        out << "\n== " << ColouringName(colouring) << ": texts that leave no mark\n";
        for (const Found& found : totals.absent)
            out << found.line << "\n";
        PrintFamilies(out, totals);
        out << "\n== " << ColouringName(colouring) << " totals over " << screens << " screens of " << models
            << " models, traced in " << std::fixed << std::setprecision(2) << took.count() << " s; "
            << totals.absent.size() << " texts leave no mark\n   every text item: ";
        totals.all.Print(out);
        out << "\n   texts the finished screens show: ";
        totals.shown.Print(out);
        out << "\n\n";
    }
}

void PrintItems(std::ostream& out, int model, Colouring colouring, const std::string& style)
{
    const auto theme = PhoneTheme(model, colouring, style);
    for (const ScreenTrace& screen : TraceScreens(*theme, model))
    {
        out << "== " << screen.model << " " << screen.modelName << ", screen " << screen.screen << " "
            << screen.screenName << " (" << ColouringName(colouring) << ")\n";
        for (const ItemTrace& item : screen.items)
        {
            // setw holds only for the next value, so it is set again for the kind; a longer number
            // is printed whole and merely shifts the rest of its line.
            out << std::setw(3) << item.index << " kind " << std::setw(2) << item.type << "  " << item.clip
                << "  " << RoleName(item.role) << "  " << item.rect.x << "," << item.rect.y << " "
                << item.rect.width << "x" << item.rect.height << "  changed " << item.marked << ", shown "
                << item.shown;
            if (item.text)
            {
                const TextTrace& text = *item.text;
                out << "  [" << TextKindName(text.kind) << " " << HexOf(text.ink) << " on "
                    << HexOf(text.backdrop) << " " << Ratio(text.contrast) << "; glyphs " << text.glyphCount
                    << ", changed " << text.glyphsMarked << ", shown " << text.glyphsShown;
                if (text.halo)
                    out << "; halo " << HexOf(*text.halo) << " " << Ratio(text.haloContrast);
                out << ";";
                // Each sample line is printed as 'text'@left,top/rows.
                for (const SampleLine& line : SampleLinesOf(item))
                    out << " '" << line.text << "'@" << line.left << "," << line.top << "/" << line.rows;
                out << "]";
            }
            out << "\n";
        }
    }
}
