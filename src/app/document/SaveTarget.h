#pragma once

#include <wx/string.h>

// Where saving to a path must write, and whether it may. A save writes a temporary file beside the file
// it replaces and renames it over that file, so that a failed save leaves the old file whole.
namespace SaveTarget
{
// The file that a save to path replaces: path itself, or, when path is a symbolic link, the file at the
// end of its links (for a dangling link the file it names, which the save creates), so that the link
// stays a link. Empty when the links loop or cannot be read.
wxString Resolve(const wxString& path);

// Why a save may not write file (a resolved target), in words for the user; empty when it may. Its folder
// must exist and be writable, and a file that exists must be a writable regular file. A file or folder
// that no one may write counts as read-only whoever saves, so that marking it read-only protects it from
// every user.
wxString WhyNotWritable(const wxString& file);

// The cause of a failed write or rename in words for the user, from the system's error number.
wxString DescribeSystemError(int error);
} // namespace SaveTarget
