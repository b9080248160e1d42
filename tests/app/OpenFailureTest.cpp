/*
 * Checks how an error met while opening a file is turned into the reason shown for it. Reason
 * weighs three things: the kind of error, the file's extension and the first bytes of the file,
 * which ReadHead supplies. It reads no file itself, so the cases can pair errors and heads freely.
 */
#include "app/document/OpenFailure.h"

#include "foundation/Exception.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// A head of a tar archive as a ustar header begins it.
std::string TarHead()
{
    // A tar header is one block of 512 bytes with the file name at 0 and the magic at 257. The
    // magic's closing zero needs the explicit length 6 to be kept.
    std::string head(512, '\0');
    head.replace(0, 9, "Theme.xml");
    head.replace(257, 6, std::string("ustar\0", 6));
    return head;
}
} // namespace

TEST(OpenFailure, TellsANonThemeFromADamagedTheme)
{
    const std::string text = "This is a letter, not a theme.\n";
    const struct
    {
        const char* extension;
        std::string head;
        // Held by pointer because the cases use different exception classes, which a CException by
        // value would slice.
        std::shared_ptr<CException> error;
        const char* reason;
    } cases[] = {
        {"thm", "", std::make_shared<CArchiveException>(CArchiveException::FILE_NOT_FOUND),
         "The file is empty: it is not a theme"},
        {"thm", text, std::make_shared<CStreamException>(CStreamException::END_OF_FILE),
         "The file is not a theme"},
        {"utz", TarHead(), std::make_shared<CArchiveException>(CArchiveException::GARBLED),
         "The file is not a theme"},
        {"cab", "PK\x03\x04 rest", std::make_shared<CArchiveException>(CArchiveException::GARBLED),
         "The file is not a theme"},
        {"thm", TarHead(), std::make_shared<CStreamException>(CStreamException::END_OF_FILE),
         "The theme is damaged or incomplete"},
        {"tdf", TarHead(), std::make_shared<CArchiveException>(CArchiveException::BAD_CHECKSUM),
         "The theme is damaged or incomplete"},
        {"utz", "PK\x03\x04 rest", std::make_shared<CZipException>(-3), "The theme is damaged or incomplete"},
        {"tsk", "MSCF rest", std::make_shared<CStreamException>(CStreamException::END_OF_FILE),
         "The theme is damaged or incomplete"},
        {"thm", TarHead(), std::make_shared<CArchiveException>(CArchiveException::FILE_NOT_FOUND),
         "The archive holds no theme description: it is not a theme, or it is incomplete"},
    };
    // The head has to suit the extension before a theme is called damaged: a tar head does for
    // "thm" and "tdf" but not for "utz", and "PK" does for "utz" but not for "cab". FILE_NOT_FOUND
    // has two readings, an empty file or an archive without a description, and the head decides
    // between them.
    for (const auto& c : cases)
        EXPECT_EQ(OpenFailure::Reason(*c.error, c.extension, c.head).ToStdString(), c.reason)
            << c.extension << " " << c.head.substr(0, 12);

    const CXmlException xml(4, 3, 5);
    EXPECT_EQ(OpenFailure::Reason(xml, "thm", TarHead()),
              "The theme's description is damaged: " + xml.GetErrorMessage());
    const CArchiveSizeException huge(200ULL << 20);
    // A size error keeps its own message, with nothing put before it.
    EXPECT_EQ(OpenFailure::Reason(huge, "utz", "PK\x05\x06"), huge.GetErrorMessage());
}

TEST(OpenFailure, ReadsTheHeadOfTheFile)
{
    TempDir dir;
    WriteFileBytes(dir / "long.thm", std::string(600, 'a') + "tail");
    WriteFileBytes(dir / "short.thm", "abc");
    // Of the 604 bytes only the first 512 are returned, enough to hold a whole tar header. A
    // shorter file gives what it has and a missing one an empty string, without an exception.
    EXPECT_EQ(OpenFailure::ReadHead(dir / "long.thm"), std::string(512, 'a'));
    EXPECT_EQ(OpenFailure::ReadHead(dir / "short.thm"), "abc");
    EXPECT_EQ(OpenFailure::ReadHead(dir / "missing.thm"), "");
}
