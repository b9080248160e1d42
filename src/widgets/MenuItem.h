#pragma once

// One entry of a tool menu's table: the command its choice posts, the text id of its label and its
// first check mark. A table ends with an entry of command id END_ID; SEPARATOR_ID is a separator.
struct CMenuItem
{
    static constexpr int END_ID = -1;
    static constexpr int SEPARATOR_ID = -2;

    int commandId;
    int textId;
    bool checked;
};

// The main tool bar's menus: tools and settings, and signing of the S60 packages.
extern const CMenuItem TOOLS_AND_SETTINGS_MENU_ITEMS[];
extern const CMenuItem SYMBIAN_SIGNING_ITEMS[];
