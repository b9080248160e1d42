/*
 * Moves the process into the suite's build folder and, when that fails, prints errno's text on
 * stderr.
 */
#include "support/SuiteFolder.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

bool EnterSuiteBuildFolder()
{
    if (::chdir(kSuiteBuildFolder) == 0)
        return true;
    std::fprintf(stderr, "Cannot work in the suite's build folder \"%s\": %s\n", kSuiteBuildFolder,
                 std::strerror(errno));
    return false;
}
