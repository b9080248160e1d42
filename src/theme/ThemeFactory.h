#pragma once

#include "foundation/Texts.h"

#include <memory>

class CPhoneModels;
class CProgressTracker;
class CTheme;

// Creates the theme that the user edits for a phone model of the built-in phone database, and knows
// which model the user worked with last. Models are named by their row in the database; -1 in an
// argument means the model stored in the configuration. Static only; main thread only.
class CThemeFactory
{
public:
    // Told of every new theme, so that the animation clock and the preview cache take it up.
    using ThemeBinder = void (*)(CTheme* theme);

    CThemeFactory() = delete;

    static const wchar_t* const REG_SECTION;
    static const wchar_t* const PHONE_KEY_ID;

    // The stored model; a missing or out-of-range one is replaced, in the configuration too, by the last.
    static int ReadPhoneModel(const CPhoneModels* models);
    // The number of progress steps that CreateTheme reports for the model.
    static int GetProgressSteps(const CPhoneModels* models, int model, const ArrayTextId& hidden);
    // A new theme for the model, bound to the animation clock and the preview cache. Neither deletes a
    // previous theme nor stores the model.
    static std::unique_ptr<CTheme> CreateTheme(const CPhoneModels* models, int model,
                                               const ArrayTextId& hidden, CProgressTracker* tracker);
    // Resets every property to the database's defaults, empties the theme and drops all its files.
    static void ClearTheme(CTheme* theme);

    // Installs the one binder of new themes; null removes it.
    static void SetThemeBinder(ThemeBinder binder);
};
