#pragma once

// The first look at a document, before librsvg sees it: one pass with expat that refuses what cannot be
// drawn within bounds and keeps, for each element, what drawing it costs and what it refers to.

#include "svgplayer/SvgPlayer.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// What one element costs to draw and how it stands in the document.
struct SvgNode
{
    static constexpr uint32_t NO_PARENT = UINT32_MAX;

    enum Kind : unsigned char
    {
        OTHER,
        CLIP_PATH,
        MASK,
        FILTER,
        MARKER,
    };

    uint32_t parent = NO_PARENT;
    // Work units of drawing the element itself, without its children and what it refers to.
    uint64_t work = 0;
    // The points a marker is drawn at, for the shapes that take markers; 0 for other elements.
    uint64_t vertices = 0;
    Kind kind = OTHER;
    // Inside a clip path, mask, marker or filter (or one itself): style sheets do not reach it here.
    bool inResource = false;
};

// A reference from an element to the elements of an id.
struct SvgReference
{
    enum Kind : unsigned char
    {
        ANY,    // an element reference ("#id"): any element of the id
        CLIP,   // a clip-path property: clip paths only
        MASK,   // masks only
        FILTER, // filters only
        MARKER, // markers only, drawn at every vertex
    };

    uint32_t from = 0;
    std::string id;
    Kind kind = ANY;
};

// The document as the checks see it.
struct SvgTree
{
    std::vector<SvgNode> nodes; // in document order, the document element first
    // The element each id names: the first that has it, as librsvg takes it (an xml:id is no id to librsvg).
    std::unordered_map<std::string, uint32_t> ids;
    std::vector<SvgReference> references;
    // References of the style sheets, which may reach every element (from is unused).
    std::vector<SvgReference> sheetReferences;
    // The data references of image and filter-image elements, whose pictures are checked next.
    std::vector<std::string> pictures;
    // Work units of reading the document once, before any frame: matching its style sheets to its elements and
    // choosing the fonts of its texts.
    uint64_t loadWork = 0;
};

// Reads the document into tree; false with refusal filled in when it is refused (malformed, external
// entities, too many elements or levels, a feature the player does not draw, data it cannot check).
bool ScanSvgDocument(const unsigned char* data, size_t size, SvgTree& tree, ZPRefusal& refusal);

// The work units of drawing that many characters as one run of text: layout takes time that grows with the
// square of a run's length.
uint64_t TextRunWork(uint64_t characters);
