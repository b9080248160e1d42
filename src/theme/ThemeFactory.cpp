/*
 * Builds themes for phone models and puts existing themes back to their defaults. CreateTheme
 * settles the model, falling back on the one in the configuration, has CPhoneModels build the
 * theme, and shows it to the installed binder before handing it to the caller. ClearTheme goes the
 * other way, writing the default values of the database records into the properties before it
 * empties the theme. The binder is shared static state, so it must be installed before the first
 * theme that needs it is created.
 */
#include "theme/ThemeFactory.h"

#include "theme/ImportUi.h"
#include "theme/PhoneDb.h"
#include "theme/PhoneModels.h"
#include "theme/Theme.h"

#include <wx/config.h>

const wchar_t* const CThemeFactory::REG_SECTION = L"/Default";
const wchar_t* const CThemeFactory::PHONE_KEY_ID = L"PhoneID";

namespace
{
CThemeFactory::ThemeBinder s_binder = nullptr;

// A colour of the database: red in bits 0-7, green 8-15, blue 16-23; the top byte is not used here.
wxColour DbColour(const Phones::Word& word)
{
    // For example, 0x00336699 gives red 0x99, green 0x66 and blue 0x33.
    return wxColour(word.u & 0xFF, (word.u >> 8) & 0xFF, (word.u >> 16) & 0xFF);
}

// Gives the property at index the default value that its database record holds for its kind.
void ResetProperty(CTheme& theme, int index, const Phones::CProperty& record)
{
    // The kind decides which words of the record hold the defaults, so a word index is valid only
    // within its own case: two-colour kinds use words 7 and 8, but schemes and system colours use
    // 4 and 5.
    switch (record.kind)
    {
    case CTheme::TYPE_AUTHOR:
        theme.SetAuthorValue(index, wxString());
        break;
    case CTheme::TYPE_COLOR:
    case CTheme::TYPE_ILLUMINATION_COLOR:
    case CTheme::TYPE_CON_COLOR:
    case CTheme::TYPE_CON_CON_COLOR:
        theme.SetColor(index, DbColour(record.W(4)));
        break;
    case CTheme::TYPE_COLOR_PAIR:
    case CTheme::TYPE_CON_COLOR_PAIR:
    case CTheme::TYPE_CON_CON_COLOR_PAIR:
        theme.SetColorA(index, DbColour(record.W(7)));
        theme.SetColorB(index, DbColour(record.W(8)));
        break;
    case CTheme::TYPE_COLOR_SCHEME:
    case CTheme::TYPE_SYSTEM_COLOR:
        theme.SetColorA(index, DbColour(record.W(4)));
        theme.SetColorB(index, DbColour(record.W(5)));
        break;
    case CTheme::TYPE_SLAVE_COLOR:
        theme.SetColor(index, DbColour(record.W(5)));
        break;
    case CTheme::TYPE_SKIN_TEXT:
        theme.SetTextColor(index, DbColour(record.W(5)));
        theme.SetShadowColor(index, DbColour(record.W(6)));
        theme.SetOutlineColor(index, DbColour(record.W(7)));
        break;
    case CTheme::TYPE_PATCH:
    case CTheme::TYPE_TRANSPARENT_PATCH:
        theme.SetLeftMargin(index, static_cast<int>(record.W(10).u));
        theme.SetRightMargin(index, static_cast<int>(record.W(11).u));
        theme.SetTopMargin(index, static_cast<int>(record.W(12).u));
        theme.SetBottomMargin(index, static_cast<int>(record.W(13).u));
        theme.SetDrawMode(index, static_cast<PatchDrawmode>(record.W(9).u));
        break;
    // The remaining kinds get no default from their record here.
    default:
        break;
    }
}

// Shows the busy cursor while it lives.
class BusyCursor
{
public:
    BusyCursor() { GetImportUi().BeginBusyCursor(); }
    ~BusyCursor() { GetImportUi().EndBusyCursor(); }
    // A copy would end the busy cursor a second time.
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};
} // namespace

int CThemeFactory::ReadPhoneModel(const CPhoneModels* models)
{
    wxConfigBase* config = wxConfigBase::Get(true);
    // The path stays set on the shared configuration object, so later relative reads through it
    // start from this section.
    config->SetPath(REG_SECTION);
    const int count = models->GetMaxModel();
    long stored = -1;
    // With 10 models, a stored 12 is rejected, and 9 is written back and returned. The check
    // matters because the stored row may come from a database with more models.
    if (config->Read(PHONE_KEY_ID, &stored) && stored >= 0 && stored < count)
        return static_cast<int>(stored);
    const int last = count - 1;
    config->Write(PHONE_KEY_ID, last);
    return last;
}

int CThemeFactory::GetProgressSteps(const CPhoneModels* models, int model, const ArrayTextId& hidden)
{
    // Resolves -1 just as CreateTheme does, so that the count belongs to the model that will be
    // built. This may write to the configuration.
    if (model == -1)
        model = ReadPhoneModel(models);
    return models->GetNbrProgressSteps(model, hidden);
}

std::unique_ptr<CTheme> CThemeFactory::CreateTheme(const CPhoneModels* models, int model,
                                                   const ArrayTextId& hidden, CProgressTracker* tracker)
{
    // Lives to the end of the function, so the cursor covers the binder too and is restored if the
    // construction throws.
    const BusyCursor busy;
    if (model == -1)
        model = ReadPhoneModel(models);
    std::unique_ptr<CTheme> theme = models->NewTheme(model, hidden, tracker);
    // The binder sees the finished theme but does not own it; the caller receives the ownership.
    if (s_binder)
        s_binder(theme.get());
    return theme;
}

void CThemeFactory::ClearTheme(CTheme* theme)
{
    const Phones::CProperty* const* records = theme->GetDbProperties();
    // Record i describes property i. The loop stops at the first null record, and does nothing for
    // a theme without database records.
    for (int i = 0; records && i < theme->GetMaxProperty() && records[i]; ++i)
        ResetProperty(*theme, i, *records[i]);
    theme->clear();
    theme->RemoveAllFiles();
}

void CThemeFactory::SetThemeBinder(ThemeBinder binder)
{
    s_binder = binder;
}
