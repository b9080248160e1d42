// The drawing program of the SVG player: reads one request on its standard input, draws it with librsvg and
// answers on its standard output (SvgDrawProtocol.h). It caps its own address space and processor time before
// it reads a byte of the document, and ends with its parent, which kills it when it takes too long.
#include "svgplayer/SvgDraw.h"
#include "svgplayer/SvgPlayer.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include <malloc.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <unistd.h>

namespace
{
// A second bound behind the parent's deadline, for a parent that could not kill it.
const rlim_t CPU_SECONDS = 30;

bool ReadAll(unsigned char* out, size_t size)
{
    while (size > 0)
    {
        const ssize_t got = ::read(STDIN_FILENO, out, size);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        out += got;
        size -= static_cast<size_t>(got);
    }
    return true;
}

bool WriteAll(const unsigned char* data, size_t size)
{
    while (size > 0)
    {
        const ssize_t written = ::write(STDOUT_FILENO, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// Lowers the resource's limit to value; one lower already stays.
bool Limit(int resource, rlim_t value)
{
    rlimit limit{};
    if (::getrlimit(resource, &limit) != 0)
        return false;
    if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < value)
        value = limit.rlim_max;
    limit.rlim_cur = limit.rlim_max = value;
    return ::setrlimit(resource, &limit) == 0;
}

// The number an option of the command line gives: "program --memory BYTES --processor-ms MS"; 0 when absent.
unsigned long long Option(int argc, char** argv, int at, const char* name)
{
    if (argc != 5 || std::strcmp(argv[at], name) != 0)
        return 0;
    char* end = nullptr;
    const unsigned long long value = std::strtoull(argv[at + 1], &end, 10);
    return end && *end == '\0' ? value : 0;
}

// Ends the program with SIGPROF once it has spent that much processor time, however busy the machine is.
bool LimitProcessorTime(unsigned long long milliseconds)
{
    itimerval timer{};
    timer.it_value.tv_sec = static_cast<time_t>(milliseconds / 1000);
    timer.it_value.tv_usec = static_cast<suseconds_t>(milliseconds % 1000 * 1000);
    return ::setitimer(ITIMER_PROF, &timer, nullptr) == 0;
}
} // namespace

int main(int argc, char** argv)
{
    const unsigned long long memory = Option(argc, argv, 1, "--memory");
    const unsigned long long processorMs = Option(argc, argv, 3, "--processor-ms");
    if (memory == 0 || processorMs == 0)
        return 2;
    // Ends with the parent; no core file of what it read.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() == 1 || !Limit(RLIMIT_AS, memory) || !Limit(RLIMIT_CORE, 0) || !Limit(RLIMIT_CPU, CPU_SECONDS) ||
        !LimitProcessorTime(processorMs))
        return 2;
    // One drawing thread and one heap: librsvg would start a thread of filters for every processor, each with
    // a stack and a heap of its own, which the cap does not hold on a machine of many.
    ::setenv("RAYON_NUM_THREADS", "1", 1);
    ::mallopt(M_ARENA_MAX, 1);

    unsigned char header[SvgDraw::REQUEST_HEADER_SIZE];
    SvgDraw::Box box;
    uint32_t size = 0;
    if (!ReadAll(header, sizeof header) ||
        !SvgDraw::DecodeRequestHeader(header, box, size, ZP_MAX_DOCUMENT_BYTES))
        return 2;
    SvgDraw::Answer answer;
    try
    {
        std::vector<unsigned char> document(size);
        if (!ReadAll(document.data(), document.size()))
            return 2;
        answer = SvgDraw::DrawDocument(document.data(), document.size(), box);
    }
    catch (const std::bad_alloc&)
    {
        answer = SvgDraw::Answer{};
        answer.status = SvgDraw::NO_MEMORY;
    }
    const std::vector<unsigned char> head = SvgDraw::EncodeAnswerHeader(answer);
    return WriteAll(head.data(), head.size()) && WriteAll(answer.pixels.data(), answer.pixels.size()) ? 0 : 3;
}
