// Property families, screen arrays and the records they hold.
#include "foundation/Texts.h"
#include "theme/PhoneDb.h"
#include "theme/PhoneModels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <vector>

namespace
{
// One expected property family. firstModel is the index in Phones::models of a model that uses it,
// properties the length of that model's property array and editorScreens the length of its screens
// array. kinds holds "kind:count" pairs for ParseKinds, and the counts have to add up to
// properties: for family 1, 5+6+5+2+2+6+5+6 = 37.
struct FamilyRow
{
    int family, firstModel, properties, editorScreens;
    const char* kinds;
};

// clang-format off
const FamilyRow g_families[] = {
    {1, 0, 37, 7, "1:5 3:6 4:5 6:2 7:2 8:6 9:5 11:6"},
    {2, 6, 42, 6, "1:5 3:6 4:5 6:2 7:2 8:6 9:5 11:11"},
    {3, 10, 46, 7, "1:5 3:6 4:9 6:1 7:2 8:7 9:5 11:9 22:1 23:1"},
    {4, 18, 60, 8, "1:5 2:14 3:5 4:4 6:6 7:1 8:6 9:1 11:17 23:1"},
    {5, 19, 60, 8, "1:5 2:14 3:5 4:4 6:6 7:1 8:6 9:1 11:17 23:1"},
    {6, 20, 65, 10, "1:5 2:18 3:5 4:4 6:6 7:1 8:6 9:1 11:18 23:1"},
    {7, 21, 62, 9, "1:5 2:16 3:5 4:4 6:6 7:1 8:6 9:1 11:17 23:1"},
    {8, 23, 60, 8, "1:5 2:14 3:5 4:4 6:6 7:1 8:6 9:1 11:17 23:1"},
    {9, 25, 54, 8, "1:2 5:3 14:8 15:19 18:1 19:3 23:11 24:5 26:2"},
    {10, 26, 54, 8, "1:2 5:3 14:8 15:19 18:1 19:3 23:11 24:5 26:2"},
    {11, 27, 65, 9, "1:5 2:14 3:5 4:5 6:8 7:2 8:6 9:1 11:18 23:1"},
    {12, 28, 64, 9, "1:5 2:17 3:5 4:5 6:8 7:2 8:8 9:1 11:12 23:1"},
    {13, 31, 59, 8, "1:5 2:14 3:5 4:4 6:6 7:1 8:6 9:1 11:16 23:1"},
    {14, 33, 107, 10, "1:5 2:22 3:25 4:10 6:6 7:1 8:6 9:3 11:28 23:1"},
    {15, 37, 112, 10, "1:5 2:22 3:27 4:12 6:6 7:1 8:6 9:3 11:29 23:1"},
    {16, 39, 110, 10, "1:5 2:23 3:26 4:10 6:6 7:1 8:6 9:3 11:28 23:2"},
    {17, 40, 110, 10, "1:5 2:23 3:26 4:10 6:6 7:1 8:6 9:3 11:28 23:2"},
    {18, 41, 111, 10, "1:5 2:23 3:27 4:10 6:6 7:1 8:6 9:3 11:28 23:2"},
    {19, 42, 197, 11, "1:3 5:3 12:2 16:70 17:25 18:1 20:56 21:18 23:9 25:1 26:2 30:7"},
    {20, 43, 110, 10, "1:5 2:23 3:26 4:10 6:6 7:1 8:6 9:3 11:28 23:2"},
    {21, 47, 39, 8, "1:5 3:4 4:7 6:1 7:2 8:7 9:5 11:7 23:1"},
    {22, 51, 145, 11, "1:5 2:23 3:27 4:12 6:6 7:1 8:6 10:34 11:28 13:1 23:2"},
    {23, 53, 145, 11, "1:5 2:23 3:27 4:12 6:6 7:1 8:6 10:34 11:28 13:1 23:2"},
    {24, 55, 145, 11, "1:5 2:23 3:27 4:12 6:6 7:1 8:6 10:34 11:28 13:1 23:2"},
    {25, 59, 195, 9, "1:3 5:3 12:1 16:71 17:24 18:1 20:56 21:18 23:8 25:1 26:2 30:7"},
    {26, 60, 194, 9, "1:3 5:3 16:71 17:24 18:1 20:56 21:18 23:8 25:1 26:2 30:7"},
    {27, 61, 145, 11, "1:5 2:23 3:27 4:12 6:6 7:1 8:6 10:34 11:28 13:1 23:2"},
    {28, 62, 145, 11, "1:5 2:23 3:27 4:12 6:6 7:1 8:6 10:34 11:28 13:1 23:2"},
    {29, 64, 145, 11, "1:5 2:23 3:27 4:12 6:6 7:1 8:6 10:34 11:28 13:1 23:2"},
    {30, 69, 147, 11, "1:5 2:24 3:27 4:12 6:6 7:1 8:6 10:34 11:28 13:1 23:2 28:1"},
    {31, 70, 156, 12, "1:5 2:23 3:28 4:19 6:6 7:1 8:6 10:34 11:31 13:1 23:2"},
    {32, 73, 18, 5, "1:4 3:5 4:3 11:6"},
    {33, 74, 195, 9, "1:3 5:3 12:1 16:71 17:24 18:1 20:56 21:18 23:8 25:1 26:2 30:7"},
    {34, 77, 195, 9, "1:3 5:3 12:1 16:71 17:24 18:1 20:56 21:18 23:8 25:1 26:2 30:7"},
    {35, 81, 153, 11, "1:5 2:20 3:28 4:19 6:6 7:1 8:6 10:34 11:31 13:1 23:2"},
    {36, 89, 155, 12, "1:5 2:23 3:28 4:19 6:6 7:1 8:6 10:34 11:30 13:1 23:2"},
    {37, 90, 147, 11, "1:5 2:23 3:27 4:13 6:6 7:1 8:6 10:34 11:29 13:1 23:2"},
    {38, 91, 147, 11, "1:5 2:23 3:27 4:13 6:6 7:1 8:6 10:34 11:29 13:1 23:2"},
    {39, 97, 195, 9, "1:3 5:3 12:1 16:71 17:24 18:1 20:56 21:18 23:8 25:1 26:2 30:7"},
    {40, 98, 195, 9, "1:3 5:3 12:1 16:71 17:24 18:1 20:56 21:18 23:8 25:1 26:2 30:7"},
    {41, 102, 166, 12, "1:5 2:23 3:29 4:28 6:6 7:1 8:6 10:34 11:31 13:1 23:2"},
    {42, 108, 12, 3, "3:7 4:3 11:2"},
    {43, 118, 171, 12, "1:5 2:23 3:33 4:27 6:6 7:1 8:6 10:34 11:33 13:1 23:2"},
    {44, 119, 171, 13, "1:5 2:23 3:33 4:27 6:6 7:1 8:6 10:34 11:33 13:1 23:2"},
    {45, 124, 30, 4, "3:5 11:25"},
    {46, 125, 130, 9, "3:63 11:62 22:3 23:2"},
    {47, 126, 132, 9, "3:64 11:62 22:3 23:2 31:1"},
};
// clang-format on

struct F1Row
{
    // index is the position in the property array of model 0, and nameId is the text id of the
    // property's name. kind also decides from which word of the record Tag reads the value that is
    // compared with tag.
    int index, kind, nameId;
    const char* tag;
};

// clang-format off
const F1Row g_f1[] = {
    {0, 1, 132, "Author_firstname"},
    {1, 1, 203, "Author_lastname"},
    {2, 1, 266, "Author_organisation"},
    {3, 1, 106, "Author_email"},
    {4, 1, 421, "Author_url"},
    {5, 11, 30, "Background_image"},
    {6, 11, 87, "Desktop_background_image"},
    {7, 11, 406, "Title_image_medium"},
    {8, 11, 407, "Title_image_small"},
    {9, 11, 405, "Title_image_large"},
    {10, 11, 404, "Title_image_asian"},
    {11, 8, 87, "Desktop_background"},
    {12, 8, 408, "Title"},
    {13, 8, 30, "Background"},
    {14, 6, 304, "Prompt"},
    {15, 3, 69, "Cursor"},
    {16, 6, 155, "Highlight"},
    {17, 8, 297, "Popup_title"},
    {18, 8, 285, "Popup_background"},
    {19, 8, 292, "Popup_Prompt"},
    {20, 3, 286, "Popup_Cursor"},
    {21, 3, 288, "Popup_highlight"},
    {22, 3, 43, "Calendar_weekend_text"},
    {23, 3, 443, "Wapbrowser_underline"},
    {24, 3, 442, "Wapbrowser_tableborder"},
    {25, 7, 354, "Standby_operatorname"},
    {26, 4, 358, "Standby_time"},
    {27, 9, 90, "Desktop_title"},
    {28, 9, 402, "Title_text"},
    {29, 9, 396, "Text"},
    {30, 7, 166, "Highlight_text"},
    {31, 9, 296, "Popup_title_text"},
    {32, 9, 295, "Popup_text"},
    {33, 4, 289, "Popup_highlight_text"},
    {34, 4, 284, "Popup_frame"},
    {35, 4, 256, "Notes_text"},
    {36, 4, 42, "Calendar_weekend_highlight_text"},
};
// clang-format on

std::map<int, int> ParseKinds(const char* text)
{
    // Splits the text at white space and each piece at its colon, so "1:5 3:6" becomes {1: 5, 3:
    // 6}. The pieces must be numbers, since std::stoi throws on anything else, and a kind given
    // twice would keep its last count.
    std::map<int, int> out;
    std::istringstream in(text);
    std::string kv;
    while (in >> kv)
        out[std::stoi(kv.substr(0, kv.find(':')))] = std::stoi(kv.substr(kv.find(':') + 1));
    return out;
}

int CountScreens(const Phones::CScreen* s)
{
    // A screen array ends at the first entry whose text id is 0. A null array counts as empty,
    // which lets callers pass a model's array without testing it.
    int n = 0;
    while (s && s[n].textId)
        ++n;
    return n;
}

std::vector<const Phones::CProperty*> Slots(const Phones::CScreen& s)
{
    // The property array of a screen ends with a null pointer and may itself be null; both cases
    // stop the loop. The pointers are kept as they are, so callers can look them up by identity in
    // the model's own array.
    std::vector<const Phones::CProperty*> out;
    for (auto p = s.properties; p && *p; ++p)
        out.push_back(*p);
    return out;
}

// The text ids of the preview screens an array yields, in order, whether or not their items exist yet.
std::vector<unsigned long> PreviewIds(const Phones::CScreen* screens)
{
    // Unlike CountScreens this needs a non-null array. The previews of a screen end at the entry
    // without items, and an entry with text id 0 goes by the id of its screen. One screen can
    // yield several ids or none, so the result need not be as long as the screen array.
    std::vector<unsigned long> out;
    for (auto s = screens; s->textId; ++s)
        for (auto e = s->previews; e && e->items; ++e)
            out.push_back(e->textId ? e->textId : s->textId);
    return out;
}

wxString Tag(const Phones::CProperty& p)
{
    // The word that holds the tag depends on the kind of record. Kinds 4, 7 and 9 have a text id
    // in word 3, which moves the tag to word 4; the kinds of the second group have it in word 5. A
    // new kind that does not keep its tag in word 3 needs a case here, or the default reads the
    // wrong word.
    switch (p.kind)
    {
    case 4:
    case 7:
    case 9:
        return p.W(4).text;
    case 10:
    case 11:
    case 16:
    case 26:
    case 30:
    case 31:
        return p.W(5).text;
    default:
        return p.W(3).text;
    }
}
} // namespace

TEST(PhoneDatabase, FamiliesHaveTheirCountsPerKind)
{
    for (const FamilyRow& row : g_families)
    {
        SCOPED_TRACE("family F" + std::to_string(row.family));
        const Phones::CModel& m = Phones::models[row.firstModel];
        std::map<int, int> kinds;
        int n = 0;
        // The property array ends with a null pointer. Total and count per kind are taken in the
        // same pass.
        for (auto p = m.properties; *p; ++p, ++n)
            ++kinds[(*p)->kind];
        EXPECT_EQ(row.properties, n);
        // Whole maps are compared, so a kind that the row does not list fails the test just as a
        // wrong count does.
        EXPECT_EQ(ParseKinds(row.kinds), kinds);
        EXPECT_EQ(row.editorScreens, CountScreens(m.screens));
    }
}

TEST(PhoneDatabase, DistinctRecordsPerKind)
{
    // A set of pointers counts a record once, however many models share it. If a shared record
    // were duplicated for one family, the counts per family would stay the same and only the
    // totals here would rise.
    std::set<const Phones::CProperty*> records;
    for (auto m = Phones::models; m->name; ++m)
        for (auto p = m->properties; *p; ++p)
            records.insert(*p);
    std::map<int, int> kinds;
    for (auto r : records)
        ++kinds[r->kind];
    // The counts per kind below add up to this total, so a record that is added or dropped changes
    // both expectations.
    EXPECT_EQ(2635u, records.size());
    EXPECT_EQ(
        ParseKinds("1:101 2:299 3:383 4:186 5:18 6:105 7:22 8:121 9:36 10:204 11:508 12:2 13:4 14:16 15:38 "
                   "16:159 17:25 18:3 19:6 20:294 21:18 22:4 23:57 24:10 25:1 26:6 28:1 30:7 31:1"),
        kinds);
}

// A skin text drawn outlined (style 2, or 3 with its shadow) needs an outline of another colour than its
// text: one of the same colour only thickens the glyphs into a blot.
TEST(PhoneDatabase, AnOutlinedSkinTextsOutlineDiffersFromItsText)
{
    // SKIN_TEXT is a record kind; the other three are word positions within a record of that kind
    // and mean nothing for other kinds.
    const int SKIN_TEXT = 20, TEXT = 5, OUTLINE = 7, STYLE = 8;
    std::set<const Phones::CProperty*> seen;
    for (auto m = Phones::models; m->name; ++m)
        for (auto p = m->properties; *p; ++p)
        {
            const Phones::CProperty& record = **p;
            // The kind is tested first, so only skin texts enter the set. insert reports false for
            // a record met before, which keeps a record shared by several models from being
            // reported once for each of them.
            if (record.kind != SKIN_TEXT || !seen.insert(*p).second)
                continue;
            const uint32_t style = record.W(STYLE).u;
            // With style 2 or 3, equal words 5 and 7 fail. With another style the outline colour
            // does not matter and may equal the text's.
            EXPECT_FALSE((style == 2 || style == 3) && record.W(OUTLINE).u == record.W(TEXT).u)
                << wxString(m->name).ToStdString() << ": " << wxString(record.W(3).text).ToStdString() << " "
                << wxString(record.W(4).text).ToStdString();
        }
}

TEST(PhoneDatabase, FamilyF1AndItsScreens)
{
    const Phones::CModel& m = Phones::models[0];
    for (const F1Row& row : g_f1)
    {
        const Phones::CProperty& p = *m.properties[row.index];
        EXPECT_EQ(static_cast<uint32_t>(row.kind), p.kind) << row.index;
        EXPECT_EQ(static_cast<uint32_t>(row.nameId), p.nameId) << row.index;
        EXPECT_EQ(wxString(row.tag), Tag(p)) << row.index;
    }
    // An image's colour property and a colour's conflict tags, spot-checked against the published list.
    EXPECT_EQ(m.properties[13], m.properties[5]->W(9).prop);
    EXPECT_EQ(0xff9b9b9bu, m.properties[18]->W(4).u);
    EXPECT_EQ(wxString("Popup_Prompt"), wxString(m.properties[18]->W(5).text));
    EXPECT_EQ(1u, m.properties[18]->W(8).u);

    // Each screen is given by its text id and the positions of its properties in model 0, in slot
    // order: {25, 26, 5} stands for Standby_operatorname, Standby_time and Background_image of
    // g_f1. Positions 14, 15, 19, 20, 23 and 24 are on none of these screens.
    const std::vector<std::pair<unsigned, std::vector<int>>> screens = {
        {353, {25, 26, 5}},
        {86, {11, 27, 6}},
        {246, {12, 28, 13, 29, 16, 30, 8, 7, 9, 10}},
        {284, {17, 31, 18, 32, 21, 33, 34}},
        {256, {35}},
        {38, {36, 22}},
        {28, {0, 1, 2, 3, 4}}};
    ASSERT_EQ(7, CountScreens(m.screens));
    for (size_t s = 0; s < screens.size(); ++s)
    {
        EXPECT_EQ(screens[s].first, m.screens[s].textId);
        EXPECT_EQ(0u, m.screens[s].sizeSelector);
        std::vector<int> slots;
        // GetPropertyIndex turns a record pointer back into its position among the 37 properties
        // of family 1. Comparing the vectors therefore checks the order of the slots as well as
        // their contents.
        for (auto p : Slots(m.screens[s]))
            slots.push_back(CPhoneModels::GetPropertyIndex(p, m.properties, 37));
        EXPECT_EQ(screens[s].second, slots);
    }
    // Here the previews hang on the editor screens themselves. There are seven screens but six
    // ids, because the last one, 28, yields no preview.
    EXPECT_EQ((std::vector<unsigned long>{353, 86, 246, 284, 256, 38}), PreviewIds(m.screens));
}

TEST(PhoneDatabase, NewerFamilyLayout)
{
    // The 4.7 240x320 family: twelve editor screens and nineteen preview screens.
    const Phones::CModel& m = Phones::models[89];
    // Pairs of a screen's text id and its number of property slots, in the order of the array.
    const std::vector<std::pair<unsigned, size_t>> screens = {{770, 3},  {776, 5}, {772, 10}, {778, 9},
                                                              {774, 10}, {773, 5}, {777, 21}, {775, 10},
                                                              {779, 2},  {28, 5},  {678, 9},  {89, 34}};
    ASSERT_EQ(12, CountScreens(m.screens));
    for (size_t s = 0; s < screens.size(); ++s)
    {
        EXPECT_EQ(screens[s].first, m.screens[s].textId);
        EXPECT_EQ(screens[s].second, Slots(m.screens[s]).size());
        // The editor screens of this model carry no previews; these stand in the separate array
        // m.previews, which is read below.
        EXPECT_EQ(nullptr, m.screens[s].previews);
    }
    EXPECT_EQ((std::vector<unsigned long>{353, 690, 691, 692, 246, 316, 391, 284, 241, 114, 237, 177, 178, 3,
                                          12, 678, 238, 428, 38}),
              PreviewIds(m.previews));
    // These 17 screens give the 19 ids above, as a screen can have more than one preview with an
    // id of its own.
    EXPECT_EQ(17, CountScreens(m.previews));
}

TEST(PhoneDatabase, PreviewArraysHaveTheirShapes)
{
    // Maps a model index to the number of ids that PreviewIds returns, not to the number of
    // screens: model 89 stands here with 19, although its array has 17 screens. A model listed
    // here must have a previews array, since PreviewIds does not accept null.
    const std::map<int, size_t> screens = {{51, 16},  {33, 15},  {37, 15},  {39, 16}, {41, 16}, {43, 16},
                                           {53, 16},  {61, 16},  {62, 16},  {64, 16}, {69, 17}, {70, 17},
                                           {71, 17},  {81, 16},  {85, 17},  {89, 19}, {90, 16}, {91, 16},
                                           {102, 20}, {118, 26}, {119, 26}, {125, 8}, {126, 8}, {127, 26}};
    for (const auto& s : screens)
        EXPECT_EQ(s.second, PreviewIds(Phones::models[s.first].previews).size()) << "model " << s.first;
    EXPECT_EQ((std::vector<unsigned long>{86, 353, 428, 246, 38, 1006, 994, 284}),
              PreviewIds(Phones::models[125].previews));
}

TEST(PhoneDatabase, PanelPreviewsNameBuiltPreviewScreens)
{
    // The bound is fixed, where other tests run up to the entry without a name, so it has to be
    // kept in step with the table of models.
    for (int i = 0; i < 129; ++i)
    {
        const Phones::CModel& m = Phones::models[i];
        // A model without a previews array has its previews on the editor screens, as model 0
        // does, so the ids are taken from there instead.
        const auto ids = PreviewIds(m.previews ? m.previews : m.screens);
        int n = 0;
        // panelPreviews is a list of text ids closed by 0. Each id has to be among those collected
        // above, and there must be three of them.
        for (auto p = m.panelPreviews; *p; ++p, ++n)
        {
            EXPECT_NE(ids.end(), std::find(ids.begin(), ids.end(), *p)) << "model " << i << " panel " << *p;
        }
        EXPECT_EQ(3, n) << "model " << i;
    }
    EXPECT_EQ(602u, Phones::models[42].panelPreviews[0]);
    EXPECT_EQ(892u, Phones::models[108].panelPreviews[0]);
    EXPECT_EQ(994u, Phones::models[124].panelPreviews[1]);
}

TEST(PhoneDatabase, MediaGroupOfThe46Family)
{
    for (int i = 0; i < 129; ++i)
    {
        const Phones::CModel& m = Phones::models[i];
        // Only models 81 and 82 have a group; for the others the pointer itself must be null, not
        // merely lead to an empty list.
        if (i != 81 && i != 82)
        {
            EXPECT_EQ(nullptr, m.groups) << i;
            continue;
        }
        ASSERT_NE(nullptr, m.groups);
        ASSERT_NE(nullptr, m.groups[0]);
        EXPECT_EQ(nullptr, m.groups[1]);
        EXPECT_EQ(678u, m.groups[0]->featureTextId);
        EXPECT_EQ(1u, m.groups[0]->kind);
        int n = 0;
        // 153 is the property count of family 35, which starts at model 81. The lookup is by
        // record pointer, so the group must refer to the model's own records.
        for (auto p = m.groups[0]->properties; *p; ++p, ++n)
            EXPECT_GE(CPhoneModels::GetPropertyIndex(*p, m.properties, 153), 0);
        EXPECT_EQ(9, n);
    }
}

TEST(PhoneDatabase, UserIconGeometry)
{
    const std::vector<int> qvga45 = {32, 21, 0, 0, 208, 0, 9, 64, 73, 53, 2, 2};
    const std::vector<int> wqvga49 = {32, 21, 0, 0, 208, 0, 15, 84, 62, 40, 12, 30};
    // The twelve values are copied into a vector because comparing the arrays directly would
    // compare their addresses.
    EXPECT_EQ(qvga45, std::vector<int>(Phones::models[51].userIcons, Phones::models[51].userIcons + 12));
    EXPECT_EQ(wqvga49, std::vector<int>(Phones::models[119].userIcons, Phones::models[119].userIcons + 12));
    EXPECT_EQ(Phones::models[62].userIcons[7], 36);  // 4.5 128x160
    EXPECT_EQ(Phones::models[90].userIcons[7], 38);  // 4.6 128x160
    EXPECT_EQ(Phones::models[53].userIcons[4], 151); // 176x220
    EXPECT_EQ(Phones::models[118].userIcons[7], 55); // 4.9 240x320
}

TEST(PhoneDatabase, EveryTextIdARecordUsesHasAText)
{
    // Id 0 stands for "no text" and passes; any other id has to lead to a non-empty string.
    auto expectText = [](unsigned long id, const std::string& where)
    { EXPECT_TRUE(id == 0 || !GetTextString(id).empty()) << where << " uses text " << id; };
    for (auto m = Phones::models; m->name; ++m)
    {
        const std::string model = wxString(m->name).ToStdString();
        for (auto p = m->properties; *p; ++p)
        {
            const Phones::CProperty& r = **p;
            expectText(r.nameId, model);
            // The words that hold text ids depend on the kind: 3 and 5 for these three kinds, with
            // the tag between them, 16 for kinds 16 and 30, and 9 for kind 20. For the remaining
            // kinds only nameId is checked, so a new kind with further text ids needs its own
            // branch.
            if (r.kind == 4 || r.kind == 7 || r.kind == 9)
            {
                expectText(r.W(3).u, model);
                expectText(r.W(5).u, model);
            }
            if (r.kind == 16 || r.kind == 30)
                expectText(r.W(16).u, model);
            if (r.kind == 20)
                expectText(r.W(9).u, model);
        }
        // Either array may be null, which the loop condition allows for. A preview's own id may be
        // 0, in which case it goes by the id of its screen.
        for (auto array : {m->screens, m->previews})
            for (auto s = array; s && s->textId; ++s)
            {
                expectText(s->textId, model);
                for (auto e = s->previews; e && e->items; ++e)
                    expectText(e->textId, model);
            }
        for (auto p = m->panelPreviews; *p; ++p)
            expectText(*p, model);
    }
}

// Every property that an editor page shows by its name is labelled in words a designer reads, never by the
// key a phone file stores it under (such as the Windows Mobile colour numbers): its name and, for a pair,
// the names of its two colours. (Text 0: no name of its own, the page labels it otherwise.)
TEST(PhoneDatabase, EveryPropertyOnAnEditorScreenIsNamedInWords)
{
    // A single letter is enough: "Color 12" would pass while "12" would fail. An id other than 0
    // whose text is empty fails too, since any_of finds nothing in an empty string.
    auto expectWords = [](unsigned long id, const std::string& where)
    {
        const wxString text = GetTextString(id);
        EXPECT_TRUE(id == 0 || std::any_of(text.begin(), text.end(), [](wxUniChar c) { return wxIsalpha(c); }))
            << where << " is labelled \"" << text << "\" (text " << id << ")";
    };
    // Starts from the screens and not from the property array, so a property that no editor screen
    // shows may keep a bare key as its name.
    for (auto m = Phones::models; m->name; ++m)
        for (auto s = m->screens; s && s->textId; ++s)
            for (auto p = s->properties; p && *p; ++p)
            {
                const Phones::CProperty& r = **p;
                const std::string where = wxString(m->name).ToStdString() + ", screen " +
                                          GetTextString(s->textId).ToStdString();
                expectWords(r.nameId, where);
                // In these kinds words 3 and 5 hold the text ids of the two colour names.
                if (r.kind == 4 || r.kind == 7 || r.kind == 9)
                {
                    expectWords(r.W(3).u, where);
                    expectWords(r.W(5).u, where);
                }
            }
}
