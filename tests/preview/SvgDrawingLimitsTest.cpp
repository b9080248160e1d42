// The drawing program the SVG player draws in: what it answers is read as outside input, and a document whose
// drawing costs more than its parts tell (dashes, uses of a large picture, gradient stops) is stopped by the
// program's deadline or its memory cap and refused with the file's name and the cause.
#include "SvgTestSupport.h"
#include "foundation/ImageFile.h"
#include "preview/AutoFrameGrabber.h"
#include "preview/FrameGrabberManager.h"
#include "preview/svg/SvgDrawingQueue.h"
#include "preview/svg/SvgFrameGrabber.h"
#include "support/PreviewTestSupport.h"
#include "support/TempDir.h"
#include "svgplayer/SvgDrawProtocol.h"
#include "svgplayer/SvgHelper.h"
#include "support/ScriptedHost.h"
#include "theme/ThemeEventHandler.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/filefn.h>

#include <algorithm>
#include <thread>

#include <cerrno>
#include <cmath>
#include <limits>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
using SvgDraw::AnswerReader;

// Blue on purpose: a drawn pixel has blue 255, while a frame that failed is black with blue 0.
const std::string SQUARE = SvgDocument("<rect width=\"10\" height=\"10\" fill=\"#0000ff\"/>");

// An answer header with the fields given, its pixels after it.
std::vector<unsigned char> AnswerBytes(const SvgDraw::Answer& answer, size_t pixelBytes)
{
    // The number of pixel bytes is given apart from the size in the header, so a case can claim 20
    // x 10 pixels and send 799 or 801 bytes. The filler 7 has no meaning.
    std::vector<unsigned char> bytes = SvgDraw::EncodeAnswerHeader(answer);
    bytes.resize(bytes.size() + pixelBytes, 7);
    return bytes;
}

// A successful answer for a document of 10 x 10 units drawn into the given pixels. At four bytes a
// pixel, 20 x 10 goes with 800 bytes.
SvgDraw::Answer Drawn(uint32_t width, uint32_t height)
{
    SvgDraw::Answer answer;
    answer.status = SvgDraw::DRAWN;
    answer.sized = true;
    answer.width = 10;
    answer.height = 10;
    answer.pixelWidth = width;
    answer.pixelHeight = height;
    return answer;
}

// Gives the reader's verdict on a whole answer. A bad piece ends the reading at once, whereas an
// answer that is merely too short can be told only by Finish. An answer of a header alone is cut
// within the header, so the reader has to put it together from both pieces.
AnswerReader::State Read(const SvgDraw::Box& box, const std::vector<unsigned char>& bytes)
{
    AnswerReader reader(box);
    // In two pieces, as a pipe may hand them over.
    const size_t half = bytes.size() / 2;
    if (reader.Take(bytes.data(), half) == AnswerReader::BAD)
        return AnswerReader::BAD;
    if (reader.Take(bytes.data() + half, bytes.size() - half) == AnswerReader::BAD)
        return AnswerReader::BAD;
    return reader.Finish();
}

TEST(SvgDrawAnswer, OnlyTheAnswerToTheRequestIsTaken)
{
    // Three requests: exactly 20 x 10 pixels, at most 20 x 10 with the proportions kept, and no
    // pixels at all.
    const SvgDraw::Box box{20, 10, false};
    const SvgDraw::Box fitted{20, 10, true};
    const SvgDraw::Box measure{};
    // A document without a size of its own, whose drawing was measured instead; this is a proper
    // answer to the request without pixels.
    SvgDraw::Answer unsized = Drawn(0, 0);
    unsized.sized = false;
    unsized.measured = true;
    unsized.drawingWidth = 300;
    SvgDraw::Answer noMemory;
    noMemory.status = SvgDraw::NO_MEMORY;
    SvgDraw::Answer failedWithPixels = Drawn(20, 10);
    failedWithPixels.status = SvgDraw::NO_MEMORY;
    SvgDraw::Answer infinite = Drawn(20, 10);
    infinite.width = std::numeric_limits<double>::infinity();
    SvgDraw::Answer negative = unsized;
    negative.drawingHeight = -1;
    // NaN compares false with any bound, so a test such as height < 0 would let it pass; it needs
    // a check of its own, as infinity does.
    SvgDraw::Answer notNumber = Drawn(20, 10);
    notNumber.height = std::nan("");
    const std::vector<unsigned char> header = AnswerBytes(Drawn(20, 10), 0);
    std::vector<unsigned char> badMagic = AnswerBytes(Drawn(20, 10), 800);
    // Each of these spoils one byte of an answer that is good otherwise: the magic starts at byte
    // 0, the status lies at byte 4 and the flags at byte 8. STATUS_COUNT is the first value past
    // the known ones.
    badMagic[0] ^= 1;
    std::vector<unsigned char> badStatus = AnswerBytes(Drawn(20, 10), 800);
    badStatus[4] = SvgDraw::STATUS_COUNT;
    std::vector<unsigned char> badFlags = AnswerBytes(Drawn(20, 10), 800);
    badFlags[8] = 4;
    // Where the size is wrong for the box, the byte count still fits the size claimed (10 x 10
    // with 400, 21 x 10 with 840, 1 x 1 with 4), so the comparison with the box alone can refuse
    // it.
    const struct
    {
        const char* what;
        SvgDraw::Box box;
        std::vector<unsigned char> bytes;
        AnswerReader::State expected;
    } cases[] = {
        {"the box's pixels", box, AnswerBytes(Drawn(20, 10), 800), AnswerReader::DONE},
        {"fitted within the box", fitted, AnswerBytes(Drawn(10, 10), 400), AnswerReader::DONE},
        {"a measure without pixels", measure, AnswerBytes(unsized, 0), AnswerReader::DONE},
        {"no memory, no pixels", box, AnswerBytes(noMemory, 0), AnswerReader::DONE},
        {"another size than the box", box, AnswerBytes(Drawn(10, 10), 400), AnswerReader::BAD},
        {"larger than the fitted box", fitted, AnswerBytes(Drawn(21, 10), 840), AnswerReader::BAD},
        {"pixels nobody asked for", measure, AnswerBytes(Drawn(1, 1), 4), AnswerReader::BAD},
        {"pixels of a failure", box, AnswerBytes(failedWithPixels, 800), AnswerReader::BAD},
        {"cut short", box, AnswerBytes(Drawn(20, 10), 799), AnswerReader::BAD},
        {"a byte too many", box, AnswerBytes(Drawn(20, 10), 801), AnswerReader::BAD},
        {"a header cut short", box, std::vector<unsigned char>(header.begin(), header.begin() + 30), AnswerReader::BAD},
        {"nothing", box, {}, AnswerReader::BAD},
        {"another magic", box, badMagic, AnswerReader::BAD},
        {"an unknown status", box, badStatus, AnswerReader::BAD},
        {"unknown flags", box, badFlags, AnswerReader::BAD},
        {"an infinite size", box, AnswerBytes(infinite, 800), AnswerReader::BAD},
        {"a size that is no number", box, AnswerBytes(notNumber, 800), AnswerReader::BAD},
        {"a negative drawing", measure, AnswerBytes(negative, 0), AnswerReader::BAD},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Read(c.box, c.bytes), c.expected) << c.what;
}

// The player's limits, set for a test and put back after it.
class SvgHelperTest : public ::testing::Test
{
protected:
    // The settings hold for the whole process. Left changed, they would give later tests a script
    // for a drawing program or a deadline of a fraction of a second.
    void SetUp() override { m_saved = GetSvgHelperSettings(); }
    void TearDown() override { SetSvgHelperSettings(m_saved); }

    // A stand-in drawing program: a script of the test's.
    std::string StandIn(const std::string& name, const std::string& script)
    {
        const std::string path = m_folder / name;
        // The script is started like the real program, by its path, so it needs the interpreter
        // line and the execute permission set next.
        WriteFileBytes(path, "#!/bin/sh\n" + script + "\n");
        ::chmod(path.c_str(), 0755);
        return path;
    }

    // Calls the helper directly, without a player or queue between. The settings hold a duration,
    // whereas the helper also wants a point in time, so the end is reckoned here from now. The
    // outcome says how the program ended; what it said is in the answer.
    SvgHelperOutcome Run(const SvgHelperSettings& settings, const std::string& document, const SvgDraw::Box& box,
                         SvgDraw::Answer& answer)
    {
        return RunSvgHelper(settings, reinterpret_cast<const unsigned char*>(document.data()), document.size(), box,
                            std::chrono::steady_clock::now() + settings.deadline, answer);
    }

    TempDir m_folder;
    SvgHelperSettings m_saved;
};

TEST_F(SvgHelperTest, TheDrawingProgramDrawsTheBoxAndMeasures)
{
    // The document is square and the box is 20 x 10 with fitting, so the shorter side decides and
    // 10 x 10 pixels come back, 400 bytes in all.
    SvgDraw::Answer answer;
    ASSERT_EQ(Run(GetSvgHelperSettings(), SQUARE, {20, 10, true}, answer), SvgHelperOutcome::ANSWERED);
    EXPECT_EQ(answer.status, SvgDraw::DRAWN);
    EXPECT_TRUE(answer.sized);
    EXPECT_EQ(answer.pixelWidth, 10u) << "fitted into the box";
    ASSERT_EQ(answer.pixels.size(), 10u * 10 * 4);
    // The order is red, green, blue and a fourth byte, which is 0 here although the blue is
    // opaque; it must not be read as an ordinary alpha.
    EXPECT_EQ(std::vector<int>(answer.pixels.begin(), answer.pixels.begin() + 4), (std::vector<int>{0, 0, 255, 0}));

    // A document that is no SVG is still an answered request: the program ran and replied, and the
    // refusal stands in the status, not in the outcome.
    ASSERT_EQ(Run(GetSvgHelperSettings(), "no svg", {}, answer), SvgHelperOutcome::ANSWERED);
    EXPECT_EQ(answer.status, SvgDraw::NOT_SVG);
}

TEST_F(SvgHelperTest, AProgramThatDoesNotAnswerByTheDeadlineIsKilled)
{
    SvgHelperSettings settings = GetSvgHelperSettings();
    const std::string pid = m_folder / "pid";
    // The exec makes sleep take over the shell's process, so the number written to the file is
    // that of the process to be killed. A sleep started as a child would have another number.
    settings.program = StandIn("silent", "echo $$ > '" + pid + "'; exec sleep 1000");
    settings.deadline = std::chrono::milliseconds(100);
    // Sleeping spends no processor time, so it is the clock that must end this program; both times
    // are short to keep the test quick.
    settings.stallAllowance = std::chrono::milliseconds(100);
    SvgDraw::Answer answer;
    EXPECT_EQ(Run(settings, SQUARE, {10, 10, false}, answer), SvgHelperOutcome::OVERRAN);
    const pid_t child = std::stoi(ReadFileBytes(pid));
    // Signal 0 sends nothing and just asks whether the process exists. One killed but not yet
    // waited for would still be found, so ESRCH proves the reaping as well.
    EXPECT_EQ(::kill(child, 0), -1) << "killed and reaped";
    EXPECT_EQ(errno, ESRCH);
}

TEST_F(SvgHelperTest, AProgramThatEndsOrAnswersGarbageGivesNoPicture)
{
    // Most scripts read the document to its end first, so what is judged is how they end and not a
    // broken pipe. SIGPROF stands for processor time used up and counts as an overrun; another
    // signal or a failing exit status is STOPPED; a normal exit without a readable answer is
    // FAILED. The last script writes 100000 bytes and reads nothing, so a caller that first wrote
    // everything and then read could get stuck with it.
    const struct
    {
        const char* what;
        std::string script;
        SvgHelperOutcome expected;
    } cases[] = {
        {"killed by a signal", "cat > /dev/null; kill -SEGV $$", SvgHelperOutcome::STOPPED},
        {"its processor time spent", "cat > /dev/null; kill -PROF $$", SvgHelperOutcome::OVERRAN},
        {"an exit status of failure", "cat > /dev/null; exit 3", SvgHelperOutcome::STOPPED},
        {"nothing said", "cat > /dev/null; exit 0", SvgHelperOutcome::FAILED},
        {"garbage", "cat > /dev/null; printf 'VSDA but no answer at all, longer than a header of fifty-six'",
         SvgHelperOutcome::FAILED},
        {"garbage without reading", "head -c 100000 /dev/zero", SvgHelperOutcome::FAILED},
    };
    for (const auto& c : cases)
    {
        SvgHelperSettings settings = GetSvgHelperSettings();
        settings.program = StandIn("standin", c.script);
        SvgDraw::Answer answer;
        EXPECT_EQ(Run(settings, SQUARE, {10, 10, false}, answer), c.expected) << c.what;
    }
    // A program that cannot be started must come back as an outcome like the others, with no
    // answer to read.
    SvgHelperSettings missing = GetSvgHelperSettings();
    missing.program = m_folder / "missing";
    SvgDraw::Answer answer;
    EXPECT_EQ(Run(missing, SQUARE, {10, 10, false}, answer), SvgHelperOutcome::FAILED);
}

TEST_F(SvgHelperTest, TheProgramGetsNoDescriptorOfTheCallerButItsPipes)
{
    // Without close-on-exec a child started by fork and exec would keep this descriptor, unless
    // the helper closes it.
    const int inherited = ::open("/dev/null", O_RDONLY); // without close-on-exec
    // Below 3 it would be one of the standard streams, which the program is meant to have, and the
    // last expected line would be wrong.
    ASSERT_GE(inherited, 3);
    SvgHelperSettings settings = GetSvgHelperSettings();
    const std::string seen = m_folder / "seen";
    const std::string descriptor = "/proc/$$/fd/" + std::to_string(inherited);
    settings.program = StandIn("descriptors", "for fd in 0 1 2 " + descriptor + "; do [ -e /proc/$$/fd/${fd##*/} ] "
                                              "&& echo open || echo closed; done > '" + seen + "'; cat > /dev/null");
    SvgDraw::Answer answer;
    // The script sends no answer, so the outcome is of no interest; the file it wrote is what
    // counts.
    Run(settings, SQUARE, {10, 10, false}, answer);
    ::close(inherited);
    EXPECT_EQ(ReadFileBytes(seen), "open\nopen\nopen\nclosed\n") << "its standard input, output and error only";
}

TEST_F(SvgHelperTest, TheProgramDrawsWithinItsMemoryCap)
{
    SvgHelperSettings settings = GetSvgHelperSettings();
    // The shift by 20 turns 112 into megabytes. It leaves room for 64 x 64 pixels but not for the
    // two 64 MB blocks, 128 MB together, of the large picture below.
    settings.memoryBytes = uint64_t(112) << 20;
    SvgDraw::Answer answer;
    ASSERT_EQ(Run(settings, SQUARE, {64, 64, false}, answer), SvgHelperOutcome::ANSWERED) << "a small picture";
    EXPECT_EQ(answer.status, SvgDraw::DRAWN);
    // 4096 x 4096 pixels are 64 MB, twice over with the copy it answers: more than the cap leaves.
    const SvgHelperOutcome outcome = Run(settings, SQUARE, {4096, 4096, false}, answer);
    // The program may notice that memory was refused and say so, or end before it can; which of
    // the two happens is left open, but a picture must not come.
    EXPECT_TRUE(outcome == SvgHelperOutcome::STOPPED ||
                (outcome == SvgHelperOutcome::ANSWERED && answer.status == SvgDraw::NO_MEMORY))
        << static_cast<int>(outcome);
}

// Every SVG file plays through the real SVG source.
class SvgDrawingRefusalTest : public SvgHelperTest
{
protected:
    void SetUp() override
    {
        SvgHelperTest::SetUp();
        // After the base has saved the settings, the real source is registered for SVG files;
        // TearDown takes it away again before the settings are put back.
        RegisterSvgFrameSource();
    }
    void TearDown() override
    {
        AutoFrameGrabber::RegisterPlayer(CImageFile::IMAGE_SVG, nullptr);
        SvgHelperTest::TearDown();
    }

    // The message of the file's refusal as it opens; empty when it opens.
    static std::string Refusal(const std::string& name, const std::string& bytes)
    {
        // The file is declared before the manager and so outlives it. A new manager for each call
        // means that a former document of the same name leaves nothing behind. The failure can be
        // taken once the wait is over, not before.
        const auto file = MakeImageFile(name, bytes);
        FrameGrabberManager manager;
        manager.GetFrameGrabberAndForceFrameSize(file.get(), {176, 220}, false)->WaitForPicture();
        return manager.TakeFailure(file.get()).ToStdString();
    }
};

TEST_F(SvgDrawingRefusalTest, ADrawingThatOverrunsTheDeadlineOrTheMemoryIsRefusedWithItsCause)
{
    // The deadline is short enough that each of these overruns it many times over wherever the tests run (the
    // slowest took the release program 2 s, the quickest of the others 3 s). It counts the drawing program's
    // processor time: however long the clock lets it run, the program ends once it has spent that.
    SvgHelperSettings settings = GetSvgHelperSettings();
    // The messages below quote this value as 0.25 seconds, so the two must be changed together.
    settings.deadline = std::chrono::milliseconds(250);
    // Long enough that a busy machine does not end the program by the clock; the processor time is
    // then what decides.
    settings.stallAllowance = std::chrono::minutes(10);
    SetSvgHelperSettings(settings);
    // Either message is accepted for a costly drawing, since it depends on the machine whether
    // time or memory runs out first. The memory cap is not changed here, so the second message
    // names the one already set.
    const std::string slow = "Error loading SVG animation: 'x.svg' would take more than 0.25 seconds to draw, longer "
                             "than Vellumo waits for a picture";
    const std::string large = "Error loading SVG animation: 'x.svg' would take more than the 160 MB of memory that "
                              "Vellumo gives an SVG picture to draw";
    // Pictures larger than what the drawing program holds are refused before it runs.
    const std::string embeds = "Error loading SVG animation: 'x.svg' embeds a picture of ";
    const struct
    {
        const char* what;
        std::string document;
        bool checked; // refused by the check, before the drawing program runs
    } cases[] = {
        {"three lines dashed every 0.002", DashedLines(3, 100000, "0.002"), false},
        {"a line of 200000 units dashed every 0.01", DashedLines(1, 200000, "0.01"), false},
        {"a 4096 x 4096 picture drawn by 13000 uses", PictureUses(13000, 4096, 4096), true},
        {"a 3000 x 3000 picture drawn by 13000 uses", PictureUses(13000, 3000, 3000), false},
        {"by 3000 uses", PictureUses(3000, 3000, 3000), false},
        {"drawn at 10000 x 10000 by 3000 uses", PictureUses(3000, 3000, 10000), false},
        {"an SVG picture of 4000 x 4000 drawn by 2000 uses", DrawingUses(2000, 4000), true},
        {"an SVG picture of 3000 x 3000 drawn by 2000 uses", DrawingUses(2000, 3000), false},
        {"30000 gradient stops filling 30000 rectangles", GradientStops(30000, 30000), false},
        {"99000 stops on one rectangle", GradientStops(99000, 1), false},
    };
    for (const auto& c : cases)
    {
        const std::string shown = Refusal("x.svg", c.document);
        // The comparison ends before the picture's size, which differs from case to case. An empty
        // message, from a document that opened, fails here too.
        if (c.checked)
            EXPECT_EQ(shown.substr(0, embeds.size()), embeds) << c.what << ": " << shown;
        else
            EXPECT_TRUE(shown == slow || shown == large) << c.what << ": " << shown;
    }
    // Opened under the same short deadline, which shows that the refusals above come from the cost
    // of the documents and not from a limit that nothing could meet.
    EXPECT_EQ(Refusal("x.svg", SQUARE), "") << "a plain drawing opens";
}

TEST_F(SvgDrawingRefusalTest, TheCauseIsNamedWhenTheProgramFails)
{
    SvgHelperSettings settings = GetSvgHelperSettings();
    // The script reads the whole document and exits normally, so its unreadable answer is the one
    // thing wrong. Its path is part of the expected message.
    settings.program = StandIn("garbage", "cat > /dev/null; echo garbage");
    SetSvgHelperSettings(settings);
    EXPECT_EQ(Refusal("x.svg", SQUARE), "Error loading SVG animation: 'x.svg' could not be drawn: Vellumo's SVG "
                                        "drawing program (" + settings.program +
                                            ") is missing or gave no answer it can read");
}

TEST_F(SvgDrawingRefusalTest, AFrameThatOverrunsLaterIsToldOnceAndNotDrawnAgain)
{
    // Drawn as the picture loads; the stand-in then never answers for the frame of another size.
    SvgHelperSettings settings = GetSvgHelperSettings();
    // Asked for before the program is replaced; afterwards the answer could be the script itself,
    // which would then start itself again and again.
    const std::string real = SvgHelperProgram(settings);
    const std::string count = m_folder / "count";
    // Each run adds a line to the count file and then counts the lines. The first run finds 1 and
    // becomes the real program with the same arguments; from the second on the count is above 1
    // and the script sleeps without an answer.
    settings.program = StandIn("second", "echo run >> '" + count + "'; [ $(wc -l < '" + count +
                                             "') -gt 1 ] && exec sleep 1000; exec '" + real + "' \"$@\"");
    settings.deadline = std::chrono::milliseconds(1500);
    // The sleeping script uses no processor time, so the clock ends it, and without an allowance
    // it does so after the 1.5 seconds that the message names.
    settings.stallAllowance = std::chrono::milliseconds(0);
    SetSvgHelperSettings(settings);
    const auto file = MakeImageFile("late.svg", SQUARE);
    FrameGrabberManager manager;
    const auto source = manager.GetFrameGrabberAndForceFrameSize(file.get(), {176, 220}, false);
    source->WaitForPicture();
    const wxImage frame = source->GetImage();
    ASSERT_TRUE(frame.IsOk());
    // The middle of the 176 x 220 frame, where the blue square would show had it been drawn.
    EXPECT_EQ(frame.GetBlue(88, 110), 0) << "not drawn: black, as a frame that fails";
    // A second request for the frame that failed. It must neither start the program a third time
    // nor leave a second message, which the checks below look for.
    source->GetImageWithTranspGrid();
    EXPECT_EQ(manager.TakeFailure(file.get()).ToStdString(),
              "Error loading SVG animation: 'late.svg' would take more than 1.5 seconds to draw, longer than "
              "Vellumo waits for a picture");
    EXPECT_EQ(manager.TakeFailure(file.get()).ToStdString(), "") << "once";
    // One line for the loading and one for the frame that overran.
    EXPECT_EQ(ReadFileBytes(count), "run\nrun\n") << "not tried again";
}

// Pictures whose drawing program has not answered hold nobody who asks for them: the gate of the stand-in, which
// runs the real program once the test opens it, keeps every one of them away until then.
class SvgArrivalTest : public SvgDrawingRefusalTest
{
protected:
    void SetUp() override
    {
        SvgDrawingRefusalTest::SetUp();
        SvgHelperSettings settings = GetSvgHelperSettings();
        // Taken before the program is replaced, so that the script hands over to the real program
        // and not to itself.
        const std::string real = SvgHelperProgram(settings);
        // Looks for the gate file about every 10 ms and, once it is there, becomes the real
        // program with the same arguments.
        settings.program = StandIn("gated", "while [ ! -e '" + m_gate + "' ]; do sleep 0.01; done; exec '" + real +
                                                "' \"$@\"");
        settings.deadline = std::chrono::seconds(60); // the gate holds them, not the clock
        SetSvgHelperSettings(settings);
        CThemeEventHandler::Subscribe(&m_window);
        // Arrivals are noted by file, for RunUntilCome to look up. This runs when the main thread
        // handles its events, so the list needs no lock.
        m_window.Bind(wxEVT_PICTURE_ARRIVED,
                      [this](CPictureArrivedEvent& event) { m_arrivals.push_back(event.GetImage()); });
        // A refusal that nobody took is shown in a message box; its text is kept here so that the
        // tests can count how often each one was told.
        m_host.AnswerMessagesWith(
            [this](const CScriptedHost::ShownMessage& shown)
            {
                m_told.push_back(shown.text.ToStdString());
                return EMessageAnswer::Ok;
            });
    }
    void TearDown() override
    {
        // The window is a member of the fixture and goes with it, so it must stop receiving events
        // before that.
        CThemeEventHandler::Unsubscribe(&m_window);
        SvgDrawingRefusalTest::TearDown();
    }

    // The file's existence is the signal, not its content. It is never removed, so programs
    // started later pass the gate without waiting.
    void OpenGate() { WriteFileBytes(m_gate, ""); }
    // Runs the main thread's events until the picture of each of the files has come at its forced size, and
    // the program has told it so.
    void RunUntilCome(FrameGrabberManager& manager, const std::vector<std::unique_ptr<CImageFile>>& files)
    {
        // Two things must hold for each file: its arrival was announced and its source no longer
        // waits. The announcement alone could be that of an earlier state of the picture.
        const auto come = [&]
        {
            for (const auto& file : files)
                if (std::find(m_arrivals.begin(), m_arrivals.end(), file.get()) == m_arrivals.end() ||
                    manager.GetFrameGrabber(file.get(), true)->IsPicturePending())
                    return false;
            return true;
        };
        while (!come())
        {
            // Arrivals reach the window through the main thread's pending events, so a loop that
            // merely slept would never see one.
            wxTheApp->ProcessPendingEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // The folder is a member of a base class and so exists before this path is made from it.
    const std::string m_gate = m_folder / "gate";
    CScriptedHost m_host;
    wxEvtHandler m_window;
    std::vector<const CImageFile*> m_arrivals;
    std::vector<std::string> m_told;
};

TEST_F(SvgArrivalTest, EightPicturesThatCostMuchHoldNoCallerAndEachRefusalIsToldOnceAsItComes)
{
    ASSERT_NE(wxTheApp, nullptr);
    // Four whose drawing costs gigabytes, by turns with four plain ones.
    std::vector<std::unique_ptr<CImageFile>> files;
    // Even numbers are the costly drawings and odd ones the plain squares; the checks after the
    // gate opens rely on this.
    for (int i = 0; i < 8; ++i)
        files.push_back(MakeImageFile("picture" + std::to_string(i) + ".svg",
                                      i % 2 ? SQUARE : DashedLines(3, 100000, "0.002")));
    FrameGrabberManager manager;
    for (const auto& file : files)
    {
        // The last argument is the same true with which RunUntilCome looks the source up later.
        const auto source = manager.GetFrameGrabberAndForceFrameSize(file.get(), {176, 220}, true);
        EXPECT_FALSE(source->GetImage().IsOk()) << "nothing has come";
        // The forced size is known without the picture, so a caller can lay out its frame while
        // the drawing is still pending.
        EXPECT_EQ(source->GetFrameSize(), (VL::Size{176, 220}));
        EXPECT_TRUE(source->IsPicturePending());
        EXPECT_EQ(manager.TakeFailure(file.get()), "");
    }
    EXPECT_FALSE(wxFileExists(m_gate)) << "every request was answered while the drawing program waited";

    OpenGate();
    RunUntilCome(manager, files);
    std::vector<std::string> expected;
    // Pictures 0, 2, 4 and 6 must be refused. The text stops at the words that the time and the
    // memory message share, as either limit may be the one reached.
    for (int i = 0; i < 8; i += 2)
        expected.push_back("'picture" + std::to_string(i) + ".svg' would take more than");
    ASSERT_EQ(m_told.size(), expected.size()) << "each refusal once";
    // Four messages in all and one for each of the four files: no refusal was told twice and none
    // is missing.
    for (const std::string& cause : expected)
        EXPECT_EQ(std::count_if(m_told.begin(), m_told.end(),
                                [&](const std::string& told) { return told.find(cause) != std::string::npos; }),
                  1)
            << cause;
    for (size_t i = 0; i < files.size(); ++i)
    {
        const auto source = manager.GetFrameGrabber(files[i].get(), true);
        EXPECT_FALSE(source->IsPicturePending()) << i;
        EXPECT_EQ(source->GetImage().IsOk(), i % 2 == 1) << i;
        // Showing the message box took the failure, so nothing is left for a caller who asks
        // afterwards.
        EXPECT_EQ(manager.TakeFailure(files[i].get()), "") << "told already: " << i;
    }
}

// What the benchmarks read of the queue: its work outstanding until the last picture has come and been taken in,
// when it settled, and the main thread's time in taking them in.
TEST_F(SvgArrivalTest, TheQueueCountsThePicturesWorkUntilTheLastHasComeAndTheMainThreadsTimeInIt)
{
    // The counts run on for the whole process, so the test compares with this state and not with
    // zero.
    const SvgDrawingQueue::Activity before = SvgDrawingQueue::GetActivity();
    // Each arrival costs the main thread at least this.
    const auto cost = std::chrono::milliseconds(3);
    // Handlers bound later are called first, so this one runs before the one from SetUp. Without
    // Skip the event would end here, no arrival would be noted and RunUntilCome would never
    // return.
    m_window.Bind(wxEVT_PICTURE_ARRIVED,
                  [cost](CPictureArrivedEvent& event)
                  {
                      std::this_thread::sleep_for(cost);
                      event.Skip();
                  });
    std::vector<std::unique_ptr<CImageFile>> files;
    for (int i = 0; i < 2; ++i)
        files.push_back(MakeImageFile("plain" + std::to_string(i) + ".svg", SQUARE));
    FrameGrabberManager manager;
    for (const auto& file : files)
        manager.GetFrameGrabberAndForceFrameSize(file.get(), {176, 220}, true)->IsPicturePending();
    EXPECT_GE(SvgDrawingQueue::GetActivity().outstanding, before.outstanding + 2) << "both wait at the gate";

    // Noted before the gate opens, so the queue can have settled only after this moment.
    const auto opened = std::chrono::steady_clock::now();
    OpenGate();
    RunUntilCome(manager, files);
    // The pictures may have come while the queue still counts work for them, such as the call that
    // told the main thread, so the events run on until the count is back where it was.
    while (SvgDrawingQueue::GetActivity().outstanding > before.outstanding)
    {
        wxTheApp->ProcessPendingEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const SvgDrawingQueue::Activity after = SvgDrawingQueue::GetActivity();
    // At least each picture's loading and the call that told the main thread of it.
    EXPECT_GE(after.taken - before.taken, 2 * files.size());
    EXPECT_GE(after.settled, opened);
    // Reckoned by the arrivals seen, not by the files, as each handled arrival slept for 3 ms: two
    // of them make at least 6 ms.
    EXPECT_GE(after.mainThread - before.mainThread, cost * static_cast<int>(m_arrivals.size()));
    EXPECT_GE(m_arrivals.size(), files.size());
}

TEST_F(SvgArrivalTest, WhoeverWaitsForAPictureRunsTheEventsAndTakesItsRefusal)
{
    const auto costly = MakeImageFile("costly.svg", DashedLines(3, 100000, "0.002"));
    const auto plain = MakeImageFile("plain.svg", SQUARE);
    FrameGrabberManager manager;
    for (const CImageFile* file : {costly.get(), plain.get()})
        manager.GetFrameGrabberAndForceFrameSize(file, {176, 220}, false);
    // Opened from within the wait: nothing can come before.
    wxTheApp->CallAfter([this] { OpenGate(); });
    // The call that opens the gate runs only if the wait handles events. A wait that simply
    // blocked would keep the gate shut until the drawing program's deadline.
    EXPECT_TRUE(manager.AwaitPicture(costly.get()));
    // Compared before the plain picture is waited for, so the record holds the progress of this
    // one wait.
    EXPECT_EQ(m_host.m_progress,
              (std::vector<std::string>{"open Drawing the SVG picture 'costly.svg'... 1", "close"}));
    // The waiter takes the refusal itself, before the main thread's further events could show it
    // in a message box.
    EXPECT_NE(manager.TakeFailure(costly.get()).find("'costly.svg' would take more than"), wxString::npos);
    EXPECT_TRUE(manager.AwaitPicture(plain.get()));
    EXPECT_TRUE(manager.GetFrameGrabber(plain.get(), false)->GetImage().IsOk());
    // Runs what is still waiting, so that a message box about to be shown would be on record
    // before the check that there was none.
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(m_told, std::vector<std::string>{}) << "the waiter took it";
}
} // namespace
