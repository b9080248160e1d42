/*
 * Builds the ".thm" reader over the caller's theme and list; the caller owns the reader.
 */
#include "editors/xml/ThmXmlValidator.h"

#include "formats/ThmParser.h"

std::unique_ptr<CXmlParser> ThmXmlValidator::CreateReader(CTheme& theme,
                                                          std::list<VL::XmlElement*>* kept) const
{
    return std::make_unique<CThmParser>(&theme, kept);
}
