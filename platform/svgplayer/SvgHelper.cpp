/*
 * Runs one process per request and sorts what becomes of it into an outcome. RunSvgHelper opens
 * two pipes, spawns a Child on them, then writes the request and reads the reply in a single poll
 * loop, so a full pipe in one direction cannot block the other. After the end of output it waits
 * for the process, then hands over the answer or lets Ended judge the exit status. Child and
 * QuietPipe clean up in their destructors, which is what lets the loop return early at many
 * points.
 */
#include "svgplayer/SvgHelper.h"

#include "posix/PosixPipe.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{
// Guards g_settings, which is copied in and out whole; a run works on its caller's copy and does
// not see later changes.
std::mutex g_settingsLock;
SvgHelperSettings g_settings;

std::string ProgramFolder()
{
    if (const char* folder = std::getenv("VELLUMO_LIB_DIR"); folder && *folder)
        return folder;
    std::vector<char> path(4096);
    // readlink adds no terminating zero, so the string below is built from the returned length.
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (length <= 0)
        return std::string();
    std::string executable(path.data(), static_cast<size_t>(length));
    // <prefix>/bin/program -> <prefix>/lib/vellumo
    const size_t file = executable.rfind('/');
    // For /usr/bin/player the last slash is at 8 and the one before it at 4, which gives
    // /usr/lib/vellumo. The test for 0 keeps file - 1 from wrapping round to a search of the whole
    // string.
    const size_t bin = file == std::string::npos || file == 0 ? std::string::npos : executable.rfind('/', file - 1);
    if (bin == std::string::npos)
        return std::string();
    return executable.substr(0, bin) + "/lib/vellumo";
}

// The drawing program while it runs: killed and reaped when it goes, however the request ends.
class Child
{
public:
    ~Child()
    {
        // The test matters: kill with -1 would signal every process this one may signal. The kill
        // comes before the blocking Reap, which could otherwise wait without end.
        if (m_pid > 0)
        {
            ::kill(m_pid, SIGKILL);
            Reap();
        }
        if (m_pidfd >= 0)
            ::close(m_pidfd);
    }

    bool Spawn(const std::string& program, const std::string& memory, const std::string& processorMs, int input,
               int output)
    {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The actions run in the child in the order they are added: the pipe ends must sit on
        // descriptors 0 and 1 before the closing step below removes the originals.
        posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        // Nothing of the program's but the two pipes: no file, socket or display connection.
        posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t none;
        sigset_t all;
        // Blocked and ignored signals are inherited through a spawn. With SIGPROF blocked or
        // ignored, the program's processor timer could not end it.
        sigemptyset(&none);
        sigfillset(&all);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setsigdefault(&attributes, &all);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>("--memory"),
                                const_cast<char*>(memory.c_str()), const_cast<char*>("--processor-ms"),
                                const_cast<char*>(processorMs.c_str()), nullptr};
        const int spawned = posix_spawn(&m_pid, program.c_str(), &actions, &attributes, argv.data(), environ);
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
        // posix_spawn returns its error instead of setting errno, and the pid is unspecified after
        // a failure; -1 keeps the destructor from killing a stranger.
        if (spawned != 0)
        {
            m_pid = -1;
            return false;
        }
        // Becomes -1 where the kernel has no such call; WaitForEnd then looks at short intervals
        // instead.
        m_pidfd = static_cast<int>(::syscall(SYS_pidfd_open, m_pid, 0));
        return true;
    }

    // Waits until the program ends or the deadline passes; false at the deadline.
    bool WaitForEnd(std::chrono::steady_clock::time_point deadline)
    {
        for (;;)
        {
            // Tried before the clock is read, so a program that has already ended counts as ended
            // even at the deadline.
            if (Reap(WNOHANG))
                return true;
            const int wait = RemainingMs(deadline);
            if (wait == 0)
                return false;
            if (m_pidfd >= 0)
            {
                // The descriptor turns readable when the process ends. The result of poll is not
                // needed, since the loop reaps and checks the time again anyway.
                pollfd end{m_pidfd, POLLIN, 0};
                ::poll(&end, 1, wait);
            }
            else
                ::usleep(1000); // no process descriptors: look again shortly
        }
    }

    void Kill()
    {
        if (m_pid > 0)
            ::kill(m_pid, SIGKILL);
    }

    // The raw status from waitpid, to be read with the W macros; it stays 0 until Reap has stored
    // one.
    int Status() const { return m_status; }

    // Whole milliseconds, rounded down: 1.9 ms left gives 1, while 0.5 ms or a deadline already
    // passed gives 0, which callers take as time up. The cap of 60000 keeps the value within int.
    static int RemainingMs(std::chrono::steady_clock::time_point deadline)
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        return static_cast<int>(std::clamp<long long>(left.count(), 0, 60000));
    }

private:
    bool Reap(int options = 0)
    {
        int status = 0;
        pid_t ended;
        while ((ended = ::waitpid(m_pid, &status, options)) < 0 && errno == EINTR)
        {
        }
        // With WNOHANG, waitpid returns 0 while the program still runs, which comes out as false
        // here.
        if (ended != m_pid)
            return ended < 0; // gone already (reaped elsewhere): nothing to wait for
        m_status = status;
        // Once reaped, the pid may be given to another process, so it is forgotten at once.
        m_pid = -1;
        return true;
    }

    pid_t m_pid = -1;
    int m_pidfd = -1;
    int m_status = 0;
};

// SIGPIPE held back on this thread while it writes to a program that may have ended; one that came is taken
// before the mask is restored, so the program never sees it.
class QuietPipe
{
public:
    QuietPipe()
    {
        sigemptyset(&m_pipe);
        sigaddset(&m_pipe, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        // A SIGPIPE already pending before this object belongs to someone else and must not be
        // taken in the destructor.
        m_pending = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &m_pipe, &m_previous);
    }
    ~QuietPipe()
    {
        if (m_broken && !m_pending)
        {
            // Broken is called for other write errors too, so a signal may not be there: the zero
            // timeout collects one if it is pending and otherwise returns at once.
            const timespec now{0, 0};
            while (sigtimedwait(&m_pipe, nullptr, &now) < 0 && errno == EINTR)
            {
            }
        }
        pthread_sigmask(SIG_SETMASK, &m_previous, nullptr);
    }
    void Broken() { m_broken = true; }

private:
    sigset_t m_pipe;
    sigset_t m_previous;
    bool m_pending = false;
    bool m_broken = false;
};

bool SetNonBlocking(int fd)
{
    const int flags = ::fcntl(fd, F_GETFL);
    return flags >= 0 && ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

SvgHelperOutcome Ended(const Child& child)
{
    const int status = child.Status();
    // The program's processor timer ends it with SIGPROF (and the kernel's hard limit with SIGXCPU).
    if (WIFSIGNALED(status) && (WTERMSIG(status) == SIGPROF || WTERMSIG(status) == SIGXCPU))
        return SvgHelperOutcome::OVERRAN;
    // Another signal or a nonzero exit code means the program broke off. A normal exit with code 0
    // that still left no whole answer is FAILED.
    return WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) != 0) ? SvgHelperOutcome::STOPPED
                                                                                    : SvgHelperOutcome::FAILED;
}
} // namespace

SvgHelperSettings GetSvgHelperSettings()
{
    const std::lock_guard<std::mutex> hold(g_settingsLock);
    return g_settings;
}

void SetSvgHelperSettings(const SvgHelperSettings& settings)
{
    const std::lock_guard<std::mutex> hold(g_settingsLock);
    g_settings = settings;
}

// Returns an empty string when no folder can be found; RunSvgHelper refuses that, as well as a
// path that does not start with a slash.
std::string SvgHelperProgram(const SvgHelperSettings& settings)
{
    if (!settings.program.empty())
        return settings.program;
    const std::string folder = ProgramFolder();
    return folder.empty() ? std::string() : folder + "/vellumo-svgdraw";
}

// The answer is written only when the outcome is ANSWERED; otherwise the caller's object stays as
// it was.
SvgHelperOutcome RunSvgHelper(const SvgHelperSettings& settings, const unsigned char* document, size_t size,
                              const SvgDraw::Box& box, std::chrono::steady_clock::time_point deadline,
                              SvgDraw::Answer& answer)
{
    const std::string program = SvgHelperProgram(settings);
    PosixPipe request;
    PosixPipe reply;
    // The size must fit the 32-bit field of the request header. Only the player's own pipe ends
    // are made non-blocking.
    if (program.empty() || program[0] != '/' || size > UINT32_MAX || !request.Open() || !reply.Open() ||
        !SetNonBlocking(request.ends[1]) || !SetNonBlocking(reply.ends[0]))
        return SvgHelperOutcome::FAILED;
    // Taken before the stall allowance is added, so the two limits differ: with the default
    // settings and a fresh deadline, about 750 ms of processor time but 5750 ms on the clock.
    const int processorMs = Child::RemainingMs(deadline);
    if (processorMs == 0)
        return SvgHelperOutcome::OVERRAN;
    deadline += settings.stallAllowance;
    Child child;
    if (!child.Spawn(program, std::to_string(settings.memoryBytes), std::to_string(processorMs), request.ends[0],
                     reply.ends[1]))
        return SvgHelperOutcome::FAILED;
    // The child has its own copies of these ends. If the reply's writing end stayed open here, the
    // loop would never see the end of output.
    request.Close(0);
    reply.Close(1);

    std::vector<unsigned char> header = SvgDraw::EncodeRequestHeader(box, static_cast<uint32_t>(size));
    // The header and the document are sent as two parts in turn, so the document need not be
    // copied behind its header.
    const unsigned char* pending[2] = {header.data(), document};
    size_t left[2] = {header.size(), size};
    int part = 0;
    SvgDraw::AnswerReader reader(box);
    SvgDraw::AnswerReader::State state = SvgDraw::AnswerReader::MORE;
    QuietPipe quiet;
    std::vector<unsigned char> chunk(64 * 1024);
    for (;;)
    {
        while (part < 2 && left[part] == 0)
            ++part;
        if (part == 2)
            request.Close(1); // all sent: the program reads its end of input
        pollfd watched[2] = {{reply.ends[0], POLLIN, 0}, {request.ends[1], POLLOUT, 0}};
        const int wait = Child::RemainingMs(deadline);
        if (wait == 0)
            return SvgHelperOutcome::OVERRAN;
        // Once the request is closed, only the reply is watched. An interrupted poll leaves both
        // revents at zero, so the loop simply goes round and works out the time left again.
        if (::poll(watched, request.ends[1] >= 0 ? 2 : 1, wait) < 0 && errno != EINTR)
            return SvgHelperOutcome::FAILED;
        // Errors and hang-ups lead to a write as well, so that its errno reveals the broken pipe.
        if (request.ends[1] >= 0 && (watched[1].revents & (POLLOUT | POLLERR | POLLHUP)))
        {
            // A write may take just part of what is offered; the pointer and count move on by that
            // much, and EAGAIN leaves them for the next turn.
            const ssize_t written = ::write(request.ends[1], pending[part], std::min<size_t>(left[part], 1 << 20));
            if (written > 0)
            {
                pending[part] += written;
                left[part] -= static_cast<size_t>(written);
            }
            else if (written < 0 && errno != EAGAIN && errno != EINTR)
            {
                // The program stopped reading: what it says, or how it ended, tells why.
                quiet.Broken();
                request.Close(1);
                // Marks the rest of the request as done with, while reading goes on: the program
                // may have answered without reading everything.
                part = 2;
            }
        }
        if (watched[0].revents & (POLLIN | POLLERR | POLLHUP))
        {
            const ssize_t got = ::read(reply.ends[0], chunk.data(), chunk.size());
            if (got < 0 && (errno == EAGAIN || errno == EINTR))
                continue;
            // Zero is the end of output, and a read error is treated alike: Finish then decides
            // whether the answer was whole.
            if (got <= 0)
            {
                state = reader.Finish();
                break;
            }
            state = reader.Take(chunk.data(), static_cast<size_t>(got));
            // Returning here destroys the Child, so a program that sends nonsense is killed
            // without waiting for it.
            if (state == SvgDraw::AnswerReader::BAD)
                return SvgHelperOutcome::FAILED;
        }
    }
    // Closing its output does not mean the program has ended, and Ended needs the final status.
    // Even a whole answer counts only if the program ends before the extended deadline.
    if (!child.WaitForEnd(deadline))
        return SvgHelperOutcome::OVERRAN;
    // A whole answer is accepted whatever the exit status; only an incomplete one is explained by
    // it.
    if (state != SvgDraw::AnswerReader::DONE)
        return Ended(child);
    answer = std::move(reader.Result());
    return SvgHelperOutcome::ANSWERED;
}
