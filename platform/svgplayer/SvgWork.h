#pragma once

// What drawing one frame of a scanned document costs once every reference is followed: a use draws its
// element again, a clip path, mask or filter is drawn for each element that names it, a marker at each
// vertex of its shape.

#include "svgplayer/SvgScan.h"

#include <cstdint>

struct SvgWork
{
    uint64_t units = 0; // work units of the frame
    uint64_t depth = 0; // the deepest nesting of elements as drawn, references included
    bool loop = false;  // an element draws itself through its references
};

// Counts every element of the document as often as it is drawn. Elements that no reference reaches
// (definitions) are counted once as well; style sheet references count for every element outside clip
// paths, masks, markers and filters.
SvgWork MeasureSvgWork(const SvgTree& tree);
