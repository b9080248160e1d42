/*
 * Follows a path's symbolic links to the file that a save replaces, checks whether that file and
 * its folder may be written, and puts system error numbers into words. Resolve comes first, since
 * WhyNotWritable expects its result.
 */
#include "app/document/SaveTarget.h"

#include <wx/log.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
// As many links as the system itself follows in one path.
const int MAX_LINKS = 40;

// Whether the process may write path and its mode lets someone write it.
bool MayWrite(const fs::path& path)
{
    struct stat info;
    // For a superuser access succeeds whatever the write bits say, so the mode is tested too: a
    // file of mode 0444 is refused even then.
    return ::stat(path.c_str(), &info) == 0 && (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 &&
           ::access(path.c_str(), W_OK) == 0;
}
} // namespace

wxString SaveTarget::Resolve(const wxString& path)
{
    fs::path target(path.fn_str().data());
    std::error_code error;
    // The extra round lets a chain of exactly 40 links still reach its end.
    for (int links = 0; links <= MAX_LINKS; ++links)
    {
        if (!fs::is_symlink(fs::symlink_status(target, error)))
            return error && error != std::errc::no_such_file_or_directory
                       ? wxString()
                       : wxString(target.c_str(), *wxConvFileName);
        const fs::path next = fs::read_symlink(target, error);
        if (error)
            return wxString();
        // A relative link counts from the folder that holds it: "../b.thm" in /x/y becomes
        // /x/y/../b.thm.
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return wxString();
}

wxString SaveTarget::WhyNotWritable(const wxString& file)
{
    const fs::path path(file.fn_str().data());
    std::error_code error;
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const wxString folderName(folder.c_str(), *wxConvFileName);
    if (!fs::is_directory(folder, error))
        return wxString::Format("The folder '%s' does not exist", folderName);
    // Creating the temporary file and renaming it both change the folder, so a writable file alone
    // is not enough.
    if (!MayWrite(folder))
        return wxString::Format("The folder '%s' is read-only", folderName);
    const fs::file_status status = fs::status(path, error);
    // Tested before error, which may also be set for a missing file; a new file needs only the
    // folder.
    if (status.type() == fs::file_type::not_found)
        return wxString();
    if (error || status.type() != fs::file_type::regular)
        return "A folder or another kind of file of that name stands in the way";
    return MayWrite(path) ? wxString() : wxString("The file is read-only");
}

wxString SaveTarget::DescribeSystemError(int error)
{
    switch (error)
    {
    case ENOSPC:
    case EDQUOT:
        return "The disk is full";
    case EROFS:
        return "The disk is read-only";
    case EACCES:
    case EPERM:
        return "Permission denied";
    default:
        return wxSysErrorMsgStr(static_cast<unsigned long>(error));
    }
}
