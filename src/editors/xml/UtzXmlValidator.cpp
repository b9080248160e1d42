/*
 * Builds the ".utz" reader over the caller's theme and list; the caller owns the reader.
 */
#include "editors/xml/UtzXmlValidator.h"

#include "formats/UtzParser.h"

std::unique_ptr<CXmlParser> UtzXmlValidator::CreateReader(CTheme& theme,
                                                          std::list<VL::XmlElement*>* kept) const
{
    return std::make_unique<CUtzParser>(theme, kept);
}
