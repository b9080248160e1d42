#pragma once

#include <wx/stream.h>

#include <string>

// Writes a file by way of a temporary file beside it, which takes the file's place only when Commit
// succeeds: a save that fails leaves the old file whole. The temporary file gets the mode of the file it
// replaces (a new file the user's default mode). The system's error of the first call that failed is
// kept, so that the user can be told why the file could not be written.
class CSaveFileStream : public wxOutputStream
{
public:
    // Creates the temporary file beside target (a resolved path, see SaveTarget::Resolve); IsOk() tells
    // whether that worked.
    explicit CSaveFileStream(const wxString& target);
    // Discards the temporary file unless it was committed.
    ~CSaveFileStream() override;
    CSaveFileStream(const CSaveFileStream&) = delete;
    CSaveFileStream& operator=(const CSaveFileStream&) = delete;

    // Closes the temporary file and renames it over the target; false, with the error kept, when either
    // fails or a write failed before (the temporary file is then removed).
    bool Commit();
    // Removes the temporary file; the target stays as it was.
    void Discard();
    // The system's error number of the first call that failed; 0 while none did.
    int GetSystemError() const { return m_error; }

protected:
    size_t OnSysWrite(const void* buffer, size_t size) override;
    wxFileOffset OnSysTell() const override { return m_written; }

private:
    void Fail(int error);

    std::string m_target;
    std::string m_temp; // empty once committed or discarded
    int m_fd = -1;
    int m_error = 0;
    wxFileOffset m_written = 0;
};
