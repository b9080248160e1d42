/*
 * Turns text into pairs of table characters and back by XOR with a key stream. Encrypt builds a
 * fresh CKeyStream for each call, so both directions start from the same state and need the same
 * key; KeyFor makes that key from the user name and a setting.
 */
#include "online/PasswordEncrypter.h"

#include "net/ServiceSettings.h"

#include <cstring>
#include <utility>

namespace
{
// RC4 with the key read from its second character on and a 0 in place of the first.
class CKeyStream
{
public:
    explicit CKeyStream(const wxString& key)
    {
        for (int i = 0; i < 256; ++i)
            m_state[i] = static_cast<unsigned char>(i);
        const size_t length = key.length();
        unsigned j = 0;
        for (size_t i = 0; i < 256; ++i)
        {
            // The key "abc" supplies 'b', 'c', 0 and then repeats: position runs 1, 2, 3, and 3
            // lies past the end. An empty key supplies zeros and avoids a division by zero.
            const size_t position = length == 0 ? 0 : (i % length) + 1;
            const unsigned value = position < length ? key[position].GetValue() : 0;
            j = (j + m_state[i] + value) % 256;
            std::swap(m_state[i], m_state[j]);
        }
    }

    unsigned Next()
    {
        m_i = (m_i + 1) % 256;
        m_j = (m_j + m_state[m_i]) % 256;
        std::swap(m_state[m_i], m_state[m_j]);
        return m_state[(m_state[m_i] + m_state[m_j]) % 256];
    }

private:
    unsigned char m_state[256];
    unsigned m_i = 0;
    unsigned m_j = 0;
};
} // namespace

const char* const CPasswordEncrypter::m_pTable = "K3sF1kQp4kJw6XuL";

int CPasswordEncrypter::GetTableIndex(char c)
{
    // strchr would find the table's terminator for '\0' and give 16, outside the range of a
    // half-byte.
    const char* found = c == '\0' ? nullptr : std::strchr(m_pTable, c);
    return found ? static_cast<int>(found - m_pTable) : 3;
}

wxString CPasswordEncrypter::Encrypt(const wxString& text, const wxString& key, bool scramble)
{
    CKeyStream stream(key);
    wxString result;
    if (scramble)
    {
        for (const wxUniChar c : text)
        {
            // 58 becomes the characters at 3 and 10 (58 / 16 and 58 % 16); unscrambling computes 3
            // * 16 + 10 = 58 again before the XOR.
            const unsigned value = (c.GetValue() ^ stream.Next()) & 0xFF;
            result += wxUniChar(m_pTable[value / 16]);
            result += wxUniChar(m_pTable[value % 16]);
        }
        return result;
    }
    if (text.length() % 2 != 0)
        return wxString();
    for (size_t i = 0; i < text.length(); i += 2)
    {
        const int high = GetTableIndex(static_cast<char>(text[i].GetValue() & 0xFF));
        const int low = GetTableIndex(static_cast<char>(text[i + 1].GetValue() & 0xFF));
        result += wxUniChar(static_cast<unsigned>(high * 16 + low) ^ stream.Next());
    }
    return result;
}

wxString CPasswordEncrypter::KeyFor(const wxString& userName)
{
    return userName + ServiceSettings::OnlinePasswordKey();
}
