#pragma once

// Runs the drawing program (svgdraw) for one request: a process of its own for each, under a cap on its
// address space, killed when it has not answered by the deadline. librsvg's cost cannot be told from a
// document beforehand; here a document that costs too much costs the drawing program, never the player's.

#include "svgplayer/SvgDrawProtocol.h"

#include <chrono>
#include <cstdint>
#include <string>

struct SvgHelperSettings
{
    // The drawing program; empty: "vellumo-svgdraw" in the folder VELLUMO_LIB_DIR names, or else in
    // lib/vellumo beside the program's folder.
    std::string program;
    // How long one document may take: its measuring and first drawing at loading together, and each drawing
    // at a new size after that.
    std::chrono::milliseconds deadline{750};
    // The address space the program draws in: librsvg, its libraries and the picture.
    uint64_t memoryBytes = uint64_t(160) << 20;
};

SvgHelperSettings GetSvgHelperSettings();
// For the tests: another program or other limits, for every player from now on.
void SetSvgHelperSettings(const SvgHelperSettings& settings);
// The program the settings name, made absolute.
std::string SvgHelperProgram(const SvgHelperSettings& settings);

enum class SvgHelperOutcome
{
    ANSWERED, // the answer is in: it says how the drawing went
    OVERRAN,  // no answer by the deadline: the program was killed
    STOPPED,  // the program ended before its answer was whole: no memory left under its cap, or it failed
    FAILED,   // no program to run, or an answer that is none
};

// Sends the document with the box to a new drawing program and reads its answer by the deadline.
SvgHelperOutcome RunSvgHelper(const SvgHelperSettings& settings, const unsigned char* document, size_t size,
                              const SvgDraw::Box& box, std::chrono::steady_clock::time_point deadline,
                              SvgDraw::Answer& answer);
