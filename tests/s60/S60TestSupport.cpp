#include "S60TestSupport.h"

#include "foundation/MemoryFile.h"
#include "foundation/Tar.h"
#include "resources/Resources.h"

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/wfstream.h>

wxString ToolFolder()
{
    return wxString::FromUTF8(VELLUMO_TEST_TOOL_FOLDER "/");
}

void WriteTheme(const wxString& path, const std::string& elements, const std::vector<Member>& members)
{
    CTar tar;
    const std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Theme>" + elements + "</Theme>\n";
    tar.push_back(new CMemoryFile(wxS("Theme.xml"), reinterpret_cast<const unsigned char*>(xml.data()),
                                  static_cast<unsigned long>(xml.size())));
    for (const Member& member : members)
        tar.push_back(new CMemoryFile(wxString::FromUTF8(member.first),
                                      reinterpret_cast<const unsigned char*>(member.second.data()),
                                      static_cast<unsigned long>(member.second.size())));
    wxFFileOutputStream out(path);
    ASSERT_TRUE(out.IsOk());
    tar.Write(out, wxS("Morvane Pellor"));
}

std::string ReadBytes(const wxString& path)
{
    wxFFile file(path, wxS("rb"));
    wxString ignored;
    std::string bytes;
    if (!file.IsOpened())
        return bytes;
    bytes.resize(static_cast<size_t>(file.Length()));
    file.Read(bytes.data(), bytes.size());
    return bytes;
}

bool Exists(const wxString& path)
{
    return wxFileName::FileExists(path);
}

uint32_t Word32(const std::string& bytes, size_t offset)
{
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes.at(offset + i));
    return value;
}

uint16_t Word16(const std::string& bytes, size_t offset)
{
    return static_cast<uint16_t>(static_cast<unsigned char>(bytes.at(offset)) |
                                 (static_cast<unsigned char>(bytes.at(offset + 1)) << 8));
}

std::vector<wxSize> BitmapSizes(const std::string& mbm)
{
    std::vector<wxSize> sizes;
    const uint32_t table = Word32(mbm, 16);
    const uint32_t count = Word32(mbm, table);
    for (uint32_t i = 0; i < count; ++i)
    {
        const uint32_t bitmap = Word32(mbm, table + 4 + 4 * i);
        sizes.emplace_back(static_cast<int>(Word32(mbm, bitmap + 8)), static_cast<int>(Word32(mbm, bitmap + 12)));
    }
    return sizes;
}

void S60Test::SetUpTestSuite()
{
    wxInitAllImageHandlers();
    InitS60_5th_360x640();
}
