#include "app/PhoneModelChoice.h"
#include "app/ConfigKeys.h"
#include "support/TempDir.h"
#include "theme/PhoneModels.h"

#include <gtest/gtest.h>
#include <wx/fileconf.h>

#include <memory>

namespace
{
class PhoneModelChoiceTest : public ::testing::Test
{
protected:
    PhoneModelChoiceTest()
        : m_config(std::make_unique<wxFileConfig>(wxS("test"), wxS("test"), wxString(m_dir / "vellumo.conf"),
                                                  wxString(), wxCONFIG_USE_LOCAL_FILE))
    {
    }

    wxConfigBase& Config() { return *m_config; }
    long StoredModel()
    {
        m_config->SetPath(REG_SECTION);
        return m_config->ReadLong(PHONE_ID_KEY, -1);
    }
    void StoreModel(long model)
    {
        m_config->SetPath(REG_SECTION);
        m_config->Write(PHONE_ID_KEY, model);
    }
    std::string Path(const std::string& name) const { return m_dir / name; }
    // A tar archive whose owner name is the tag, made by GNU tar.
    std::string TarWithTag(const std::string& name, const std::string& tag)
    {
        WriteFileBytes(m_dir / "Theme.xml", "<Theme/>");
        RunTool("cd '" + m_dir.Path() + "' && tar --format=ustar --owner='" + tag + ":0' --group=0:0 -cf '" +
                name + "' Theme.xml");
        return Path(name);
    }

    TempDir m_dir;
    CPhoneModels m_models;
    std::unique_ptr<wxFileConfig> m_config;
};

TEST_F(PhoneModelChoiceTest, SetModelStoresTheFirstModelWhoseNameContainsTheTagIgnoringCase)
{
    ASSERT_EQ(m_models.GetName(18), "Morvane C190");
    ASSERT_EQ(m_models.GetName(19), "Morvane C195");
    EXPECT_TRUE(PhoneModelChoice::SetModel(wxS("c19"), m_models, Config()));
    EXPECT_EQ(StoredModel(), 18);
    EXPECT_TRUE(PhoneModelChoice::SetModel(wxS("MORVANE c195"), m_models, Config()));
    EXPECT_EQ(StoredModel(), 19);
    // "Morvane" is in every name: the first record wins.
    EXPECT_TRUE(PhoneModelChoice::SetModel(wxS("morvane"), m_models, Config()));
    EXPECT_EQ(StoredModel(), 0);
}

TEST_F(PhoneModelChoiceTest, SetModelLeavesTheStoredModelWhenNothingMatches)
{
    StoreModel(42);
    EXPECT_FALSE(PhoneModelChoice::SetModel(wxS("no such phone"), m_models, Config()));
    EXPECT_FALSE(PhoneModelChoice::SetModel(wxString(), m_models, Config()));
    EXPECT_EQ(StoredModel(), 42);
}

TEST_F(PhoneModelChoiceTest, TheTypeWinsOverTheFilesTag)
{
    const std::string file = TarWithTag("a.thm", "Morvane C195");
    EXPECT_TRUE(PhoneModelChoice::ApplyCommandLine(file, wxS("C190"), m_models, Config()));
    EXPECT_EQ(StoredModel(), 18);
    EXPECT_TRUE(PhoneModelChoice::ApplyCommandLine(file, wxString(), m_models, Config()));
    EXPECT_EQ(StoredModel(), 19);
    // A type that matches nothing is reported; the file's model stays.
    StoreModel(3);
    EXPECT_FALSE(PhoneModelChoice::ApplyCommandLine(file, wxS("nothing like it"), m_models, Config()));
    EXPECT_EQ(StoredModel(), 19);
}

TEST_F(PhoneModelChoiceTest, ReadsTheTagOfEachFormat)
{
    EXPECT_EQ(PhoneModelChoice::GetModelFromFile(TarWithTag("t.thm", "Morvane C195"), m_models),
              "Morvane C195");
    EXPECT_EQ(PhoneModelChoice::GetModelFromFile(TarWithTag("t.tdf", "Morvane X1"), m_models), "Morvane X1");

    WriteFileBytes(Path("Theme.xml"), "<Theme/>");
    RunTool("cd '" + m_dir.Path() + "' && zip -q t.utz Theme.xml && echo 'Morvane Tarvel' | zip -qz t.utz");
    EXPECT_EQ(PhoneModelChoice::GetModelFromFile(Path("t.utz"), m_models), "Morvane Tarvel");

    // The Windows Mobile formats carry no tag: each belongs to one model.
    WriteFileBytes(Path("t.tsk"), "anything");
    WriteFileBytes(Path("t.cab"), "anything");
    EXPECT_EQ(PhoneModelChoice::GetModelFromFile(Path("t.tsk"), m_models), m_models.GetName(108));
    EXPECT_EQ(PhoneModelChoice::GetModelFromFile(Path("t.cab"), m_models), m_models.GetName(124));
}

TEST_F(PhoneModelChoiceTest, FilesWithoutAReadableTagGiveNoModel)
{
    const std::string good = TarWithTag("good.thm", "Morvane C195");
    // The extension is compared exactly, in lower case.
    RunTool("cp '" + good + "' '" + Path("UPPER.THM") + "'");
    EXPECT_EQ(PhoneModelChoice::GetModelFromFile(Path("UPPER.THM"), m_models), "");
    // A first header whose checksum does not match.
    std::string damaged = ReadFileBytes(good);
    damaged[148] = damaged[148] == '1' ? '2' : '1';
    WriteFileBytes(Path("damaged.thm"), damaged);
    EXPECT_EQ(PhoneModelChoice::GetModelFromFile(Path("damaged.thm"), m_models), "");
    WriteFileBytes(Path("short.thm"), "abc");
    EXPECT_EQ(PhoneModelChoice::GetModelFromFile(Path("short.thm"), m_models), "");
    WriteFileBytes(Path("other.txt"), std::string(1024, 'x'));
    EXPECT_EQ(PhoneModelChoice::GetModelFromFile(Path("other.txt"), m_models), "");
    EXPECT_EQ(PhoneModelChoice::GetModelFromFile(Path("missing.thm"), m_models), "");
    EXPECT_EQ(PhoneModelChoice::GetModelFromFile(wxString(), m_models), "");
}

} // namespace
