#pragma once

#include "widgets/Button.h"

// The text-only link of the program's dialogs: a button without skin whose label, from the left, is blue and
// underlined while the pointer is over it; 17 pixels high, with 20 pixels after the label. A click sends
// the button command with its id, as any button does.
CButton* CreateLinkButton(wxWindow* parent, int id, const wxString& text);
