#pragma once

// The S60 packaging test bench: builders on the packaging tools of the build tree, ".tdf" themes made by
// the tests, pictures as bytes, and the files of the work folder.

#include "s60/SisPackager.h"
#include "support/PictureBytes.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/string.h>

#include <string>
#include <utility>
#include <vector>

// The tool folder of the build tree: makesis, signsis, bmconv, the templates and the default pair.
wxString ToolFolder();

// A member of a theme archive: its path and bytes.
using Member = std::pair<std::string, std::string>;

// Writes a ".tdf" theme file: a tar archive of "Theme.xml" (the root "Theme" around elements) and the
// members.
void WriteTheme(const wxString& path, const std::string& elements, const std::vector<Member>& members = {});

std::string ReadBytes(const wxString& path);
bool Exists(const wxString& path);

// A 32-bit little-endian word of bytes at offset.
uint32_t Word32(const std::string& bytes, size_t offset);
uint16_t Word16(const std::string& bytes, size_t offset);

// The width and height of every bitmap of a multi-bitmap file, in order.
std::vector<wxSize> BitmapSizes(const std::string& mbm);

// The pass phrase of the test pair "own".
extern const char kTestPassPhrase[];

// Two signing pairs made with openssl in a folder of their own: "own.cer" and "own.key", whose key opens only
// with kTestPassPhrase, and "other.cer" and "other.key", without a pass phrase.
class TestKeyPairs
{
public:
    TestKeyPairs();
    wxString Path(const std::string& name) const { return wxString::FromUTF8(m_folder / name); }

private:
    TempDir m_folder;
};

// signsis's judgement of a signed package.
bool SignsisVerifies(const wxString& path);

// The suite's image handlers and default S60 images, registered once.
class S60Test : public ::testing::Test
{
protected:
    static void SetUpTestSuite();
};

// With the two test pairs, made once for the suite.
class S60SigningTest : public S60Test
{
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    static wxString Key(const std::string& name) { return keys->Path(name); }

    static TestKeyPairs* keys;
};
