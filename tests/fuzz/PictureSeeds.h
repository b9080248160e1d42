#pragma once

// Seeds of the picture decoders beyond the plain files the toolkit's encoders write: JPEGs as libjpeg writes
// them (progressive, CMYK) and reshaped (a stuffed marker before the frame header, extra scans), TIFFs of the
// kinds the program reads, written by libtiff, and SVG documents.

#include "OutsideSeeds.h"

namespace fuzz
{
Seeds JpegSeeds();
Seeds TiffSeeds();
// SVG documents of what the SVG player checks and librsvg draws: shapes and text, embedded PNG, JPEG, GIF and SVG
// pictures, uses, clip paths, masks, markers, filters and style sheets, a document type; each as the SVG target
// takes it (a first byte of 0, or of 1 before a compressed document).
Seeds SvgSeeds();
// Answers of the SVG drawing program, each after the request it answers (SvgAnswerFuzz.cpp).
Seeds SvgAnswerSeeds();
} // namespace fuzz
