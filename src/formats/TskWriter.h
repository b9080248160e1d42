#pragma once

#include "foundation/XmlWriter.h"

// The writer of the provisioning documents ("_setup.xml") that a Windows Mobile phone reads to install a
// theme cabinet: a root "wap-provisioningdoc" holding nested "characteristic" elements (a type and an
// optional translation) and empty "parm" elements (name, value, optional datatype and translation). Every
// element stands on a line of its own, indented by two blanks per open element, lines end in "\r\n", and
// attribute values are escaped. The caller opens the root first, balances every characteristic it opens
// and closes the root last. Values are 8-bit text (MobileThemeFiles::ToAsciiName for wide text).
class CTskWriter : public CXmlWriter
{
public:
    // The document's name, which becomes its member name in the cabinet.
    static const wchar_t* const FILE_NAME;

    // A document holding only its first line, <?xml version="1.0"?>.
    CTskWriter();

    void OpenRoot();
    void CloseRoot();
    // A characteristic left open; translation null: none.
    void OpenCharacteristic(const char* type, const char* translation = nullptr);
    // An empty characteristic.
    void Characteristic(const char* type);
    // The end tag of the innermost open element.
    void CloseCharacteristic();
    // An empty parm: name and value, then the datatype and the translation where not null.
    void Parm(const char* name, const char* value, const char* datatype = nullptr,
              const char* translation = nullptr);
    // The installation of the cabinet member source as the file target: a characteristic target with
    // translation "install" holding "Extract", which holds the parm "Source".
    void Extract(const char* target, const char* source);

private:
    // The name/value pairs, escaped, with the pairs whose value is null left out.
    Attributes Pairs(std::initializer_list<std::pair<const char*, const char*>> pairs) const;
};
