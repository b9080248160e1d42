#pragma once

#include <wx/string.h>

#include <vector>

class CTheme;
class wxWindow;

// Which property panel edits which property kind: the one place the properties panel asks, for the
// panels it counts and creates. A kind whose panel is not built yet gets a placeholder panel here, so
// the count of panels and the panels created always agree.

// The panels of slot `slot` of editor screen `screen`, appended to panels in list order. Kinds shown in
// one panel for the whole screen (skin patches, skin texts) and kinds without a panel add nothing.
void CreateSlotPropertyPanels(wxWindow* parent, CTheme* theme, int screen, int slot,
                              std::vector<wxWindow*>& panels);
// How many panels CreateSlotPropertyPanels makes for the slot.
int CountSlotPropertyPanels(const CTheme& theme, int screen, int slot);

// The screen-wide panel of kind (16 skin patch or 20 skin text) for the count flat indexes of the
// array, which the panel takes over.
wxWindow* CreateScreenWidePropertyPanel(wxWindow* parent, CTheme* theme, int kind, int* indexes, int count);

// The panels of the kinds that have classes of their own.

// An image (icon, image, screen saver, shortcut, wallpaper, active wallpaper, multi-bitmap member or
// preview picture); colorProperty is the property of its colour, or -1.
wxWindow* CreateImagePropertyPanel(wxWindow* parent, CTheme* theme, int index, int colorProperty);

// A sound.
wxWindow* CreateSoundPropertyPanel(wxWindow* parent, CTheme* theme, int index);

// The skin patches of a screen, one at a time; takes over indexes.
wxWindow* CreateSkinPatchPropertyPanel(wxWindow* parent, CTheme* theme, int* indexes, int count,
                                       const wxString& title);
