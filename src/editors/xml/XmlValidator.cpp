#include "editors/xml/XmlValidator.h"

#include "editors/xml/XmlEditorFrame.h"
#include "editors/xml/XmlEditorTextCtrl.h"
#include "editors/xml/XmlThemeSnapshot.h"
#include "foundation/Exception.h"
#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "foundation/XmlElement.h"
#include "foundation/XmlParser.h"
#include "host/UserMessages.h"
#include "theme/Theme.h"
#include "theme/ThemeEventHandler.h"
#include "widgets/MessageDialog.h"

namespace
{
constexpr int STYLE_WARNING_QUESTION = 0x10A;
constexpr int STYLE_ERROR_QUESTION = 0x20A;

// The parse's unknown elements; those not handed to the theme are deleted with the list.
struct ValidatorElementList
{
    std::list<VL::XmlElement*> elements;
    ~ValidatorElementList()
    {
        for (VL::XmlElement* element : elements)
            delete element;
    }
};

// What a parse of the text reported.
struct XmlParseOutcome
{
    wxArrayString warnings;
    bool error = false;
};

XmlParseOutcome ParseXmlInto(CXmlParser& reader, const wxString& text)
{
    XmlParseOutcome outcome;
    CPreviewUpdateSuspension pause;
    try
    {
        reader.Parse(text, &outcome.warnings);
    }
    catch (CXmlException* raw)
    {
        std::unique_ptr<CXmlException> error(raw);
        outcome.warnings.Insert(error->GetResultListErrorMessage(), 0);
        outcome.error = true;
    }
    catch (CException* raw)
    {
        // Any other failure of the reader is an error of the text too, not of the program.
        std::unique_ptr<CException> error(raw);
        outcome.warnings.Insert(error->GetErrorMessage(), 0);
        outcome.error = true;
    }
    return outcome;
}

bool AskAboutXml(unsigned long textId, int style, wxWindow* parent)
{
    return Host::Ask(GetTextString(textId), GetTextString(TextId::PRODUCT_TITLE), style, parent) ==
           EMessageAnswer::Yes;
}
} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(XmlValidator, wxValidator);

wxObject* XmlValidator::Clone() const
{
    return new XmlValidator;
}

std::unique_ptr<CXmlParser> XmlValidator::CreateReader(CTheme&, std::list<VL::XmlElement*>*) const
{
    return nullptr;
}

bool XmlValidator::Validate(wxWindow* parent)
{
    auto* textCtrl = wxDynamicCast(GetWindow(), XmlEditorTextCtrl);
    wxWindow* panel = textCtrl ? textCtrl->GetParent() : nullptr;
    auto* editor = panel ? wxDynamicCast(panel->GetParent(), XmlEditorFrame) : nullptr;
    CTheme* theme = editor ? editor->GetTheme() : nullptr;
    if (!theme)
        return false;

    const wxString text = textCtrl->GetValue();
    XmlThemeSnapshot snapshot(*theme, [this](CTheme& target, std::list<VL::XmlElement*>* kept)
                              { return CreateReader(target, kept); });
    ValidatorElementList parsed;
    std::unique_ptr<CXmlParser> reader = CreateReader(*theme, &parsed.elements);
    if (!reader)
        return false;
    const XmlParseOutcome outcome = ParseXmlInto(*reader, text);
    reader.reset();
    editor->SetWarnings(outcome.warnings);

    if (outcome.warnings.empty())
    {
        theme->ReplaceUnmappedElements({});
        if (editor->IsXmlChanged())
            theme->FlushUnreferencedFiles();
        return true;
    }
    // A text that is not well-formed is never applied, whatever the answer ("all changes will be lost"):
    // the theme goes back to what it was before the parse.
    if (outcome.error)
    {
        snapshot.Restore();
        return !IsQuiet() && AskAboutXml(TextId::CONTINUE_DESPITE_ERRORS, STYLE_ERROR_QUESTION, parent);
    }
    if (IsQuiet() || !AskAboutXml(TextId::CONTINUE_DESPITE_WARNINGS, STYLE_WARNING_QUESTION, parent))
    {
        snapshot.Restore();
        return false;
    }
    theme->ReplaceUnmappedElements(std::move(parsed.elements));
    parsed.elements.clear();
    if (editor->IsXmlChanged())
        theme->FlushUnreferencedFiles();
    return true;
}
