#pragma once

// What every fuzz target shares: the toolkit started once without a display, the program's exceptions
// (thrown as pointers) caught and freed, and bytes as the streams the readers take.

#include "foundation/Exception.h"
#include "foundation/PictureDecoding.h"

#include <wx/init.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace fuzz
{
// Starts the toolkit for the process and silences its log.
inline void Start()
{
    static const bool started = []
    {
        wxInitialize();
        wxLog::EnableLogging(false);
        return true;
    }();
    (void)started;
}

// Start, with the image handlers that the program registers.
inline void StartWithImageHandlers()
{
    static const bool started = []
    {
        Start();
        InitImageHandlers();
        return true;
    }();
    (void)started;
}

// Runs f; an exception of the program's own is how the readers refuse bad input.
template <typename F> void Refusing(F&& f)
{
    try
    {
        f();
    }
    catch (CException* refused)
    {
        std::unique_ptr<CException> owned(refused);
        owned->GetErrorMessage();
    }
}

// An archive's members, and the id tag that names its phone model.
template <typename Archive> void ReadArchive(const uint8_t* data, size_t size)
{
    Start();
    Refusing(
        [&]
        {
            wxMemoryInputStream stream(data, size);
            Archive archive;
            archive.Read(stream);
        });
    Refusing(
        [&]
        {
            wxMemoryInputStream stream(data, size);
            Archive::GetIdTag(stream);
        });
}
} // namespace fuzz
