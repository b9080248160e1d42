#pragma once

#include <string>
#include <vector>

// How a tool run ended.
struct ToolRunResult
{
    bool started = false; // false: the program could not be started (missing, not executable)
    int status = -1; // the exit status; -1 when the tool did not exit normally
    std::string output; // what it wrote on standard output and standard error, the first 64 KiB
};

// Runs the program with the arguments (argv[0] is the program's path) in folder, without a shell:
// writes input to its standard input, closes it, and waits until the program ends.
ToolRunResult RunToolProgram(const std::vector<std::string>& argv, const std::string& folder,
                             const std::string& input);
