#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <map>
#include <memory>

class wxMemoryOutputStream;
class wxXmlDocument;
class wxXmlNode;

// Reads a folder listing of the phone (an "x-obex/folder-listing" XML document): the "name" of each
// "folder" and "file" entry directly below the root, in document order. Entries without a name, named
// "Nothing", or with a name that is not one plain name ("", ".", "..", or holding a slash or backslash) are
// skipped.
class XMLParser
{
public:
    XMLParser();
    ~XMLParser();
    XMLParser(const XMLParser&) = delete;
    XMLParser& operator=(const XMLParser&) = delete;

    // Parses the bytes written into listing. On failure answers false, keeps what was loaded before and
    // tells why in GetError().
    bool LoadXmlStream(const wxMemoryOutputStream& listing);
    // Appends the names of the loaded listing's entries (the arrays are not emptied); a second call
    // without a new load appends nothing. With sizes, the files whose entry gives a plain byte count in its
    // "size" attribute are entered there with it.
    void GetFolderFileNames(wxArrayString& folders, wxArrayString& files,
                            std::map<wxString, size_t>* sizes = nullptr);
    // Why the last load failed, for the user; empty after a successful one.
    const wxString& GetError() const { return m_error; }

private:
    std::unique_ptr<wxXmlDocument> m_pDocument;
    wxXmlNode* m_pCurrentNode = nullptr;
    wxString m_error;
};
