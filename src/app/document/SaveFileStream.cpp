/*
 * Collects the written bytes in a uniquely named file in the target's folder, then renames it over
 * the target. The constructor opens that file, writes add to it, and Commit or Discard ends it,
 * with the destructor falling back on Discard. A descriptor of -1 and an empty temporary name mean
 * that nothing is left to clean up.
 */
#include "app/document/SaveFileStream.h"

#include <cerrno>
#include <cstdio>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// The mode the temporary file takes: that of the file it replaces, else the user's default for a new file.
mode_t ModeFor(const std::string& target)
{
    struct stat info;
    if (::stat(target.c_str(), &info) == 0)
        return info.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // A mask of 022, for example, gives mode 0644.
    return 0666 & ~mask;
}
} // namespace

CSaveFileStream::CSaveFileStream(const wxString& target) : m_target(target.fn_str().data())
{
    std::vector<char> name(m_target.begin(), m_target.end());
    const std::string suffix = ".XXXXXX";
    name.insert(name.end(), suffix.begin(), suffix.end());
    name.push_back('\0');
    // The call replaces the X's in place, hence the writable buffer ending in a zero byte. It
    // creates the file for its owner alone, so the mode is set afterwards.
    m_fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (m_fd < 0)
    {
        Fail(errno);
        return;
    }
    m_temp = name.data();
    if (::fchmod(m_fd, ModeFor(m_target)) != 0)
        Fail(errno);
}

CSaveFileStream::~CSaveFileStream()
{
    Discard();
}

void CSaveFileStream::Fail(int error)
{
    if (m_error == 0)
        m_error = error;
    m_lasterror = wxSTREAM_WRITE_ERROR;
}

size_t CSaveFileStream::OnSysWrite(const void* buffer, size_t size)
{
    if (m_fd < 0 || m_error != 0)
    {
        m_lasterror = wxSTREAM_WRITE_ERROR;
        return 0;
    }
    const char* bytes = static_cast<const char*>(buffer);
    size_t done = 0;
    while (done < size)
    {
        const ssize_t written = ::write(m_fd, bytes + done, size - done);
        // A signal came before any byte was written, so the same rest is tried again.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
        {
            // A write of zero bytes sets no errno, so a full disk is given as the cause.
            Fail(written < 0 ? errno : ENOSPC);
            break;
        }
        done += static_cast<size_t>(written);
    }
    m_written += static_cast<wxFileOffset>(done);
    return done;
}

bool CSaveFileStream::Commit()
{
    if (m_temp.empty())
        return false;
    if (m_fd >= 0)
    {
        if (::close(m_fd) != 0)
            Fail(errno);
        // The descriptor is given up even when close fails, so that Discard does not close it
        // twice.
        m_fd = -1;
    }
    if (m_error == 0 && std::rename(m_temp.c_str(), m_target.c_str()) != 0)
        Fail(errno);
    if (m_error != 0)
    {
        Discard();
        return false;
    }
    m_temp.clear();
    return true;
}

void CSaveFileStream::Discard()
{
    if (m_fd >= 0)
    {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temp.empty())
    {
        ::unlink(m_temp.c_str());
        m_temp.clear();
    }
}
