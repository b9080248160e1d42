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
    // at a new size after that. It is counted in the drawing program's processor time, which a busy machine
    // does not shorten, so a picture that draws on an idle machine draws on a busy one too.
    std::chrono::milliseconds deadline{750};
    // How much longer than that the program may take on the clock before it is killed all the same: a machine
    // too busy to give it the processor, or a program that waits instead of drawing.
    std::chrono::milliseconds stallAllowance{5000};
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
    OVERRAN,  // the program spent its processor time, or gave no answer in time on the clock: it was killed
    STOPPED,  // the program ended before its answer was whole: no memory left under its cap, or it failed
    FAILED,   // no program to run, or an answer that is none
};

// Sends the document with the box to a new drawing program and reads its answer: the program may spend the
// processor time left until the deadline, and is killed once the deadline and the stall allowance have passed.
SvgHelperOutcome RunSvgHelper(const SvgHelperSettings& settings, const unsigned char* document, size_t size,
                              const SvgDraw::Box& box, std::chrono::steady_clock::time_point deadline,
                              SvgDraw::Answer& answer);
