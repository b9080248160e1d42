// What every pop-up of the service does, on a pop-up that records what reaches its kind: showing and
// hiding with the program's pop-up flag, closing on a click or when the focus goes elsewhere, the arrow,
// and downloaded files and media reports routed to the kind.
#include "online/ui/VornInfoPopUp.h"
#include "PopUpTesting.h"

#include "online/VornEvents.h"
#include "online/ui/VornSoundPlayer.h"
#include "widgets/StaticBitmap.h"
#include "widgets/StaticText.h"

#include <wx/textctrl.h>

namespace
{
class CRecordingPopUp : public CVornInfoPopUp
{
public:
    explicit CRecordingPopUp(wxWindow* parent)
        : CVornInfoPopUp(parent, wxSize(100, 100), wxSize(320, 260), false, ARROW_LEFT)
    {
        _label = AddText(wxS("Name"), wxPoint(150, 30), wxDefaultSize, MakeFont(17), HEADING_COLOR);
        _field = new wxTextCtrl(this, wxID_ANY, wxS("inside"), wxPoint(150, 80), wxSize(120, -1));
    }
    void SetResource(const CVornResource& resource) override { _resourceId = resource._objectId; }
    void OnClose() override { ++m_closes; }
    void ResourceReceived(const CVornRawResource& resource) override
    {
        m_received.push_back(resource._fileName);
    }
    void MediaLoaded() override { ++m_mediaLoaded; }

    CStaticText* _label;
    wxTextCtrl* _field;
    int m_closes = 0;
    std::vector<wxString> m_received;
    int m_mediaLoaded = 0;
};

class VornInfoPopUpTest : public PopUpTest
{
protected:
    void SetUp() override
    {
        PopUpTest::SetUp();
        m_pOutside = new wxTextCtrl(m_pFrame, wxID_ANY, wxS("editor"), wxPoint(380, 440), wxSize(150, -1));
        m_pPopUp = new CRecordingPopUp(m_pFrame);
        m_pPopUp->Hide();
    }
    void OpenPopUp()
    {
        Open(m_pPopUp, VornCanned::Image());
        ASSERT_TRUE(m_pPopUp->IsShown());
    }

    wxTextCtrl* m_pOutside = nullptr;
    CRecordingPopUp* m_pPopUp = nullptr;
};

TEST_F(VornInfoPopUpTest, ShowingSetsThePopUpFlagAndEveryHideClearsItAndClosesTheKind)
{
    OpenPopUp();
    EXPECT_TRUE(PopupList::IsShown());
    const int closes = m_pPopUp->m_closes;
    m_pPopUp->Show(false);
    EXPECT_FALSE(PopupList::IsShown());
    EXPECT_EQ(m_pPopUp->m_closes, closes + 1);
    m_pPopUp->Show(false);
    EXPECT_EQ(m_pPopUp->m_closes, closes + 2) << "also when it was hidden already";
}

TEST_F(VornInfoPopUpTest, AClickOnALabelOrThePictureClosesIt)
{
    for (wxWindow* target :
         {static_cast<wxWindow*>(m_pPopUp->_label), static_cast<wxWindow*>(m_pPopUp->GetPicture())})
    {
        OpenPopUp();
        ClickOn(target);
        EXPECT_FALSE(m_pPopUp->IsShown());
        EXPECT_FALSE(PopupList::IsShown());
    }
}

TEST_F(VornInfoPopUpTest, FocusInsideIsTakenBackAndFocusElsewhereClosesIt)
{
    OpenPopUp();
    EXPECT_EQ(wxWindow::FindFocus(), m_pPopUp);
    ClickOn(m_pPopUp->_field);
    EXPECT_TRUE(RealInput::RunUntil([this] { return wxWindow::FindFocus() == m_pPopUp; }))
        << "it takes the focus back";
    EXPECT_TRUE(m_pPopUp->IsShown()) << "a window of its own keeps it open";

    const int closes = m_pPopUp->m_closes;
    ClickOn(m_pOutside);
    EXPECT_TRUE(RealInput::RunUntil([this] { return !m_pPopUp->IsShown(); }));
    EXPECT_EQ(m_pPopUp->m_closes, closes + 1);
}

TEST_F(VornInfoPopUpTest, TheArrowMovesOnlyWhenItsPlaceChanges)
{
    const wxBitmap left = m_pPopUp->GetBalloonBitmap();
    ASSERT_TRUE(left.IsOk());
    EXPECT_EQ(m_pPopUp->GetSeparator().GetSize(), wxSize(320 - 52, 2));
    m_pPopUp->SetArrowPosition(CVornInfoPopUp::ARROW_LEFT);
    EXPECT_TRUE(m_pPopUp->GetBalloonBitmap().IsSameAs(left)) << "the same place builds nothing";
    m_pPopUp->SetArrowPosition(CVornInfoPopUp::ARROW_RIGHT);
    const wxImage right = m_pPopUp->GetBalloonBitmap().ConvertToImage();
    ASSERT_FALSE(m_pPopUp->GetBalloonBitmap().IsSameAs(left));
    // Near the foot, the arrow's middle column of the skin now stands at the right, the plain foot where
    // the arrow stood.
    const wxImage skin = wxXmlResource::Get()->LoadBitmap(wxS("vorn_pop_up")).ConvertToImage();
    ASSERT_TRUE(skin.HasAlpha());
    const int row = 260 - 8;
    const int skinRow = skin.GetHeight() - 8;
    const int newMiddle = CVornInfoPopUp::GetArrowColumn(CVornInfoPopUp::ARROW_RIGHT, 320) + 16;
    EXPECT_EQ(right.GetAlpha(newMiddle, row), skin.GetAlpha(CVornInfoPopUp::ARROW_START + 16, skinRow));
    EXPECT_EQ(right.GetAlpha(CVornInfoPopUp::ARROW_OFFSET + 16, row),
              skin.GetAlpha(CVornInfoPopUp::SIDE_MARGIN, skinRow));

    OpenPopUp();
    m_pPopUp->SetArrowPosition(CVornInfoPopUp::ARROW_CENTRE);
    EXPECT_TRUE(SaveScreenshot(m_pFrame, wxS("vorn-info-popup")));
}

TEST_F(VornInfoPopUpTest, OnlyFilesOfTheResourceShownReachTheKind)
{
    OpenPopUp();
    for (const char* name : {"img-501-bell.mp3", "img-999-other.mp3", "img-501"})
    {
        CVornResourceReceivedEvent received(CVornRawResource(9, 1, wxString(name), CMemoryFile()));
        m_pPopUp->GetEventHandler()->ProcessEvent(received);
    }
    EXPECT_EQ(m_pPopUp->m_received, (std::vector<wxString>{wxS("img-501-bell.mp3"), wxS("img-501")}));

    wxCommandEvent loaded(wxEVT_VORN_SOUND_LOADED, CVornInfoPopUp::ID_MEDIA);
    m_pPopUp->GetEventHandler()->ProcessEvent(loaded);
    wxCommandEvent otherControl(wxEVT_VORN_SOUND_LOADED, 153);
    m_pPopUp->GetEventHandler()->ProcessEvent(otherControl);
    EXPECT_EQ(m_pPopUp->m_mediaLoaded, 1);
}
} // namespace
