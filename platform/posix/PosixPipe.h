#pragma once

// A pipe whose ends close with it, both made close-on-exec: a program the process starts gets an end only where
// it is handed one as a standard stream.

#include <fcntl.h>
#include <unistd.h>

struct PosixPipe
{
    int ends[2] = {-1, -1};

    PosixPipe() = default;
    PosixPipe(const PosixPipe&) = delete;
    PosixPipe& operator=(const PosixPipe&) = delete;
    ~PosixPipe()
    {
        Close(0);
        Close(1);
    }

    bool Open() { return ::pipe2(ends, O_CLOEXEC) == 0; }
    void Close(int which)
    {
        if (ends[which] >= 0)
            ::close(ends[which]);
        ends[which] = -1;
    }
};
