#pragma once

#include <wx/validate.h>

#include <list>
#include <memory>

class CTheme;
class CXmlParser;

namespace VL
{
class XmlElement;
}

// Decides whether the XML editor's text is accepted, and in deciding applies it: the text is parsed with the
// theme format's own reader straight into the theme. A text that is refused, or that is not well-formed,
// leaves the theme as it was before the parse. Quiet, it refuses any text with warnings or errors without
// asking; otherwise it asks the user whether to go on. The formats' validators only choose the reader.
class XmlValidator : public wxValidator
{
public:
    XmlValidator() = default;

    wxObject* Clone() const override;
    // parent: the window whose validation runs (the dialog's content panel); questions are shown on it.
    bool Validate(wxWindow* parent) override;
    bool TransferToWindow() override { return true; }
    bool TransferFromWindow() override { return true; }

    void SetQuiet(bool quiet) { m_quiet = quiet ? 1 : 0; }
    bool IsQuiet() const { return m_quiet != 0; }

    // The format's reader in text mode, bound to the theme and collecting unknown elements into kept; null
    // for a validator of no format, which refuses every text.
    virtual std::unique_ptr<CXmlParser> CreateReader(CTheme& theme, std::list<VL::XmlElement*>* kept) const;

private:
    int m_quiet = 0;

    wxDECLARE_DYNAMIC_CLASS(XmlValidator);
};
