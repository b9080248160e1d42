#pragma once

#include "editors/xml/XmlValidator.h"

// The validator of ".thm" themes: their XML is read by the ".thm" reader.
class ThmXmlValidator : public XmlValidator
{
public:
    wxObject* Clone() const override { return new ThmXmlValidator; }
    std::unique_ptr<CXmlParser> CreateReader(CTheme& theme, std::list<VL::XmlElement*>* kept) const override;
};
