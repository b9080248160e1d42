#pragma once

#include "editors/xml/XmlValidator.h"

// The validator of ".utz" themes: their XML is read by the ".utz" reader.
class UtzXmlValidator : public XmlValidator
{
public:
    wxObject* Clone() const override { return new UtzXmlValidator; }
    std::unique_ptr<CXmlParser> CreateReader(CTheme& theme, std::list<VL::XmlElement*>* kept) const override;
};
