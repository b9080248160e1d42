// The model table against the published table of phone models: every column of every record.
#include "theme/PhoneDb.h"
#include "theme/PhoneModels.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{
// One expectation for a run of consecutive models that agree in every column. Text columns hold
// names or sizes instead of pointers, and the test turns them into the values or identities that
// the records must have. A dash in mbm, sound or previews stands for a null pointer in the record.
struct ModelRow
{
    // Both ends are inclusive, so a single model has first equal to last. The rows must follow
    // each other without a gap or overlap, because the test counts the models as it goes.
    int first, last;
    const char* format;
    const char* sheets; // family sheet name, or "own" for a model-specific pair
    const char* main;
    // Width and height as Size writes them, "0x0" where the record has no second size.
    const char* second;
    // Compared as plain numbers. In the rows they are nonzero only beside a second size, though a
    // second size may also come with two zeros, as for model 118.
    int word12, word13;
    const char* resolution;
    const char* version; // null: no version
    unsigned threshold, flags;
    // This and the sound column are keys into g_filters, so several rows can name one list.
    const char* mbm;
    const char* sound;
    // Inclusive bounds for the record's group. They differ where the row fixes no single value, as
    // with 31 to 33 for models 109 to 115; a separate test then requires one value for the whole
    // row.
    int groupLow, groupHigh;
    // The family number is an identity and not a value in the record: rows with the same number
    // must point to the same property list. The properties column is the length of that list.
    int family, properties, modelSpecific;
    // Also an identity label, independent of the family: models 21 and 22 share family 7 but have
    // the screen arrays S7 and S8.
    const char* screens;
    // Labels of preview arrays, which need not follow the screens: models 118 and 127 share S48
    // but have V22 and V26.
    const char* previews;
    bool icons;
};

// clang-format off
const ModelRow g_rows[] = {
    {0, 5, "thm", "zir_v10_101x80", "101x80", "0x0", 0,0, "101x80", nullptr, 20, 0x0, "-", "-", 0, 0, 1, 37, 0, "S1", "-", false},
    {6, 9, "thm", "zir_v10_101x80", "101x80", "0x0", 0,0, "101x80", nullptr, 20, 0x0, "-", "-", 1, 1, 2, 42, 0, "S2", "-", false},
    {10, 17, "thm", "zir_v20_128x160", "128x160", "0x0", 0,0, "SQCIF", "2.0", 20, 0x0, "-", "s1", 2, 2, 3, 46, 0, "S3", "-", false},
    {18, 18, "thm", "zir_v30_176x220L", "176x220", "0x0", 0,0, "QCIF", "3.0", 12, 0x1, "-", "s2", 3, 3, 4, 60, 0, "S4", "-", false},
    {19, 19, "thm", "zir_v30_176x220", "176x220", "0x0", 0,0, "QCIF", "3.0", 12, 0x1, "-", "s2", 4, 4, 5, 60, 0, "S5", "-", false},
    {20, 20, "thm", "zir_v30_128x160", "128x160", "96x64", 64,181, "SQCIF", "3.0", 12, 0x1, "-", "s2", 5, 5, 6, 65, 0, "S6", "-", false},
    {21, 21, "thm", "zir_v30_128x160", "128x160", "0x0", 0,0, "SQCIF", "3.0", 12, 0x1, "-", "s2", 6, 6, 7, 62, 0, "S7", "-", false},
    {22, 22, "thm", "zir_v30_128x160", "128x160", "0x0", 0,0, "SQCIF", "3.0", 12, 0x1, "-", "s2", 6, 6, 7, 62, 0, "S8", "-", false},
    {23, 24, "thm", "zir_v30_240x320", "240x320", "0x0", 0,0, "QVGA", "3.0", 12, 0x1, "-", "s2", 7, 7, 8, 60, 0, "S9", "-", false},
    {25, 25, "utz", "own", "208x320", "208x208", 52,40, "208x320", nullptr, 0, 0x40800, "m1", "s4", 8, 8, 9, 54, 0, "S10", "-", false},
    {26, 26, "utz", "own", "208x320", "208x208", 52,47, "208x320", nullptr, 0, 0x40800, "m1", "s4", 8, 8, 10, 54, 0, "S11", "-", false},
    {27, 27, "thm", "zir_v31_176x220", "176x220", "80x101", 90,149, "QCIF", "3.1", 12, 0x1, "-", "s3", 9, 9, 11, 65, 0, "S12", "-", false},
    {28, 28, "thm", "zir_v31_176x220", "176x220", "80x101", 90,149, "QCIF", "3.2", 12, 0x1, "-", "s3", 9, 9, 12, 64, 0, "S13", "-", false},
    {29, 29, "thm", "zir_v31_176x220", "176x220", "80x101", 85,150, "QCIF", "3.1", 12, 0x1, "-", "s2", 9, 9, 11, 65, 0, "S14", "-", false},
    {30, 30, "thm", "zir_v31_176x220", "176x220", "80x101", 85,150, "QCIF", "3.2", 12, 0x1, "-", "s2", 9, 9, 12, 64, 0, "S15", "-", false},
    {31, 32, "thm", "zir_v30_128x128", "128x128", "0x0", 0,0, "128x128", "3.0", 12, 0x1, "-", "s2", 10, 10, 13, 59, 0, "S16", "-", false},
    {33, 34, "thm", "zir_v40_176x220", "176x220", "0x0", 0,0, "QCIF", "4.0", 12, 0x1, "-", "s2", 11, 11, 14, 107, 0, "S17", "V1", false},
    {35, 36, "thm", "zir_v40_176x220", "176x220", "0x0", 0,0, "QCIF", "4.0", 12, 0x201, "-", "s2", 11, 11, 14, 107, 0, "S17", "V1", false},
    {37, 38, "thm", "zir_v40_128x160", "128x160", "80x101", 71,221, "SQCIF", "4.0", 12, 0x201, "-", "s2", 12, 12, 15, 112, 0, "S18", "V2", false},
    {39, 39, "thm", "zir_v41_176x220", "176x220", "0x0", 0,0, "QCIF", "4.1", 12, 0x201, "-", "s2", 13, 13, 16, 110, 0, "S19", "V3", false},
    {40, 40, "thm", "zir_v41_176x220", "176x220", "0x0", 0,0, "QCIF", "4.1", 12, 0x201, "-", "s2", 13, 13, 17, 110, 0, "S20", "V4", false},
    {41, 41, "thm", "zir_v41_240x320", "240x320", "0x0", 0,0, "QVGA", "4.1", 12, 0x201, "-", "s2", 14, 14, 18, 111, 0, "S21", "V5", false},
    {42, 42, "utz", "own", "240x320", "240x256", 46,96, "QVGA", "3.0", 0, 0x40a02, "m1", "s4", 15, 15, 19, 197, 17, "S22", "-", false},
    {43, 46, "thm", "zir_v41_128x160", "128x160", "0x0", 0,0, "SQCIF", "4.1", 12, 0x201, "-", "s2", 16, 16, 20, 110, 0, "S23", "V6", false},
    {47, 50, "thm", "zir_v20_128x128", "128x128", "0x0", 0,0, "128x128", "2.0", 20, 0x0, "-", "s1", 17, 17, 21, 39, 0, "S24", "-", false},
    {51, 52, "thm", "zir_v45_240x320", "240x320", "0x0", 0,0, "QVGA", "4.5", 12, 0x201, "-", "s2", 18, 18, 22, 145, 0, "S25", "V7", true},
    {53, 54, "thm", "zir_v45_176x220", "176x220", "0x0", 0,0, "QCIF", "4.5", 12, 0x201, "-", "s2", 19, 19, 23, 145, 0, "S26", "V8", true},
    {55, 56, "thm", "zir_v45_176x220", "176x220", "0x0", 0,0, "QCIF", "4.5", 12, 0x221, "-", "s2", 19, 19, 24, 145, 0, "S27", "V9", true},
    {57, 57, "thm", "zir_v45_176x220", "176x220", "0x0", 0,0, "QCIF", "4.5", 12, 0x201, "-", "s2", 19, 19, 23, 145, 0, "S26", "V8", true},
    {58, 58, "thm", "zir_v41_176x220", "176x220", "0x0", 0,0, "QCIF", "4.1", 12, 0x201, "-", "s2", 16, 16, 16, 110, 0, "S19", "V3", false},
    {59, 59, "utz", "own", "240x320", "0x0", 0,0, "QVGA", "3.0", 0, 0x40a02, "m1", "s4", 21, 21, 25, 195, 28, "S28", "-", false},
    {60, 60, "utz", "own", "240x320", "0x0", 0,0, "QVGA", "3.0", 0, 0x40a02, "m1", "s4", 21, 21, 26, 194, 28, "S29", "-", false},
    {61, 61, "thm", "zir_v45_240x320", "240x320", "0x0", 0,0, "QVGA", "4.5", 12, 0x221, "-", "s2", 22, 22, 27, 145, 0, "S30", "V10", true},
    {62, 62, "thm", "zir_v45_128x160", "128x160", "0x0", 0,0, "SQCIF", "4.5", 12, 0x201, "-", "s2", 22, 22, 28, 145, 0, "S31", "V11", true},
    {63, 63, "thm", "zir_v41_128x160", "128x160", "0x0", 0,0, "SQCIF", "4.1", 12, 0x201, "-", "s2", 23, 23, 20, 110, 0, "S23", "V6", false},
    {64, 64, "thm", "zir_v45_240x320S", "240x320", "0x0", 0,0, "QVGA-S", "4.5", 12, 0x221, "-", "s2", 24, 24, 29, 145, 0, "S32", "V12", true},
    {65, 65, "thm", "zir_v45_240x320", "240x320", "0x0", 0,0, "QVGA", "4.5", 12, 0x201, "-", "s2", 24, 24, 22, 145, 0, "S25", "V7", true},
    {66, 68, "thm", "zir_v45_176x220", "176x220", "0x0", 0,0, "QCIF", "4.5", 12, 0x221, "-", "s2", 24, 25, 24, 145, 0, "S27", "V9", true},
    {69, 69, "thm", "zir_v45_240x320", "240x320", "0x0", 0,0, "QVGA", "4.5", 12, 0x221, "-", "s2", 25, 25, 30, 147, 0, "S33", "V13", true},
    {70, 70, "thm", "zir_v45_240x320", "240x320", "0x0", 0,0, "QVGA", "4.6", 12, 0x241, "-", "s2", 26, 26, 31, 156, 0, "S34", "V14", true},
    {71, 71, "thm", "zir_v45_240x320", "240x320", "0x0", 0,0, "QVGA", "4.5", 12, 0x221, "-", "s2", 27, 27, 30, 147, 0, "S35", "V15", true},
    {72, 72, "thm", "zir_v45_240x320S", "240x320", "0x0", 0,0, "QVGA-S", "4.5", 12, 0x221, "-", "s2", 27, 27, 29, 145, 0, "S32", "V12", true},
    {73, 73, "thm", "kv_v10_128x160", "128x160", "0x0", 0,0, "SQCIF", "KV1.0", 12, 0x418, "-", "s2", 27, 27, 32, 18, 0, "S36", "-", false},
    {74, 74, "utz", "own", "240x320", "0x0", 0,0, "QVGA", "3.0", 0, 0x40a02, "m1", "s4", 27, 27, 33, 195, 26, "S37", "-", false},
    {75, 76, "thm", "zir_v45_240x320", "240x320", "0x0", 0,0, "QVGA", "4.6", 12, 0x241, "-", "s2", 28, 28, 31, 156, 0, "S34", "V14", true},
    {77, 77, "utz", "own", "240x320", "0x0", 0,0, "QVGA", "3.0", 0, 0x40a02, "m1", "s4", 28, 28, 34, 195, 29, "S38", "-", false},
    {78, 78, "thm", "zir_v45_176x220", "176x220", "0x0", 0,0, "QCIF", "4.5", 12, 0x221, "-", "s2", 28, 28, 24, 145, 0, "S27", "V9", true},
    {79, 80, "thm", "zir_v45_128x160", "128x160", "0x0", 0,0, "SQCIF", "4.5", 12, 0x201, "-", "s2", 28, 28, 28, 145, 0, "S31", "V11", true},
    {81, 82, "thm", "zir_v45_176x220", "176x220", "0x0", 0,0, "QCIF", "4.6", 12, 0x241, "-", "s2", 29, 29, 35, 153, 0, "S39", "V16", true},
    {83, 83, "thm", "zir_v45_240x320S", "240x320", "0x0", 0,0, "QVGA-S", "4.5", 12, 0x221, "-", "s2", 29, 29, 29, 145, 0, "S32", "V12", true},
    {84, 84, "thm", "zir_v45_240x320", "240x320", "0x0", 0,0, "QVGA", "4.6", 12, 0x241, "-", "s2", 30, 30, 31, 156, 0, "S34", "V14", true},
    {85, 85, "thm", "zir_v45_176x220Li2", "176x220", "0x0", 0,0, "QCIF", "4.5", 12, 0x221, "-", "s2", 30, 30, 24, 145, 0, "S40", "V17", true},
    {86, 86, "thm", "zir_v45_240x320", "240x320", "0x0", 0,0, "QVGA", "4.6", 12, 0x241, "-", "s2", 30, 30, 31, 156, 0, "S34", "V14", true},
    {87, 88, "thm", "zir_v45_176x220Li2", "176x220", "0x0", 0,0, "QCIF", "4.5", 12, 0x221, "-", "s2", 31, 31, 24, 145, 0, "S40", "V17", true},
    {89, 89, "thm", "zir_v45_240x320", "240x320", "0x0", 0,0, "QVGA", "4.7", 12, 0x281, "-", "s2", 31, 31, 36, 155, 0, "S41", "V18", true},
    {90, 90, "thm", "zir_v45_128x160", "128x160", "0x0", 0,0, "SQCIF", "4.6", 12, 0x201, "-", "s2", 32, 32, 37, 147, 0, "S42", "V19", true},
    {91, 91, "thm", "zir_v45_128x160", "128x160", "0x0", 0,0, "SQCIF", "4.6", 12, 0x201, "-", "s2", 32, 32, 38, 147, 0, "S43", "V20", true},
    {92, 92, "thm", "kv_v10_128x160", "128x160", "0x0", 0,0, "SQCIF", "KV1.0", 12, 0x418, "-", "s2", 32, 32, 32, 18, 0, "S36", "-", false},
    {93, 93, "thm", "zir_v45_240x320", "240x320", "0x0", 0,0, "QVGA", "4.6", 12, 0x241, "-", "s2", 33, 33, 31, 156, 0, "S34", "V14", true},
    {94, 96, "thm", "zir_v45_240x320", "240x320", "0x0", 0,0, "QVGA", "4.7", 12, 0x281, "-", "s2", 33, 33, 36, 155, 0, "S41", "V18", true},
    {97, 97, "utz", "own", "240x320", "0x0", 0,0, "QVGA", "3.0", 0, 0x40e02, "m1", "s4", 34, 34, 39, 195, 29, "S44", "-", false},
    {98, 98, "utz", "own", "240x320", "0x0", 0,0, "QVGA", "3.0", 0, 0x40e02, "m1", "s4", 34, 34, 40, 195, 29, "S45", "-", false},
    {99, 99, "thm", "zir_v45_128x160", "128x160", "0x0", 0,0, "SQCIF", "4.6", 12, 0x201, "-", "s2", 35, 35, 37, 147, 0, "S42", "V19", true},
    {100, 100, "thm", "zir_v45_240x320", "240x320", "0x0", 0,0, "QVGA", "4.6", 12, 0x241, "-", "s2", 36, 36, 31, 156, 0, "S34", "V14", true},
    {101, 101, "thm", "zir_v45_240x320", "240x320", "0x0", 0,0, "QVGA", "4.7", 12, 0x281, "-", "s2", 36, 36, 36, 155, 0, "S41", "V18", true},
    {102, 102, "thm", "zir_v45_240x320", "240x320", "0x0", 0,0, "QVGA", "4.7", 12, 0x281, "-", "s2", 37, 37, 41, 166, 0, "S46", "V21", true},
    {103, 106, "thm", "zir_v45_240x320", "240x320", "0x0", 0,0, "QVGA", "4.7", 12, 0x281, "-", "s2", 38, 38, 36, 155, 0, "S41", "V18", true},
    {107, 107, "thm", "zir_v45_240x320", "240x320", "0x0", 0,0, "QVGA", "4.8", 12, 0x281, "-", "s2", 39, 39, 36, 155, 0, "S41", "V18", true},
    {108, 108, "tsk", "own", "240x400", "0x0", 0,0, "WVGA", "Window Mobile 6.1", 12, 0x46800, "-", "s2", 39, 39, 42, 12, 0, "S47", "-", false},
    {109, 115, "thm", "zir_v45_240x320", "240x320", "0x0", 0,0, "QVGA", "4.7", 12, 0x281, "-", "s2", 31, 33, 36, 155, 0, "S41", "V18", true},
    {116, 116, "thm", "zir_v45_128x160", "128x160", "0x0", 0,0, "SQCIF", "4.6", 12, 0x201, "-", "s2", 32, 32, 38, 147, 0, "S43", "V20", true},
    {117, 117, "thm", "zir_v45_240x320", "240x320", "0x0", 0,0, "QVGA", "4.7", 12, 0x281, "-", "s2", 33, 33, 36, 155, 0, "S41", "V18", true},
    {118, 118, "thm", "zir_v49_240x320", "240x320", "320x240", 0,0, "QVGA", "4.9", 12, 0x301, "-", "s2", 39, 39, 43, 171, 0, "S48", "V22", true},
    {119, 119, "thm", "zir_v49_240x432", "240x432", "432x240", 96,0, "WQVGA", "4.9", 12, 0x301, "-", "s2", 39, 39, 44, 171, 0, "S49", "V23", true},
    {120, 122, "thm", "zir_v45_240x320", "240x320", "0x0", 0,0, "QVGA", "4.8", 12, 0x281, "-", "s2", 37, 37, 41, 166, 0, "S46", "V21", true},
    {123, 123, "thm", "zir_v45_240x320", "240x320", "0x0", 0,0, "QVGA", "4.7", 12, 0x281, "-", "s2", 31, 31, 36, 155, 0, "S41", "V18", true},
    {124, 124, "cab", "own", "240x400", "0x0", 0,0, "WVGA", "6.5", 12, 0x4b000, "-", "s2", 39, 39, 45, 30, 0, "S50", "-", false},
    {125, 125, "tdf", "S60_5th_360x640", "270x480", "0x0", 0,0, "S60 5th Edition", "", 12, 0x1d2000, "-", "s5", 39, 39, 46, 130, 0, "S51", "V24", false},
    {126, 126, "tdf", "S60_5th_360x640", "270x480", "0x0", 0,0, "S60 5th Edition", "", 12, 0x1f2100, "-", "s5", 39, 39, 47, 132, 0, "S52", "V25", false},
    {127, 128, "thm", "zir_v49_240x320", "240x320", "320x240", 0,0, "QVGA", "4.9", 12, 0x301, "-", "s2", 39, 39, 43, 171, 0, "S48", "V26", true},
};
// clang-format on

const std::map<std::string, std::vector<unsigned long>> g_filters = {
    {"m1", {215, 16}},
    {"s1", {235, 16}},
    {"s2", {350, 444, 242, 235, 172, 109, 306, 352, 16}},
    {"s3", {349, 235, 172, 109, 306, 352, 16}},
    {"s4", {351, 444, 235, 242}},
    {"s5", {1074, 242, 1075, 1076, 1077, 1078, 1079, 1080, 235, 1081, 1082, 444, 172, 1083, 16}},
};

// Gives the form used in the rows, so that 176 and 220 become "176x220" and one comparison covers
// both numbers.
std::string Size(int w, int h)
{
    return std::to_string(w) + "x" + std::to_string(h);
}

// Copies a filter list that ends with a zero, without the zero. A null list gives an empty vector,
// so callers that care about the difference must test the pointer as well. The order is kept and
// counts in the comparison.
std::vector<unsigned long> Ids(const unsigned long* list)
{
    std::vector<unsigned long> out;
    for (; list && *list; ++list)
        out.push_back(*list);
    return out;
}

// Counts the pointers before the closing null and never follows them. The list itself must not be
// null, since its first entry is read at once.
int Count(const Phones::CProperty* const* list)
{
    int n = 0;
    while (list[n])
        ++n;
    return n;
}

// Maps a row's format to the one object that the record must point to, so the caller compares
// addresses and a second object with equal contents would not pass. An unknown format makes at()
// throw, which fails the running test.
const Phones::CFileType* FileType(const std::string& format)
{
    static const std::map<std::string, const Phones::CFileType*> types = {{"thm", &Phones::file_thm},
                                                                          {"utz", &Phones::file_utz},
                                                                          {"tsk", &Phones::file_tsk},
                                                                          {"cab", &Phones::file_cab},
                                                                          {"tdf", &Phones::file_tdf}};
    return types.at(format);
}

// Records that share a name in the published table share one object, and only those.
template <typename T>
void ExpectSameIdentity(std::map<std::string, T>& seen, std::map<T, std::string>& owners,
                        const std::string& name, T object, int model)
{
    // emplace leaves an existing entry alone and returns it, so the first model that uses a name
    // sets the object that later models must match. Model 39 enters S19, for example, and model 58
    // is then held to the same array.
    auto it = seen.emplace(name, object).first;
    EXPECT_EQ(it->second, object) << "model " << model << " " << name;
    // The reverse map catches what the first cannot. If model 40 pointed to model 39's array, S20
    // would be a new name and pass above, but here the object already belongs to S19.
    auto owner = owners.emplace(object, name).first;
    EXPECT_EQ(owner->second, name) << "model " << model << " shares " << owner->second << "'s object as "
                                   << name;
}
} // namespace

// Walks the rows and the records in step and compares each column. Plain values are checked on the
// spot, while shared lists and arrays go through ExpectSameIdentity, whose maps gather the names
// over the whole walk for the totals at the end.
TEST(PhoneDatabase, ModelRecordsMatchThePublishedTable)
{
    // The maps live outside the loops because sharing crosses rows: family 16, for instance,
    // belongs to models 39 and 58.
    std::map<std::string, const Phones::CProperty* const*> families;
    std::map<const Phones::CProperty* const*, std::string> familyOwners;
    // Screens and previews use this one pair of maps, so an array that served as both would be
    // reported under its two names.
    std::map<std::string, const Phones::CScreen*> arrays;
    std::map<const Phones::CScreen*, std::string> arrayOwners;
    int expectedIndex = 0;
    for (const ModelRow& row : g_rows)
    {
        // Stops at the first gap or overlap, as every later row would be held against the wrong
        // models. After the row 0 to 5 the count is 6, which is where the next row must start.
        ASSERT_EQ(expectedIndex, row.first);
        for (int i = row.first; i <= row.last; ++i, ++expectedIndex)
        {
            // Adds the model number to each failure in this pass, since most checks below do not
            // print it.
            SCOPED_TRACE("model " + std::to_string(i));
            const Phones::CModel& m = Phones::models[i];
            // A null name marks the end of the table, so the test stops here instead of reading
            // further fields of a record that is not a model.
            ASSERT_NE(nullptr, m.name);
            EXPECT_EQ(FileType(row.format), m.fileType);
            if (std::string(row.sheets) != "own")
            {
                EXPECT_EQ(std::string(row.sheets) + "_masks", wxString(m.maskSheet).ToStdString());
                EXPECT_EQ(std::string(row.sheets) + "_images", wxString(m.imageSheet).ToStdString());
            }
            else
            {
                // A model-specific pair has no name in the row, so only the kind of each sheet is
                // checked. This still notices masks and images that have changed places.
                EXPECT_TRUE(wxString(m.maskSheet).Contains("_masks"));
                EXPECT_TRUE(wxString(m.imageSheet).Contains("_images"));
            }
            EXPECT_EQ(row.main, Size(m.width, m.height));
            EXPECT_EQ(row.second, Size(m.width2, m.height2));
            EXPECT_EQ(row.word12, m.word12);
            EXPECT_EQ(row.word13, m.word13);
            // Wrapping both sides compares the text and not two addresses.
            EXPECT_EQ(wxString(row.resolution), wxString(m.resolution));
            // Null and empty are different here: models 0 to 9 have no version, while 125 and 126
            // have an empty one. The string assertion keeps them apart too, and a mismatch ends
            // the whole test.
            if (row.version)
                ASSERT_STREQ(row.version, m.version);
            else
                EXPECT_EQ(nullptr, m.version);
            EXPECT_EQ(row.threshold, m.threshold);
            // All bits are compared at once, so a flag added to a model needs a change in its row
            // as well.
            EXPECT_EQ(row.flags, m.flags);
            // The dash is tested first because it is no key of g_filters, and at() would throw for
            // it.
            EXPECT_EQ(std::string(row.mbm) == "-" ? std::vector<unsigned long>() : g_filters.at(row.mbm),
                      Ids(m.mbmFilter));
            EXPECT_EQ(std::string(row.sound) == "-" ? std::vector<unsigned long>() : g_filters.at(row.sound),
                      Ids(m.soundFilter));
            // Ids gives the same empty vector for a null list and for one that holds just the
            // closing zero. This check and the next settle which of the two the record has.
            EXPECT_EQ(std::string(row.mbm) == "-", m.mbmFilter == nullptr);
            EXPECT_EQ(std::string(row.sound) == "-", m.soundFilter == nullptr);
            // Only the bounds are checked here. For most rows they are equal, which makes the pair
            // an exact comparison.
            EXPECT_GE(m.group, row.groupLow);
            EXPECT_LE(m.group, row.groupHigh);
            EXPECT_EQ(row.properties, Count(m.properties));
            EXPECT_EQ(static_cast<uint32_t>(row.modelSpecific), m.nbrModelSpecific);
            // The prefix merely turns the number into a name for the map, so family 7 is kept as
            // "F7".
            ExpectSameIdentity(families, familyOwners, "F" + std::to_string(row.family), m.properties, i);
            ExpectSameIdentity(arrays, arrayOwners, row.screens, m.screens, i);
            if (std::string(row.previews) == "-")
                EXPECT_EQ(nullptr, m.previews);
            else
                ExpectSameIdentity(arrays, arrayOwners, row.previews, m.previews, i);
            // Works in both directions: a model without icons in its row must have a null pointer.
            EXPECT_EQ(row.icons, m.userIcons != nullptr);
            // Exactly the two models with the tdf format lack a main image; any other model
            // without one fails.
            EXPECT_EQ(i == 125 || i == 126, m.mainImage == nullptr);
        }
    }
    // The check at the head of each row cannot notice rows missing at the end, so the total is
    // tested here. The last row ends at model 128, which leaves the count at 129.
    EXPECT_EQ(129, expectedIndex);
    // The entry after the last model has a null name, so a model appended to the table without a
    // row fails here.
    EXPECT_EQ(nullptr, Phones::models[129].name);
    // Counts distinct names, which the checks above have tied one to one to objects. A new family
    // in the rows must raise this number.
    EXPECT_EQ(47u, families.size());
    // 52 screen arrays and 26 preview arrays, added up because both kinds are in the same map.
    EXPECT_EQ(52u + 26u, arrays.size());
}

// Completes the bounds of the first test. Models 109 and 110 with groups 31 and 32 would both lie
// within 31 to 33, but they fail here because each model is compared with the first of its row.
TEST(PhoneDatabase, RowGroupsWithAGroupRangeShareOneValue)
{
    for (const ModelRow& row : g_rows)
        for (int i = row.first; i <= row.last; ++i)
            EXPECT_EQ(Phones::models[row.first].group, Phones::models[i].group) << "model " << i;
}

// Checks the platform tag of each model, then the list of file types with its order and its end.
TEST(PhoneDatabase, PlatformTagsAndFileTypes)
{
    for (int i = 0; i < 129; ++i)
    {
        const wxString tag = Phones::models[i].platform;
        // These two are the models with version KV1.0 and must have this exact tag. For 97 and 98
        // it is enough that the tag is not empty and has no capitals. The four tagged models are
        // also the ones whose flags contain the bit 0x400.
        if (i == 73 || i == 92)
            EXPECT_EQ("sqcifkv10", tag);
        else if (i == 97 || i == 98)
            EXPECT_TRUE(!tag.empty() && tag.IsSameAs(tag.Lower())) << i;
        else
            EXPECT_TRUE(tag.empty()) << i;
    }
    // The order is part of the check, since entry i of the list must have name i. The type hme is
    // listed although no row uses it, so this is its only test here.
    const wxString names[] = {"thm", "utz", "hme", "tsk", "cab", "tdf"};
    for (int i = 0; i < 6; ++i)
    {
        // Fatal, because the next two lines read through the pointer.
        ASSERT_NE(nullptr, Phones::filetypes[i]);
        EXPECT_EQ(names[i], wxString(Phones::filetypes[i]->name));
        EXPECT_EQ("." + names[i], wxString(Phones::filetypes[i]->extension));
    }
    // The null after the sixth type ends the list; a type added at the end would show up here.
    EXPECT_EQ(nullptr, Phones::filetypes[6]);
}

// Models whose arrays share a preview list hold the very same list: model 40 takes model 39's lists for
// every screen but its standby screen.
TEST(PhoneDatabase, ArraysThatShareAPreviewListHoldTheVeryList)
{
    const Phones::CScreen* own = Phones::models[39].previews;
    const Phones::CScreen* sharing = Phones::models[40].previews;
    ASSERT_NE(own, nullptr);
    ASSERT_NE(sharing, nullptr);
    // The arrays are separate objects, in line with their labels V3 and V4; what they share is the
    // lists inside their entries.
    EXPECT_NE(own, sharing);
    EXPECT_NE(own[0].previews, sharing[0].previews) << "a standby screen of its own";
    int screens = 0;
    // Starts at 1 because entry 0 is the standby screen, checked above to differ. The walk ends at
    // the zero textId of model 39's array and reads model 40's array at the same index.
    for (int s = 1; own[s].textId; ++s, ++screens)
    {
        EXPECT_EQ(own[s].textId, sharing[s].textId);
        // Compares the pointers, so a copy with equal contents would fail.
        EXPECT_EQ(own[s].previews, sharing[s].previews) << "screen " << s;
    }
    // Guards against a walk that ends early and so checks little or nothing. The 15 shared screens
    // are entries 1 to 15, with the closing entry at 16.
    EXPECT_EQ(screens, 15);
}
