// The limits the player checks a document against before librsvg reads it: what it holds, what a frame of it
// costs to draw with its references followed, and what it may load from data references.
#include "svgplayer/SvgPlayer.h"
#include "SvgTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace
{
// Serves one document; reads nothing else (so embedded pictures are never decoded).
struct OneDocument
{
    std::string bytes;
    // Count of bytes already handed out. It never passes the size of bytes, so the subtraction in
    // Read cannot wrap around.
    size_t position = 0;

    // The document's location is the address of the host object itself, which is also the context.
    // Any other location, such as a reference text, gets ZP_OK with a null stream, meaning that
    // there is nothing to open.
    static ZPResult Open(void* context, void*, const void* location, int* content, void** stream)
    {
        *stream = nullptr;
        if (location != context)
            return ZP_OK;
        // Starts from the beginning again, so the document can be opened more than once.
        static_cast<OneDocument*>(context)->position = 0;
        *content = ZP_CONTENT_SVG;
        *stream = context;
        return ZP_OK;
    }
    // The end is reported by a read of its own, not together with the last bytes. With 10 bytes
    // and a buffer of 8, the reads give 8 and 2 with ZP_OK, then 0 with ZP_ERR_END_OF_DATA.
    static ZPResult Read(void* context, void*, void* buffer, size_t size, size_t* count)
    {
        OneDocument& document = *static_cast<OneDocument*>(context);
        *count = std::min(size, document.bytes.size() - document.position);
        std::memcpy(buffer, document.bytes.data() + document.position, *count);
        document.position += *count;
        return *count == 0 ? ZP_ERR_END_OF_DATA : ZP_OK;
    }
    static void* Malloc(void*, size_t size, size_t* granted)
    {
        *granted = size;
        return std::malloc(size);
    }
    static void Free(void*, void* memory) { std::free(memory); }
    // Nothing to release: the stream handle is the OneDocument itself, which belongs to the test.
    static void Close(void*, void*) {}
};

// Filled by position, so the order has to follow the members of ZPHostCallbacks. The entries after
// Close are null, so these tests suit only documents for which the player can do without them.
const ZPHostCallbacks CALLBACKS = {OneDocument::Malloc, OneDocument::Free, OneDocument::Open, OneDocument::Read,
                                   OneDocument::Close, nullptr, nullptr, nullptr, nullptr, {nullptr, nullptr, nullptr}};

using OwnedPlayer = std::unique_ptr<ZPPlayer, void (*)(ZPPlayer*)>;

// Loads the document into a player of its own; the refusal goes to refusal.
ZPResult Load(const std::string& document, ZPRefusal& refusal)
{
    // Declared before the player and so destroyed after it, because deleting the player may still
    // call back into the host.
    OneDocument host{document};
    const OwnedPlayer player(ZPCreatePlayer(&CALLBACKS, &host), ZPDeletePlayer);
    const ZPResult result = ZPLoadAnimation(player.get(), &host);
    // Asking for the refusal has to succeed after a good load too, when the reason is
    // ZP_REFUSED_NONE.
    EXPECT_EQ(ZPGetRefusal(player.get(), &refusal), ZP_OK);
    int width = 10;
    int height = 10;
    // The size query serves as a probe: it must succeed exactly when the load did, so a refused
    // document leaves nothing usable behind in the player.
    EXPECT_EQ(ZPGetClippedWidthHeightAt(player.get(), 0, &width, &height) == ZP_OK, result == ZP_OK)
        << "a refused document is not loaded";
    return result;
}

std::string Repeat(const std::string& text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

// count texts of prefix, a number from 0 up, and suffix.
std::string Numbered(const std::string& prefix, const std::string& suffix, int count)
{
    // A prefix of ",f" with an empty suffix and a count of 3 gives ",f0,f1,f2".
    std::string out;
    for (int i = 0; i < count; ++i)
        out += prefix + std::to_string(i) + suffix;
    return out;
}

// A polyline of that many points, with a marker of that many circles at each.
std::string MarkedLine(int points, int circles)
{
    // The x value changes at each step, so no two neighbouring points coincide. A mid marker is
    // drawn at the points between the first and the last: 2000 points with 30 circles make 1998 *
    // 30 = 59940 circles. With no circles the marker is left out altogether, which gives the same
    // line for comparison.
    std::string coordinates;
    for (int i = 0; i < points; ++i)
        coordinates += std::to_string(i % 10) + "," + std::to_string(i % 7) + " ";
    const std::string marker = circles > 0 ? "<marker id=\"m\">" + Repeat("<circle r=\"1\"/>", circles) + "</marker>" : "";
    return SvgDocument(marker + "<polyline points=\"" + coordinates + "\"" +
                       (circles > 0 ? " marker-mid=\"url(#m)\"" : "") + "/>");
}

// Five filter steps, two of them blurs. One element with this filter loads, while twenty that get
// it from a style sheet are refused, so what counts is how often the filter is applied.
const std::string BLUR = "<filter id=\"f\"><feGaussianBlur stdDeviation=\"1\"/><feOffset dx=\"1\"/>"
                         "<feGaussianBlur stdDeviation=\"2\"/><feOffset dy=\"1\"/><feBlend in2=\"SourceGraphic\"/>"
                         "</filter>";
} // namespace

// Many rows are small as text and large only once references are followed. Ten uses on each of
// nine levels come to 10 to the power of 9 drawings, and the nested entities grow from 1000
// characters to 100000 and then to 10000000. The rows for the element and depth limits repeat the
// group exactly as often as the limit allows, so the root element around them is the one too many.
TEST(SvgPlayerLimits, DocumentsPastALimitAreRefusedWithTheirCause)
{
    // Group c0 uses c1, c1 uses c2 and so on to the rectangle c300. The source is nested only a
    // few levels deep; the depth builds up when the uses are followed, as each link adds a use and
    // a group.
    const std::string chain = [] {
        std::string links;
        for (int i = 0; i < 300; ++i)
            links += "<g id=\"c" + std::to_string(i) + "\"><use xlink:href=\"#c" + std::to_string(i + 1) + "\"/></g>";
        return SvgDocument("<defs>" + links + "<rect id=\"c300\" width=\"1\" height=\"1\"/></defs>"
                           "<use xlink:href=\"#c0\"/>");
    }();
    // A whole SVG document as a data reference. Rows append #a to name the group inside it. The
    // row with CSS escapes cuts off the first four characters and spells them with an escape
    // instead: \61 is the code of the letter a, and the space after it ends the escape.
    const std::string inner = DataHref("image/svg+xml", SvgDocument("<g id=\"a\"><rect width=\"5\" height=\"5\"/></g>"));
    // The row with the style sheet instruction writes its own XML declaration, since the
    // instruction has to stand between that and the root element. It therefore cuts 22 characters
    // from the generated document, the length of the declaration with its line break.
    const struct
    {
        const char* what;
        std::string document;
        int reason;
        // Names the refused element for ZP_REFUSED_FEATURE and is empty for the other reasons.
        const char* name;
    } cases[] = {
        {"ten uses on each of nine levels", NestedUses(10, 9), ZP_REFUSED_WORK, ""},
        {"more elements than the limit", SvgDocument(Repeat("<g/>", ZP_MAX_ELEMENTS)), ZP_REFUSED_ELEMENTS, ""},
        {"elements nested past the limit",
         SvgDocument(Repeat("<g>", ZP_MAX_DEPTH) + Repeat("</g>", ZP_MAX_DEPTH)), ZP_REFUSED_DEPTH, ""},
        {"a chain of uses that draws past the limit", chain, ZP_REFUSED_DEPTH, ""},
        {"a use of its own group", SvgDocument("<g id=\"a\"><use xlink:href=\"#a\"/></g>"),
         ZP_REFUSED_REFERENCE_LOOP, ""},
        {"a clip path that draws what it clips",
         SvgDocument("<clipPath id=\"c\"><use xlink:href=\"#r\"/></clipPath>"
                     "<rect id=\"r\" width=\"5\" height=\"5\" clip-path=\"url(#c)\"/>"),
         ZP_REFUSED_REFERENCE_LOOP, ""},
        {"a pattern, whose tiles transforms scale",
         SvgDocument("<pattern id=\"p\" width=\"1\" height=\"1\"><rect width=\"1\" height=\"1\"/></pattern>"),
         ZP_REFUSED_FEATURE, "pattern"},
        {"a convolution filter",
         SvgDocument("<filter id=\"f\"><feConvolveMatrix order=\"3\" kernelMatrix=\"1 1 1 1 1 1 1 1 1\"/></filter>"),
         ZP_REFUSED_FEATURE, "feConvolveMatrix"},
        {"one run of text too long to lay out", SvgDocument("<text y=\"5\">" + std::string(7000, 'a') + "</text>"),
         ZP_REFUSED_WORK, ""},
        {"noise of a million octaves",
         SvgDocument("<filter id=\"f\"><feTurbulence numOctaves=\"1000000\"/></filter>"
                     "<rect width=\"5\" height=\"5\" filter=\"url(#f)\"/>"),
         ZP_REFUSED_WORK, ""},
        {"a style sheet's filter over every element",
         SvgDocument("<style>rect { filter: url(#f) }</style>" + BLUR + Repeat("<rect width=\"5\" height=\"5\"/>", 20)),
         ZP_REFUSED_WORK, ""},
        {"markers at two thousand points", MarkedLine(2000, 30), ZP_REFUSED_WORK, ""},
        {"a use of another document", SvgDocument("<use xlink:href=\"" + inner + "#a\"/>"),
         ZP_REFUSED_DATA, ""},
        {"a data reference behind CSS escapes",
         SvgDocument("<rect width=\"5\" height=\"5\" style=\"fill: url(d\\61 ta" + inner.substr(4) + "#a)\"/>"),
         ZP_REFUSED_DATA, ""},
        {"an imported style sheet of data",
         SvgDocument("<style>@import url(data:text/css;base64,cmVjdHt9);</style>"), ZP_REFUSED_DATA, ""},
        {"a style sheet instruction of data",
         "<?xml version=\"1.0\"?>\n<?xml-stylesheet href=\"data:text/css,rect%7B%7D\"?>\n" + SvgDocument("").substr(22),
         ZP_REFUSED_DATA, ""},
        {"an included document of data",
         SvgDocument("<xi:include xmlns:xi=\"http://www.w3.org/2001/XInclude\" parse=\"xml\" "
                     "href=\"" + inner + "\"/>"),
         ZP_REFUSED_DATA, ""},
        {"a picture in percent-encoded data",
         SvgDocument("<image width=\"5\" height=\"5\" xlink:href=\"data:image/png,%89PNG\"/>"), ZP_REFUSED_DATA, ""},
        {"a picture of a type that is no picture",
         SvgDocument("<image width=\"5\" height=\"5\" xlink:href=\"data:text/plain;base64,QUJD\"/>"),
         ZP_REFUSED_DATA, ""},
        {"an external entity",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE svg [<!ENTITY part SYSTEM \"part.xml\">]>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\">&part;</svg>\n",
         ZP_REFUSED_ENTITY, ""},
        {"entities that expand to far more than the document",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE svg [<!ENTITY a \"" + std::string(1000, 'a') +
             "\"><!ENTITY b \"" + Repeat("&a;", 100) + "\"><!ENTITY c \"" + Repeat("&b;", 100) + "\">]>\n"
             "<svg xmlns=\"http://www.w3.org/2000/svg\"><text>&c;</text></svg>\n",
         ZP_REFUSED_ENTITY, ""},
        {"internal entities for the namespaces, as some drawing programs write them",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE svg [<!ENTITY ns_svg \"http://www.w3.org/2000/svg\">]>\n"
         "<svg xmlns=\"&ns_svg;\" viewBox=\"0 0 10 10\"><rect width=\"5\" height=\"5\"/></svg>\n",
         ZP_REFUSED_ENTITY, ""},
        {"a rule for each of ten thousand classes, matched to thirty thousand elements",
         SvgDocument("<style>" + Numbered(".x", " g { fill: red }", 10000) + "</style>" + Repeat("<g/>", 30000)),
         ZP_REFUSED_WORK, ""},
        {"descendant selectors that look through elements nested 250 deep",
         SvgDocument("<style>" + Repeat("x g { fill: red }", 500) + "</style>" +
                     Repeat(Repeat("<g>", 250) + Repeat("</g>", 250), 100)),
         ZP_REFUSED_WORK, ""},
        {"selectors that count the siblings of fifty thousand elements",
         SvgDocument("<style>g:nth-child(2n+1) { fill: red } x ~ g { fill: red }</style><g>" +
                     Repeat("<g/>", 50000) + "</g>"),
         ZP_REFUSED_WORK, ""},
        {"a text in a list of sixty thousand font families",
         SvgDocument("<text y=\"5\" font-family=\"f" + Numbered(",f", "", 60000).substr(2) + "\">a</text>"),
         ZP_REFUSED_WORK, ""},
        {"an entity it does not declare",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE svg SYSTEM \"svg.dtd\">\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\"><text>&nbsp;</text></svg>\n",
         ZP_REFUSED_MALFORMED, ""},
    };
    // The style sheet rows multiply two moderate numbers. Ten thousand rules against thirty
    // thousand elements are 300 million pairs to match, and counting the siblings before each of
    // fifty thousand elements takes about 1.25 billion steps. The font list drops the first two
    // characters of the numbered text, so that it starts with f0 and not with a comma.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        ZPRefusal refusal{};
        EXPECT_NE(Load(c.document, refusal), ZP_OK);
        // The cause is compared as well as the failure, because a document refused for some other
        // reason would otherwise pass unnoticed.
        EXPECT_EQ(refusal.reason, c.reason);
        EXPECT_STREQ(refusal.name, c.name);
    }
}

// Counterparts to the refused documents, which keep the limits from growing too strict: three
// levels of uses instead of nine, the marked line without markers, the filter on one element. With
// fifteen thousand equal ids, each use has to resolve to the first element alone; following all of
// them would mean 225 million drawings.
TEST(SvgPlayerLimits, DocumentsWithinTheLimitsLoad)
{
    const struct
    {
        const char* what;
        std::string document;
    } cases[] = {
        {"ten uses on each of three levels", NestedUses(10, 3)},
        {"the document type of SVG 1.1, whose definitions are never read",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
         "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\"><rect width=\"5\" height=\"5\"/></svg>\n"},
        {"a style sheet of gradient fills",
         SvgDocument("<style>.a { fill: url(#g); opacity: 1 }</style><linearGradient id=\"g\"><stop offset=\"0\"/>"
                     "</linearGradient>" +
                     Repeat("<rect class=\"a\" width=\"5\" height=\"5\"/>", 200))},
        {"a text that speaks of data", SvgDocument("<text y=\"5\">data: none</text>")},
        {"a filter on one element", SvgDocument(BLUR + "<rect width=\"5\" height=\"5\" filter=\"url(#f)\"/>")},
        {"the line without its markers", MarkedLine(2000, 0)},
        {"an id on fifteen thousand elements, each used as often: the first is the one named",
         SvgDocument("<defs>" + Repeat("<rect id=\"a\" width=\"1\" height=\"1\"/>", 15000) + "</defs>" +
                     Repeat("<use xlink:href=\"#a\"/>", 15000))},
        {"a style sheet of descendant, child, sibling and counting selectors",
         SvgDocument("<style>g rect { fill: red } g > rect:nth-child(2n) { fill: blue } rect ~ rect { opacity: .5 }"
                     " .a .b circle { fill: green } text { font-family: Sans, 'DejaVu Sans', serif }</style>" +
                     Repeat("<g class=\"a\"><g class=\"b\">" + Repeat("<rect width=\"1\" height=\"1\"/>", 4) +
                                "<circle r=\"1\"/></g></g>",
                            100))},
        {"a thousand texts in a list of five font families",
         SvgDocument(Repeat("<text y=\"5\" font-family=\"Sans, DejaVu Sans, Liberation Sans, Arial, sans-serif\">a"
                            "</text>",
                            1000))},
        {"a picture by a file name, which is never read",
         SvgDocument("<image width=\"5\" height=\"5\" xlink:href=\"picture.png\"/>")},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        ZPRefusal refusal{};
        // A value set beforehand, so that ZP_REFUSED_NONE must have been written by the player and
        // is not just the zero from the initialisation.
        refusal.reason = -1;
        EXPECT_EQ(Load(c.document, refusal), ZP_OK);
        EXPECT_EQ(refusal.reason, ZP_REFUSED_NONE);
    }
}

// The picture keeps its proportions inside the area, and neither side falls below one pixel. A
// square in an area of 100 by 50 becomes 50 by 50. A size of 1e30 by 1 in 100 by 100 takes the
// full width, and its height, far below a pixel, is raised to 1. The sides lie near the top of the
// float range, and the view box has a ratio of 1e60, which no float can hold, so the arithmetic
// must not overflow on the way.
TEST(SvgPlayerLimits, DeclaredSizesOfAnyMagnitudeFitTheArea)
{
    const struct
    {
        const char* what;
        const char* size;
        int width; // the area, and what fits into it
        int height;
        int fittedWidth;
        int fittedHeight;
    } cases[] = {
        {"the largest sides librsvg reads: still a square", "width=\"3e38\" height=\"3e38\"", 100, 50, 50, 50},
        {"sides far apart: the thin one keeps a pixel", "width=\"1e30\" height=\"1\"", 100, 100, 100, 1},
        {"the other way round", "width=\"1\" height=\"1e30\"", 100, 100, 1, 100},
        {"a view box of that size", "viewBox=\"0 0 1e30 1e-30\"", 100, 100, 100, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The second argument puts the row's size attributes on the root element. The last row has
        // only a view box, from which the proportions are then taken.
        OneDocument host{SvgDocument("<rect width=\"1\" height=\"1\"/>", c.size)};
        const OwnedPlayer player(ZPCreatePlayer(&CALLBACKS, &host), ZPDeletePlayer);
        ASSERT_EQ(ZPLoadAnimation(player.get(), &host), ZP_OK);
        // Both variables go in as the area and come back as the fitted size, so they are copies
        // and the row stays unchanged.
        int width = c.width;
        int height = c.height;
        ASSERT_EQ(ZPGetClippedWidthHeightAt(player.get(), 0, &width, &height), ZP_OK);
        EXPECT_EQ(width, c.fittedWidth);
        EXPECT_EQ(height, c.fittedHeight);
    }
}
