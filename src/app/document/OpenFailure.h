#pragma once

#include <wx/string.h>

#include <string>

class CException;

// Why a theme could not be read, in words for the user: whether the file is no theme at all (empty, or not
// the kind of archive the format keeps its themes in) or a theme that is damaged or incomplete.
namespace OpenFailure
{
// The first bytes of a theme file that tell its kind of archive.
constexpr size_t HEAD_SIZE = 512;

// The reason to give for error, raised while reading a theme of the format of extension ("thm", "utz" ...)
// whose file begins with head (at most HEAD_SIZE bytes; empty for an empty file).
wxString Reason(const CException& error, const wxString& extension, const std::string& head);

// The first HEAD_SIZE bytes of the file at path (fewer when it is shorter); empty when it cannot be read.
std::string ReadHead(const wxString& path);
} // namespace OpenFailure
