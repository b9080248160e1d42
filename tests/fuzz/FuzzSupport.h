#pragma once

// What every fuzz target shares: the toolkit started once without a display, the program's exceptions
// (thrown as pointers) caught and freed, and bytes as the streams the readers take.

#include "foundation/ArchiveFile.h"
#include "foundation/Exception.h"
#include "foundation/MemoryFile.h"
#include "foundation/PictureDecoding.h"

#include <wx/debug.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/stream.h>
#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace fuzz
{
// A toolkit assertion that outside bytes reach is a fault like any other: the program would stop on it with
// a dialog, on a worker thread too.
inline void FailOnAssertion(const wxString& file, int line, const wxString& function, const wxString& condition,
                            const wxString& message)
{
    std::fprintf(stderr, "toolkit assertion %s failed in %s (%s:%d): %s\n", static_cast<const char*>(condition.utf8_str()),
                 static_cast<const char*>(function.utf8_str()), static_cast<const char*>(file.utf8_str()), line,
                 static_cast<const char*>(message.utf8_str()));
    std::abort();
}

// Starts the toolkit for the process, silences its log and makes its assertions fail the run.
inline void Start()
{
    static const bool started = []
    {
        wxInitialize();
        wxLog::EnableLogging(false);
        wxSetAssertHandler(FailOnAssertion);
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

// An output stream into a string, which grows as a string does: the toolkit's memory stream grows by what each
// write adds, so writing a large archive block by block takes quadratic time.
class CStringOutputStream : public wxOutputStream
{
public:
    explicit CStringOutputStream(std::string& bytes) : m_bytes(bytes) {}

protected:
    size_t OnSysWrite(const void* buffer, size_t size) override
    {
        m_bytes.append(static_cast<const char*>(buffer), size);
        return size;
    }

private:
    std::string& m_bytes;
};

// The bytes of an archive with the members of kit, those that replaced picks holding the input instead, written
// into out (empty, of the kind to write) with the tag. A fuzzed member so stands among the members it
// names, and a mutation reaches it past the archive's own checksums.
template <typename Picks>
std::string WithMember(const CArchiveFile& kit, std::unique_ptr<CArchiveFile> out, const wxString& tag,
                       Picks replaced, const uint8_t* data, size_t size)
{
    for (const CMemoryFile* member : kit)
    {
        auto* copy = replaced(*member) ? new CMemoryFile(member->GetName(), data, static_cast<unsigned long>(size))
                                       : new CMemoryFile(*member);
        copy->SetFolder(member->GetFolder());
        copy->SetUtf7Name(member->GetUtf7Name());
        out->push_back(copy);
    }
    std::string bytes;
    CStringOutputStream stream(bytes);
    out->Write(stream, tag);
    return bytes;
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
