// The document's first reading: expat, namespace-aware. Documents that declare entities are refused, so that
// what expat reads is what librsvg reads. Element and attribute names are matched by their local part in any
// namespace, which checks at least what librsvg reads.
#include "svgplayer/SvgScan.h"

#include "svgplayer/SvgCss.h"
#include "svgplayer/SvgSaturating.h"

#include <expat.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <type_traits>

namespace
{
// Work units, each about the time librsvg takes to draw one small element on a screen of 240 x 320 pixels
// (some 5 microseconds); what an element may cost at the worst, not what it costs most of the time.
const uint64_t ELEMENT_WORK = 1;
const uint64_t SHAPE_WORK = 4;                 // a rectangle, circle or ellipse
const uint64_t SEGMENT_WORK = 16;              // a path segment: long edges that cross are the slow case
const uint64_t LAYER_WORK = 14;                // an element drawn into a layer of its own, or a picture
const uint64_t TEXT_WORK = 10;                 // laying out a text element
const uint64_t FILTER_PRIMITIVE_WORK = 3000;   // one filter primitive over the whole screen
const uint64_t MORPHOLOGY_WORK = 75000;        // erode or dilate over the whole screen
const uint64_t TURBULENCE_OCTAVE_WORK = 1200;  // one octave of noise over the whole screen
// Matching the style sheets, once for each element: characters of the sheets read, and steps through an
// element's ancestors or siblings for what the selectors look through (SvgCss::SelectorScans).
const uint64_t SHEET_CHARACTERS_PER_UNIT = 512;
const uint64_t SELECTOR_STEPS_PER_UNIT = 128;
// Pairs of the families of a font list that pango compares as it chooses the fonts of a text.
const uint64_t FAMILY_PAIRS_PER_UNIT = 256;

// The local part of an expat name "namespace|local", and its namespace.
std::string_view LocalName(const char* name, std::string_view* space = nullptr)
{
    const char* bar = std::strrchr(name, '|');
    if (space)
        *space = bar ? std::string_view(name, bar - name) : std::string_view();
    return bar ? std::string_view(bar + 1) : std::string_view(name);
}

bool IsDataHref(std::string_view value)
{
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t' || value.front() == '\n' ||
                              value.front() == '\r'))
        value.remove_prefix(1);
    return value.size() >= 5 && SvgCss::Unescape(value.substr(0, 5)) == "data:";
}

// The numbers of a path's data or a list of points, and its command letters.
void CountNumbers(std::string_view text, uint64_t& numbers, uint64_t& letters)
{
    numbers = letters = 0;
    bool inNumber = false;
    bool dot = false;
    bool exponent = false;
    for (size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        const bool digit = c >= '0' && c <= '9';
        if (digit)
        {
            if (!inNumber)
                ++numbers;
            inNumber = true;
        }
        else if (c == '.')
        {
            // A second dot starts the next number ("1.5.5" is 1.5 and .5).
            if (!inNumber || dot || exponent)
                ++numbers;
            inNumber = true;
            dot = true;
            continue;
        }
        else if ((c == 'e' || c == 'E') && inNumber && !exponent)
        {
            exponent = true;
            continue;
        }
        else if ((c == '-' || c == '+') && inNumber && exponent && (text[i - 1] == 'e' || text[i - 1] == 'E'))
            continue;
        else
        {
            if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
                ++letters;
            inNumber = dot = exponent = false;
            continue;
        }
    }
}

// The segments (and the vertices markers stand on) of a path's data or a list of points.
uint64_t Segments(std::string_view text)
{
    uint64_t numbers = 0;
    uint64_t letters = 0;
    CountNumbers(text, numbers, letters);
    return std::max(numbers / 2, letters) + 1;
}

// A filter primitive, which works over the whole filter region; not the light sources, transfer functions and
// merge inputs inside primitives.
bool IsFilterPrimitive(std::string_view element)
{
    if (element.size() <= 2 || element.substr(0, 2) != "fe" || element.substr(0, 6) == "feFunc")
        return false;
    return element != "feDistantLight" && element != "fePointLight" && element != "feSpotLight" &&
           element != "feMergeNode";
}

// The elements a property that takes a resource may name.
SvgReference::Kind ReferenceKind(const std::string& property)
{
    if (property == "clip-path")
        return SvgReference::CLIP;
    if (property == "mask")
        return SvgReference::MASK;
    if (property == "filter")
        return SvgReference::FILTER;
    return SvgReference::MARKER;
}

// One reading of a document.
class Scanner
{
public:
    Scanner(SvgTree& tree, ZPRefusal& refusal) : m_tree(tree), m_refusal(refusal) {}

    bool Run(const unsigned char* data, size_t size);

private:
    struct Open
    {
        uint32_t node;
        uint64_t run = 0; // characters of text since the last child
        uint64_t children = 0;
        bool inText = false;
        bool inStyle = false;
    };

    static void XMLCALL OnStart(void* self, const char* name, const char** attributes)
    {
        static_cast<Scanner*>(self)->Start(name, attributes);
    }
    static void XMLCALL OnEnd(void* self, const char*) { static_cast<Scanner*>(self)->End(); }
    static void XMLCALL OnText(void* self, const char* text, int length)
    {
        static_cast<Scanner*>(self)->Text(text, length);
    }
    static void XMLCALL OnInstruction(void* self, const char* target, const char* data)
    {
        auto* scanner = static_cast<Scanner*>(self);
        if (SvgCss::MentionsData(target) || SvgCss::MentionsData(data))
            scanner->Refuse(ZP_REFUSED_DATA);
    }
    static void XMLCALL OnEntity(void* self, const char*, int, const char*, int, const char*, const char*,
                                 const char*, const char*)
    {
        // An external entity would be read from elsewhere, an internal one expands into what the check cannot
        // see before it runs, and librsvg keeps the memory of every one it reads.
        static_cast<Scanner*>(self)->Refuse(ZP_REFUSED_ENTITY);
    }
    static void XMLCALL OnSkipped(void* self, const char*, int)
    {
        static_cast<Scanner*>(self)->Refuse(ZP_REFUSED_MALFORMED);
    }

    void Start(const char* name, const char** attributes);
    void End();
    void Text(const char* text, int length);
    void Attribute(uint32_t node, std::string_view element, const char* name, const char* value);
    void Declaration(uint32_t node, const std::string& name, std::string_view value);
    void FlushRun(Open& open);
    void Fonts(const std::string& name, std::string_view value);
    uint64_t LoadWork() const;
    void Refuse(int reason, long long value = 0, long long limit = 0, std::string_view what = {});

    SvgTree& m_tree;
    ZPRefusal& m_refusal;
    XML_Parser m_parser = nullptr;
    std::vector<Open> m_open;
    std::string m_sheets; // the text of every style element
    bool m_layer = false; // the element being started draws into a layer of its own
    uint64_t m_depth = 0;    // the most levels of elements
    uint64_t m_children = 0; // the most children of one element
    uint64_t m_texts = 0;    // text elements and their parts
    uint64_t m_families = 0; // the most font families of one list
};

void Scanner::Refuse(int reason, long long value, long long limit, std::string_view what)
{
    if (m_refusal.reason != ZP_REFUSED_NONE)
        return;
    m_refusal.reason = reason;
    m_refusal.value = value;
    m_refusal.limit = limit;
    const size_t length = std::min(what.size(), sizeof m_refusal.name - 1);
    what.copy(m_refusal.name, length);
    m_refusal.name[length] = '\0';
    XML_StopParser(m_parser, XML_FALSE);
}

void Scanner::FlushRun(Open& open)
{
    if (open.run > 0)
        m_tree.nodes[open.node].work = SvgAdd(m_tree.nodes[open.node].work, TextRunWork(open.run));
    open.run = 0;
}

void Scanner::Fonts(const std::string& name, std::string_view value)
{
    if (name == "font-family" || name == "font")
        m_families = std::max(m_families, SvgCss::CountFamilies(value));
}

uint64_t Scanner::LoadWork() const
{
    const uint64_t nodes = m_tree.nodes.size();
    const SvgCss::SelectorScans scans = SvgCss::CountSelectorScans(m_sheets);
    const uint64_t steps = SvgAdd(SvgMultiply(scans.ancestors, m_depth), SvgMultiply(scans.siblings, m_children));
    const uint64_t sheets = SvgAdd(SvgMultiply(nodes, m_sheets.size()) / SHEET_CHARACTERS_PER_UNIT,
                                   SvgMultiply(nodes, steps) / SELECTOR_STEPS_PER_UNIT);
    // Each text may ask for fonts of its own size and style.
    const uint64_t fonts =
        SvgMultiply(SvgMultiply(m_families, m_families), std::max<uint64_t>(m_texts, 1)) / FAMILY_PAIRS_PER_UNIT;
    return SvgAdd(sheets, fonts);
}

void Scanner::Start(const char* name, const char** attributes)
{
    if (m_refusal.reason != ZP_REFUSED_NONE)
        return;
    if (m_tree.nodes.size() >= ZP_MAX_ELEMENTS)
        return Refuse(ZP_REFUSED_ELEMENTS, ZP_MAX_ELEMENTS, ZP_MAX_ELEMENTS);
    if (m_open.size() >= ZP_MAX_DEPTH)
        return Refuse(ZP_REFUSED_DEPTH, static_cast<long long>(m_open.size()) + 1, ZP_MAX_DEPTH);
    const std::string_view element = LocalName(name);
    if (element == "pattern" || element == "feConvolveMatrix")
        return Refuse(ZP_REFUSED_FEATURE, 0, 0, element);

    const uint32_t index = static_cast<uint32_t>(m_tree.nodes.size());
    SvgNode node;
    Open open{index};
    if (!m_open.empty())
    {
        Open& parent = m_open.back();
        FlushRun(parent);
        node.parent = parent.node;
        node.inResource = m_tree.nodes[parent.node].inResource;
        open.inText = parent.inText;
        m_children = std::max(m_children, ++parent.children);
    }
    m_depth = std::max<uint64_t>(m_depth, m_open.size() + 1);
    node.kind = element == "clipPath" ? SvgNode::CLIP_PATH
                : element == "mask"   ? SvgNode::MASK
                : element == "filter" ? SvgNode::FILTER
                : element == "marker" ? SvgNode::MARKER
                                      : SvgNode::OTHER;
    node.inResource = node.inResource || node.kind != SvgNode::OTHER;
    open.inText = open.inText || element == "text";
    open.inStyle = element == "style";
    if (open.inText)
        ++m_texts;
    node.work = ELEMENT_WORK;
    if (element == "rect" || element == "circle" || element == "ellipse")
        node.work = SHAPE_WORK;
    else if (element == "line")
        node.work = node.vertices = 2;
    else if (element == "text")
        node.work = TEXT_WORK;
    else if (element == "image")
        node.work = LAYER_WORK;
    else if (element == "feMorphology")
        node.work = MORPHOLOGY_WORK;
    else if (IsFilterPrimitive(element))
        node.work = FILTER_PRIMITIVE_WORK;
    m_tree.nodes.push_back(node);
    m_open.push_back(open);

    m_layer = false;
    for (const char** attribute = attributes; attribute[0] && m_refusal.reason == ZP_REFUSED_NONE; attribute += 2)
        Attribute(index, element, attribute[0], attribute[1]);
    SvgNode& made = m_tree.nodes[index];
    if (m_layer)
        made.work = SvgAdd(made.work, LAYER_WORK);
}

void Scanner::Attribute(uint32_t node, std::string_view element, const char* name, const char* value)
{
    std::string_view space;
    const std::string_view attribute = LocalName(name, &space);
    SvgNode& made = m_tree.nodes[node];
    if (attribute == "id" && space.empty())
    {
        m_tree.ids.emplace(value, node);
        return;
    }
    if (attribute == "href")
    {
        if ((element == "image" || element == "feImage") && IsDataHref(value))
        {
            m_tree.pictures.emplace_back(value);
            return;
        }
        const char* text = value + std::strspn(value, " \t\r\n");
        if (*text == '#' && (element == "use" || element == "feImage" || element == "tref" ||
                             element == "textPath" || element == "linearGradient" ||
                             element == "radialGradient" || element == "filter"))
            m_tree.references.push_back({node, text + 1, SvgReference::ANY});
    }
    if (SvgCss::MentionsData(value))
        return Refuse(ZP_REFUSED_DATA);
    if (!space.empty())
        return;
    if (attribute == "style")
    {
        SvgCss::ForEachDeclaration(value, [&](const std::string& property, std::string_view text)
                                   { Declaration(node, property, text); });
        return;
    }
    if ((attribute == "d" && element == "path") ||
        (attribute == "points" && (element == "polyline" || element == "polygon")))
    {
        const uint64_t segments = Segments(value);
        made.vertices = segments;
        made.work = SvgAdd(made.work, SvgMultiply(segments, SEGMENT_WORK));
        return;
    }
    if (attribute == "numOctaves" && element == "feTurbulence")
    {
        const long octaves = std::strtol(value, nullptr, 10);
        const uint64_t counted = octaves < 1 ? 1 : static_cast<uint64_t>(octaves);
        made.work = std::max(FILTER_PRIMITIVE_WORK, SvgMultiply(counted, TURBULENCE_OCTAVE_WORK));
        return;
    }
    Declaration(node, std::string(attribute), value);
}

void Scanner::Declaration(uint32_t node, const std::string& name, std::string_view value)
{
    if (SvgCss::MakesLayer(name, value))
        m_layer = true;
    Fonts(name, value);
    if (!SvgCss::TakesResource(name))
        return;
    const SvgReference::Kind kind = ReferenceKind(name);
    SvgCss::ForEachUrlId(value, [&](const std::string& id) { m_tree.references.push_back({node, id, kind}); });
}

void Scanner::End()
{
    if (m_open.empty())
        return;
    FlushRun(m_open.back());
    m_open.pop_back();
}

void Scanner::Text(const char* text, int length)
{
    if (m_open.empty() || length <= 0)
        return;
    Open& open = m_open.back();
    if (open.inStyle)
        m_sheets.append(text, static_cast<size_t>(length));
    else if (open.inText)
        open.run += static_cast<uint64_t>(length);
}

bool Scanner::Run(const unsigned char* data, size_t size)
{
    std::unique_ptr<std::remove_pointer_t<XML_Parser>, decltype(&XML_ParserFree)> parser(
        XML_ParserCreateNS(nullptr, '|'), &XML_ParserFree);
    if (!parser)
    {
        m_refusal.reason = ZP_REFUSED_MALFORMED;
        return false;
    }
    m_parser = parser.get();
    XML_SetUserData(m_parser, this);
    XML_SetElementHandler(m_parser, &OnStart, &OnEnd);
    XML_SetCharacterDataHandler(m_parser, &OnText);
    XML_SetProcessingInstructionHandler(m_parser, &OnInstruction);
    XML_SetEntityDeclHandler(m_parser, &OnEntity);
    XML_SetSkippedEntityHandler(m_parser, &OnSkipped);
    const bool parsed = size <= static_cast<size_t>(INT32_MAX) &&
                        XML_Parse(m_parser, reinterpret_cast<const char*>(data), static_cast<int>(size),
                                  XML_TRUE) == XML_STATUS_OK;
    if (m_refusal.reason != ZP_REFUSED_NONE)
        return false;
    if (!parsed || m_tree.nodes.empty())
    {
        m_refusal.reason = ZP_REFUSED_MALFORMED;
        return false;
    }
    if (SvgCss::MentionsData(m_sheets))
    {
        m_refusal.reason = ZP_REFUSED_DATA;
        return false;
    }
    // A sheet's rules may reach any element: what they set counts for every one of them.
    bool layers = false;
    SvgCss::ForEachDeclaration(m_sheets,
                               [&](const std::string& name, std::string_view value)
                               {
                                   layers = layers || SvgCss::MakesLayer(name, value);
                                   Fonts(name, value);
                                   if (!SvgCss::TakesResource(name))
                                       return;
                                   const SvgReference::Kind kind = ReferenceKind(name);
                                   SvgCss::ForEachUrlId(value, [&](const std::string& id)
                                                        { m_tree.sheetReferences.push_back({0, id, kind}); });
                               });
    if (layers)
        for (SvgNode& node : m_tree.nodes)
            if (!node.inResource)
                node.work = SvgAdd(node.work, LAYER_WORK);
    m_tree.loadWork = LoadWork();
    return true;
}
} // namespace

uint64_t TextRunWork(uint64_t characters)
{
    const uint64_t capped = std::min<uint64_t>(characters, uint64_t(1) << 31);
    return SvgAdd(capped, SvgMultiply(capped, capped) / 200);
}

bool ScanSvgDocument(const unsigned char* data, size_t size, SvgTree& tree, ZPRefusal& refusal)
{
    tree = SvgTree();
    refusal = ZPRefusal{};
    return Scanner(tree, refusal).Run(data, size);
}
