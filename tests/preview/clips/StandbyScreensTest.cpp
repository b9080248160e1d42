// The standby screen of every model of the phone database, against a model drawn as another: two models whose
// standby lists differ (other items, or records of their own family) show standby pictures of their own, in a
// new theme's own colours and in a user's theme, which gives the colours by what they are for. The few models
// that look alike all the same are listed with the reason.
#include <gtest/gtest.h>

#include <cstring>
#include <cwchar>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "PhoneThemes.h"
#include "preview/PreviewFactory.h"
#include "theme/PhoneDb.h"
#include "theme/PhoneModels.h"
#include "theme/Theme.h"
#include "theme/ThemeServices.h"

namespace
{
const unsigned STANDBY = 353; // the standby screen's text id

// The items of the model's standby preview; null when the model has no standby screen.
const Phones::CPreviewItem* StandbyItems(const Phones::CModel& model)
{
    const Phones::CScreen* screens = model.previews ? model.previews : model.screens;
    for (const Phones::CScreen* screen = screens; screen->textId; ++screen)
        if (screen->textId == STANDBY && screen->previews && screen->previews->items)
            return screen->previews->items;
    return nullptr;
}

bool SameItem(const Phones::CPreviewItem& a, const Phones::CPreviewItem& b)
{
    return a.kind == b.kind && std::wcscmp(a.clip, b.clip) == 0 && a.alignX == b.alignX && a.y == b.y &&
           a.source == b.source && std::memcmp(a.words, b.words, sizeof a.words) == 0;
}

// Two models draw the same standby: the same items from the very same records, on the same sheets.
bool SameStandby(const Phones::CModel& a, const Phones::CModel& b)
{
    const Phones::CPreviewItem* x = StandbyItems(a);
    const Phones::CPreviewItem* y = StandbyItems(b);
    if (std::wcscmp(a.maskSheet, b.maskSheet) != 0 || std::wcscmp(a.imageSheet, b.imageSheet) != 0)
        return false;
    for (; x->kind && y->kind; ++x, ++y)
        if (!SameItem(*x, *y))
            return false;
    return x->kind == 0 && y->kind == 0;
}

// Models whose standby lists differ and whose standbys look alike all the same, in a user's theme and, where
// ownColours is set, in a new theme's own colours too.
struct LookAlike
{
    std::set<int> models;
    bool ownColours;
};
const LookAlike LOOK_ALIKE[] = {
    // The lists differ only in their pictures (standby soft-key and status-bar pictures on model 20, a soft-key
    // background picture on 21 and 22), which a new theme leaves empty; neither family has a standby colour of
    // its own.
    {{20, 21, 22}, true},
    // Model 61 draws its operator name in its own standby text, 69 and 71 their right key in their own right-key
    // colour: a user's theme colours those as the records beside them.
    {{61, 69, 71}, false},
    // Models 53, 54 and 57 draw their right key in their own right-key colour, which a user's theme colours as
    // every soft-key label.
    {{53, 54, 57, 55, 56, 66, 67, 68, 78}, false},
    // Each family draws the operator name in its own record (the standby operator name on 90 and 99, the only
    // operator colour of 91 and 116), which a user's theme colours alike.
    {{90, 99, 91, 116}, false},
    // The middle key and the soft-key bar are drawn in each family's own records (the left key's colour on
    // model 70's family, the middle key's on 89's, the middle key's and the soft-key background on 102's), which
    // a user's theme colours alike.
    {{70, 75, 76, 84, 86, 93, 100, 89, 94, 95, 96, 101, 103, 104, 105, 106, 107, 109, 110, 111, 112, 113, 114, 115,
      117, 123, 102, 120, 121, 122},
     false},
};

bool LookAlikeAllTheSame(int a, int b, Colouring colouring)
{
    for (const LookAlike& alike : LOOK_ALIKE)
        if ((alike.ownColours || colouring == Colouring::Coloured) && alike.models.count(a) && alike.models.count(b))
            return true;
    return false;
}

// The model's standby screen drawn in a new theme of the model in the colouring; empty when it has none.
std::string StandbyPicture(int model, Colouring colouring)
{
    const auto theme = PhoneTheme(model, colouring);
    for (int p = 0; p < theme->GetMaxPreviewScreen(); ++p)
        if (theme->GetPreviewScreen(p)->m_nTextId == static_cast<int>(STANDBY))
        {
            wxImage picture(theme->GetPreviewSize(p));
            PreviewFactory(theme.get(), nullptr).CreatePreview(p, picture);
            const auto* data = reinterpret_cast<const char*>(picture.GetData());
            return std::to_string(picture.GetWidth()) + "x" + std::to_string(picture.GetHeight()) + ":" +
                   std::string(data, data + 3 * picture.GetWidth() * picture.GetHeight());
        }
    return {};
}

class StandbyScreens : public ::testing::TestWithParam<Colouring>
{
protected:
    void SetUp() override { UseScreenServices(); }
    void TearDown() override { SetThemeServices(nullptr); }
};
} // namespace

TEST_P(StandbyScreens, ModelsWithListsOfTheirOwnShowStandbysOfTheirOwn)
{
    std::map<std::string, int> first; // a picture and the first model that showed it
    CPhoneModels models;
    for (int model = 0; model < models.GetMaxModel(); ++model)
    {
        if (!StandbyItems(Phones::models[model]))
            continue;
        std::string picture = StandbyPicture(model, GetParam());
        ASSERT_FALSE(picture.empty()) << models.GetName(model) << " (" << model << ") shows no standby";
        const auto [seen, fresh] = first.emplace(std::move(picture), model);
        if (!fresh)
        {
            EXPECT_TRUE(SameStandby(Phones::models[seen->second], Phones::models[model]) ||
                        LookAlikeAllTheSame(seen->second, model, GetParam()))
                << models.GetName(model) << " (" << model << ") shows the standby of "
                << models.GetName(seen->second) << " (" << seen->second << ") in the "
                << ColouringName(GetParam());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothColourings, StandbyScreens, ::testing::Values(Colouring::Own, Colouring::Coloured),
                         [](const auto& info) { return info.param == Colouring::Own ? "Own" : "Coloured"; });
