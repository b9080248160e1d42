/*
 * Checks the functions that the host hands to a player: decoding the player's texts, answering its
 * requests for desktop variables, and fonts and text output. InitHostTable fills a table for one
 * player index, and the tests then call through its function pointers as a player would. In the
 * sub-table calls checked here for success or failure, 1 means done and 0 refused. Returned
 * strings travel through a callback object that the caller supplies.
 */
#include "preview/flash/FlashLiteSICallbacks.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// The text points to the caller's bytes, which must outlive it. The length counts bytes, not
// characters: the three characters of the first decoding case take 4.
FI_Text Utf8(const char* bytes, uint32_t length)
{
    return FI_Text{bytes, FI_TEXT_UTF8, length};
}

// Here the length counts 16 bit units, so a character outside the basic plane takes two.
FI_Text Utf16(const char16_t* units, uint32_t length)
{
    return FI_Text{units, FI_TEXT_UTF16, length};
}

// Collects what a host function returns through FI_ReturnString.
struct ReturnedString : FI_ReturnString
{
    ReturnedString()
    {
        context = nullptr;
        // The lambda captures nothing and finds its object through self, which the cast may turn
        // back because the host is handed a ReturnedString. The units are appended, so a second
        // store would show in the value as well as in the count.
        store = [](FI_ReturnString* self, const uint16_t* text)
        {
            auto* me = static_cast<ReturnedString*>(self);
            ++me->stores;
            for (; *text; ++text)
                me->value += static_cast<char16_t>(*text);
        };
    }
    std::u16string value;
    int stores = 0;
};

SI_Fncs HostTable(int playerIndex)
{
    // Starts zeroed, so that a sub-table the host does not set reads as null.
    SI_Fncs table{};
    FlashLiteSICallbacks::InitHostTable(table, playerIndex);
    return table;
}

// The whole answer as one string of name=value parts joined by &: the highlight, then a text and
// an icon name for each of the entries 0 to 11. Values are plain, so "Location services" keeps its
// space.
const char16_t DESKTOP_VARIABLES[] =
    u"Highlight=4"
    u"&App0_Text=Tunvale\u2122&App0_IconName=PREPLAY_DESKTOP_ICN"
    u"&App1_Text=Internet&App1_IconName=DESKTOP_WAP_ICN"
    u"&App2_Text=Entertainment&App2_IconName=DESKTOP_ENTERTAINMENT_ICN"
    u"&App3_Text=Camera&App3_IconName=DESKTOP_CAMERA_ICN"
    u"&App4_Text=Messaging&App4_IconName=DESKTOP_MESSAGING_ICN"
    u"&App5_Text=Media&App5_IconName=DESKTOP_MEDIA_CENTER_ICN"
    u"&App6_Text=Location services&App6_IconName=DESKTOP_LOCATION_SERVICES_ICN"
    u"&App7_Text=Contacts&App7_IconName=DESKTOP_PHONEBOOK_ICN"
    u"&App8_Text=MELVOR&App8_IconName=MEDIAPLAYER_DESKTOP_ICN"
    u"&App9_Text=Calls&App9_IconName=DESKTOP_CALLS_ICN"
    u"&App10_Text=Organizer&App10_IconName=DESKTOP_ORGANIZER_ICN"
    u"&App11_Text=Settings&App11_IconName=DESKTOP_SETTINGS_ICN";
} // namespace

TEST(FlashLiteText, PlayerTextsDecodeByTheirEncoding)
{
    // Four units are counted, but decoding must stop at the zero and leave out the x.
    const char16_t withZero[] = {u'H', u'i', 0, u'x'};
    // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, one character from two units.
    const char16_t pair[] = {0xD83D, 0xDE00, u'!'};
    // A high half without its low half, and a low half on its own. Each becomes U+FFFD, and the
    // letter between them must not be swallowed as the missing half.
    const char16_t lone[] = {0xD800, u'a', 0xDC00};
    const char16_t settings[] = u"MENU_SETTINGS_TXT";
    struct Case
    {
        const char* what;
        FI_Text text;
        wxString expected;
    };
    const Case cases[] = {
        {"UTF-8", Utf8("Zo\xC3\xAB", 4), wxString::FromUTF8("Zo\xC3\xAB")},
        {"UTF-8 counted, not terminated", Utf8("abcdef", 3), "abc"},
        {"UTF-8 empty", Utf8("", 0), ""},
        {"UTF-8 label id", Utf8("MENU_CALLS_TXT", 14), "Calls"},
        {"UTF-16 ends at a zero unit", Utf16(withZero, 4), "Hi"},
        {"UTF-16 of length 0", Utf16(withZero, 0), ""},
        {"UTF-16 surrogate pair", Utf16(pair, 3), wxString(wxUniChar(0x1F600)) + "!"},
        {"UTF-16 lone surrogates", Utf16(lone, 3), wxString(wxUniChar(0xFFFD)) + "a" + wxUniChar(0xFFFD)},
        {"UTF-16 label id", Utf16(settings, 17), "Settings"},
    };
    for (const Case& c : cases)
    {
        // Filled beforehand, so that the empty results prove the text was overwritten and not just
        // left alone.
        wxString out = "stale";
        EXPECT_TRUE(FlashLiteSICallbacks::GetStringFromTextObject(&c.text, out)) << c.what;
        EXPECT_EQ(out, c.expected) << c.what;
    }
}

TEST(FlashLiteText, TextsThatCannotBeReadFailEmpty)
{
    const FI_Text unknownEncoding{"abc", 3, 3};
    const FI_Text noCharacters{nullptr, FI_TEXT_UTF8, 3};
    // The cast gives the list one element type; with a bare nullptr it could not be deduced.
    for (const FI_Text* text : {&unknownEncoding, &noCharacters, static_cast<const FI_Text*>(nullptr)})
    {
        wxString out = "stale";
        EXPECT_FALSE(FlashLiteSICallbacks::GetStringFromTextObject(text, out));
        EXPECT_TRUE(out.empty());
    }
}

TEST(FlashLiteDesktopVariables, AnyNameGetsTheWholeStringAsUtf16)
{
    // Converting unit by unit is enough here, as the string holds no surrogate pairs.
    wxString expected;
    for (const char16_t* unit = DESKTOP_VARIABLES; *unit; ++unit)
        expected += wxUniChar(*unit);
    EXPECT_EQ(FlashLiteSICallbacks::GetDesktopVariables(), expected);
    // Index 1 is not used, because its table has no mmiFncs to call through.
    for (int index : {2, 3})
    {
        const SI_Fncs table = HostTable(index);
        for (const char* name : {"Highlight", "App3_Text", "nothing at all"})
        {
            const FI_Text text = Utf8(name, static_cast<uint32_t>(strlen(name)));
            const FI_Text* names[] = {&text};
            ReturnedString vars;
            ReturnedString get;
            EXPECT_EQ(table.mmiFncs->SI_GetVars(nullptr, 1, names, &vars), 1);
            EXPECT_EQ(table.mmiFncs->SI_Get(nullptr, 7, names, &get), 1);
            EXPECT_EQ(vars.value, DESKTOP_VARIABLES) << name;
            EXPECT_EQ(get.value, DESKTOP_VARIABLES) << name;
            // The whole string has to arrive in a single call.
            EXPECT_EQ(vars.stores, 1);
        }
    }
}

TEST(FlashLiteDesktopVariables, UnreadableRequestsLeaveTheResultAlone)
{
    const SI_Fncs table = HostTable(2);
    // 9 is no known encoding, so the name cannot be decoded even though its bytes are there.
    const FI_Text unreadable{"x", 9, 1};
    const FI_Text* unreadableNames[] = {&unreadable};
    const FI_Text* nullFirst[] = {nullptr};
    ReturnedString result;
    EXPECT_EQ(table.mmiFncs->SI_GetVars(nullptr, 1, nullptr, &result), 0);
    EXPECT_EQ(table.mmiFncs->SI_GetVars(nullptr, 1, nullFirst, &result), 0);
    EXPECT_EQ(table.mmiFncs->SI_GetVars(nullptr, 1, unreadableNames, &result), 0);
    EXPECT_EQ(table.mmiFncs->SI_Get(nullptr, 1, unreadableNames, &result), 0);
    // The four calls share one result, so this covers them together: a refused request does not
    // store even an empty string.
    EXPECT_EQ(result.stores, 0);
}

TEST(FlashLiteSIHostTable, ShapeByVersion)
{
    struct Case
    {
        int index;
        uint16_t size;
        bool mmi;
    };
    // The table grows with the version, and its size field tells a player how much of it is there.
    for (const Case& c : {Case{1, 68, false}, Case{2, 80, true}, Case{3, 112, true}})
    {
        const SI_Fncs table = HostTable(c.index);
        EXPECT_EQ(table.version, 1);
        EXPECT_EQ(table.size, c.size);
        EXPECT_EQ(table.mmiFncs != nullptr, c.mmi);
        // The same 2048 KB that FlashLitePlayer::HEAP_SIZE gives for these indexes.
        EXPECT_EQ(table.flashPlayerControlFncs->SI_GetMaxAvailablePlayerMemory(nullptr), 2097152u);
    }
    // Players of one version share their sub-tables.
    EXPECT_EQ(HostTable(2).textRenderingFncs, HostTable(2).textRenderingFncs);
    // Different versions must not share them, or filling one version's table could change the
    // other's.
    EXPECT_NE(HostTable(2).textRenderingFncs, HostTable(3).textRenderingFncs);
}

TEST(FlashLiteSIHostTable, FontsAndTextWithoutARendererDoNotFail)
{
    // The calls below pass null as their first argument, so there is no renderer behind them.
    const SI_Fncs table = HostTable(2);
    const SI_TextRenderingFncs& t = *table.textRenderingFncs;
    EXPECT_EQ(t.SI_CreateFont(nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(t.SI_SelectFont(nullptr, nullptr), 0);
    EXPECT_EQ(t.SI_DestroyFont(nullptr, nullptr), 0);

    // A font can be created, selected and destroyed without a renderer; what fails above is the
    // missing font info or handle.
    const FI_FontInfo info{nullptr, 12, 1, 0};
    void* font = nullptr;
    EXPECT_EQ(t.SI_CreateFont(nullptr, &info, &font), 1);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(t.SI_SelectFont(nullptr, font), 1);
    EXPECT_EQ(t.SI_DestroyFont(nullptr, font), 1);

    const FI_Text text = Utf8("abc", 3);
    const FI_Text unreadable{"abc", 0, 3};
    // No real width is negative, so finding -7 afterwards proves that the refused call did not
    // write to it.
    int width = -7;
    EXPECT_EQ(t.SI_GetTextWidth(nullptr, 12, &unreadable, &width), 0);
    EXPECT_EQ(width, -7);
    EXPECT_EQ(t.SI_GetTextWidth(nullptr, 12, &text, &width), 1);
    const FI_TextInfo where{};
    EXPECT_EQ(t.deviceTextOut.SI_DeviceTextOut(nullptr, 12, &unreadable, &where), 0);
    // With nothing to draw on, a readable text still reports success, so the result depends on the
    // text alone.
    EXPECT_EQ(t.deviceTextOut.SI_DeviceTextOut(nullptr, 12, &text, &where), 1);
    EXPECT_EQ(t.SI_ComplexLineBreak(nullptr, 12, &text, nullptr), 0);
    EXPECT_EQ(table.deviceControlFncs->SI_GetDeviceCapabilities(nullptr), 16u);
}
