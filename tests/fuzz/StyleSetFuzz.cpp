// A style set (a tar archive of a description and its pictures) read as the Style tab reads one.
#include "FuzzSupport.h"
#include "formats/ScalableTheme.h"

#include <sys/mman.h>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::StartWithImageHandlers();
    // The reader takes a path: the bytes go to a file that lives in memory only.
    const int fd = memfd_create("style-set", 0);
    if (fd < 0)
        return 0;
    if (write(fd, data, size) == static_cast<ssize_t>(size))
        fuzz::Refusing([&] { CScalableTheme style(wxString::Format("/proc/self/fd/%d", fd)); });
    close(fd);
    return 0;
}
