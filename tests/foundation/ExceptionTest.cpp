/*
 * Pins the texts and codes that the exception classes give for stream, archive, zip and XML
 * failures. Codes outside the known range fall back to one common text, and a zip failure can be
 * handled as an archive failure without losing its own result code.
 */
#include "foundation/Exception.h"

#include <gtest/gtest.h>

#include <memory>

TEST(Exceptions, StreamCodesSelectTheirTexts)
{
    const struct { int code; const char* text; } cases[] = {
        {0, "Unknown error"},
        {1, "An End-Of-File occurred"},
        {2, "A generic error occurred on the last write call"},
        {3, "A generic error occurred on the last read call"},
        {4, "The file is empty"},
        {9, "Unknown error"},
        {-1, "Unknown error"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CStreamException(c.code).GetErrorMessage(), c.text) << c.code;
}

TEST(Exceptions, ArchiveCodesSelectTheirTexts)
{
    const struct { int code; const char* text; } cases[] = {
        {0, "Unknown error"},
        {1, "File not found in archive"},
        {2, "An End-Of-File occurred"},
        {3, "Invalid checksum"},
        {4, "Garbled file contents"},
        {5, "Unknown error"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CArchiveException(c.code).GetErrorMessage(), c.text) << c.code;
}

TEST(Exceptions, ZipErrorsAreGarbledArchives)
{
    try
    {
        throw new CZipException(-3);
    }
    catch (CArchiveException* raw)
    {
        // The exception was thrown as a pointer; taking ownership at once frees it even if a check
        // fails.
        std::unique_ptr<CArchiveException> e(raw);
        EXPECT_EQ(e->GetCode(), CArchiveException::GARBLED);
        EXPECT_EQ(static_cast<CZipException*>(e.get())->GetZlibResult(), -3);
    }
}

TEST(Exceptions, XmlMessagesCarryLineColumnAndDescription)
{
    const CXmlException e(4 /* XML_ERROR_INVALID_TOKEN */, 12, 7);
    EXPECT_EQ(e.GetErrorMessage(), "Line 12, Column 7: not well-formed (invalid token)");
    // This form leaves out the column, and the number in brackets is the line, not the error code.
    EXPECT_EQ(e.GetResultListErrorMessage(), "Error (12): Malformed XML (not well-formed (invalid token))");
}
