#pragma once

#include <wx/string.h>

// The open document as the libraries see it: its name and its modified mark.
class IDocumentState
{
public:
    static constexpr const char* INTERFACE_NAME = "the document state";

    virtual ~IDocumentState() = default;

    // The document's file name without folder and extension; empty when none is open.
    virtual wxString GetDocumentName() const = 0;
    // True when a document is open and modified.
    virtual bool IsDocumentModified() const = 0;
    // Sets or clears the modified mark; nothing without a document.
    virtual void ModifyDocument(bool modified) = 0;
};
