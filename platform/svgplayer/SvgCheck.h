#pragma once

// The check every document passes before librsvg reads it: what it holds, what one frame of it costs to
// draw, and every picture it embeds, each within the limits of SvgPlayer.h. librsvg decodes embedded
// pictures through gdk-pixbuf, which no one can bound from outside, so they are measured here first.

#include "svgplayer/SvgPlayer.h"

#include <cstddef>
#include <vector>

enum class SvgMeasure
{
    SIZED,
    UNSIZED, // no size can be told
    REFUSED,
};

// Where the check learns about the pictures a document embeds: the player's host and the drawing program.
class SvgEmbedded
{
public:
    virtual ~SvgEmbedded() = default;
    // The size of the PNG, JPEG or GIF picture of a data reference, as the host decodes it in a session of
    // its own; false when the host does not decode it.
    virtual bool PictureSize(const char* href, int& width, int& height) = 0;
    // The SVG document of a data reference, read through the host; false when it cannot be read.
    virtual bool ReadDocument(const char* href, std::vector<unsigned char>& bytes) = 0;
    // The size librsvg draws an SVG picture at: its own size, or its view box's, or when it has neither the size
    // of what it draws. REFUSED with refusal filled in when measuring it costs more than the player allows.
    virtual SvgMeasure DocumentSize(const std::vector<unsigned char>& bytes, double& width, double& height,
                                    ZPRefusal& refusal) = 0;
};

// Checks the document and the SVG pictures it embeds; false with refusal filled in when it is refused.
bool CheckSvgDocument(const unsigned char* data, size_t size, SvgEmbedded& embedded, ZPRefusal& refusal);
