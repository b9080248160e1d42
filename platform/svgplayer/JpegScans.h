#pragma once

#include <cstddef>
#include <cstdint>

// The scans a JPEG's markers announce: a progressive picture is decoded again over its whole size for each.
// Entropy-coded data is passed over as a decoder passes over it; a file cut short counts the scans it has.
size_t CountJpegScans(const unsigned char* data, size_t size);

// The size the header of a PNG, GIF (its logical screen) or JPEG (its first frame) declares, told by the
// format's signature; false for other bytes, or a header cut short.
bool DeclaredPictureSize(const unsigned char* data, size_t size, uint32_t& width, uint32_t& height);
