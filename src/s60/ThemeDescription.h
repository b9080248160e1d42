#pragma once

#include "foundation/Tar.h"

#include <wx/string.h>
#include <wx/xml/xml.h>

#include <memory>

class CMemoryFile;

// A ".tdf" theme file opened for the package build: its archive and its "Theme.xml". Each build step
// opens the file anew.
class ThemeDescription
{
public:
    // Reads the theme file. False when it cannot be opened or holds no "Theme.xml" (in any letter case);
    // a damaged archive throws the archive reader's exception. A "Theme.xml" that is not well-formed
    // reads as a description without elements; one that breaks a limit of XML from outside (larger than
    // 4 MB, nested too deeply, too many elements) throws CXmlException.
    bool Open(const wxString& themeFile);

    // The first element searched: the root's first child; null when there is none.
    wxXmlNode* GetFirstNode() const;
    // The member whose path equals name exactly; throws CArchiveException(1) when none.
    const CMemoryFile& GetMember(const wxString& name) const;
    // The first member whose path equals name in any letter case, or null.
    const CMemoryFile* FindMemberNoCase(const wxString& name) const;

private:
    CTar m_tar;
    std::unique_ptr<wxXmlDocument> m_pDocument;
};

// The archive member name that a "Source" value names: the value made 7-bit, then decoded from UTF-7.
wxString DecodeSource(const wxString& source);
// The part of a name after the last dot of its file-name part; empty when there is none.
wxString ExtensionOf(const wxString& name);
// The letters and digits of an extension taken from a theme, the only characters that may reach the
// package description and the names of the work folder's files.
wxString FilterExtension(const wxString& extension);
// The text as the packaging tools read it: every character above 127 becomes "_".
wxString ToSevenBit(const wxString& text);
// A name or value for a line of a tool's text: as ToSevenBit, and every control character becomes "_" too,
// so that no name can break a line.
wxString ToPlainName(const wxString& text);
// The name of a file without folder and extension.
wxString BaseName(const wxString& path);
