/*
 * Makes the inputs of the packaging tests and reads their results back. WriteTheme and
 * TestKeyPairs produce theme archives and signing pairs, while ReadBytes, the word readers and
 * BitmapSizes take finished files apart. The suite fixtures do the costly set-up once per suite,
 * and the signing fixture shares one set of pairs through a static pointer.
 */
#include "S60TestSupport.h"

#include "foundation/MemoryFile.h"
#include "foundation/Tar.h"
#include "resources/Resources.h"
#include "s60/ToolRun.h"

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/wfstream.h>

const char kTestPassPhrase[] = "correct horse $(battery) \"staple\"";

TestKeyPairs::TestKeyPairs()
{
    // openssl reads the pass phrase from this file, so its quotes and "$(" never reach the shell
    // that runs the command.
    const std::string pass = m_folder / "pass";
    WriteFileBytes(pass, kTestPassPhrase);
    const std::string make = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -days 2 "
                             "-subj /CN=test 2>/dev/null ";
    EXPECT_EQ(RunTool(make + "-passout file:'" + pass + "' -keyout '" + m_folder / "own.key" + "' -out '" +
                      m_folder / "own.cer" + "'"),
              0);
    // -noenc leaves this key unencrypted, so it opens without a pass phrase.
    EXPECT_EQ(RunTool(make + "-noenc -keyout '" + m_folder / "other.key" + "' -out '" +
                      m_folder / "other.cer" + "'"),
              0);
}

bool SignsisVerifies(const wxString& path)
{
    const std::string tool = (ToolFolder() + "signsis").ToStdString();
    const ToolRunResult result = RunToolProgram({tool, "--verify", path.ToStdString(wxConvUTF8)}, "/", "");
    return result.started && result.status == 0;
}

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
    // A failed ASSERT returns from this function only; the calling test runs on without a theme
    // file.
    ASSERT_TRUE(out.IsOk());
    tar.Write(out, wxS("Morvane Pellor"));
}

std::string ReadBytes(const wxString& path)
{
    wxFFile file(path, wxS("rb"));
    wxString ignored;
    std::string bytes;
    // A file that can't be opened gives an empty string, just as an empty file does.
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
    // Starts at the highest byte and shifts down to the lowest: bytes 01 02 00 00 give 0x0201, or
    // 513. at() throws when the word reaches past the end.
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
    // The word at 16 points to a table that holds the bitmap count and then one offset per bitmap,
    // so bitmap 0 is found at table + 4 and bitmap 1 at table + 8.
    const uint32_t table = Word32(mbm, 16);
    const uint32_t count = Word32(mbm, table);
    for (uint32_t i = 0; i < count; ++i)
    {
        const uint32_t bitmap = Word32(mbm, table + 4 + 4 * i);
        sizes.emplace_back(static_cast<int>(Word32(mbm, bitmap + 8)),
                           static_cast<int>(Word32(mbm, bitmap + 12)));
    }
    return sizes;
}

void S60Test::SetUpTestSuite()
{
    wxInitAllImageHandlers();
    InitS60_5th_360x640();
}

TestKeyPairs* S60SigningTest::keys = nullptr;

void S60SigningTest::SetUpTestSuite()
{
    // This static function hides the base one, and GoogleTest calls only this one, so the image
    // set-up has to be called here.
    S60Test::SetUpTestSuite();
    keys = new TestKeyPairs;
}

void S60SigningTest::TearDownTestSuite()
{
    delete keys;
    // Several suites derive from this fixture and share the pointer; each sets it again in its own
    // set-up.
    keys = nullptr;
}
