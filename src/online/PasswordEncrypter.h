#pragma once

#include <wx/string.h>

// A keyed, reversible scrambler of a password into printable letters and digits (RC4 over the key, whose
// first character is left out and a 0 put at the end of each turn, then two characters of the alphabet per
// byte). It hides a text from a glance, nothing more: the program keeps no password with it.
class CPasswordEncrypter
{
public:
    // The 16 characters of the scrambled form; the one at position p stands for the half-byte p.
    static const char* const m_pTable;

    // The position of c in the alphabet; 3 for a character outside it.
    static int GetTableIndex(char c);
    // Scrambles text when scramble is true, unscrambles it when false (a text of odd length gives "").
    // Only the low 8 bits of each character survive. The key must not be empty.
    static wxString Encrypt(const wxString& text, const wxString& key, bool scramble);
    // The key of a user's password: the user name and the password key setting.
    static wxString KeyFor(const wxString& userName);
};
