#pragma once

// What the drawing program does with a request: librsvg reads the document from memory, with no base
// address, so that it resolves no reference outside it, measures it and draws it into the box. Only the
// drawing program calls it: a document can cost librsvg more than anything can tell beforehand.

#include "svgplayer/SvgDrawProtocol.h"

namespace SvgDraw
{
Answer DrawDocument(const unsigned char* data, size_t size, const Box& box);
}
