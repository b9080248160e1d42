// The provisioning-document writer of the Windows Mobile themes.
#include "formats/TskWriter.h"

#include "formats/TskFile.h"

// Writes the provisioning XML as thin wrappers over CXmlWriter, and defines the element and
// attribute names that CTskFile declares. Each public method emits one tag and a line end, except
// Extract, which is composed of the others. Closing names no element: CloseRoot and
// CloseCharacteristic do the same, so only the caller's balanced calls keep the nesting right.
const wchar_t* const CTskWriter::FILE_NAME = L"_setup.xml";

const char* const CTskFile::MAIN_TAG = "wap-provisioningdoc";
const char* const CTskFile::CHARACTERISTIC_TAG = "characteristic";
const char* const CTskFile::PARM_TAG = "parm";
const char* const CTskFile::TYPE_ATTR_NAME = "type";
const char* const CTskFile::NAME_ATTR_NAME = "name";
const char* const CTskFile::VALUE_ATTR_NAME = "value";
const char* const CTskFile::DATATYPE_ATTR_NAME = "datatype";
const char* const CTskFile::TRANSLATION_ATTR_NAME = "translation";

CTskWriter::CTskWriter() : CXmlWriter(FILE_NAME, nullptr, nullptr)
{
}

CXmlWriter::Attributes
CTskWriter::Pairs(std::initializer_list<std::pair<const char*, const char*>> pairs) const
{
    // Attributes come out in the order given. Only a null value drops one; an empty text still
    // yields an attribute, so optional arguments must be passed as null.
    Attributes attributes;
    for (const auto& [name, value] : pairs)
        if (value)
            attributes.emplace_back(wxString::FromUTF8(name), wxString::FromUTF8(value));
    return attributes;
}

void CTskWriter::OpenRoot()
{
    OpenTagEscaped(CTskFile::MAIN_TAG, {});
    NewLine();
}

void CTskWriter::CloseRoot()
{
    CloseTag();
    NewLine();
}

void CTskWriter::OpenCharacteristic(const char* type, const char* translation)
{
    OpenTagEscaped(CTskFile::CHARACTERISTIC_TAG,
                   Pairs({{CTskFile::TYPE_ATTR_NAME, type}, {CTskFile::TRANSLATION_ATTR_NAME, translation}}));
    NewLine();
}

void CTskWriter::Characteristic(const char* type)
{
    AddTagEscaped(CTskFile::CHARACTERISTIC_TAG, Pairs({{CTskFile::TYPE_ATTR_NAME, type}}));
    NewLine();
}

void CTskWriter::CloseCharacteristic()
{
    CloseTag();
    NewLine();
}

void CTskWriter::Extract(const char* target, const char* source)
{
    // The "Source" parm sits two levels deep, so two closings follow: the first ends "Extract",
    // the second the target. The caller's own element is open again afterwards.
    OpenCharacteristic(target, "install");
    OpenCharacteristic("Extract");
    Parm("Source", source);
    CloseCharacteristic();
    CloseCharacteristic();
}

void CTskWriter::Parm(const char* name, const char* value, const char* datatype, const char* translation)
{
    AddTagEscaped(CTskFile::PARM_TAG, Pairs({{CTskFile::NAME_ATTR_NAME, name},
                                             {CTskFile::VALUE_ATTR_NAME, value},
                                             {CTskFile::DATATYPE_ATTR_NAME, datatype},
                                             {CTskFile::TRANSLATION_ATTR_NAME, translation}}));
    NewLine();
}
