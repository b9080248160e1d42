#pragma once

#include <wx/string.h>
#include <wx/window.h>

// Every label of the window's children and theirs, depth first, joined by blanks: what a person reads of it.
inline wxString WindowLabels(const wxWindow& window)
{
    wxString text;
    for (const wxWindow* child : window.GetChildren())
    {
        for (const wxString& part : {child->GetLabel(), WindowLabels(*child)})
            if (!part.empty())
                text += (text.empty() ? wxS("") : wxS(" ")) + part;
    }
    return text;
}
