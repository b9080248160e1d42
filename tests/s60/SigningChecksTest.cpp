// The checks of the signing dialogs: which message the first failing field gives, in the order the dialogs
// run them.
#include "S60TestSupport.h"

#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "s60/SigningChecks.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace
{
// The kinds of path a dialog field can hold. PathOf turns them into real paths in the test's
// folder.
enum class Path
{
    EMPTY,
    FILE,
    FOLDER,
    NOTHING, // a path that names nothing
};

// One set of field values run through both checks, with the message expected from each. The
// own-certificate check gets no UID, and the express check isn't told whether the pair is
// protected.
struct CheckCase
{
    const char* why;
    Path certificate;
    Path key;
    bool passwordProtected; // own certificate only
    const char* passPhrase;
    const char* uid;              // express signing only
    unsigned long privateMessage; // 0: the own-certificate dialog closes with OK
    unsigned long expressMessage; // 0: the express dialog closes with OK
};

class SigningChecksTable : public ::testing::TestWithParam<CheckCase>
{
protected:
    SigningChecksTable()
    {
        // The contents are plain words, yet cases that expect 0 use these files: the checks look
        // at the paths and leave the contents to the signing itself.
        WriteFileBytes(m_folder / "own.cer", "certificate");
        WriteFileBytes(m_folder / "own.key", "key");
    }

    wxString PathOf(Path path, const char* file) const
    {
        switch (path)
        {
        case Path::EMPTY:
            return wxString();
        case Path::FILE:
            return wxString::FromUTF8(m_folder / file);
        case Path::FOLDER:
            // The folder exists but isn't a file, and the table expects the same message as for a
            // path that names nothing.
            return wxString::FromUTF8(m_folder.Path());
        case Path::NOTHING:
            return wxString::FromUTF8(m_folder / "gone.cer");
        }
        // Reached only by a value outside the enumerators; the function still has to return
        // something then.
        return wxString();
    }

    TempDir m_folder;
};

TEST_P(SigningChecksTable, GiveTheFirstFailingChecksMessage)
{
    const CheckCase& c = GetParam();
    const wxString certificate = PathOf(c.certificate, "own.cer");
    const wxString key = PathOf(c.key, "own.key");
    const wxString passPhrase = wxString::FromUTF8(c.passPhrase);
    EXPECT_EQ(SigningChecks::CheckPrivateSigning(certificate, key, c.passwordProtected, passPhrase),
              c.privateMessage)
        << c.why;
    EXPECT_EQ(SigningChecks::CheckExpressSigning(certificate, key, passPhrase, wxString::FromUTF8(c.uid)),
              c.expressMessage)
        << c.why;
}

// Short names for the table below, in the type that CheckCase stores.
constexpr unsigned long CERTIFICATE_MISSING = TextId::CERTIFICATE_MISSING;
constexpr unsigned long KEY_MISSING = TextId::KEY_MISSING;
constexpr unsigned long NO_CERTIFICATE = TextId::CERTIFICATE_NOT_FOUND;
constexpr unsigned long NO_KEY = TextId::KEY_NOT_FOUND;
constexpr unsigned long NO_UID = TextId::UID_MISSING;
constexpr unsigned long SHORT = TextId::PASS_PHRASE_TOO_SHORT;

// The table fixes the order of the messages: an empty certificate field comes before the other
// faults, a certificate not found before a key not found, and the pass phrase before the UID. The
// own-certificate check looks at the pass phrase only for a protected pair and then wants 8
// characters, so an empty one is too short. The express check accepts an empty one, but "abc" is
// too short for it. Length is counted in characters: eight two-byte letters pass.
INSTANTIATE_TEST_SUITE_P(
    Cases, SigningChecksTable,
    ::testing::Values(
        CheckCase{"every field empty", Path::EMPTY, Path::EMPTY, true, "", "", CERTIFICATE_MISSING,
                  CERTIFICATE_MISSING},
        CheckCase{"key missing", Path::FILE, Path::EMPTY, false, "", "1", KEY_MISSING, KEY_MISSING},
        CheckCase{"certificate names a folder", Path::FOLDER, Path::FILE, false, "", "1", NO_CERTIFICATE,
                  NO_CERTIFICATE},
        CheckCase{"certificate names nothing, before a missing key file", Path::NOTHING, Path::NOTHING, false,
                  "", "1", NO_CERTIFICATE, NO_CERTIFICATE},
        CheckCase{"key names nothing", Path::FILE, Path::NOTHING, false, "", "1", NO_KEY, NO_KEY},
        CheckCase{"blanks are a path, not an empty field", Path::FILE, Path::FILE, false, "", " ", 0, 0},
        CheckCase{"protected with 8 characters", Path::FILE, Path::FILE, true, "12345678", "A00000EB", 0, 0},
        CheckCase{"protected with 7 characters", Path::FILE, Path::FILE, true, "1234567", "1", SHORT, SHORT},
        CheckCase{"8 characters of 16 bytes count as 8", Path::FILE, Path::FILE, true,
                  "\xc3\xa9\xc3\xa9\xc3\xa9"
                  "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9",
                  "1", 0, 0},
        CheckCase{"protected without a pass phrase; express takes none", Path::FILE, Path::FILE, true, "",
                  "1", SHORT, 0},
        CheckCase{"a short pass phrase of an unprotected pair is not looked at", Path::FILE, Path::FILE,
                  false, "abc", "1", 0, SHORT},
        CheckCase{"UID emptied", Path::FILE, Path::FILE, false, "", "", 0, NO_UID},
        CheckCase{"pass phrase checked before the UID", Path::FILE, Path::FILE, false, "short", "", 0,
                  SHORT}));

TEST(SigningChecks, MessagesAreTheTextsTheDialogsShow)
{
    // Compares the wording itself, since the table above checks only the IDs. The last text names
    // the limit of 8 that the table tests with 7 and 8 characters.
    EXPECT_EQ(GetTextString(TextId::CERTIFICATE_MISSING), "Certificate file is missing.");
    EXPECT_EQ(GetTextString(TextId::KEY_NOT_FOUND), "Key file doesn't exist.");
    EXPECT_EQ(GetTextString(TextId::UID_MISSING), "UID is missing.");
    EXPECT_EQ(GetTextString(TextId::PASS_PHRASE_TOO_SHORT), "The minimum key pair password length is 8.");
}
} // namespace
