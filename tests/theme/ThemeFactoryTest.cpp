// The theme factory: the stored phone model and its repair, creating a theme for a model, and resetting
// a theme to the database's defaults.
#include "theme/ThemeFactory.h"
#include "ImportTestSupport.h"
#include "theme/PhoneModels.h"

#include <wx/memconf.h>

namespace
{
// Gives each test an empty in-memory configuration in place of the real one and a binder that
// notes the themes it is handed, so neither stored settings nor bindings leak between tests.
class ThemeFactoryTest : public ImportTest
{
protected:
    void SetUp() override
    {
        ImportTest::SetUp();
        // Set installs the new object and returns the one before it, which is kept for TearDown to
        // put back.
        m_previousConfig = wxConfigBase::Set(new wxMemoryConfig);
        s_bound.clear();
        // The lambda captures nothing and so cannot reach the fixture object; the list it fills
        // has to be static. Being static it survives a test, hence the clearing above.
        CThemeFactory::SetThemeBinder([](CTheme* theme) { s_bound.push_back(theme); });
    }
    void TearDown() override
    {
        CThemeFactory::SetThemeBinder(nullptr);
        // Set returns the memory configuration installed in SetUp. Nobody else deletes it, so it
        // is deleted here once the previous one is back in place.
        delete wxConfigBase::Set(m_previousConfig);
        ImportTest::TearDown();
    }

    // Passing false keeps wxWidgets from creating a configuration on demand, so this yields the
    // one installed in SetUp.
    static wxConfigBase& Config() { return *wxConfigBase::Get(false); }

    CPhoneModels m_models;
    wxConfigBase* m_previousConfig = nullptr;
    static std::vector<CTheme*> s_bound;
};

std::vector<CTheme*> ThemeFactoryTest::s_bound;
} // namespace

TEST_F(ThemeFactoryTest, AMissingOrOutOfRangeStoredModelBecomesTheLast)
{
    // Valid models run from 0 to GetMaxModel() - 1, so last + 1 in the table is the first value
    // too large.
    const int last = m_models.GetMaxModel() - 1;
    const struct
    {
        bool stored;
        long value;
        int expected;
    } cases[] = {
        {false, 0, last}, {true, -1, last}, {true, last + 1, last},
        {true, 0, 0},     {true, 5, 5},     {true, last, last},
    };
    for (const auto& c : cases)
    {
        // Clears what the previous row left behind; otherwise the row with nothing stored would
        // not test a missing entry.
        Config().DeleteEntry("/Default/PhoneID");
        if (c.stored)
            Config().Write("/Default/PhoneID", c.value);
        EXPECT_EQ(CThemeFactory::ReadPhoneModel(&m_models), c.expected) << c.value;
        // The default -99 matches no expected value, so an entry that was not written back fails.
        // The expression comes to c.expected in each row: -1 is replaced by last, while 5 stays 5.
        EXPECT_EQ(Config().ReadLong("/Default/PhoneID", -99),
                  c.stored ? (c.expected == c.value ? c.value : last) : last)
            << "repaired values are written back, valid ones stay";
        // Reading leaves the configuration's current path changed, which is why the keys in these
        // tests are absolute.
        EXPECT_EQ(Config().GetPath(), "/Default");
    }
}

TEST_F(ThemeFactoryTest, CreatingReadsTheStoredModelAndBindsTheNewTheme)
{
    Config().Write("/Default/PhoneID", 0L);
    ArrayTextId hidden;
    // The index -1 means the stored model, here 0, so the steps must equal those of model 0; 3 is
    // used directly.
    EXPECT_EQ(CThemeFactory::GetProgressSteps(&m_models, -1, hidden),
              m_models.GetNbrProgressSteps(0, hidden));
    EXPECT_EQ(CThemeFactory::GetProgressSteps(&m_models, 3, hidden), m_models.GetNbrProgressSteps(3, hidden));

    const std::unique_ptr<CTheme> theme = CThemeFactory::CreateTheme(&m_models, -1, hidden, nullptr);
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(theme->GetName(), m_models.GetName(0));
    // One entry with this very pointer: the binder ran once, for the theme that is returned.
    EXPECT_EQ(s_bound, std::vector<CTheme*>{theme.get()});
    EXPECT_FALSE(GetImportUi().IsBusy()) << "the busy cursor is gone again";

    Config().DeleteEntry("/Default/PhoneID");
    const std::unique_ptr<CTheme> stored = CThemeFactory::CreateTheme(&m_models, -1, hidden, nullptr);
    EXPECT_EQ(stored->GetName(), m_models.GetName(m_models.GetMaxModel() - 1)) << "repaired first";
    EXPECT_EQ(Config().ReadLong("/Default/PhoneID", -99), m_models.GetMaxModel() - 1);
    // An explicit model bypasses the stored one, which keeps the repaired value from the step
    // before.
    const std::unique_ptr<CTheme> chosen = CThemeFactory::CreateTheme(&m_models, 2, hidden, nullptr);
    EXPECT_EQ(chosen->GetName(), m_models.GetName(2));
    EXPECT_EQ(Config().ReadLong("/Default/PhoneID", -99), m_models.GetMaxModel() - 1) << "nothing stored";
}

TEST_F(ThemeFactoryTest, ClearingRestoresTheDatabaseDefaultsAndDropsEveryFile)
{
    // An untouched theme of the same model serves as the reference. Both have the same property
    // layout, so they can be compared index by index.
    const std::unique_ptr<CTheme> fresh = m_models.NewTheme(0, ArrayTextId(), nullptr);
    const std::unique_ptr<CTheme> theme = m_models.NewTheme(0, ArrayTextId(), nullptr);
    const wxColour changed(1, 2, 3);
    // Each ends up with the last index of its type, or -1 if the model has none. Image and author
    // are required below, a patch is optional.
    int image = -1, patch = -1, author = -1;
    for (int i = 0; i < theme->GetMaxProperty(); ++i)
    {
        switch (theme->GetPropertyType(i))
        {
        case CTheme::TYPE_COLOR:
        case CTheme::TYPE_CON_COLOR:
        case CTheme::TYPE_SLAVE_COLOR:
            theme->SetColor(i, changed);
            break;
        case CTheme::TYPE_COLOR_PAIR:
        case CTheme::TYPE_COLOR_SCHEME:
            theme->SetColorA(i, changed);
            theme->SetColorB(i, changed);
            break;
        case CTheme::TYPE_SKIN_TEXT:
            theme->SetTextColor(i, changed);
            theme->SetOutlineColor(i, changed);
            break;
        case CTheme::TYPE_PATCH:
            patch = i;
            // Margin and draw mode are changed on every patch, but only the last one is compared
            // later.
            theme->SetLeftMargin(i, 77);
            theme->SetDrawMode(i, PATCH_DRAW_TILE);
            break;
        case CTheme::TYPE_IMAGE:
            image = i;
            break;
        case CTheme::TYPE_AUTHOR:
            author = i;
            theme->SetAuthorValue(i, "Someone");
            break;
        default:
            break;
        }
    }
    ASSERT_GE(image, 0);
    ASSERT_GE(author, 0);
    theme->SetImageFile(image, AddPng(*theme, "photo.png"), false);
    // This image and the sound are tied to no property, so clearing has to empty the file lists
    // themselves and not just the files that properties use.
    AddPng(*theme, "loose.png");
    theme->ImportSoundFile(new CMemoryFile("ring.mp3", nullptr, 0));
    // Drops the lines logged by the set-up, so that a "changed" line at the end can only come from
    // ClearTheme.
    Log().clear();

    CThemeFactory::ClearTheme(theme.get());
    for (int i = 0; i < theme->GetMaxProperty(); ++i)
    {
        // The groups match those of the first switch, because each type is read through the
        // getters that fit its setters.
        switch (theme->GetPropertyType(i))
        {
        case CTheme::TYPE_COLOR:
        case CTheme::TYPE_CON_COLOR:
        case CTheme::TYPE_SLAVE_COLOR:
            EXPECT_EQ(theme->GetColor(i), fresh->GetColor(i)) << i;
            break;
        case CTheme::TYPE_COLOR_PAIR:
        case CTheme::TYPE_COLOR_SCHEME:
            EXPECT_EQ(theme->GetColorA(i), fresh->GetColorA(i)) << i;
            EXPECT_EQ(theme->GetColorB(i), fresh->GetColorB(i)) << i;
            break;
        case CTheme::TYPE_SKIN_TEXT:
            EXPECT_EQ(theme->GetTextColor(i), fresh->GetTextColor(i)) << i;
            EXPECT_EQ(theme->GetOutlineColor(i), fresh->GetOutlineColor(i)) << i;
            break;
        default:
            break;
        }
    }
    if (patch >= 0)
    {
        EXPECT_EQ(theme->GetLeftMargin(patch), fresh->GetLeftMargin(patch));
        EXPECT_EQ(theme->GetDrawMode(patch), fresh->GetDrawMode(patch));
    }
    EXPECT_EQ(theme->GetAuthorValue(author), "");
    // The property held photo.png, which is removed with the list; keeping the pointer would leave
    // it dangling.
    EXPECT_EQ(theme->GetImageFile(image), nullptr);
    EXPECT_TRUE(theme->GetFormatFile()->GetImageList().empty());
    EXPECT_TRUE(theme->GetFormatFile()->GetSoundList().empty());
    EXPECT_FALSE(Lines(Log(), "changed").empty()) << "clearing announces the emptied properties";
}
