#pragma once

#include <cstdint>

class DrawCriterion;

// The compiled-in phone database: flat constant records that point at each other. The tables are generated at
// build time from the text files under phonedb/; nothing writes them at run time.
namespace Phones
{
struct CProperty;

// One record word that, by the record's kind, holds a number, a colour, a wide text, a property or a
// criterion list.
union Word
{
    constexpr Word() : u(0) {}
    constexpr Word(uint32_t value) : u(value) {}
    constexpr Word(const wchar_t* value) : text(value) {}
    constexpr Word(const CProperty* value) : prop(value) {}
    constexpr Word(const DrawCriterion* value) : criterion(value) {}

    uint32_t u;
    const wchar_t* text;
    const CProperty* prop;
    const DrawCriterion* criterion;
};

struct CFileType
{
    const wchar_t* name;      // the format name, "thm"
    const wchar_t* extension; // ".thm"
};

// A property record: kind, display text id, flag word, then words 3 to 16 by kind.
struct CProperty
{
    uint32_t kind;
    uint32_t nameId;
    uint32_t flags;
    Word words[14];

    // Word n (3 to 16) of the record.
    const Word& W(int n) const { return words[n - 3]; }
};

// A preview item: kind, clip name, alignment and x (low and high halves), y (low half), source property, then
// words 5 to 16. An item of kind 0 ends an array.
struct CPreviewItem
{
    uint32_t kind;
    const wchar_t* clip;
    uint32_t alignX;
    uint32_t y;
    const CProperty* source;
    Word words[12];

    const Word& W(int n) const { return words[n - 5]; }
};

struct CCondition
{
    const CProperty* property;
    uint32_t imageTypes;
};

// One preview screen of a screen record; an entry without items ends the list.
struct CPreviewEntry
{
    const CPreviewItem* items;
    uint32_t textId; // 0: the screen record's text id serves
    const CCondition* conditions;
};

// An editor or preview screen record; a record with text id 0 ends the array.
struct CScreen
{
    uint32_t textId;
    uint32_t sizeSelector; // 0 main size, 1 second size, else 0 x 0
    const CProperty* const* properties;
    const CPreviewEntry* previews;
};

struct CPropertyGroup
{
    uint32_t featureTextId;
    uint32_t kind; // 1: disabled while the feature is hidden
    const CProperty* const* properties;
};

// A phone model; the record whose name is null ends the table.
struct CModel
{
    const wchar_t* name;
    const unsigned long* mbmFilter;
    const unsigned long* soundFilter;
    const CFileType* fileType;
    const wchar_t* platform;
    const wchar_t* maskSheet;
    const wchar_t* imageSheet;
    int32_t width, height;
    const wchar_t* resolution;
    int32_t width2, height2;
    int32_t word12, word13;
    const char* version; // UTF-8, or null
    uint32_t threshold;
    int32_t group;
    const CProperty* mainImage;
    const CProperty* const* properties;
    const CPropertyGroup* const* groups;
    uint32_t nbrModelSpecific;
    const CScreen* screens;
    uint32_t flags;
    const int32_t* userIcons; // twelve words, or null
    const CScreen* previews;  // null: the editor screens serve
    const unsigned long* panelPreviews;
};

extern const CFileType file_thm, file_utz, file_hme, file_tsk, file_cab, file_tdf;
extern const CFileType* const filetypes[];
extern const CModel models[];
} // namespace Phones
