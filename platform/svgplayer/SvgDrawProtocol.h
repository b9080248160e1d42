#pragma once

// What the player and its drawing program (svgdraw) say to each other over two pipes. The player writes one
// request: a header, then the document's bytes, and closes its end; the program answers once: a header, then
// the pixels it drew, and ends. Numbers are little-endian. The answer comes from a program that has just read
// an outside document, so the player reads it as outside input: AnswerReader takes nothing it did not ask for.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace SvgDraw
{
// The box of a request: 0 x 0 measures the document only.
struct Box
{
    uint32_t width = 0;
    uint32_t height = 0;
    // Draws the document at the size it takes fitted into the box (FitContent) instead of filling the box.
    bool fit = false;
};

enum Status : uint32_t
{
    DRAWN = 0,     // measured, and drawn when the request asked for pixels
    NOT_SVG = 1,   // librsvg does not take the bytes
    NOT_DRAWN = 2, // librsvg refused to draw it
    NO_MEMORY = 3, // the program had no memory for the picture
    STATUS_COUNT = 4
};

struct Answer
{
    Status status = NOT_SVG;
    // The document's own width and height, or its view box's; none when it has neither.
    bool sized = false;
    double width = 0;
    double height = 0;
    // What it draws, as far as its shapes reach: the size of a document without a size of its own, told when
    // the request measures only.
    bool measured = false;
    double drawingWidth = 0;
    double drawingHeight = 0;
    // The picture drawn: pixel format 5 of the player (red, green, blue, transparency), rows without gaps.
    uint32_t pixelWidth = 0;
    uint32_t pixelHeight = 0;
    std::vector<unsigned char> pixels;
};

// The largest side the program draws.
constexpr uint32_t MAX_SIDE = 4096;
constexpr size_t REQUEST_HEADER_SIZE = 20;
constexpr size_t ANSWER_HEADER_SIZE = 56;

// Reduces *width x *height to the size at which content of contentWidth x contentHeight fits into it with its
// own aspect ratio, each side at least 1.
void FitContent(double contentWidth, double contentHeight, int* width, int* height);

// The request's header for a document of documentSize bytes.
std::vector<unsigned char> EncodeRequestHeader(const Box& box, uint32_t documentSize);
// The box and the document's size of a request header; false when it is none, asks for a side beyond MAX_SIDE
// or for more than maxDocument bytes.
bool DecodeRequestHeader(const unsigned char* header, Box& box, uint32_t& documentSize, uint32_t maxDocument);

// The answer's header; its pixels follow.
std::vector<unsigned char> EncodeAnswerHeader(const Answer& answer);

// Reads the answer to a request of the box as its bytes come, holding no more than the answer may have.
class AnswerReader
{
public:
    enum State
    {
        MORE,  // the answer goes on
        DONE,  // the whole answer is in, and nothing more may come
        BAD,   // the bytes are no answer to the request
    };

    explicit AnswerReader(const Box& asked) : m_asked(asked) {}

    // Takes the next bytes of the answer.
    State Take(const unsigned char* data, size_t size);
    // After the program's end of output: DONE only when the answer is whole.
    State Finish() const;
    // The answer, once Take or Finish said DONE.
    Answer& Result() { return m_answer; }

private:
    State ReadHeader();

    Box m_asked;
    unsigned char m_header[ANSWER_HEADER_SIZE] = {};
    size_t m_headerSize = 0;
    size_t m_pixelBytes = 0; // what the header announced
    State m_state = MORE;
    Answer m_answer;
};
} // namespace SvgDraw
