/*
 * Checks a keyed scrambling of passwords in both directions: with true, Encrypt turns each
 * character into two of a fixed alphabet, and with false it turns them back.
 */
#include "online/PasswordEncrypter.h"

#include "net/ServiceSettings.h"

#include <gtest/gtest.h>

namespace
{
const wxString KEY = wxS("ana") + ServiceSettings::DEFAULT_ONLINE_PASSWORD_KEY;

TEST(PasswordEncrypter, ScramblesToAKnownFormAndBack)
{
    // Worked out apart from the program, with a few lines of Python over the same alphabet.
    EXPECT_EQ(CPasswordEncrypter::Encrypt(wxS("secret12"), KEY, true), wxS("1ypW9SiW4gp5Jh4F"));
    // The empty password must stay empty, and the last one brings characters beyond ASCII: its six
    // characters become twelve.
    for (const wxString& password : std::initializer_list<wxString>{wxS("secret12"), wxS(""), wxString::FromUTF8("Zo\xC3\xAB \xC3\xBF!")})
    {
        const wxString scrambled = CPasswordEncrypter::Encrypt(password, KEY, true);
        EXPECT_EQ(scrambled.length(), 2 * password.length());
        EXPECT_EQ(scrambled.find_first_not_of(CPasswordEncrypter::m_pTable), wxString::npos);
        EXPECT_EQ(CPasswordEncrypter::Encrypt(scrambled, KEY, false), password);
    }
}

// "Zna" and "ana" differ only in the first character and scramble alike; "ben" and "ana" differ
// after it too and do not.
TEST(PasswordEncrypter, TheKeyCountsFromItsSecondCharacter)
{
    const wxString password = wxS("secret12");
    EXPECT_EQ(CPasswordEncrypter::Encrypt(password, wxS("Zna") + ServiceSettings::DEFAULT_ONLINE_PASSWORD_KEY, true),
              CPasswordEncrypter::Encrypt(password, KEY, true));
    EXPECT_NE(CPasswordEncrypter::Encrypt(password, CPasswordEncrypter::KeyFor(wxS("ben")), true),
              CPasswordEncrypter::Encrypt(password, CPasswordEncrypter::KeyFor(wxS("ana")), true));
}

TEST(PasswordEncrypter, OddOrForeignTextUnscramblesSafely)
{
    // Two characters make one, so a text of three cannot be unscrambled and gives an empty one.
    EXPECT_EQ(CPasswordEncrypter::Encrypt(wxS("K3h"), KEY, false), wxString());
    EXPECT_EQ(CPasswordEncrypter::GetTableIndex('!'), 3);
    EXPECT_EQ(CPasswordEncrypter::GetTableIndex('\0'), 3);
    // Unknown characters count as index 3, which makes "!!" read like "QQ".
    EXPECT_EQ(CPasswordEncrypter::Encrypt(wxS("!!"), KEY, false), CPasswordEncrypter::Encrypt(wxS("QQ"), KEY, false));
}
} // namespace
