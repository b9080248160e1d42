/*
 * Draws preview screens step by step and records what each step changed, what the finished picture
 * still shows of it and how clearly its texts stand out from what lies under them. DescribeItems
 * turns a screen's elements into items by way of the clip tables, one item per element.
 * PreviewFactory's callback then hands each intermediate picture to a StepTracer, whose Step calls
 * must come in drawing order and before Finish. The public functions run this for one screen, one
 * theme or many models, and the helpers after them read the traces. Mask art and the light table
 * are kept in function-local statics between calls.
 */
#include "ScreenAnalysis.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>

#include "MaskArt.h"
#include "ProgramClips.h"
#include "preview/PreviewFactory.h"
#include "preview/Resources.h"
#include "theme/PhoneDb.h"
#include "theme/PhoneModels.h"
#include "theme/PreviewElements.h"
#include "theme/ThemeKinds.h"

using E = CTheme::CPreview;

namespace
{
// How far around its clip a step is looked at for what it changed: shadows land a pixel or two away.
const int STEP_MARGIN = 4;
// The glyph pixels a run of rows holds at least to count as a line of a text.
const size_t MIN_LINE_PIXELS = 12;

// The linear light of each sRGB byte.
const double* LinearTable()
{
    // Filled on the first call and never changed afterwards, so the pointer handed out stays good.
    static const auto table = []
    {
        std::vector<double> linear(256);
        for (int c = 0; c < 256; ++c)
        {
            const double v = c / 255.0;
            // Byte 10 is 0.0392 and takes the straight part, giving about 0.0030; byte 11 is
            // 0.0431 and already takes the power curve.
            linear[c] = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        }
        return linear;
    }();
    return table.data();
}

// Reads three bytes per pixel from unpadded rows. The position is not checked, so callers must
// stay inside the image.
Rgb PixelAt(const wxImage& image, int x, int y)
{
    const unsigned char* p = image.GetData() + 3 * (static_cast<size_t>(y) * image.GetWidth() + x);
    return Rgb{p[0], p[1], p[2]};
}

// The colour of median luminance.
Rgb Median(std::vector<Rgb>& colours)
{
    if (colours.empty())
        return Rgb{};
    // An even count takes the upper of the two middle ones: four colours give index 2. The answer
    // is a colour that really occurs, never a mixture.
    const auto middle = colours.begin() + colours.size() / 2;
    // This reorders the caller's vector, so ink and backdrop lists no longer match pixel by pixel
    // once their medians are taken.
    std::nth_element(colours.begin(), middle, colours.end(),
                     [](const Rgb& a, const Rgb& b) { return Luminance(a) < Luminance(b); });
    return *middle;
}

// What the program's tables know of a clip: its sheet and row, and the words of its element.
struct ClipFacts
{
    const ClipSheet* sheet = nullptr;
    const ClipRow* row = nullptr;
    std::string element;
    bool textForm = false;
};

// Builds the art of a sheet when it is first asked for and keeps it. The address serves as key,
// which works because the tables behind ProgramSheets stay where they are.
MaskSheetArt& ArtOf(const ClipSheet& sheet)
{
    static std::map<const ClipSheet*, std::unique_ptr<MaskSheetArt>> arts;
    auto& art = arts[&sheet];
    if (!art)
        art = std::make_unique<MaskSheetArt>(sheet);
    return *art;
}

// The image clips are the pictures of illuminations, colourised icons and decor; the others are masks.
bool ReadsImageSheet(int type)
{
    return type == E::ELEMENT_ILLUMINATION || type == E::ELEMENT_COLORIZED_ICON || type == E::ELEMENT_DECOR;
}

// Looks the clip up in the model's two sheets, trying first the one its element type draws from
// and then the other. The test on facts.row keeps a find in the first sheet from being replaced by
// one in the second.
ClipFacts FactsOf(const Phones::CModel& model, int type, const std::string& clip)
{
    ClipFacts facts;
    const ClipSheet* masks = FindSheet(ProgramSheets(), Narrow(model.maskSheet));
    const ClipSheet* images = FindSheet(ProgramSheets(), Narrow(model.imageSheet));
    for (const ClipSheet* sheet :
         ReadsImageSheet(type) ? std::vector{images, masks} : std::vector{masks, images})
        if (sheet && !facts.row && (facts.row = sheet->Find(clip)))
            facts.sheet = sheet;
    if (!facts.row)
    {
        // A clip that no table knows lends its own name as the element, so that words can still be
        // taken from it; sheet and row stay null.
        facts.element = clip;
        return facts;
    }
    facts.element = facts.row->Element(facts.sheet->PrefixOf(*facts.row));
    // The order of the tests matters: ArtOf is reached only for clips of a mask sheet, so no mask
    // art is built for a picture sheet.
    facts.textForm = facts.sheet->kind == ClipKind::Mask && !ReadsImageSheet(type) &&
                     ArtOf(*facts.sheet).Form(*facts.row) == MaskForm::Text;
    return facts;
}

// A blend step left on its glyphs that no later step of the same clip draws over: the text itself, faded.
bool IsFadedText(const std::vector<CTheme::CPreviewScreen::CElement>& elements, size_t i)
{
    const CTheme::CPreviewScreen::CElement& element = elements[i];
    if (element.m_nType != E::ELEMENT_BLEND_SHADOW)
        return false;
    // The element type tested above is what allows the static cast.
    const auto* blend = static_cast<const E::CBlendShadow*>(element.m_pObject.get());
    if (!blend || blend->m_nOffsetX != 0 || blend->m_nOffsetY != 0)
        return false;
    // A blend that a later step of the same clip follows is the shadow beneath that step, not the
    // text itself.
    return std::none_of(elements.begin() + static_cast<std::ptrdiff_t>(i) + 1, elements.end(),
                        [&](const CTheme::CPreviewScreen::CElement& later)
                        { return later.m_clipName == element.m_clipName; });
}

wxRect ClipRect(int type, const wxString& clip)
{
    // The cast gives both branches of the conditional one pointer type. Answers an empty rectangle
    // for an unregistered clip, which makes StepTracer look at the whole screen.
    const CResourceClip* found = ReadsImageSheet(type)
                                     ? static_cast<const CResourceClip*>(CResources::GetImage(clip))
                                     : CResources::GetMask(clip);
    if (!found)
        return wxRect();
    return wxRect(found->GetLeft(), found->GetTop(), found->GetWidth(), found->GetHeight());
}

ShapeGrid GlyphsOf(const wxString& clip, const wxRect& on)
{
    const CResourceMask* mask = CResources::GetMask(clip);
    if (!mask)
        return ShapeGrid();
    // Cut to the given area, so that the later pixel reads at glyph positions stay inside the
    // picture.
    const wxRect area =
        wxRect(mask->GetLeft(), mask->GetTop(), mask->GetWidth(), mask->GetHeight()).Intersect(on);
    ShapeGrid glyphs(area.x, area.y, area.width, area.height);
    // GetBottom is the last row inside the rectangle, so one is added to make an exclusive end; an
    // empty area runs no rows at all.
    for (int y = area.y; y < area.GetBottom() + 1; ++y)
        for (int x = area.x; x < area.GetRight() + 1; ++x)
            if (mask->Unmasked(x, y))
                glyphs.Set(x, y);
    return glyphs;
}

// Follows one run's steps: keeps the picture as it was before each step, which step last changed each pixel
// and what the pixel showed before that. A step is looked for around its clip (the whole screen when it has
// none) unless `whole`.
class StepTracer
{
public:
    // The blank picture must be copied: wxImage objects share their pixels on assignment, and Step
    // writes straight into both kept pictures. An owner of -1 marks a pixel that no step has
    // changed.
    StepTracer(ScreenTrace& trace, const wxImage& blank, bool whole)
        : m_trace(trace), m_before(blank.Copy()), m_under(blank.Copy()),
          m_owner(static_cast<size_t>(blank.GetWidth()) * blank.GetHeight(), -1), m_whole(whole)
    {
    }

    void Step(size_t index, const wxImage& after)
    {
        // The factory's element number serves as item index, which holds because DescribeItems
        // makes one item for each element, in the same order.
        ItemTrace& item = m_trace.items[index];
        // The text is measured before the loop below updates the kept picture, as Backdrop must
        // still see what lay there before this step.
        if (item.text)
            MeasureText(*item.text, after);
        const wxRect screen(after.GetSize());
        const wxRect area = m_whole || item.rect.IsEmpty()
                                ? screen
                                : wxRect(item.rect).Inflate(STEP_MARGIN).Intersect(screen);
        const int width = after.GetWidth();
        unsigned char* before = m_before.GetData();
        unsigned char* under = m_under.GetData();
        const unsigned char* now = after.GetData();
        item.mark = ShapeGrid(area.x, area.y, area.width, area.height);
        for (int y = area.y; y < area.y + area.height; ++y)
        {
            const size_t row = static_cast<size_t>(y) * width;
            // A row that is equal throughout holds no change. The area was cut to the screen, so
            // the compared bytes lie inside both pictures.
            if (std::memcmp(before + 3 * (row + area.x), now + 3 * (row + area.x), 3 * area.width) == 0)
                continue;
            for (int x = area.x; x < area.x + area.width; ++x)
            {
                const size_t p = row + x;
                unsigned char* old = before + 3 * p;
                const unsigned char* is = now + 3 * p;
                // A pixel painted in the colour it already had counts as unchanged: it gets no
                // mark and stays with its former owner.
                if (old[0] == is[0] && old[1] == is[1] && old[2] == is[2])
                    continue;
                // a shadow over a shadow (a text with two) keeps what lay under the first
                const bool overShadow = item.role == ItemRole::Shadow && m_owner[p] >= 0 &&
                                        m_trace.items[m_owner[p]].role == ItemRole::Shadow;
                // Take a text with two shadows on grey: the first shadow saves the grey, the
                // second leaves it saved, and the glyph drawn next is measured against grey
                // instead of against a shadow.
                if (!overShadow)
                    std::memcpy(under + 3 * p, old, 3);
                // The old colour is overwritten only now, after it was saved to m_under; the owner
                // too changes only after overShadow has read the former one.
                std::memcpy(old, is, 3);
                m_owner[p] = static_cast<int>(index);
                item.mark.Set(x, y);
                ++item.marked;
                if (item.text && item.text->glyphs.At(x, y))
                    ++item.text->glyphsMarked;
            }
        }
    }

    // Whether every change was seen: the kept picture is the finished one.
    bool SawEverything(const wxImage& finished) const
    {
        // A change outside a step's area never reaches the kept picture, so where it remains
        // visible the two differ and Trace starts again over the whole screen.
        return std::memcmp(m_before.GetData(), finished.GetData(),
                           3 * static_cast<size_t>(finished.GetWidth()) * finished.GetHeight()) == 0;
    }

    // What the finished screen shows of each item, and the outlines around the texts.
    void Finish()
    {
        const int width = m_before.GetWidth();
        // Each pixel counts for its last owner only, so an item that is fully painted over ends
        // with nothing shown. On a screen 176 wide, p = 400 is x = 48, y = 2.
        for (size_t p = 0; p < m_owner.size(); ++p)
            if (m_owner[p] >= 0)
            {
                ItemTrace& item = m_trace.items[m_owner[p]];
                ++item.shown;
                if (item.text &&
                    item.text->glyphs.At(static_cast<int>(p % width), static_cast<int>(p / width)))
                    ++item.text->glyphsShown;
            }
        // The halo needs the finished picture in m_before and the ink found by MeasureText, so it
        // is looked for after the last step.
        for (ItemTrace& item : m_trace.items)
            if (item.text)
                FindHalo(item.index, *item.text);
        m_trace.shownBy = m_owner;
    }

private:
    // What lay under a pixel before the step to come, a shadow or outline aside: a text's own shadow may lie
    // under its glyphs.
    Rgb Backdrop(int x, int y) const
    {
        const size_t p = static_cast<size_t>(y) * m_before.GetWidth() + x;
        // Only where a shadow was the last to change the pixel does m_under hold the wanted
        // colour; elsewhere the kept picture shows the backdrop itself.
        const bool shadow = m_owner[p] >= 0 && m_trace.items[m_owner[p]].role == ItemRole::Shadow;
        return PixelAt(shadow ? m_under : m_before, x, y);
    }

    // A text reads as well as its weakest line: the lines of a clip may lie on different backdrops (a month
    // view's weekday names on its heading, its weeks' numbers on the pane beside the grid). Lines are the runs
    // of glyph rows between empty ones; a run of a few pixels (a stray dot) is no line.
    void MeasureText(TextTrace& text, const wxImage& after) const
    {
        std::vector<Rgb> ink, backdrop, lineInk, lineBackdrop;
        const ShapeGrid& glyphs = text.glyphs;
        // Zero stands for "no line measured yet"; it can't be mistaken for a result, since a
        // contrast ratio is at least 1.
        text.contrast = 0;
        const auto endLine = [&]
        {
            if (lineInk.size() >= MIN_LINE_PIXELS)
            {
                // Ink and backdrop each give their own median, so the pair need not come from the
                // same pixel.
                const Rgb lineMedian = Median(lineInk), under = Median(lineBackdrop);
                // Lines with contrasts 7.1 and 3.2 leave 3.2 together with that line's two
                // colours, so ink, backdrop and contrast belong to one line.
                if (const double contrast = ContrastRatio(lineMedian, under);
                    text.contrast == 0 || contrast < text.contrast)
                {
                    text.ink = lineMedian;
                    text.backdrop = under;
                    text.contrast = contrast;
                }
            }
            // Cleared after short runs as well, or a stray dot would be added to the next line.
            lineInk.clear();
            lineBackdrop.clear();
        };
        for (int y = glyphs.Top(); y < glyphs.Top() + glyphs.Height(); ++y)
        {
            const size_t before = lineInk.size();
            for (int x = glyphs.Left(); x < glyphs.Left() + glyphs.Width(); ++x)
                if (glyphs.At(x, y))
                {
                    ink.push_back(PixelAt(after, x, y));
                    backdrop.push_back(Backdrop(x, y));
                    lineInk.push_back(ink.back());
                    lineBackdrop.push_back(backdrop.back());
                }
            // A row that added no glyph pixel closes the line; further empty rows find the lists
            // empty and change nothing.
            if (lineInk.size() == before)
                endLine();
        }
        // The last line may reach the bottom of the grid with no empty row after it to close it.
        endLine();
        text.glyphCount = static_cast<int>(ink.size());
        // a text of stray dots only is measured whole
        if (text.contrast == 0)
        {
            // A text without any glyph pixels also ends here: both medians are then the same
            // default colour and the contrast is 1.
            text.ink = Median(ink);
            text.backdrop = Median(backdrop);
            text.contrast = ContrastRatio(text.ink, text.backdrop);
        }
    }

    // The outline or shadow that rings the glyphs on the finished screen: most of the pixels touching them,
    // painted by a shadow or outline item or by the text's own step (a skin text draws its outline first).
    void FindHalo(int index, TextTrace& text) const
    {
        const ShapeGrid& glyphs = text.glyphs;
        const wxRect screen(m_before.GetSize());
        int ring = 0;
        std::vector<Rgb> halo;
        // The loops run one pixel past the grid on every side, because the ring of an edge glyph
        // lies there.
        for (int y = glyphs.Top() - 1; y <= glyphs.Top() + glyphs.Height(); ++y)
            for (int x = glyphs.Left() - 1; x <= glyphs.Left() + glyphs.Width(); ++x)
            {
                // The ring is made of non-glyph pixels on the screen that have a glyph directly
                // left, right, above or below; diagonal contact does not count.
                if (glyphs.At(x, y) || !screen.Contains(x, y) ||
                    !(glyphs.At(x - 1, y) || glyphs.At(x + 1, y) || glyphs.At(x, y - 1) ||
                      glyphs.At(x, y + 1)))
                    continue;
                ++ring;
                const int owner = m_owner[static_cast<size_t>(y) * m_before.GetWidth() + x];
                if (owner == index || (owner >= 0 && m_trace.items[owner].role == ItemRole::Shadow))
                    halo.push_back(PixelAt(m_before, x, y));
            }
        // Half of the ring is enough: of 9 pixels 4 are too few (8 < 9) and 5 will do. Below that
        // the text keeps no halo.
        if (ring == 0 || static_cast<int>(halo.size()) * 2 < ring)
            return;
        text.halo = Median(halo);
        text.haloContrast = ContrastRatio(text.ink, *text.halo);
    }

    ScreenTrace& m_trace;
    wxImage m_before;
    wxImage m_under;
    std::vector<int> m_owner;
    bool m_whole;
};

// The items of the screen as the tables know them, not yet drawn.
std::vector<ItemTrace> DescribeItems(const CTheme& theme, const CTheme::CPreviewScreen& screen,
                                     const Phones::CModel& model)
{
    // Elements point to their property, while the trace names it by index, so the pointers are
    // turned round once for the whole screen.
    std::map<const CTheme::CProperty*, int> indexes;
    for (int p = 0; p < theme.GetMaxProperty(); ++p)
        indexes[theme.GetProperty(p)] = p;
    std::vector<ItemTrace> items;
    const wxRect area(screen.m_size);
    for (size_t i = 0; i < screen.m_elements.size(); ++i)
    {
        const CTheme::CPreviewScreen::CElement& element = screen.m_elements[i];
        ItemTrace item;
        item.index = static_cast<int>(items.size());
        item.type = element.m_nType;
        // An element whose property the theme does not list keeps the item's default, and the
        // image tag below is then not asked for.
        if (const auto source = indexes.find(element.m_pProperty); source != indexes.end())
            item.property = source->second;
        if (item.type == E::ELEMENT_IMAGE && item.property >= 0 &&
            ThemeKinds::In(theme.GetPropertyType(item.property), ThemeKinds::IMAGE_TAG))
            item.imageTag = theme.GetImageTag(item.property).ToStdString();
        if (const auto* patch = item.type == E::ELEMENT_PATCH
                                    ? dynamic_cast<const E::CPatch*>(element.m_pObject.get())
                                    : nullptr)
            item.builtIn = patch->m_defaultName.ToStdString();
        item.clip = element.m_clipName.ToStdString();
        const ClipFacts facts = FactsOf(model, item.type, item.clip);
        item.sheet = facts.sheet;
        item.row = facts.row;
        item.element = facts.element;
        item.words = ElementWords(facts.element);
        // The faded text is tested first, since here a blend step has to count as text although
        // its type is that of a shadow.
        item.role = facts.textForm && IsFadedText(screen.m_elements, i) ? ItemRole::Text
                                                                      : RoleOf(item.type, item.words, facts.textForm);
        item.rect = ClipRect(item.type, element.m_clipName);
        wxRect glyphArea = area;
        const auto* skinText = item.type == E::ELEMENT_SKIN_TEXT
                                   ? dynamic_cast<const E::CSkinText*>(element.m_pObject.get())
                                   : nullptr;
        const CResourceMask* mask = CResources::GetMask(element.m_clipName);
        int top = 0, bottom = 0;
        // A skin text may draw just one line of its clip. Its rectangle and glyph area then shrink
        // to that line's rows, so that the other lines are not measured as its text.
        if (skinText && skinText->m_nLine > 0 && mask && mask->GetLineRows(skinText->m_nLine, top, bottom))
        {
            item.line = skinText->m_nLine;
            const CResourceMask rows = mask->Rows(top, bottom);
            item.rect = wxRect(rows.GetLeft(), rows.GetTop(), rows.GetWidth(), rows.GetHeight());
            glyphArea = area.Intersect(item.rect);
        }
        if (item.role == ItemRole::Text)
        {
            // The glyphs are taken from the mask before anything is drawn; Step and Finish later
            // add the counts and colours.
            TextTrace text;
            text.kind = TextKindOf(*facts.sheet, *facts.row);
            text.glyphs = GlyphsOf(element.m_clipName, glyphArea);
            item.text = std::move(text);
        }
        items.push_back(std::move(item));
    }
    return items;
}

ScreenTrace Trace(const CTheme& theme, PreviewFactory& factory, int model, const CTheme::CPreviewScreen& screen,
                  int index, const std::string& name)
{
    const Phones::CModel& record = Phones::models[model];
    ScreenTrace trace;
    trace.model = model;
    trace.modelName = Narrow(record.name);
    trace.screen = index;
    trace.screenName = name;
    // Described once and copied for each pass, because StepTracer counts into the items and a
    // second pass must start from zero.
    const std::vector<ItemTrace> items = DescribeItems(theme, screen, record);
    // A step that drew beyond its clip is traced again over the whole screen.
    for (const bool whole : {false, true})
    {
        trace.items = items;
        // Each pass also needs a fresh picture; the tracer copies it while it is still blank,
        // before the factory draws on it.
        trace.picture = wxImage(screen.m_size);
        StepTracer tracer(trace, trace.picture, whole);
        factory.CreatePreview(screen, trace.picture,
                              [&](size_t element, const wxImage& picture) { tracer.Step(element, picture); });
        // The pass over the whole screen is accepted as it is, so the loop ends after two passes
        // at most, and Finish runs once, on the pass that is kept.
        if (whole || tracer.SawEverything(trace.picture))
        {
            tracer.Finish();
            break;
        }
    }
    return trace;
}

ScreenTrace Trace(CTheme& theme, PreviewFactory& factory, int model, int screen)
{
    return Trace(theme, factory, model, *theme.GetPreviewScreen(screen), screen,
                 theme.GetPreviewName(screen).ToStdString());
}
} // namespace

wxRect BoxOf(const ShapeGrid& shape)
{
    // The bounds start inside out, with right left of left, so a shape without pixels is known by
    // right < left and gives an empty rectangle.
    int left = shape.Left() + shape.Width(), top = shape.Top() + shape.Height(), right = shape.Left() - 1,
        bottom = shape.Top() - 1;
    for (int y = shape.Top(); y < shape.Top() + shape.Height(); ++y)
        for (int x = shape.Left(); x < shape.Left() + shape.Width(); ++x)
            if (shape.At(x, y))
            {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // Both edges belong to the box, hence the added one: pixels from x = 3 to x = 7 give a width
    // of 5.
    return right < left ? wxRect() : wxRect(left, top, right - left + 1, bottom - top + 1);
}

const ItemTrace* BackdropOf(const ScreenTrace& screen, const ItemTrace& text)
{
    // Each glyph pixel gives one vote to the nearest earlier item that changed it, passing over
    // shadows and other texts. The item must have its text set.
    std::map<int, int> votes;
    const ShapeGrid& glyphs = text.text->glyphs;
    for (int y = glyphs.Top(); y < glyphs.Top() + glyphs.Height(); ++y)
        for (int x = glyphs.Left(); x < glyphs.Left() + glyphs.Width(); ++x)
            if (glyphs.At(x, y))
                for (int i = text.index - 1; i >= 0; --i)
                {
                    const ItemTrace& under = screen.items[static_cast<size_t>(i)];
                    if (under.role != ItemRole::Shadow && under.role != ItemRole::Text && under.mark.At(x, y))
                    {
                        ++votes[i];
                        break;
                    }
                }
    // With equal votes the item drawn first wins, as the map runs by rising index. Without votes
    // the answer is null; otherwise it points into the screen's items and lives no longer than
    // they do.
    const auto most = std::max_element(votes.begin(), votes.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    return most == votes.end() ? nullptr : &screen.items[static_cast<size_t>(most->first)];
}

std::string HexOf(const Rgb& colour)
{
    // Eight characters hold the hash, six digits and the closing zero.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
    return text;
}

double Luminance(const Rgb& colour)
{
    const double* linear = LinearTable();
    // The three weights add up to 1, so black gives 0 and white gives 1.
    return 0.2126 * linear[colour.red] + 0.7152 * linear[colour.green] + 0.0722 * linear[colour.blue];
}

double ContrastRatio(const Rgb& a, const Rgb& b)
{
    const double one = Luminance(a), other = Luminance(b);
    // The lighter colour always goes on top, so the order of the arguments makes no difference.
    // White and black give 1.05 / 0.05 = 21, two equal colours give 1.
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

std::vector<SampleLine> SampleLinesOf(const ItemTrace& item)
{
    if (!item.text)
        return {};
    std::vector<SampleLine> lines = SampleLines(*item.sheet, *item.row, item.sheet->PrefixOf(*item.row));
    // Without a line number the item shows its whole clip, so all sample lines belong to it, in
    // the order of the table.
    if (item.line <= 0)
        return lines;
    // the clip's lines top to bottom, as the preview counts them
    std::sort(lines.begin(), lines.end(), [](const SampleLine& a, const SampleLine& b) { return a.top < b.top; });
    if (static_cast<size_t>(item.line) > lines.size())
        return {};
    return {lines[static_cast<size_t>(item.line) - 1]};
}

ScreenTrace TraceScreen(CTheme& theme, int model, int screen)
{
    PreviewFactory factory(&theme, nullptr);
    return Trace(theme, factory, model, screen);
}

ScreenTrace TraceScreen(CTheme& theme, int model, const CTheme::CPreviewScreen& screen)
{
    PreviewFactory factory(&theme, nullptr);
    // A screen given by itself has no place in the theme's list, so it carries the index -1 and an
    // empty name.
    return Trace(theme, factory, model, screen, -1, "");
}

std::vector<ScreenTrace> TraceScreens(CTheme& theme, int model)
{
    // One factory serves all screens of the theme; the traces come back in screen order, so their
    // position is the screen number.
    PreviewFactory factory(&theme, nullptr);
    std::vector<ScreenTrace> screens;
    for (int p = 0; p < theme.GetMaxPreviewScreen(); ++p)
        screens.push_back(Trace(theme, factory, model, p));
    return screens;
}

int ForEachScreenTrace(Colouring colouring, const std::function<void(const ScreenTrace&)>& f)
{
    // models that share sheets one after another, so that each sheet is decoded once
    std::vector<int> order;
    // The scheme colouring leaves out models without the basic editor, and the returned count
    // leaves them out too.
    for (int model = 0; model < CPhoneModels().GetMaxModel(); ++model)
        if (colouring != Colouring::Scheme || HasBasicEditor(model))
            order.push_back(model);
    const int models = static_cast<int>(order.size());
    const auto sheets = [](int model) {
        return std::make_pair(Narrow(Phones::models[model].maskSheet),
                              Narrow(Phones::models[model].imageSheet));
    };
    // The stable sort keeps models with the same pair of sheets in database order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return sheets(a) < sheets(b); });
    for (size_t i = 0; i < order.size(); ++i)
    {
        const auto theme = PhoneTheme(order[i], colouring);
        // the next models' sheets decode while these models' screens are traced
        if (i == 0 || sheets(order[i]) != sheets(order[i - 1]))
        {
            // For models with sheets A, A, B the first one skips to index 2 and has B prefetched;
            // the second A starts nothing. The last group has no successor to fetch.
            size_t next = i + 1;
            while (next < order.size() && sheets(order[next]) == sheets(order[i]))
                ++next;
            if (next < order.size())
                CResources::PrefetchSheets(sheets(order[next]).first, sheets(order[next]).second);
        }
        PreviewFactory factory(theme.get(), nullptr);
        // The trace is a temporary, so a callback that wants to keep it must copy it.
        for (int p = 0; p < theme->GetMaxPreviewScreen(); ++p)
            f(Trace(*theme, factory, order[i], p));
    }
    return models;
}

int ForEachStyledScreenTrace(Colouring colouring,
                             const std::function<void(const ScreenTrace& bare, const ScreenTrace& styled)>& f)
{
    int models = 0;
    for (const int model : OneModelOfEachFamily())
    {
        const std::vector<std::string> styles = ShippedStyles(model);
        // A model without shipped styles is neither traced nor counted.
        if (styles.empty())
            continue;
        ++models;
        const auto bareTheme = PhoneTheme(model, colouring);
        // The bare screens are traced once for each model and compared with every style.
        const std::vector<ScreenTrace> bare = TraceScreens(*bareTheme, model);
        for (const std::string& style : styles)
        {
            const auto theme = PhoneTheme(model, colouring, style);
            PreviewFactory factory(theme.get(), nullptr);
            for (int p = 0; p < theme->GetMaxPreviewScreen(); ++p)
            {
                ScreenTrace styled = Trace(*theme, factory, model, p);
                styled.style = style;
                // Bare and styled screens are paired by number, so a style must not add preview
                // screens to the theme. Both references are good for the length of the call only.
                f(bare[static_cast<size_t>(p)], styled);
            }
        }
    }
    return models;
}

bool RectangleGiven(const ItemTrace& item)
{
    if (!item.row)
        return false;
    const std::string& provenance = item.row->provenance;
    // "given", "given; by hand" and "rectangle given by hand" all pass, while "given by hand" does
    // not: after a leading "given" only the end or a semicolon will do.
    return provenance == "given" || provenance.rfind("given;", 0) == 0 || provenance.rfind("rectangle given", 0) == 0;
}

std::string Where(const ScreenTrace& screen, const ItemTrace& item)
{
    // The style appears only when the trace has one, as in "5 NAME in STYLE, screen 2 TITLE, item
    // 7 CLIP".
    return std::to_string(screen.model) + " " + screen.modelName +
           (screen.style.empty() ? "" : " in " + screen.style) + ", screen " +
           std::to_string(screen.screen) + " " + screen.screenName + ", item " + std::to_string(item.index) +
           " " + item.clip;
}
