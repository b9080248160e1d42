// The words of every property kind and preview item kind, by name.
#include "PhoneData.h"

namespace
{
using T = FieldType;

// Maps a property kind to its named words. The third member of a field is the word's position in
// the record, and T::Size takes two positions, so the field after a size at word 3 stands at word
// 5. The type also decides what ParseWords demands: a Text word may be left out of a row, a word
// of another type must be given.
const std::map<int, std::vector<FieldDef>>& RecordTable()
{
    static const std::vector<FieldDef> pairWords = {{"nameA", T::TextId, 3}, {"tagA", T::Text, 4},
                                                    {"nameB", T::TextId, 5}, {"tagB", T::Text, 6},
                                                    {"colorA", T::Color, 7}, {"colorB", T::Color, 8}};
    static const std::vector<FieldDef> patch = {
        {"size", T::Size, 3},       {"tag", T::Text, 5},    {"skin", T::Text, 6},    {"cols", T::Int, 7},
        {"rows", T::Int, 8},        {"draw", T::Int, 9},    {"left", T::Int, 10},    {"right", T::Int, 11},
        {"top", T::Int, 12},        {"bottom", T::Int, 13}, {"formats", T::Int, 14}, {"enable", T::Int, 15},
        {"skinname", T::TextId, 16}};
    static const std::vector<FieldDef> copy = {
        {"tag", T::Text, 3}, {"skin", T::Text, 4}, {"otag", T::Text, 5}, {"oskin", T::Text, 6}};
    // Filled on the first call and only returned afterwards, so references handed out by
    // RecordFields stay valid for the rest of the run. A kind that ReadFamily accepts needs a row
    // here, since a kind without one has no words at all.
    static std::map<int, std::vector<FieldDef>> table;
    if (!table.empty())
        return table;
    table[1] = {{"tag", T::Text, 3}, {"text", T::Text, 4}, {"type", T::Int, 5}};
    table[2] = {{"tag", T::Text, 3},     {"color", T::Color, 4}, {"con1", T::Text, 5}, {"con2", T::Text, 6},
                {"conflict", T::Int, 7}, {"mode", T::Int, 8},    {"base", T::Text, 9}};
    table[3] = {{"tag", T::Text, 3}, {"color", T::Color, 4}};
    // Kind 28 has the same words as kind 3. This is a copy, so it has to come after the row of
    // kind 3, and a later change to one does not reach the other.
    table[28] = table[3];
    table[4] = pairWords;
    table[5] = {{"tag", T::Text, 3}, {"colorA", T::Color, 4}, {"colorB", T::Color, 5}};
    table[6] = {{"tag", T::Text, 3}, {"color", T::Color, 4}, {"con", T::Text, 5}, {"conflict", T::Int, 6}};
    table[7] = pairWords;
    // Kind 7 is the six words of kind 4, at 3 to 8, continued with words 9 to 12.
    table[7].insert(
        table[7].end(),
        {{"conflictA", T::Int, 9}, {"conflictB", T::Int, 10}, {"conA", T::Text, 11}, {"conB", T::Text, 12}});
    table[8] = {{"tag", T::Text, 3},  {"color", T::Color, 4},  {"con1", T::Text, 5},
                {"con2", T::Text, 6}, {"conflict", T::Int, 7}, {"mode", T::Int, 8}};
    // Kind 9 starts as the finished kind 7, words 3 to 12, and goes on with 13 to 16. Moving this
    // line above the insert for kind 7 would lose words 9 to 12.
    table[9] = table[7];
    table[9].insert(
        table[9].end(),
        {{"conA2", T::Text, 13}, {"conB2", T::Text, 14}, {"modeA", T::Int, 15}, {"modeB", T::Int, 16}});
    table[10] = {{"size", T::Size, 3},
                 {"tag", T::Text, 5},
                 {"icon", T::Text, 6},
                 {"flag", T::Int, 7},
                 {"formats", T::Int, 8}};
    table[11] = {{"size", T::Size, 3},   {"tag", T::Text, 5},   {"check", T::Int, 6},
                 {"formats", T::Int, 7}, {"notify", T::Int, 8}, {"color", T::Ref, 9}};
    table[12] = {{"tag", T::Text, 3}, {"original", T::Text, 4}};
    // A known kind without named words; ParseWords then accepts nothing but an empty words cell
    // for it.
    table[13] = {};
    table[14] = {{"size", T::Size, 3}, {"file", T::Text, 5}, {"m1", T::Text, 6},  {"m2", T::Text, 7},
                 {"m3", T::Text, 8},   {"m4", T::Text, 9},   {"m5", T::Text, 10}, {"count", T::Int, 11}};
    table[15] = {{"size", T::Size, 3}, {"bitmap", T::Text, 5}, {"cols", T::Int, 6}, {"rows", T::Int, 7}};
    table[16] = patch;
    table[30] = patch;
    // Position 10 counts from zero in the patch list: size is 0, bottom is 9, formats is 10.
    // Adding or moving a field before formats in patch means changing this number too, or another
    // word is dropped.
    table[30].erase(table[30].begin() + 10); // word 14 holds an empty text, no format mask
    table[17] = copy;
    table[21] = copy;
    table[18] = {{"size", T::Size, 3}, {"formats", T::Int, 5}};
    table[19] = {{"size", T::Size, 3}, {"file", T::Text, 5}, {"formats", T::Int, 6}};
    table[20] = {{"tag", T::Text, 3},       {"skin", T::Text, 4},     {"text", T::Color, 5},
                 {"shadow", T::Color, 6},   {"outline", T::Color, 7}, {"style", T::Int, 8},
                 {"skinname", T::TextId, 9}};
    table[22] = {{"tag", T::Text, 3}, {"slave", T::Text, 4}, {"color", T::Color, 5}, {"master", T::Ref, 6}};
    table[23] = {{"tag", T::Text, 3}};
    table[24] = {{"tag", T::Text, 3}, {"colorA", T::Color, 4}, {"colorB", T::Color, 5}};
    table[25] = {{"size", T::Size, 3}, {"text", T::Text, 5}, {"check", T::Int, 6}, {"formats", T::Int, 7}};
    table[26] = {{"size", T::Size, 3},
                 {"tag", T::Text, 5},
                 {"check", T::Int, 6},
                 {"formats", T::Int, 7},
                 {"color", T::Ref, 8}};
    table[31] = {{"size", T::Size, 3}, {"tag", T::Text, 5},    {"skinitem", T::Text, 6},
                 {"check", T::Int, 7}, {"formats", T::Int, 8}, {"notify", T::Int, 9},
                 {"color", T::Ref, 10}};
    return table;
}
} // namespace

const std::vector<FieldDef>& RecordFields(int kind)
{
    // Static because a reference to it is returned. An unlisted kind such as 27 gets this empty
    // list instead of an error, so callers that must refuse a kind check it themselves.
    static const std::vector<FieldDef> none;
    const auto& table = RecordTable();
    const auto it = table.find(kind);
    return it == table.end() ? none : it->second;
}

// Item words 5 to 16; "cell" and "drawsize" are "a,b" pairs packed into the halves of one word.
const std::vector<FieldDef>& ItemFields(int kind)
{
    static const std::vector<FieldDef> ties = {{"tag", T::Text, 5}, {"skin", T::Text, 6}};
    // The one item word of type Color, so a row of item kind 4, 5 or 6 must give it, while the
    // Text words of the other lists may be absent.
    static const std::vector<FieldDef> shadow = {{"shadow", T::Color, 5}};
    static const std::vector<FieldDef> skinText = {{"outline", T::Text, 5}, {"line", T::Text, 6}};
    // Numbers and pairs are declared as Text here, so ParseWords checks only that they are
    // printable and leaves their form alone. Word 8 has no name in this list.
    static const std::vector<FieldDef> patch = {
        {"width", T::Text, 5},    {"height", T::Text, 6},    {"cell", T::Text, 7},    {"default", T::Text, 9},
        {"dmode", T::Text, 10},   {"dleft", T::Text, 11},    {"dright", T::Text, 12}, {"dtop", T::Text, 13},
        {"dbottom", T::Text, 14}, {"criterion", T::Text, 15}};
    static const std::vector<FieldDef> image = {
        {"default", T::Text, 5}, {"criterion", T::Text, 15}, {"drawsize", T::Text, 16}};
    static const std::vector<FieldDef> bitmap = {
        {"mask", T::Text, 5}, {"cell", T::Text, 7}, {"criterion", T::Text, 15}};
    // The icon is an Int and therefore required in a row of kind 23; tag and skin are optional.
    static const std::vector<FieldDef> decor = {
        {"tag", T::Text, 5}, {"skin", T::Text, 6}, {"icon", T::Int, 8}};
    static const std::vector<FieldDef> none;
    switch (kind)
    {
    case 1:
    case 2:
    case 3:
    case 7:
    case 15:
    case 16:
        return ties;
    case 4:
    case 5:
    case 6:
        return shadow;
    case 17:
        return skinText;
    case 19:
        return patch;
    case 20:
        return image;
    case 22:
        return bitmap;
    case 23:
        return decor;
    // Kinds 8 to 14, 18 and 21 end here: they exist as item kinds but take no named words, so a
    // word given for one of them is reported as unknown.
    default:
        return none;
    }
}
