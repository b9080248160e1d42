/*
 * Starts a program with posix_spawn, its standard output and standard error joined in one pipe,
 * writes the whole input to it, then reads until end of file and waits for its exit status.
 * RunToolProgram keeps that order, and closes each pipe end once it is done with it, because an
 * end left open would hide the end of file from the other side.
 */
#include "s60/ToolRun.h"

#include "posix/PosixPipe.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{
const size_t kMaxOutput = 64 * 1024;

void WriteAll(int fd, const std::string& bytes)
{
    size_t written = 0;
    while (written < bytes.size())
    {
        const ssize_t step = ::write(fd, bytes.data() + written, bytes.size() - written);
        // A signal that arrives before any byte is written gives EINTR, which means try again and
        // not that the tool is gone.
        if (step < 0 && errno == EINTR)
            continue;
        if (step <= 0)
            return; // the tool closed its input: it reports what it missed itself
        written += static_cast<size_t>(step);
    }
}
} // namespace

ToolRunResult RunToolProgram(const std::vector<std::string>& argv, const std::string& folder,
                             const std::string& input)
{
    ToolRunResult result;
    PosixPipe in, out;
    if (argv.empty() || !in.Open() || !out.Open())
        return result;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in.ends[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out.ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out.ends[1], STDERR_FILENO);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());

    std::vector<char*> arguments;
    for (const std::string& argument : argv)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    // The argument list must end in a null pointer. The other entries point into argv's strings,
    // so argv has to stay unchanged until the spawn.
    arguments.push_back(nullptr);

    // A tool that stops reading its input must not end this process.
    struct sigaction ignore = {}, previous = {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &ignore, &previous);

    pid_t child = -1;
    // Returns the error number itself instead of setting errno, so strerror gets spawned below.
    // The path is used as given, with no search through PATH.
    const int spawned = posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    in.Close(0);
    out.Close(1);
    if (spawned == 0)
    {
        result.started = true;
        WriteAll(in.ends[1], input);
        in.Close(1);
        char buffer[4096];
        for (;;)
        {
            const ssize_t got = ::read(out.ends[0], buffer, sizeof buffer);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            // Reading goes on past the limit so that a talkative tool does not block on a full
            // pipe. With 65000 bytes held and 4096 read, 536 are kept and the rest is dropped.
            if (result.output.size() < kMaxOutput)
                result.output.append(buffer, std::min(static_cast<size_t>(got), kMaxOutput - result.output.size()));
        }
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR)
        {
        }
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    else
        result.output = std::strerror(spawned);
    ::sigaction(SIGPIPE, &previous, nullptr);
    return result;
}
