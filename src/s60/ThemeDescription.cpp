/*
 * Unpacks a theme's tar archive and its XML description, and turns the names found there into ones
 * the build can use. Open comes first, since the node and member lookups read the archive and
 * document it keeps; the members they return are the archive's own objects, not copies. For sounds
 * and the wallpaper, a Source text goes through DecodeSource to find the member, then through
 * ExtensionOf and FilterExtension to name the work file.
 */
#include "s60/ThemeDescription.h"

#include "foundation/ArchiveFile.h"
#include "foundation/Exception.h"
#include "foundation/MemoryFile.h"
#include "foundation/Utf.h"
#include "foundation/XmlDocumentLoader.h"

#include <wx/filename.h>
#include <wx/wfstream.h>
#include <wx/xml/xml.h>

namespace
{
// Many times the description of the largest theme.
const size_t MAX_DESCRIPTION_BYTES = 4 << 20;
} // namespace

bool ThemeDescription::Open(const wxString& themeFile)
{
    wxFileInputStream file(themeFile);
    if (!file.IsOk())
        return false;
    m_tar.Read(file);
    const CMemoryFile* xml = FindMemberNoCase(wxS("Theme.xml"));
    if (!xml)
        return false;
    // A description that does not parse has no elements, and the build goes on without them; one that breaks
    // the limits of outside XML ends it.
    CXmlException error(0, 0, 0);
    m_pDocument = LoadXmlDocument(xml->GetData(), xml->GetSize(), MAX_DESCRIPTION_BYTES, error);
    if (error.IsLimitBroken())
        throw new CXmlException(error);
    return true;
}

wxXmlNode* ThemeDescription::GetFirstNode() const
{
    // Null when the description did not parse, which GetNode takes as an empty list.
    const wxXmlNode* root = m_pDocument ? m_pDocument->GetRoot() : nullptr;
    return root ? root->GetChildren() : nullptr;
}

const CMemoryFile& ThemeDescription::GetMember(const wxString& name) const
{
    // Case counts here, unlike in FindMemberNoCase, and a missing member is an exception instead
    // of null.
    for (const CMemoryFile* member : m_tar)
        if (GetMemberPath(*member) == name)
            return *member;
    throw new CArchiveException(CArchiveException::FILE_NOT_FOUND);
}

const CMemoryFile* ThemeDescription::FindMemberNoCase(const wxString& name) const
{
    for (const CMemoryFile* member : m_tar)
        if (GetMemberPath(*member).IsSameAs(name, false))
            return member;
    return nullptr;
}

wxString ToSevenBit(const wxString& text)
{
    wxString out;
    out.reserve(text.length());
    for (wxUniChar c : text)
        out += c.GetValue() > 127 ? wxUniChar('_') : c;
    return out;
}

wxString ToPlainName(const wxString& text)
{
    wxString out = ToSevenBit(text);
    for (wxString::iterator c = out.begin(); c != out.end(); ++c)
        if (*c < 32 || *c == 127)
            *c = '_';
    return out;
}

wxString DecodeSource(const wxString& source)
{
    wxString name;
    // The source is UTF-7, so +AOQ-.mp3 becomes ä.mp3.
    CUtf::Utf7ToString(name, ToSevenBit(source).ToAscii().data());
    return name;
}

wxString ExtensionOf(const wxString& name)
{
    const wxString file = name.AfterLast('/');
    // AfterLast returns the whole text when there is no dot, hence the test. A dot in a folder
    // name does not count: a.b/tone has no extension.
    return file.Find('.', true) == wxNOT_FOUND ? wxString() : file.AfterLast('.');
}

wxString FilterExtension(const wxString& extension)
{
    wxString kept;
    for (wxUniChar c : extension)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            kept += c;
    return kept;
}

wxString BaseName(const wxString& path)
{
    // Drops the folder and the last extension only: themes/Blue.v2.thm gives Blue.v2.
    return wxFileName(path).GetName();
}
