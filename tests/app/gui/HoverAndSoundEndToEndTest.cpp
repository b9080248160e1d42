// The hover preview and the sound panel end to end, with the real pointer: resting on a colour panel of the
// advanced editor opens the pop-up preview beside it, showing the theme, and leaving the panel closes it; a
// sound imported and played is stopped by Stop, and a playback the machine cannot make (no decoder for the
// format, no audio device) comes back to Play with its message.
#include "DriverTest.h"

#include <wx/colour.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
// A ".thm" model with real preview screens.
const char* const kPreviewModelConfig = "[Default]\nPhoneID=19\n";
// A model whose advanced editor has a "Sounds" tab of MIDI ring tones.
const char* const kSoundModelConfig = "[Default]\nPhoneID=27\n";
// The place of a window on the screen as the transcript gives it: "x,y wxh".
struct Place
{
    int x = 0, y = 0, width = 0, height = 0;
};

Place ParsePlace(const std::string& text)
{
    Place place;
    std::sscanf(text.c_str(), "%d,%d %dx%d", &place.x, &place.y, &place.width, &place.height);
    return place;
}

// A MIDI file of two notes.
std::string ShortMidi()
{
    const std::string track(
        "\x00\x90\x3c\x64\x60\x80\x3c\x00\x00\x90\x40\x64\x60\x80\x40\x00\x00\xff\x2f\x00", 20);
    return std::string("MThd\x00\x00\x00\x06\x00\x00\x00\x01\x00\x60", 14) + "MTrk" +
           std::string("\x00\x00\x00", 3) + static_cast<char>(track.size()) + track;
}

class HoverAndSoundEndToEnd : public DriverTest
{
protected:
    // Where a person looks at the pictures after the run: the build folder.
    static std::string Shot(const std::string& name)
    {
        return (std::filesystem::current_path() / name).string();
    }
};
} // namespace

TEST_F(HoverAndSoundEndToEnd, RestingOnAColourPanelShowsThePopupPreviewBesideIt)
{
    WriteConfig(kPreviewModelConfig);
    const std::string shot = Shot("hover_preview.png");
    std::remove(shot.c_str());
    const std::string transcript =
        Drive({"editor 1", "page 0", "wait shown colour 0 0", "shown 0 0", "pointer colour 0 0", "wait popup",
               "popups", "popupshot " + shot, "pointer away", "wait nopopup", "popups", "quit"});
    ExpectEveryStepReached(transcript);

    const Place control = ParsePlace(LineAfter(transcript, "pointer colour 0 0 at "));
    ASSERT_GT(control.width, 0) << transcript;
    const size_t hovered = transcript.find("\npointer colour");
    const size_t left = transcript.find("\npointer away");
    ASSERT_NE(left, std::string::npos) << transcript;
    EXPECT_EQ(LineAfter(transcript.substr(hovered), "popups "), "1") << transcript;
    EXPECT_EQ(LineAfter(transcript.substr(left), "popups "), "0") << "leaving the panel closes it\n"
                                                                  << transcript;

    // Beside the panel, with the panel's middle within its height, where its arrow points.
    const Place popup = ParsePlace(LineAfter(transcript, "popup "));
    ASSERT_GT(popup.width, 0) << transcript;
    const bool onTheRight = popup.x == control.x + control.width + 5;
    const bool onTheLeft = popup.x + popup.width <= control.x;
    EXPECT_TRUE(onTheRight || onTheLeft) << transcript;
    const int middle = control.y + control.height / 2;
    EXPECT_LE(popup.y, middle) << transcript;
    EXPECT_GE(popup.y + popup.height, middle) << transcript;

    // It shows the theme's screen that uses the colour: the colour is there, as the phone draws it.
    const std::string colour =
        LineAfter(transcript, "shown ").substr(LineAfter(transcript, "shown ").rfind('#'));
    EXPECT_GT(CountPixels(shot, wxColour(colour)), 100) << colour << "\n" << transcript;
}

TEST_F(HoverAndSoundEndToEnd, StopStopsAndAPlaybackThatFailsComesBackToPlayWithItsMessage)
{
    WriteConfig(kSoundModelConfig);
    // Stop and the next Play are pressed one right after the other.
    KeepClicksSingle();
    const std::string sound = Work("ring.mid");
    WriteFileBytes(sound, ShortMidi());
    const std::string transcript =
        Drive({"editor 1", "wait shown tab Sounds", "press tab Sounds", "wait shown sound 0 import",
               "file " + sound, "press sound 0 import", "wait sound 0 file ring.mid", "sound 0",
               "press sound 0 play", "wait sound 0 started 1", "sound 0", "press sound 0 play",
               "wait sound 0 stopped", "sound 0", "press sound 0 play", "wait sound 0 started 2",
               "wait sound 0 stopped", "sound 0", "quit"});
    ExpectEveryStepReached(transcript);

    std::vector<std::string> states;
    for (size_t at = transcript.find("\nsound 0: "); at != std::string::npos;
         at = transcript.find("\nsound 0: ", at + 1))
        states.push_back(LineAfter(transcript.substr(at), "sound 0: "));
    ASSERT_EQ(states.size(), 4u) << transcript;
    EXPECT_EQ(states[0], "play, import 1, remove 1, playbacks 0, File: ring.mid") << "imported";
    EXPECT_EQ(states[1], "stop, import 0, remove 0, playbacks 1, File: ring.mid") << "playing";
    EXPECT_EQ(states[2], "play, import 1, remove 1, playbacks 1, File: ring.mid")
        << "Stop stops, starting nothing";
    EXPECT_EQ(states[3], "play, import 1, remove 1, playbacks 2, File: ring.mid")
        << "the failed playback ended";

    // This machine plays no MIDI: the failure is told, and the box answered.
    const std::string message = LineAfter(transcript, "message [Morvane Vellumo] ");
    EXPECT_TRUE(message.rfind("Could not play file.", 0) == 0 ||
                message.rfind("Could not load file into sound player", 0) == 0)
        << transcript;
}

// A question that opens while the hover preview shows (the save question of a recent file chosen from the
// File menu with the keys, the pointer still on the panel) closes the preview: the question alone stands
// over the frame, and once it is answered nothing is left over the frame.
TEST_F(HoverAndSoundEndToEnd, AQuestionClosesTheHoverPreview)
{
    WriteConfig("[Default]\nPhoneID=19\nStartupMode=2\n");
    const std::string theme = Work("harbour.thm");
    const std::string transcript = Drive({"person", "timelimit 150", "wait frame", "click tool saveas",
                                          "choose " + theme, "wait title Morvane Vellumo - harbour.thm",
                                          "modify", "pointer colour 0 0", "wait popup", "popups", "key Alt+f",
                                          "wait menu", "key 1", "wait dialog Vellumo",
                                          "shot hover-preview-question.png", "popups", "click label Cancel",
                                          "wait frame", "popups", "click tool save", "wait frame", "quit"});
    ExpectEveryStepReached(transcript);
    std::vector<std::string> popups;
    for (size_t at = transcript.find("\npopups "); at != std::string::npos;
         at = transcript.find("\npopups ", at + 1))
        popups.push_back(LineAfter(transcript.substr(at), "popups "));
    EXPECT_EQ(popups, (std::vector<std::string>{"1", "1", "0"})) << transcript;
    // The one window over the frame while the question shows is the question.
    const size_t asked = transcript.find("\nstep popups", transcript.find("saw dialog Vellumo"));
    ASSERT_NE(asked, std::string::npos) << transcript;
    const Place question = ParsePlace(LineAfter(transcript.substr(asked), "popup "));
    const Place preview = ParsePlace(LineAfter(transcript, "popup "));
    EXPECT_NE(question.width, preview.width) << transcript;
}
