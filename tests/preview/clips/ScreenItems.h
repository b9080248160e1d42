#pragma once

// What the checks of the items of every screen share: which items stand for each other, which lie over the screen
// as a window, and a new theme of every model to trace.
#include <algorithm>
#include <string>
#include <vector>

#include "ProgramClips.h"
#include "ScreenAnalysis.h"
#include "preview/PreviewFactory.h"
#include "theme/PhoneDb.h"
#include "theme/PhoneModels.h"
#include "theme/PreviewElements.h"

// A text and its variant on the pressed key ("softkey_select_left_text_c"), or a middle key's label and its
// variant: one stands for the other where the screen's picture is missing, in the same place.
inline bool StandsFor(const std::string& a, const std::string& b)
{
    const auto variant = [](const std::string& one, const std::string& other)
    {
        const size_t at = one.find("_msk_");
        return at != std::string::npos && other == one.substr(0, at) + "_msk_ita_" + one.substr(at + 5);
    };
    return a == b || a + "_c" == b || b + "_c" == a || variant(a, b) || variant(b, a);
}

// A window, panel or keyboard laid over the screen behind it.
inline bool IsWindowOver(const ItemTrace& item)
{
    if (item.role == ItemRole::PopupWindow)
        return true;
    const bool area = item.role == ItemRole::Background || item.role == ItemRole::Shadow ||
                      item.role == ItemRole::Other || item.role == ItemRole::Icon || item.role == ItemRole::Decor;
    return area && (HasWord(item.words, "popup") || HasWord(item.words, "notes") || HasWord(item.words, "menu") ||
                    HasWord(item.words, "keyboard") || HasWord(item.words, "spellpopup"));
}

// The solid fill of a tab of a row (a colour, skin colour, patch or picture; not an icon on it): the selected
// tab's, or with selected false one of the other tabs'.
inline bool IsTabFill(const ItemTrace& item, bool selected)
{
    using E = CTheme::CPreview;
    const auto has = [&](const std::string& word) { return HasWord(item.words, word); };
    const std::vector<std::string> marks = selected
                                               ? std::vector<std::string>{"active", "select", "selected"}
                                               : std::vector<std::string>{"other", "unselect", "unselected"};
    const std::string joined = selected ? "seltab" : "unseltab";
    const bool solid = item.type == E::ELEMENT_COLOR || item.type == E::ELEMENT_SKIN_COLOR ||
                       item.type == E::ELEMENT_PATCH || item.type == E::ELEMENT_IMAGE;
    return solid && !item.text && item.shown > 0 && !has("icon") &&
           (((has("tab") || has("tabs")) && std::any_of(marks.begin(), marks.end(), has)) || has(joined) ||
            has(joined + "s"));
}

// Calls f(theme, factory, model) for every model of the phone database with a new theme in the colouring;
// models that share sheets come one after another, so that each sheet is decoded once.
template <typename F> void ForEachModelTheme(Colouring colouring, F f)
{
    UseScreenServices();
    std::vector<int> models(CPhoneModels().GetMaxModel());
    for (size_t m = 0; m < models.size(); ++m)
        models[m] = static_cast<int>(m);
    const auto sheets = [](int m)
    { return Narrow(Phones::models[m].maskSheet) + Narrow(Phones::models[m].imageSheet); };
    std::stable_sort(models.begin(), models.end(), [&](int a, int b) { return sheets(a) < sheets(b); });
    for (const int model : models)
    {
        const auto theme = PhoneTheme(model, colouring);
        PreviewFactory factory(theme.get(), nullptr);
        f(*theme, factory, model);
    }
}
