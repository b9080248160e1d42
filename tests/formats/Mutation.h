#pragma once

// Damaged copies of valid files for the mutation tests, made from a seeded generator.

#include <algorithm>
#include <random>
#include <string>

// The file cut short (one time in eight), or with one to four bytes changed to values that often mean
// something to a reader (or to any value); half of the changes fall among the first headerBytes bytes, where
// the headers, tables and offsets lie.
inline std::string Mutate(std::string bytes, std::mt19937& random, size_t headerBytes)
{
    if (random() % 8 == 0)
    {
        bytes.resize(random() % bytes.size());
        return bytes;
    }
    static const unsigned char interesting[] = {0x00, 0xFF, 0x7F, 0x80, 0x01, 0xFE, 0x10, 0x40};
    const int edits = 1 + static_cast<int>(random() % 4);
    for (int i = 0; i < edits; ++i)
    {
        const size_t reach = random() % 2 ? std::min(bytes.size(), headerBytes) : bytes.size();
        const size_t at = random() % reach;
        bytes[at] = static_cast<char>(random() % 2 ? interesting[random() % 8] : random() & 0xFF);
    }
    return bytes;
}
