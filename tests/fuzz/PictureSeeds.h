#pragma once

// Seeds of the picture decoders beyond the plain files the toolkit's encoders write: JPEGs as libjpeg writes
// them (progressive, CMYK) and reshaped (a stuffed marker before the frame header, extra scans), and TIFFs of
// the kinds the program reads, written by libtiff.

#include "OutsideSeeds.h"

namespace fuzz
{
Seeds JpegSeeds();
Seeds TiffSeeds();
} // namespace fuzz
