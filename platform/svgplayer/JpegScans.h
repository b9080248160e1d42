#pragma once

#include <cstddef>

// The scans a JPEG's markers announce: a progressive picture is decoded again over its whole size for each.
// Entropy-coded data is passed over as a decoder passes over it; a file cut short counts the scans it has.
size_t CountJpegScans(const unsigned char* data, size_t size);
