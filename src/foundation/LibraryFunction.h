#pragma once

#include <dlfcn.h>

// The function of that name in a library opened with dlopen, as a pointer of its own type: false, and the
// pointer null, when the library lacks it. For the system libraries the program opens on first use instead of
// linking them.
template <typename Function> bool FindLibraryFunction(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}
