/*
 * Drives the crop-and-scale dialog through made-up events, queued actions and real pointer input,
 * and checks its layout, button steps, keys, cropped result, dragging and drawing. The common
 * measure is the tool's model: tests note the picture's position, act, and compare the difference.
 * ShowModal and Crop return only when the dialog closes, so whatever is to happen inside must be
 * queued before the call. Dialogs made through the fixture are destroyed by it, unless a test does
 * so itself and clears the pointer.
 */
#include "editors/cropscale/CropScaleDialog.h"
#include "editors/cropscale/CropScaleTool.h"
#include "resources/Resources.h"
#include "support/OnScreen.h"
#include "support/RealInput.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/xrc/xmlres.h>

#include <functional>

namespace
{
// The crop window of each dialog from MakeDialog; the zoom expected from the fitting button is
// worked out from it.
const wxSize DIALOG_CROP_SIZE(176, 220);

// A picture of soft bands with a dark diagonal, so that turns and cuts show.
wxImage MakeDialogPicture(int width, int height)
{
    wxImage picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            // The diagonal is a band of 11 rows: in a picture of 400 x 300, column 200 gives row
            // 150, so rows 145 to 155 are dark. Elsewhere red runs from 120 to 239, which lets
            // later checks tell the picture from its background by red alone.
            const bool diagonal = std::abs(x * height / width - y) < 6;
            picture.SetRGB(x, y, diagonal ? 30 : 120 + x * 120 / width, diagonal ? 30 : 90 + y * 140 / height,
                           diagonal ? 60 : 200 - (x + y) % 60);
        }
    return picture;
}

// The crop-and-scale dialog shown while the test runs, if any.
CropScaleDialog* FindShownCropDialog()
{
    // The list holds top-level windows whether shown or not, so the first match is the right one
    // only while a single crop dialog exists.
    for (wxWindow* window : wxTopLevelWindows)
        if (CropScaleDialog* dialog = dynamic_cast<CropScaleDialog*>(window))
            return dialog;
    return nullptr;
}

// Runs action on the dialog once its modal loop is running.
void WhenCropDialogShown(std::function<void(CropScaleDialog*)> action)
{
    // CallAfter only queues the action, so this is called before ShowModal or Crop, whose event
    // loop then runs it. Several actions run in the order they were queued. If no dialog exists by
    // then, the action is dropped.
    wxTheApp->CallAfter(
        [action]
        {
            CropScaleDialog* dialog = FindShownCropDialog();
            if (dialog)
                action(dialog);
        });
}

void SendCropKey(wxWindow* window, int keyCode)
{
    // The event goes straight to the window's handlers, so the keyboard focus plays no part and
    // the key has been dealt with when the function returns.
    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.m_keyCode = keyCode;
    key.SetEventObject(window);
    key.SetId(window->GetId());
    window->ProcessWindowEvent(key);
}

void ClickCropButton(wxWindow* dialog, int id, long repeat)
{
    wxCommandEvent click(wxEVT_BUTTON, id);
    // The extra value tells the two kinds of click apart: 0 is the first press, 1 a repeat while
    // the button is held.
    click.SetExtraLong(repeat);
    wxWindow* button = dialog->FindWindow(id);
    // A failed ASSERT leaves only this helper, not the calling test; it also requires that the
    // function returns void.
    ASSERT_NE(button, nullptr) << id;
    click.SetEventObject(button);
    // The event starts at the button and, being a command event, travels up to the dialog if the
    // button does not handle it.
    button->ProcessWindowEvent(click);
}

class CropScaleDialogTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The flag outlives the suite, so a repeated run in the same process does not register the
        // handlers and images a second time.
        static bool registered = false;
        if (!registered)
        {
            wxXmlResource::Get()->InitAllHandlers();
            InitGuiImages();
            registered = true;
        }
    }

    void TearDown() override
    {
        // A test that destroys its dialog itself must set the pointer to null, or the dialog would
        // be destroyed twice.
        if (m_pDialog)
            m_pDialog->Destroy();
        RealInput::Delivered();
    }

    // The dialog has no parent that would delete it, so the fixture does. Only the latest dialog
    // is remembered; a test that makes several has to destroy each before making the next.
    CropScaleDialog* MakeDialog(const wxImage& picture)
    {
        m_pDialog = new CropScaleDialog(nullptr, wxDefaultPosition, DIALOG_CROP_SIZE);
        m_pDialog->SetBitmap(wxBitmap(picture));
        return m_pDialog;
    }

    CropScaleDialog* m_pDialog = nullptr;
};
} // namespace

TEST_F(CropScaleDialogTest, LaysTheToolOutBesideItsButtonsAndCentresOnTheDisplay)
{
    CropScaleDialog* dialog = MakeDialog(MakeDialogPicture(400, 300));
    EXPECT_EQ(dialog->GetSize(), CropScaleDialog::DIALOG_SIZE);
    const wxSize display = wxGetDisplaySize();
    // The dialog measures 740 x 625. On a display of 1920 x 1080 it would stand at (590, 227), the
    // half pixel being cut off.
    EXPECT_EQ(dialog->GetPosition(), wxPoint((display.x - 740) / 2, (display.y - 625) / 2));

    CropScaleTool* tool = dialog->GetTool();
    EXPECT_EQ(tool->GetPosition(), wxPoint(20, 20));
    EXPECT_EQ(tool->GetSize(), CropScaleDialog::TOOL_SIZE);
    wxWindow* ok = dialog->FindWindow(wxID_OK);
    wxWindow* cancel = dialog->FindWindow(wxID_CANCEL);
    ASSERT_TRUE(ok && cancel);
    // The tool starts at 20 and is 550 tall; with a gap of 15 the bottom buttons stand at 585.
    EXPECT_EQ(ok->GetPosition().y, 20 + 550 + 15);
    EXPECT_EQ(cancel->GetPosition().x, ok->GetPosition().x + ok->GetSize().x + 10);
    // The right column starts 17 pixels right of the tool's column.
    for (const int id : {185, 186, 187, 188, 189, 190, 191, 192, 195, 196})
    {
        wxWindow* button = dialog->FindWindow(id);
        ASSERT_NE(button, nullptr) << id;
        EXPECT_GE(button->GetPosition().x, 20 + 530 + 17) << id;
    }
    EXPECT_EQ(dialog->FindWindow(185)->GetSize(), wxSize(63, 42));
    EXPECT_EQ(dialog->FindWindow(195)->GetSize(), wxSize(48, 47));
}

TEST_F(CropScaleDialogTest, ButtonsStepOnceOnAPressAndFurtherOnEachRepeat)
{
    // One row is one click: move is how far the picture shifts, zoom the resulting zoom, where 0
    // means the picture's own size. A press steps 1 pixel or 0.01, a repeat 10 pixels or 0.1.
    struct Case
    {
        int id;
        long repeat;
        wxPoint move;
        double zoom;
    };
    // The arrows move the crop window their way, so the picture moves the other way.
    const Case cases[] = {
        {187, 0, {1, 0}, 0.0},  {187, 1, {10, 0}, 0.0}, {188, 0, {-1, 0}, 0.0},  {188, 1, {-10, 0}, 0.0},
        {189, 0, {0, 1}, 0.0},  {189, 1, {0, 10}, 0.0}, {190, 0, {0, -1}, 0.0},  {190, 1, {0, -10}, 0.0},
        {185, 0, {0, 0}, 0.01}, {185, 1, {0, 0}, 0.1},  {186, 0, {0, 0}, -0.01}, {186, 1, {0, 0}, -0.1},
    };
    CropScaleDialog* dialog = MakeDialog(MakeDialogPicture(600, 500));
    // This is a reference to the tool's live model, so each read below sees the state after the
    // click before it.
    const CropScaleModel& model = dialog->GetTool()->GetModel();
    for (const Case& c : cases)
    {
        // Without the reset the steps of earlier rows would add up, and the zoom could not be
        // compared with the row's value directly.
        dialog->GetTool()->Reset();
        const wxPoint before = model.GetPicturePosition();
        ClickCropButton(dialog, c.id, c.repeat);
        EXPECT_NEAR(model.GetZoom(), c.zoom, 1e-9) << c.id << " repeat " << c.repeat;
        // In the zoom rows the move of (0, 0) is only a filler, so the position is left unchecked
        // there.
        if (c.zoom == 0.0)
        {
            EXPECT_EQ(model.GetPicturePosition() - before, c.move) << c.id << " repeat " << c.repeat;
        }
    }

    ClickCropButton(dialog, 195, 0);
    EXPECT_EQ(model.GetRotationAngle(), -90);
    // One turn back undoes the -90, the second goes on to +90.
    ClickCropButton(dialog, 196, 0);
    ClickCropButton(dialog, 196, 0);
    EXPECT_EQ(model.GetRotationAngle(), 90);
    ClickCropButton(dialog, 192, 0);
    // Turned by 90 degrees, the 600 x 500 picture is 500 wide and 600 high. The ratios are 176 /
    // 500 = 0.352 and 220 / 600 = 0.367; the larger one is taken so that the picture covers the
    // whole crop window, which gives a zoom of about -0.633.
    EXPECT_DOUBLE_EQ(model.GetZoom(), std::max(176.0 / 500, 220.0 / 600) - 1.0);
    // This button takes back both the turn and the zoom.
    ClickCropButton(dialog, 191, 0);
    EXPECT_EQ(model.GetRotationAngle(), 0);
    EXPECT_DOUBLE_EQ(model.GetZoom(), 0.0);
}

TEST_F(CropScaleDialogTest, ReturnAcceptsEscapeCancelsAndOtherKeysDoNothing)
{
    struct Case
    {
        const char* name;
        // Each list has to end with Return or Escape: nothing else closes the dialog, and
        // ShowModal would not come back.
        std::vector<int> keys;
        // The dialog answers with wxOK or wxCANCEL, not with the button ids wxID_OK and
        // wxID_CANCEL.
        int result;
    };
    const Case cases[] = {
        {"Return", {WXK_RETURN}, wxOK},
        {"Escape", {WXK_ESCAPE}, wxCANCEL},
        {"other keys, then Escape", {'A', WXK_SPACE, WXK_LEFT, WXK_ESCAPE}, wxCANCEL},
        {"other keys, then Return", {WXK_TAB, 'Q', WXK_RETURN}, wxOK},
    };
    for (const Case& c : cases)
    {
        CropScaleDialog* dialog = MakeDialog(MakeDialogPicture(300, 300));
        const std::vector<int> keys = c.keys;
        WhenCropDialogShown(
            [keys](CropScaleDialog* shown)
            {
                // The keys start where the keyboard focus is when the dialog opens: in the tool.
                for (const int key : keys)
                    SendCropKey(shown->GetTool(), key);
            });
        EXPECT_EQ(dialog->ShowModal(), c.result) << c.name;
        dialog->Destroy();
        // The dialog is already destroyed, so TearDown must not find it again.
        m_pDialog = nullptr;
        RealInput::Delivered();
    }
}

TEST_F(CropScaleDialogTest, CropAnswersThePictureUnderTheFrameOrNothing)
{
    const wxImage picture = MakeDialogPicture(500, 400);
    const wxSize crop(200, 150);

    // The two actions are queued in this order: first the picture moves by 10, then OK closes the
    // dialog.
    WhenCropDialogShown([](CropScaleDialog* shown) { ClickCropButton(shown, 187, 1); });
    WhenCropDialogShown([](CropScaleDialog* shown) { ClickCropButton(shown, wxID_OK, 0); });
    wxImage cropped;
    CCropState state;
    ASSERT_TRUE(CropScaleDialog::Crop(nullptr, picture, crop, cropped, state));
    // Centred at (15, 75) and moved 10 to the right; the frame lies at (165, 200).
    EXPECT_EQ(state.m_picturePos, wxPoint(25, 75));
    // The frame is centred in the tool of 530 x 550: (530 - 200) / 2 = 165 and (550 - 150) / 2 =
    // 200.
    EXPECT_EQ(state.m_framePos, wxPoint(165, 200));
    // The cut starts at the frame's position minus the picture's: 165 - 25 = 140 and 200 - 75 =
    // 125.
    const wxImage expected = picture.GetSubImage(wxRect(wxPoint(140, 125), crop));
    // The comparison below reads 200 x 150 x 3 bytes from both images, so the size must be right
    // before it runs.
    ASSERT_EQ(cropped.GetSize(), crop);
    EXPECT_TRUE(std::equal(cropped.GetData(), cropped.GetData() + crop.x * crop.y * 3, expected.GetData()));

    // Cancel makes Crop answer false and leaves the output image as it was, here without any data.
    WhenCropDialogShown([](CropScaleDialog* shown) { ClickCropButton(shown, wxID_CANCEL, 0); });
    wxImage untouched;
    EXPECT_FALSE(CropScaleDialog::Crop(nullptr, picture, crop, untouched, state));
    EXPECT_FALSE(untouched.IsOk());

    // Nothing can be shown for these: no dialog opens, so nothing needs an answer.
    EXPECT_FALSE(CropScaleDialog::Crop(nullptr, picture, wxSize(531, 100), untouched, state));
    // The three refused inputs are a crop one pixel wider than the tool's 530, a crop of no
    // height, and an empty picture. No action is queued for them, so a dialog that opened would
    // keep the test waiting.
    EXPECT_FALSE(CropScaleDialog::Crop(nullptr, picture, wxSize(100, 0), untouched, state));
    EXPECT_FALSE(CropScaleDialog::Crop(nullptr, wxImage(), crop, untouched, state));
    EXPECT_EQ(FindShownCropDialog(), nullptr);
}

TEST_F(CropScaleDialogTest, DraggingRightMovesThePictureLeft)
{
    CropScaleDialog* dialog = MakeDialog(MakeDialogPicture(800, 700));
    dialog->Show();
    RealInput::Delivered();
    CropScaleTool* tool = dialog->GetTool();
    const wxPoint before = tool->GetModel().GetPicturePosition();

    const auto send = [tool](wxEventType type, int x, int y, bool leftDown)
    {
        wxMouseEvent mouse(type);
        mouse.SetPosition(wxPoint(x, y));
        // An event made by hand carries no button state, so a motion counts as a drag only if the
        // left button is set here.
        mouse.m_leftDown = leftDown;
        mouse.SetEventObject(tool);
        tool->ProcessWindowEvent(mouse);
    };
    // From (200, 200) to (250, 185) the pointer goes 50 right and 15 up, so the picture goes 50
    // left and 15 down. Two motions show that the parts of a drag add up.
    send(wxEVT_LEFT_DOWN, 200, 200, true);
    send(wxEVT_MOTION, 230, 190, true);
    send(wxEVT_MOTION, 250, 185, true);
    send(wxEVT_LEFT_UP, 250, 185, false);
    EXPECT_EQ(tool->GetModel().GetPicturePosition(), before + wxPoint(-50, 15));
    // After the release, motion moves nothing.
    send(wxEVT_MOTION, 300, 300, false);
    EXPECT_EQ(tool->GetModel().GetPicturePosition(), before + wxPoint(-50, 15));
    // The mouse must be let go with the button, or the tool would go on getting the pointer's
    // events.
    EXPECT_FALSE(tool->HasCapture());
}

// A person who clicks the picture and at once grabs it again to drag it: the toolkit reports the second
// press as a double click, which takes hold of the picture like any press.
TEST_F(CropScaleDialogTest, AQuickSecondPressDragsThePicture)
{
    const RealInput::PointerReturn pointerReturns;
    const RealInput::DoubleClickTime quick(60000);
    CropScaleDialog* dialog = MakeDialog(MakeDialogPicture(800, 700));
    dialog->Show();
    CropScaleTool* tool = dialog->GetTool();
    // Real input reaches whatever window lies under the pointer, so the tool has to be on the
    // screen before the first click.
    ASSERT_TRUE(OnScreen::Painted({tool}));
    const wxPoint before = tool->GetModel().GetPicturePosition();
    const RealInput::DoubleClicksHeard doubleClicks;

    // The simulator works in screen coordinates, so the point in the tool is translated once and
    // the later moves are offsets from it.
    const wxPoint grab = RealInput::OnScreen(tool, wxPoint(200, 200));
    RealInput::ClickAt(grab);
    wxUIActionSimulator hand;
    // The press comes at the spot just clicked and is held, so it can start a drag.
    hand.MouseDown();
    RealInput::Delivered();
    // This confirms the premise: had the press arrived as a plain one, the drag below would say
    // nothing about double clicks.
    EXPECT_EQ(doubleClicks.Count(), 1) << "the second press came as a double click";
    RealInput::MoveTo(grab + wxPoint(30, -10));
    // The offsets add up to the same path as in the test with made-up events, hence the same
    // expected position.
    RealInput::MoveTo(grab + wxPoint(50, -15));
    hand.MouseUp();
    RealInput::Delivered();
    EXPECT_EQ(tool->GetModel().GetPicturePosition(), before + wxPoint(-50, 15));
    EXPECT_FALSE(tool->HasCapture());
}

TEST_F(CropScaleDialogTest, CanvasShowsThePictureInTheCropWindowUnderAVeilElsewhere)
{
    CropScaleDialog* dialog = MakeDialog(MakeDialogPicture(500, 500));
    CropScaleTool* tool = dialog->GetTool();
    wxBitmap canvas(CropScaleDialog::TOOL_SIZE, 24);
    {
        // The inner block ends the device context, which releases the bitmap before it is turned
        // into an image.
        wxMemoryDC dc(canvas);
        tool->DrawCanvas(dc);
    }
    const wxImage drawn = canvas.ConvertToImage();
    const wxImage& shown = tool->GetModel().GetDisplayImage();
    const wxPoint at = tool->GetModel().GetPicturePosition();
    const wxRect crop = tool->GetModel().GetCropRect();
    // A point of the canvas is matched with the picture by taking off the picture's position. It
    // may only be asked for points that lie on the picture.
    const auto same = [&](int x, int y)
    {
        return drawn.GetRed(x, y) == shown.GetRed(x - at.x, y - at.y) &&
               drawn.GetGreen(x, y) == shown.GetGreen(x - at.x, y - at.y) &&
               drawn.GetBlue(x, y) == shown.GetBlue(x - at.x, y - at.y);
    };
    // Inside the crop window the picture itself.
    EXPECT_TRUE(same(crop.x + 3, crop.y + 3));
    // Both probes stay 3 pixels inside the crop window, clear of its edge. GetRight and GetBottom
    // name the last pixel that still belongs to the rectangle.
    EXPECT_TRUE(same(crop.GetRight() - 3, crop.GetBottom() - 3));
    // Outside it, the picture darkened by the veil.
    const wxPoint outside(at.x + 12, at.y + 12);
    // Pixel (12, 12) lies on the dark diagonal, where red is only 30; the veil must make even that
    // darker.
    EXPECT_LT(drawn.GetRed(outside.x, outside.y), shown.GetRed(12, 12));
    // Beside the picture, the dark green of the background under the veil.
    EXPECT_EQ(drawn.GetRed(5, 5), 0);
    // The picture is 500 wide and centred in 530, so it starts at column 15 and the point (5, 5)
    // shows bare background. The limits on green leave room for the exact strength of the veil.
    EXPECT_GT(drawn.GetGreen(5, 5), 20);
    EXPECT_LT(drawn.GetGreen(5, 5), 80);
    // The navigator box lightens its corner.
    const wxRect box = tool->GetModel().GetNavigatorBox();
    // Both points are in the same row, one just inside the box and one 4 pixels left of it, so the
    // box is what separates them.
    EXPECT_GT(drawn.GetBlue(box.x + 1, box.GetBottom() - 1), drawn.GetBlue(box.x - 4, box.GetBottom() - 1));
}

TEST_F(CropScaleDialogTest, ScreenshotOfTheDialogWithAPicture)
{
    CropScaleDialog* dialog = MakeDialog(MakeDialogPicture(640, 480));
    // At 80 percent the picture measures 512 x 384, which still covers the whole crop window.
    dialog->GetTool()->Zoom(-0.2, false);
    dialog->Show();
    // The tool lies at (20, 20) inside the dialog, so taking that off its screen position gives
    // the corner of the area to capture. The rectangle comes from a function, so the position is
    // read when it is called.
    const wxImage image = OnScreen::Settled(
        dialog, [dialog]
        { return wxRect(dialog->GetTool()->GetScreenPosition() - wxPoint(20, 20), dialog->GetSize()); });
    ASSERT_TRUE(image.SaveFile("crop_scale_dialog.png", wxBITMAP_TYPE_PNG));
    // The tool's crop window shows the picture: not the dark green background, not black.
    const wxRect crop = dialog->GetTool()->GetModel().GetCropRect();
    // Adding 20 turns tool coordinates into those of the captured image. The point a third of the
    // way into the window lies off the picture's dark diagonal, which runs through the middle.
    const wxPoint inside(20 + crop.x + crop.width / 3, 20 + crop.y + crop.height / 3);
    // Off the diagonal the picture's red is at least 120, whereas the background has none, so 100
    // separates the two.
    EXPECT_GT(image.GetRed(inside.x, inside.y), 100);
}
