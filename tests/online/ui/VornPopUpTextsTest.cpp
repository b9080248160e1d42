// The texts the service's pop-ups show for sizes, dimensions, formats and lengths, and the format a sound
// pop-up falls back on.
#include "online/ui/VornInfoPopUp.h"
#include "online/ui/VornSoundPreview.h"

#include <gtest/gtest.h>

// Checks the static functions that turn raw values into pop-up text, without opening a window.
// Most tests run a table of inputs and expected texts and print the input when a row fails. Values
// with nothing to show give an empty text.
TEST(VornPopUpTexts, SizesCountInThousands)
{
    // A unit changes only above its limit: 1000 is still in bytes and 1001 is 1 KB. Fractions are
    // cut off, not rounded, so 999999 gives 999 KB and 2999999 gives 2 MB.
    const struct
    {
        int bytes;
        const char* text;
    } cases[] = {{1000, "1000 bytes"},
                 {1001, "1 KB"},
                 {1000000, "1000 KB"},
                 {1000001, "1 MB"},
                 {1, "1 bytes"},
                 {0, ""},
                 {-5, ""},
                 {2999999, "2 MB"},
                 {999999, "999 KB"}};
    for (const auto& c : cases)
        EXPECT_EQ(CVornInfoPopUp::GetSizeText(c.bytes), wxString(c.text)) << c.bytes;
}

TEST(VornPopUpTexts, DurationsNameOnlyTheirNonZeroParts)
{
    // Each part ends with a blank, the last one too. 7260500 is 2 h, 1 m and half a second, which
    // is dropped. Hours do not turn into days, and the LL keeps 3600000 * 1000 from overflowing an
    // int.
    const struct
    {
        long long milliseconds;
        const char* text;
    } cases[] = {{999, ""},
                 {1000, "1 s "},
                 {61000, "1 m 1 s "},
                 {3600000, "1 h "},
                 {3661000, "1 h 1 m 1 s "},
                 {-1, ""},
                 {0, ""},
                 {7260500, "2 h 1 m "},
                 {3600000LL * 1000, "1000 h "}};
    for (const auto& c : cases)
        EXPECT_EQ(CVornInfoPopUp::GetDurationTimeText(c.milliseconds), wxString(c.text)) << c.milliseconds;
}

TEST(VornPopUpTexts, ContentTypesAreNamedByTheFirstPartFoundInTableOrder)
{
    // Case does not matter. For image/png+jpeg the order of the table decides, not the position in
    // the text, so JPEG wins.
    const struct
    {
        const char* type;
        const char* name;
    } cases[] = {{"image/JPEG", "JPEG"},
                 {"image/svg+xml", ""},
                 {"audio/m4a", "M4A"},
                 {"application/x-shockwave-flash", "Adobe Flash"},
                 {"image/png+jpeg", "JPEG"},
                 {"audio/amr", "AMR"},
                 {"image/tiff", "TIFF"},
                 {"text/plain", ""},
                 {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(CVornInfoPopUp::GetContentTypeName(c.type), wxString(c.name)) << c.type;
}

TEST(VornPopUpTexts, DimensionsAndDates)
{
    EXPECT_EQ(CVornInfoPopUp::GetDimensionText(wxSize(640, 480)), wxS("640x480 pixels"));
    EXPECT_EQ(CVornInfoPopUp::GetDimensionText(wxDefaultSize), wxString());
    const wxDateTime created(7, wxDateTime::Mar, 2025, 9, 5);
    // The month's name depends on the locale, so the expected text is made with the same format;
    // the time must be padded to 09:05.
    EXPECT_EQ(CVornInfoPopUp::GetDateText(created), created.Format(wxS("%d %b %Y")) + wxS(" 09:05"));
    // A default-constructed wxDateTime is invalid and gives no text.
    EXPECT_EQ(CVornInfoPopUp::GetDateText(wxDateTime()), wxString());
}

TEST(VornPopUpTexts, ASoundWithoutANamedContentTypeTakesItsFormatFromItsFileAddress)
{
    // A named content type wins over the address, so audio/amr with ring.mp3 gives AMR. Otherwise
    // the whole address is searched, query included and regardless of case.
    const struct
    {
        const char* type;
        const char* address;
        const char* format;
    } cases[] = {
        {"", "http://127.0.0.1/files/RING.MP3", "MP3"},
        {"audio/amr", "http://127.0.0.1/files/ring.mp3", "AMR"},
        {"application/octet-stream", "http://127.0.0.1/files/tone.m4a", "M4A"},
        {"", "http://127.0.0.1/files/beep.aac?v=mp3", "MP3"}, // looked for in the order amr, mp3, aac, m4a
        {"", "http://127.0.0.1/files/beep.wav", ""},
        {"", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CVornSoundPreview::GetSoundFormatName(c.type, c.address), wxString(c.format)) << c.address;
}
