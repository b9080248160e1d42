/*
 * Turns the icons file's bytes into a list of id and path pairs and back again. Read empties the
 * list, loads the whole file into memory and hands it to Parse, which appends one entry for each
 * closing icon tag. Lookups and changes then work on the list alone, and nothing reaches the disk
 * until Write serialises it. Both directions treat one byte as one character, which is why
 * SetIconFileName refuses text that does not fit.
 */
#include "editors/usericons/UserDefinedIconManager.h"

#include <wx/file.h>
#include <wx/filename.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
const char ICON_FILE_HEADER_LINE[] = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>";

// Reader states.
enum IconFileState
{
    OUTSIDE_ICON = 0,
    INSIDE_ICON = 1,
    INSIDE_ID = 2,
    INSIDE_DATA = 3,
};

// The length test comes first so that the comparison cannot run past the end of the buffer. The
// match is exact: a tag with other case, spaces or attributes is not recognised.
bool TagAt(const char* data, size_t left, const char* tag)
{
    const size_t length = std::strlen(tag);
    return left >= length && std::memcmp(data, tag, length) == 0;
}

// Each character as one byte (the format holds ISO-8859-1 only), then CR LF.
void AppendIconFileLine(std::string& out, const wxString& line)
{
    // The mask keeps the low eight bits only, so U+0141 would come out as "A"; FitsIconFile keeps
    // such text from being set.
    for (wxUniChar c : line)
        out += static_cast<char>(c.GetValue() & 0xFF);
    out += "\r\n";
}

// Without escaping, a path such as "a</data>b" would be read back as "a", so "<" is refused along
// with wide characters.
bool FitsIconFile(const wxString& text)
{
    for (wxUniChar c : text)
        if (c.GetValue() > 0xFF || c == '<')
            return false;
    return true;
}

bool WriteIconFileBytes(int fd, const std::string& bytes)
{
    // One write may take only part of the bytes, so the loop goes on from the count already
    // written.
    size_t done = 0;
    while (done < bytes.size())
    {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        // Zero counts as failure too; otherwise a descriptor that accepts nothing would keep the
        // loop running forever.
        if (written <= 0)
            return false;
        done += static_cast<size_t>(written);
    }
    return true;
}
} // namespace

UserDefinedIconManager::XmlFile::XmlFile(const wxString& path) : m_path(path)
{
}

void UserDefinedIconManager::XmlFile::Read()
{
    m_icons.clear();
    wxFile file;
    if (!wxFileName::FileExists(m_path) || !file.Open(m_path, wxFile::read))
        return;
    const wxFileOffset size = file.Length();
    if (size < 0 || static_cast<unsigned long>(size) > MAX_FILE_SIZE)
        return;
    std::string buffer(static_cast<size_t>(size), '\0');
    // A short read drops everything, so a partly loaded file never yields a partial list.
    if (file.Read(buffer.data(), buffer.size()) != static_cast<ssize_t>(buffer.size()))
        return;
    Parse(buffer.data(), buffer.size());
}

void UserDefinedIconManager::XmlFile::Parse(const char* data, size_t length)
{
    if (length > MAX_FILE_SIZE)
        return;
    int state = OUTSIDE_ICON;
    wxString id;
    wxString path;
    size_t i = 0;
    // Tags are recognised in every state. For "<id>1x1</id>" the loop skips 4 bytes, collects
    // three characters and skips 5; the header, indentation and line ends fall outside an id or
    // data and are dropped.
    while (i < length)
    {
        const char* at = data + i;
        const size_t left = length - i;
        if (TagAt(at, left, "<icon>"))
        {
            i += 6;
            state = INSIDE_ICON;
        }
        else if (TagAt(at, left, "<id>"))
        {
            i += 4;
            id.clear();
            state = INSIDE_ID;
        }
        else if (TagAt(at, left, "<data>"))
        {
            i += 6;
            path.clear();
            state = INSIDE_DATA;
        }
        else if (TagAt(at, left, "</icon>"))
        {
            i += 7;
            // An icon joins the list only at its end tag, so a file cut off inside an icon loses
            // that entry. Duplicate ids are all kept, and lookups take the first.
            m_icons.push_back({id, path});
            state = OUTSIDE_ICON;
        }
        else if (TagAt(at, left, "</id>") || TagAt(at, left, "</data>"))
        {
            // The third byte tells the two tags apart: "i" in "</id>" (5 bytes), "d" in "</data>"
            // (7 bytes).
            i += at[2] == 'i' ? 5 : 7;
            state = INSIDE_ICON;
        }
        else
        {
            // Going through unsigned char stops sign extension where char is signed: byte 0xE9 has
            // to become U+00E9.
            const wxUniChar c(static_cast<unsigned int>(static_cast<unsigned char>(*at)));
            if (state == INSIDE_ID)
                id += c;
            else if (state == INSIDE_DATA)
                path += c;
            ++i;
        }
    }
}

std::string UserDefinedIconManager::XmlFile::Serialize() const
{
    std::string out;
    AppendIconFileLine(out, ICON_FILE_HEADER_LINE);
    for (const Icon& icon : m_icons)
    {
        AppendIconFileLine(out, "<icon>");
        AppendIconFileLine(out, "  <id>" + icon.id + "</id>");
        AppendIconFileLine(out, "  <data>" + icon.data + "</data>");
        AppendIconFileLine(out, "</icon>");
    }
    AppendIconFileLine(out, wxString());
    return out;
}

bool UserDefinedIconManager::XmlFile::Write() const
{
    const std::string bytes = Serialize();
    const wxCharBuffer target = m_path.fn_str();
    // The name is a template that mkstemp fills in place. Being in the target's folder, the file
    // can be renamed over the target within one file system.
    std::string temporary = std::string(target.data()) + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return false;
    // mkstemp creates the file for its owner only, hence the change of mode. The sync comes before
    // the rename so that the final name does not point at data still waiting to be stored.
    const bool written = ::fchmod(fd, 0644) == 0 && WriteIconFileBytes(fd, bytes) && ::fsync(fd) == 0;
    // The close is tested first so that the descriptor is released even after a failed write.
    if (::close(fd) != 0 || !written || std::rename(temporary.c_str(), target.data()) != 0)
    {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

wxString UserDefinedIconManager::XmlFile::GetIconFileName(const wxString& id) const
{
    for (const Icon& icon : m_icons)
        if (icon.id == id)
            return icon.data;
    return wxString();
}

bool UserDefinedIconManager::XmlFile::SetIconFileName(const wxString& id, const wxString& path)
{
    if (!FitsIconFile(id) || !FitsIconFile(path))
        return false;
    for (Icon& icon : m_icons)
    {
        if (icon.id == id)
        {
            icon.data = path;
            return true;
        }
    }
    m_icons.push_back({id, path});
    return true;
}
