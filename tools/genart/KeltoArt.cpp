#include "KeltoArt.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include <wx/brush.h>

#include "ArtBox.h"
#include "Canvas.h"
#include "Glyphs.h"
#include "MonthView.h"
#include "ScreenDecor.h"
#include "TextRaster.h"

using namespace Palette;

namespace
{
using Box = ArtBox;

// Each model's skin has a colour of its own; the other colours of its pictures derive from it.
wxColour ModelTone(const std::string& model)
{
    static const std::map<std::string, wxColour> tones = {
        {"tarvel", wxColour(52, 104, 178)}, {"ombris", wxColour(120, 78, 160)},
        {"feldan", wxColour(40, 128, 132)}, {"doviel", wxColour(206, 112, 38)},
        {"kestra", wxColour(70, 142, 64)},  {"lunnor", wxColour(72, 84, 150)},
        {"quirren", wxColour(176, 58, 72)},
    };
    const auto tone = tones.find(model);
    return tone == tones.end() ? Named("teal") : tone->second;
}

bool Has(const std::string& element, const char* part)
{
    return element.find(part) != std::string::npos;
}

// The models that share one screen layout (and one mask sheet) lay their lists out alike: the contacts list's
// rows 24 pixels high from the highlighted row at y 74, a check box column and an icon column before the
// names; the menu's lines 20 pixels apart; no icons beside the menu lines.
const double LIST_FIRST_ROW = 74;
const double LIST_ROW = 24;
const double LIST_ICON_INDENT = 20;
const double MENU_LINE = 20;
// A dialog's entries: lines a pitch apart from the first one's top, their letters 8 rows high from each
// line's top.
struct DialogLines
{
    double first;
    double pitch;
};
const double DIALOG_LETTERS = 8;
// The menu shows nine entries: a separator under each, none under the empty rows of its pane below them.
const int MENU_ENTRIES = 9;
// The standby's shortcuts: a row between the highlighted message row (it ends at y 97) and the reminder panel
// (from y 136).
const double SHORTCUTS_TOP = 97;
const double SHORTCUTS_BOTTOM = 136;
const double SOFTKEYS_HEIGHT = 28;
// The launcher's rows: 46 pixels apart round the highlighted icon, so the first row's icons stand below the
// title band (it ends at y 72).
const double LAUNCHER_HIGHLIGHT_MIDDLE = 138;
// The rows the status icons take at the top of an icon layer.
const double STATUS_ICONS_ROWS = 16;
const double LAUNCHER_ROW = 46;

bool SharesListLayout(const std::string& model)
{
    return model == "feldan" || model == "kestra" || model == "doviel" || model == "lunnor" ||
           model == "tarvel" || model == "ombris";
}

// The lines of the dialog an element belongs to: on the shared layout 26 pixels apart from y 130, below the
// choice list that stands right under the tabs; on the Quirren model 28 apart from its highlighted entry at
// y 65, the pitch of its tab labels above, and its settings' lines 19 apart from y 60.
std::optional<DialogLines> DialogLinesOf(const std::string& model, const std::string& element)
{
    if (SharesListLayout(model) && Has(element, "dialog"))
        return DialogLines{130, 26};
    if (model == "quirren" && element.rfind("dl_", 0) == 0)
        return DialogLines{65, 28};
    if (model == "quirren" && element.rfind("mc_", 0) == 0)
        return DialogLines{60, 19};
    return std::nullopt;
}

// The models whose standby clock and date are dark letters without a ring: their wallpaper's hills are pale,
// so the letters read where they stand on them.
bool PaleHills(const std::string& model)
{
    return model == "feldan" || model == "kestra" || model == "doviel" || model == "lunnor";
}

// The Kestra dialog lays its other tabs out from its tabs picture, once for each tab: the picture is one of
// them, so that the tabs stand apart on the band. The other models of the shared layout whose skin pictures draw
// their tabs hold all the other tabs in the one picture.
bool OtherTabsStandApart(const std::string& model)
{
    return model == "kestra";
}

class KeltoPainter
{
public:
    KeltoPainter(Canvas& canvas, const Box& box, double screenHeight, const wxColour& tone, bool sharedLayout,
                 std::optional<DialogLines> dialogLines, bool paleHills, const MonthGrid* month,
                 bool otherTabsPicture)
        : m_canvas(canvas), m_gc(canvas.Gc()), m_box(box), m_screenHeight(screenHeight), m_tone(tone),
          m_sharedLayout(sharedLayout), m_dialogLines(dialogLines), m_paleHills(paleHills), m_month(month),
          m_otherTabsPicture(otherTabsPicture)
    {
    }

    // The list's check boxes that a layer of their own draws (in the model's colour `tone`): the list's
    // icons draw the boxes of the rows below it.
    void ContinueBoxes(const Box& boxes, const wxColour& tone)
    {
        m_listBoxes = boxes;
        m_boxTone = tone;
    }

    void Draw(const std::string& element);

private:
    void Wallpaper();
    void Surface();
    void Panel(int alpha);
    void Band(bool dark);
    void DateHeader();
    void Frames(bool rightKeyOnly);
    void Highlight();
    void MenuLineHighlight();
    void Icons(const std::string& screen);
    void ListIcons();
    void Portraits();
    void FlipStandbyGrid();
    void LauncherGrid();
    void StatusIcons(double top);
    void Tile(const Box& cell, int index);
    void Portrait(const Box& cell, int index);
    void CheckBoxes(bool listRows);
    void BoxesBelowTheirLayer();
    double BesideDialogLine(const DialogLines& lines, double side) const;
    void ScrollPart(const std::string& element);
    void Arrows(const std::string& element);
    void Triangle(double cx, double cy, double size, const std::string& direction);
    void Tabs(bool selected);
    void TabRow(const std::vector<double>& edges, bool selected, double greyness);
    void OtherTabs();
    void Lines(double pitch);
    void MenuSeparators();
    void Marks();
    void Track(bool filled);
    void Buttons(bool round);
    void RadiosBesideLines(const DialogLines& lines);
    void MonthCells(bool current);
    void DayMark(bool today);
    void Ring();
    void Music();
    void BackButton();
    void Chevrons();

    Canvas& m_canvas;
    wxGraphicsContext& m_gc;
    Box m_box;
    double m_screenHeight;
    wxColour m_tone;
    bool m_sharedLayout;
    std::optional<DialogLines> m_dialogLines;
    bool m_paleHills;
    const MonthGrid* m_month;
    bool m_otherTabsPicture;
    std::optional<Box> m_listBoxes;
    wxColour m_boxTone;
};

void KeltoPainter::Draw(const std::string& element)
{
    const bool whole = m_box.w >= 200 && m_box.h >= 200;
    if (Has(element, "wallpaper"))
        Wallpaper();
    else if (Has(element, "icons"))
        Icons(element.substr(0, element.find('_')));
    else if (Has(element, "portraits"))
        Portraits();
    else if (whole && (Has(element, "applicationbackground") || Has(element, "appbackground") ||
                       Has(element, "applicationlauncher")))
        Surface();
    else if (Has(element, "statusbar"))
    {
        Band(true);
        // A status bar at the foot of the screen carries its own indicators: no icon layer reaches it.
        if (m_box.y > 0)
            StatusIcons(m_box.y + 2);
    }
    else if (Has(element, "frame"))
        Frames(Has(element, "menusoftkeyframes"));
    else if (Has(element, "backbutton"))
        BackButton();
    else if (m_month &&
             (Has(element, "datehighlight") || Has(element, "highlightday") || Has(element, "today")))
        DayMark(Has(element, "today"));
    else if (m_sharedLayout && Has(element, "highlightpressed") && m_box.h > LIST_ROW + 4)
        MenuLineHighlight();
    else if (Has(element, "highlight") || Has(element, "pressed"))
        Highlight();
    else if (Has(element, "checkbox") && m_box.h > 16)
        CheckBoxes(m_sharedLayout && Has(element, "list"));
    else if (Has(element, "checkbox"))
        Buttons(false);
    else if (Has(element, "shaft") || Has(element, "thumb") || Has(element, "scrollarrows") ||
             Has(element, "verticalscrollbar_arrows"))
        ScrollPart(element);
    else if (Has(element, "tabs_arrows"))
        Triangle(m_box.Right() - m_box.h / 2, m_box.y + m_box.h / 2, m_box.h, "right");
    else if (Has(element, "rrow") || Has(element, "cue"))
        Arrows(element);
    // "unseltabs" holds "seltab": the row of the other tabs is told apart first
    else if (Has(element, "unseltab"))
        Tabs(false);
    else if (Has(element, "seltab") || Has(element, "tabs_selected"))
        Tabs(true);
    // the shared layout's decor draws the other tabs as tabs of their own, and so do its skin pictures of them
    else if (m_otherTabsPicture && Has(element, "tabs_background"))
        OtherTabs();
    else if (Has(element, "separator"))
    {
        if (!m_sharedLayout)
            Lines(24);
        else if (m_box.h > MENU_LINE)
            MenuSeparators();
        else
            Lines(MENU_LINE);
    }
    else if (Has(element, "adornment"))
        Chevrons();
    else if (Has(element, "marks"))
        Marks();
    else if (Has(element, "progressind") || Has(element, "indicator"))
        Track(true);
    else if (Has(element, "slider") || Has(element, "progress"))
        Track(false);
    else if (Has(element, "option"))
        Buttons(true);
    else if (m_month && Has(element, "header"))
        DateHeader();
    else if (Has(element, "buttonbar") || Has(element, "softkeys") || Has(element, "title") ||
             Has(element, "header") || Has(element, "activitybar") || Has(element, "tabback") ||
             Has(element, "tabbackground") || Has(element, "tabs_background"))
        Band(false);
    else if (Has(element, "button"))
        Buttons(false);
    else if (Has(element, "controlstandin"))
        Lines(std::max(2.0, m_box.h));
    else if (Has(element, "notcurrmonth") || Has(element, "notcurrentmonth"))
        MonthCells(false);
    else if (Has(element, "month"))
        MonthCells(true);
    else if (Has(element, "today"))
        Ring();
    else if (Has(element, "music"))
        Music();
    else if (Has(element, "calendarbackground"))
        Band(false); // the month view's band reaches to the foot of its grid's panel, without an empty strip
    else if (Has(element, "calendar") || Has(element, "categoryfolder"))
        Panel(120);
    else if (whole)
        Panel(215);
    else
        Panel(170);
}

// A calm landscape: a sky fading into the model's colour, two soft hills (pale or dark) and a low sun.
void KeltoPainter::Wallpaper()
{
    const Box& b = m_box;
    m_canvas.VerticalGradient(b.x, b.y, b.w, b.h, Lighter(m_tone, 0.75), Lighter(m_tone, 0.2));
    m_canvas.Circle(b.x + b.w * 0.72, b.y + b.h * 0.38, b.w * 0.11, wxColour(255, 244, 214),
                    wxColour(255, 226, 170));
    for (int k = 0; k < 2; ++k)
    {
        wxGraphicsPath hill = m_gc.CreatePath();
        const double base = b.y + b.h * (0.62 + 0.12 * k);
        hill.MoveToPoint(b.x, b.Bottom());
        hill.AddLineToPoint(b.x, base);
        hill.AddCurveToPoint(b.x + b.w * 0.3, base - b.h * 0.14, b.x + b.w * 0.6, base + b.h * 0.08,
                             b.Right(), base - b.h * 0.06);
        hill.AddLineToPoint(b.Right(), b.Bottom());
        hill.CloseSubpath();
        m_gc.SetPen(wxNullGraphicsPen);
        const wxColour ground = m_paleHills ? Lighter(m_tone, 0.55 - 0.15 * k) : Darker(m_tone, 0.15 + 0.25 * k);
        m_gc.SetBrush(m_gc.CreateBrush(wxBrush(ground)));
        m_gc.FillPath(hill);
    }
}

// The application background: an opaque, gently shaded surface.
void KeltoPainter::Surface()
{
    m_canvas.VerticalGradient(m_box.x, m_box.y, m_box.w, m_box.h, Lighter(m_tone, 0.88),
                              Lighter(m_tone, 0.7));
}

void KeltoPainter::Panel(int alpha)
{
    const Box& b = m_box;
    const double r = std::min(8.0, b.Short() / 4);
    m_canvas.RoundRect(b.x, b.y, b.w, b.h, r, WithAlpha(Lighter(m_tone, 0.85), alpha),
                       WithAlpha(Lighter(m_tone, 0.65), alpha), WithAlpha(Darker(m_tone, 0.2), 230));
}

// A bar across the screen: the status bar dark, the others in the model's colour, with a light top line.
void KeltoPainter::Band(bool dark)
{
    const Box& b = m_box;
    const wxColour top = dark ? Darker(m_tone, 0.55) : Lighter(m_tone, 0.3);
    const wxColour bottom = dark ? Darker(m_tone, 0.75) : Darker(m_tone, 0.1);
    m_canvas.VerticalGradient(b.x, b.y, b.w, b.h, top, bottom);
    m_canvas.Line(b.x, b.y + 0.5, b.Right(), b.y + 0.5, WithAlpha(*wxWHITE, 110));
    m_canvas.Line(b.x, b.Bottom() - 0.5, b.Right(), b.Bottom() - 0.5, WithAlpha(Darker(m_tone, 0.6), 200));
}

// The month view's header: the weekdays' band above the grid, none of it over the grid's cells.
void KeltoPainter::DateHeader()
{
    const Box clip = m_box;
    const double height = std::min(clip.h, m_month->top - clip.y);
    if (height < 2)
        return;
    m_box = {clip.x, clip.y, clip.w, height};
    Band(false);
    m_box = clip;
}

// Frames of the soft keys: an outline round each half of the bar, or round one key. A menu's bar frames its
// right key only: its left key says nothing there.
void KeltoPainter::Frames(bool rightKeyOnly)
{
    const Box& b = m_box;
    const int parts = b.w > 4 * b.h ? 2 : 1;
    const double part = b.w / parts;
    for (int k = rightKeyOnly ? parts - 1 : 0; k < parts; ++k)
        m_canvas.RoundRect(b.x + k * part + 0.5, b.y + 0.5, part - 1, b.h - 1, std::min(6.0, b.h / 3),
                           wxTransparentColour, wxTransparentColour, WithAlpha(Lighter(m_tone, 0.5), 220));
}

// The face of a highlight, a chosen tab or a pressed key: its label is dark in the skin's own colours and
// light in a user's theme that gives the highlights a deep colour. Around this luminance a near-black label
// reads at 4.5:1 and a white one at 3.4:1, so the face takes the model's colour at it, top to bottom a
// little lighter to a little deeper, over whatever lies beneath.
const double FACE_LUMINANCE = 0.26;
const double FACE_SPREAD = 0.03;

wxColour FaceTop(const wxColour& tone)
{
    return AtLuminance(tone, FACE_LUMINANCE + FACE_SPREAD);
}

wxColour FaceBottom(const wxColour& tone)
{
    return AtLuminance(tone, FACE_LUMINANCE - FACE_SPREAD);
}

// The face of the tabs that are not chosen beside a chosen one: the model's colour greyed (by `greyness`, 0 to 1),
// at a highlight's tone, so that the same labels read on it and the chosen tab stands apart by its colour.
wxColour GreyedFace(const wxColour& tone, double greyness)
{
    return AtLuminance(Mix(tone, wxColour(150, 150, 150), greyness), FACE_LUMINANCE);
}

wxColour GreyedFaceBottom(const wxColour& tone, double greyness)
{
    return AtLuminance(Mix(tone, wxColour(150, 150, 150), greyness), FACE_LUMINANCE - FACE_SPREAD);
}

// How grey the other tabs stand: tabs the decor draws keep a trace of the model's colour; those of a skin picture
// are greyer, so that the chosen tab, another picture, stands apart from them on the models of a less vivid
// colour too.
const double OTHER_TABS_GREYNESS = 0.7;
const double OTHER_TABS_PICTURE_GREYNESS = 0.85;
// The share of the other tabs' picture that its first tab takes: the phone fits the picture to the row from
// x 62 to 238 (its sides kept), where "Sent" stands over x 86 to 146 and "All" over x 184 to 208.
const double SENT_TAB_SHARE = 0.63;

// A picture of one day's size: a cell of the month view, repeated across it.
bool IsDayCell(const Box& b)
{
    return b.w <= 32 && b.h <= 24;
}

void KeltoPainter::Highlight()
{
    const Box& b = m_box;
    m_canvas.RoundRect(b.x, b.y, b.w, b.h, std::min(7.0, b.Short() / 3), FaceTop(m_tone), FaceBottom(m_tone),
                       WithAlpha(Darker(m_tone, 0.3), 240));
}

// A menu highlight taller than a list row would reach over the menu's next line: a bar one line high in
// the picture's middle, clear of the lines above and below.
void KeltoPainter::MenuLineHighlight()
{
    const Box clip = m_box;
    const double height = MENU_LINE + 2;
    m_box = {clip.x, clip.y + std::round((clip.h - height) / 2), clip.w, height};
    Highlight();
    m_box = clip;
}

void KeltoPainter::StatusIcons(double top)
{
    const Box& b = m_box;
    const wxColour ink = Lighter(m_tone, 0.9);
    m_gc.SetPen(wxNullGraphicsPen);
    m_gc.SetBrush(m_gc.CreateBrush(wxBrush(ink)));
    for (int k = 0; k < 4; ++k)
    {
        const double height = 3.0 * (k + 1);
        m_gc.DrawRectangle(b.x + 3 + k * 4, top + 14 - height, 3, height);
    }
    const double w = 20, h = 10, x = b.Right() - w - 5, y = top + 3;
    m_gc.SetBrush(wxNullGraphicsBrush);
    m_gc.SetPen(m_gc.CreatePen(wxGraphicsPenInfo(ink, 1.0)));
    m_gc.DrawRectangle(x + 0.5, y + 0.5, w - 1, h - 1);
    m_gc.SetPen(wxNullGraphicsPen);
    m_gc.SetBrush(m_gc.CreateBrush(wxBrush(ink)));
    m_gc.DrawRectangle(x + w, y + 3, 2, 4);
    for (int k = 0; k < 3; ++k)
        m_gc.DrawRectangle(x + 2 + k * 6, y + 2, 5, h - 4);
}

void KeltoPainter::Tile(const Box& cell, int index)
{
    static const char* const glyphs[] = {"phone", "note",   "picture", "clock", "folder", "document",
                                         "play",  "wrench", "palette", "lock",  "eye",    "info"};
    const double side = std::floor(std::min(cell.w, cell.h) * 0.72);
    if (side < 6)
        return;
    const double x = std::round(cell.x + (cell.w - side) / 2), y = std::round(cell.y + (cell.h - side) / 2);
    const wxColour face = Mix(m_tone, Named(index % 2 ? "amber" : "green"), 0.15 * (index % 4));
    m_canvas.RoundRect(x, y, side, side, side * 0.22, Lighter(face, 0.3), Darker(face, 0.1),
                       Darker(face, 0.35));
    const double inner = side * 0.62;
    DrawGlyph(m_gc, glyphs[index % 12], x + (side - inner) / 2, y + (side - inner) / 2, inner, *wxWHITE,
              false);
}

// A contact's picture: a head and shoulders on a tile of its own colour.
void KeltoPainter::Portrait(const Box& cell, int index)
{
    static const char* const tints[] = {"teal", "amber", "green", "slate"};
    const double side = std::floor(std::min(cell.w, cell.h) * 0.72);
    if (side < 6)
        return;
    const double x = std::round(cell.x + (cell.w - side) / 2), y = std::round(cell.y + (cell.h - side) / 2);
    const wxColour face = Mix(Named(tints[index % 4]), wxColour(128, 128, 128), 0.3);
    m_canvas.RoundRect(x, y, side, side, side * 0.22, Lighter(face, 0.3), Darker(face, 0.1), Darker(face, 0.35));
    const wxColour person = Lighter(face, 0.85);
    m_canvas.Circle(x + side / 2, y + side * 0.38, side * 0.17, person, person);
    wxGraphicsPath shoulders = m_gc.CreatePath();
    shoulders.AddArc(x + side / 2, y + side * 0.92, side * 0.3, M_PI, 2 * M_PI, true);
    shoulders.CloseSubpath();
    m_gc.SetPen(wxNullGraphicsPen);
    m_gc.SetBrush(m_gc.CreateBrush(wxBrush(person)));
    m_gc.FillPath(shoulders);
}

// The icons of a screen: the status indicators on its top rows, then the screen's own icons: a grid on the
// launcher, shortcuts on the standby screen, contact pictures beside the contacts list's names; the
// calendar and the other screens show none of their own.
void KeltoPainter::Icons(const std::string& screen)
{
    const Box& b = m_box;
    double top = b.y;
    if (b.y < 4 && b.h >= 14)
    {
        StatusIcons(b.y);
        top = b.y + STATUS_ICONS_ROWS;
    }
    const double room = b.Bottom() - top;
    // the icons stay clear of the soft keys and the status bar at the foot of the screen
    const double iconsBottom = std::min(b.Bottom(), m_screenHeight - 48);
    if (screen == "fchs")
        FlipStandbyGrid();
    else if (m_sharedLayout && screen == "al")
        LauncherGrid();
    else if (screen == "al" || screen == "mn")
    {
        const double gridTop = std::max(top, b.y + std::min(60.0, room / 4));
        const double cellW = b.w / 3, cellH = std::min(cellW, (iconsBottom - gridTop) / 4);
        const int rows = std::clamp(static_cast<int>((iconsBottom - gridTop) / cellH), 1, 4);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < 3; ++c)
                Tile({b.x + c * cellW, gridTop + r * cellH, cellW, cellH}, r * 3 + c);
    }
    else if (screen == "hs" && !m_sharedLayout)
    {
        // the Quirren standby keeps its shortcuts in the activity bar along the layer's top
        for (int c = 0; c < 4; ++c)
            Tile({b.x + 8 + c * (b.w - 16) / 4, top, (b.w - 16) / 4, 30}, c + 3);
    }
    else if (screen == "hs" && m_sharedLayout)
    {
        for (int c = 0; c < 4; ++c)
            Tile({b.x + 8 + c * (b.w - 16) / 4, SHORTCUTS_TOP, (b.w - 16) / 4, SHORTCUTS_BOTTOM - SHORTCUTS_TOP},
                 c + 3);
    }
    else if (screen == "hs" || screen == "tv")
    {
        const double y = top + std::min(room * 0.3, 70.0);
        for (int c = 0; c < 4 && room > 40; ++c)
            Tile({b.x + 8 + c * (b.w - 16) / 4, y, (b.w - 16) / 4, 40}, c + 3);
    }
    else if (m_sharedLayout && screen == "lv")
        return ListIcons();
    else if (screen == "lv")
    {
        for (double y = std::max(top, b.y + 60.0) + 4; y + 24 <= iconsBottom; y += 24)
            Portrait({b.x + 2, y, 24, 24}, static_cast<int>(y) / 24);
    }
    // The layer's last rows carry a faint line at the bottom of the screen it spans, so it reaches them; a layer
    // of the status icons alone ends inside the status bar, where a line would show.
    if (room > STATUS_ICONS_ROWS)
        m_canvas.Line(b.x, b.Bottom() - 0.5, b.Right(), b.Bottom() - 0.5, WithAlpha(Lighter(m_tone, 0.5), 60));
}

// The shared layout's launcher: four rows of three, the second row's middle icon in the grid highlight (given
// round y 138) and the first row clear of the title band above it.
void KeltoPainter::LauncherGrid()
{
    const Box& b = m_box;
    const double cellW = b.w / 3;
    const double gridTop = LAUNCHER_HIGHLIGHT_MIDDLE - 1.5 * LAUNCHER_ROW;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            Tile({b.x + c * cellW, gridTop + r * LAUNCHER_ROW, cellW, LAUNCHER_ROW}, r * 3 + c);
}

// The flip-closed standby's shortcuts: two rows of five at the pitch of its grid highlight (48 x 47, given
// round x 168, y 132), one of them in it.
void KeltoPainter::FlipStandbyGrid()
{
    const double pitchX = 48, pitchY = 44, firstRow = 66.5;
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 5; ++c)
            Tile({c * pitchX, firstRow + r * pitchY, pitchX, pitchY}, r * 5 + c);
}

// A contact icon on each list row the layer reaches, in the column between the check boxes and the names.
// A layer that reaches the list reaches its bottom edge under the scroll bar, not across a name; one that ends
// above the list (the status icons alone) leaves no mark under the title.
void KeltoPainter::ListIcons()
{
    const Box& b = m_box;
    for (double y = LIST_FIRST_ROW; y + LIST_ROW <= b.Bottom(); y += LIST_ROW)
        Portrait({b.x + LIST_ICON_INDENT, y, LIST_ROW, LIST_ROW}, static_cast<int>((y - LIST_FIRST_ROW) / LIST_ROW));
    BoxesBelowTheirLayer();
    if (b.Bottom() > LIST_FIRST_ROW)
        m_canvas.Line(b.Right() - 12, b.Bottom() - 0.5, b.Right(), b.Bottom() - 0.5,
                      WithAlpha(Lighter(m_tone, 0.5), 60));
}

// The contacts' pictures of a list whose icon layer stops above it, one a row from the picture's top, as the
// icon column of the shared layout draws them.
void KeltoPainter::Portraits()
{
    const Box& b = m_box;
    for (int k = 0; b.y + (k + 1) * LIST_ROW <= b.Bottom(); ++k)
        Portrait({b.x, b.y + k * LIST_ROW, LIST_ROW, LIST_ROW}, k);
}

// Check boxes, one above the other at the list's pitch (on a shared layout's list rows, one a row from the
// clip's top): the first ticked.
// A lone check box of the dialog stands beside the first of the dialog's lines it reaches, its middle on the
// middle of the line's letters.
double KeltoPainter::BesideDialogLine(const DialogLines& lines, double side) const
{
    const Box& b = m_box;
    const double line = lines.first + std::max(0.0, std::ceil((b.y - lines.first) / lines.pitch)) * lines.pitch;
    const double top = std::max(b.y, std::floor(line + (DIALOG_LETTERS - side) / 2));
    return top + side <= b.Bottom() ? top : b.y + (b.h - side) / 2;
}

// The empty check boxes of the list rows that the check boxes' own layer stops short of, at its pitch and
// in its colours, as far as this layer reaches.
void KeltoPainter::BoxesBelowTheirLayer()
{
    if (!m_listBoxes)
        return;
    const Box& boxes = *m_listBoxes;
    const double side = std::min(boxes.w, 13.0);
    for (double y = boxes.y; y + side <= m_box.Bottom(); y += LIST_ROW)
        if (y + side > boxes.Bottom())
            m_canvas.RoundRect(boxes.x + 0.5, y + 0.5, side - 1, side - 1, 2, *wxWHITE, Lighter(m_boxTone, 0.8),
                               Darker(m_boxTone, 0.3));
}

void KeltoPainter::CheckBoxes(bool listRows)
{
    const Box& b = m_box;
    const double side = std::min(b.w, 13.0);
    const int count = listRows ? static_cast<int>((b.h - side) / LIST_ROW) + 1
                               : std::max(1, static_cast<int>(std::round(b.h / 28.0)));
    const double pitch = listRows ? LIST_ROW : count > 1 ? (b.h - side) / (count - 1) : 0;
    const double lone = m_dialogLines ? BesideDialogLine(*m_dialogLines, side) : b.y + (b.h - side) / 2;
    for (int k = 0; k < count; ++k)
    {
        const double y = count > 1 ? b.y + k * pitch : lone;
        m_canvas.RoundRect(b.x + 0.5, y + 0.5, side - 1, side - 1, 2, *wxWHITE, Lighter(m_tone, 0.8),
                           Darker(m_tone, 0.3));
        if (k == 0)
            DrawGlyph(m_gc, "check", b.x + 1, y + 1, side - 2, Darker(m_tone, 0.4), false);
    }
}

void KeltoPainter::ScrollPart(const std::string& element)
{
    const Box& b = m_box;
    if (Has(element, "thumb"))
        m_canvas.RoundRect(b.x + 1, b.y, b.w - 2, b.h, (b.w - 2) / 2, Lighter(m_tone, 0.3), m_tone,
                           Darker(m_tone, 0.35));
    else if (Has(element, "shaft"))
        m_canvas.RoundRect(b.x + b.w / 2 - 3, b.y, 6, b.h, 3, WithAlpha(Lighter(m_tone, 0.7), 200),
                           WithAlpha(Lighter(m_tone, 0.55), 200), WithAlpha(Darker(m_tone, 0.1), 220));
    else
        Arrows(element);
    m_canvas.Line(b.x + 0.5, b.y, b.x + 0.5, b.Bottom(), WithAlpha(Lighter(m_tone, 0.6), 50));
    m_canvas.Line(b.Right() - 0.5, b.y, b.Right() - 0.5, b.Bottom(), WithAlpha(Lighter(m_tone, 0.6), 50));
}

void KeltoPainter::Triangle(double cx, double cy, double size, const std::string& direction)
{
    DrawGlyph(m_gc, direction, cx - size / 2, cy - size / 2, size, Darker(m_tone, 0.25), false);
}

// Arrows at both ends of a long clip (left and right, or up and down), a single one pointing down in a small
// one.
void KeltoPainter::Arrows(const std::string& element)
{
    const Box& b = m_box;
    const double size = std::max(4.0, std::min(b.Short(), 14.0));
    if (b.w >= 2 * b.h)
    {
        Triangle(b.x + size / 2, b.y + b.h / 2, size, "left");
        Triangle(b.Right() - size / 2, b.y + b.h / 2, size, "right");
    }
    else if (b.h >= 2 * b.w && !Has(element, "cue"))
    {
        Triangle(b.x + b.w / 2, b.y + size / 2, size, "up");
        Triangle(b.x + b.w / 2, b.Bottom() - size / 2, size, "down");
    }
    else
        Triangle(b.x + b.w / 2, b.y + b.h / 2, std::max(b.w, b.h), "down");
    m_canvas.RoundRect(b.x + 0.5, b.y + 0.5, b.w - 1, b.h - 1, 1, wxTransparentColour, wxTransparentColour,
                       WithAlpha(m_tone, 40));
}

// A tab with rounded top corners, or a row of the tabs that are not chosen.
void KeltoPainter::Tabs(bool selected)
{
    const Box& b = m_box;
    const int count = selected ? 1 : std::max(1, static_cast<int>(std::round(b.w / 75)));
    std::vector<double> edges;
    for (int k = 0; k <= count; ++k)
        edges.push_back(b.x + k * b.w / count);
    TabRow(edges, selected, OTHER_TABS_GREYNESS);
}

// The tabs between each pair of `edges`, left to right; the other tabs but the last greyed by `greyness`.
void KeltoPainter::TabRow(const std::vector<double>& edges, bool selected, double greyness)
{
    const Box& b = m_box;
    const size_t count = edges.size() - 1;
    for (size_t k = 0; k < count; ++k)
    {
        wxGraphicsPath tab = m_gc.CreatePath();
        const double x = edges[k], w = edges[k + 1] - edges[k], r = std::min(6.0, b.h / 3);
        tab.MoveToPoint(x, b.Bottom());
        tab.AddLineToPoint(x, b.y + r);
        tab.AddArcToPoint(x, b.y, x + r, b.y, r);
        tab.AddLineToPoint(x + w - r, b.y);
        tab.AddArcToPoint(x + w, b.y, x + w, b.y + r, r);
        tab.AddLineToPoint(x + w, b.Bottom());
        // The chosen tab stands open to the page below it with the face of a highlighted entry, and so does a
        // row of tabs alike where the layout draws no chosen tab of its own. On the shared layout the other
        // tabs' label takes the chosen tab's kind of colour, so their face is the model's colour greyed, at a
        // highlight's tone that a dark or a light label reads on, apart from the chosen tab by its greyness;
        // the last of them, the greyed tab, stays light and faded.
        if (!selected)
            tab.CloseSubpath();
        const bool muted = !selected && m_sharedLayout && (count == 1 || k < count - 1);
        if (selected || !m_sharedLayout)
            m_gc.SetBrush(
                m_gc.CreateLinearGradientBrush(0, b.y, 0, b.Bottom(), FaceTop(m_tone), FaceBottom(m_tone)));
        else if (muted)
            m_gc.SetBrush(m_gc.CreateLinearGradientBrush(0, b.y, 0, b.Bottom(),
                                                         GreyedFace(m_tone, greyness),
                                                         GreyedFaceBottom(m_tone, greyness)));
        else
            m_gc.SetBrush(m_gc.CreateLinearGradientBrush(0, b.y, 0, b.Bottom(), Lighter(m_tone, 0.6),
                                                         Lighter(m_tone, 0.5)));
        m_gc.SetPen(m_gc.CreatePen(wxGraphicsPenInfo(Darker(m_tone, 0.4), 1.0)));
        m_gc.DrawPath(tab);
    }
}

// The dialog's other tabs where the skin's picture holds them all: "Sent" over the first part, the greyed "All"
// over the rest, parted where the labels over them stand apart once the phone has fitted the picture to its row.
void KeltoPainter::OtherTabs()
{
    const Box& b = m_box;
    TabRow({b.x, b.x + std::round(b.w * SENT_TAB_SHARE), b.Right()}, false, OTHER_TABS_PICTURE_GREYNESS);
}

// Lines across the clip at a pitch (a separator between each pair of menu lines).
void KeltoPainter::Lines(double pitch)
{
    const Box& b = m_box;
    for (double y = b.y; y < b.Bottom(); y += pitch)
        m_canvas.FillRect(b.x, y, b.w, 1, WithAlpha(Darker(m_tone, 0.2), 200));
    m_canvas.FillRect(b.x, b.Bottom() - 1, b.w, 1, WithAlpha(Darker(m_tone, 0.2), 200));
}

void KeltoPainter::MenuSeparators()
{
    const Box& b = m_box;
    for (int k = 0; k < MENU_ENTRIES && b.y + k * MENU_LINE < b.Bottom(); ++k)
        m_canvas.FillRect(b.x, b.y + k * MENU_LINE, b.w, 1, WithAlpha(Darker(m_tone, 0.2), 200));
}

void KeltoPainter::Marks()
{
    const Box& b = m_box;
    const int count = std::max(2, static_cast<int>(b.w / 20));
    for (int k = 0; k < count; ++k)
    {
        const double x = count > 1 ? b.x + (b.w - 2) * k / (count - 1) : b.x;
        m_canvas.FillRect(std::round(x), b.y, 2, b.h, Darker(m_tone, 0.3));
    }
}

void KeltoPainter::Track(bool filled)
{
    const Box& b = m_box;
    const double r = b.h / 2;
    if (filled)
        m_canvas.RoundRect(b.x, b.y, b.w, b.h, r, Lighter(m_tone, 0.2), Darker(m_tone, 0.15));
    else
        m_canvas.RoundRect(b.x + 0.5, b.y + 0.5, b.w - 1, b.h - 1, r, Lighter(m_tone, 0.85),
                           Lighter(m_tone, 0.6), Darker(m_tone, 0.3));
}

// Buttons side by side (two on a wide clip, three on a clip of a dialog's button row), or option buttons:
// circles down the clip, the first chosen.
// Option buttons level with the letters of the dialog's lines, as many as the rectangle holds whole; the first
// is chosen.
void KeltoPainter::RadiosBesideLines(const DialogLines& lines)
{
    const Box& b = m_box;
    const double d = std::min({b.w, lines.pitch - 5, 16.0});
    bool first = true;
    for (double top = lines.first; top + DIALOG_LETTERS / 2 + d / 2 <= b.Bottom(); top += lines.pitch)
    {
        const double cy = top + DIALOG_LETTERS / 2;
        if (cy - d / 2 < b.y)
            continue;
        m_canvas.Circle(b.x + d / 2, cy, d / 2 - 0.5, *wxWHITE, Lighter(m_tone, 0.75), Darker(m_tone, 0.3));
        if (first)
            m_canvas.Circle(b.x + d / 2, cy, d / 5, m_tone, Darker(m_tone, 0.3));
        first = false;
    }
}

void KeltoPainter::Buttons(bool round)
{
    const Box& b = m_box;
    if (round && m_dialogLines)
        return RadiosBesideLines(*m_dialogLines);
    if (round)
    {
        const double d = std::min(b.w, 16.0);
        const int count = std::max(1, static_cast<int>(b.h / 20));
        for (int k = 0; k < count; ++k)
        {
            const double cy = count > 1 ? b.y + d / 2 + (b.h - d) * k / (count - 1) : b.y + b.h / 2;
            m_canvas.Circle(b.x + d / 2, cy, d / 2 - 0.5, *wxWHITE, Lighter(m_tone, 0.75),
                            Darker(m_tone, 0.3));
            if (k == 0)
                m_canvas.Circle(b.x + d / 2, cy, d / 5, m_tone, Darker(m_tone, 0.3));
        }
        return;
    }
    const int count = b.w >= 6 * b.h && b.w > 100 ? 3 : b.w > 3 * b.h && b.w > 100 ? 2 : 1;
    const double gap = count > 1 ? 8 : 0, w = (b.w - gap * (count - 1)) / count;
    for (int k = 0; k < count; ++k)
        m_canvas.RoundRect(b.x + k * (w + gap) + 0.5, b.y + 0.5, w - 1, b.h - 1, std::min(6.0, b.h / 3),
                           Lighter(m_tone, 0.6), Lighter(m_tone, 0.25), Darker(m_tone, 0.3));
}

// The days of a month: cells seven to a row, light for the shown month, faint for the others; on the screen
// the month view's own cells.
void KeltoPainter::MonthCells(bool current)
{
    if (m_month)
    {
        for (const DayCell& cell : ::MonthCells(*m_month))
            if ((cell.day >= 1 && cell.day <= MonthGrid::DAYS) == current)
                m_canvas.FillRect(
                    cell.left + 1, cell.top + 1, cell.width - 1, cell.height - 1,
                    WithAlpha(current ? Lighter(m_tone, 0.8) : Lighter(m_tone, 0.5), current ? 170 : 90));
        return;
    }
    const Box& b = m_box;
    const int alpha = current ? 170 : 90;
    const wxColour fill = WithAlpha(current ? Lighter(m_tone, 0.8) : Lighter(m_tone, 0.5), alpha);
    // one cell with a gap at its right and foot, a faint tint: the days read in the colour of the grid
    // behind it, dark under light day numbers and light under dark ones
    if (IsDayCell(b))
    {
        m_canvas.FillRect(b.x, b.y, b.w - 1, b.h - 1,
                          WithAlpha(Lighter(m_tone, current ? 0.8 : 0.5), current ? 70 : 40));
        return;
    }
    const double cell = std::max(3.0, std::min(b.w / 7, 30.0));
    const int columns = std::max(1, static_cast<int>(std::round(b.w / cell)));
    const double cw = b.w / columns;
    // a picture of the whole month holds its five weeks
    const int rows =
        columns == 7 && b.h >= 25 ? 5 : std::max(1, static_cast<int>(std::round(b.h / std::min(cw, 24.0))));
    const double ch = b.h / rows;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            m_canvas.FillRect(b.x + c * cw + (c > 0), b.y + r * ch + (r > 0), cw - (c > 0), ch - (r > 0), fill);
}

// The highlighted day's cell, or a ring around today's, where the clip holds the cell's middle.
void KeltoPainter::DayMark(bool today)
{
    const Box clip = m_box;
    for (const DayCell& cell : ::MonthCells(*m_month))
        if (cell.CentreX() >= clip.x && cell.CentreX() < clip.Right() && cell.CentreY() >= clip.y &&
            cell.CentreY() < clip.Bottom())
        {
            m_box = {std::max(clip.x, cell.left), std::max(clip.y, cell.top),
                     std::min(clip.Right(), cell.left + cell.width) - std::max(clip.x, cell.left),
                     std::min(clip.Bottom(), cell.top + cell.height) - std::max(clip.y, cell.top)};
            break;
        }
    today ? Ring() : Highlight();
    m_box = clip;
}

// A dark ring with a pale line inside it: it reads on light cells and on dark ones alike.
void KeltoPainter::Ring()
{
    const Box& b = m_box;
    const double r = std::min(5.0, b.Short() / 3);
    m_canvas.RoundRect(b.x + 1, b.y + 1, b.w - 2, b.h - 2, r, wxTransparentColour, wxTransparentColour,
                       Darker(m_tone, 0.2), 2.0);
    m_canvas.RoundRect(b.x + 2.5, b.y + 2.5, b.w - 5, b.h - 5, std::max(1.0, r - 1.5), wxTransparentColour,
                       wxTransparentColour, Lighter(m_tone, 0.75), 1.0);
}

// The standby screen's music panel: a panel with a play button and a note.
void KeltoPainter::Music()
{
    // on the shared layout the panel ends above the soft-key bar, which would cut it
    if (m_sharedLayout)
        m_box.h = std::min(m_box.h, m_screenHeight - SOFTKEYS_HEIGHT - 2 - m_box.y);
    Panel(190);
    const Box& b = m_box;
    const double size = std::min(b.h - 8, 24.0);
    if (size < 6)
        return;
    DrawGlyph(m_gc, "note", b.x + 8, b.y + (b.h - size) / 2, size, Darker(m_tone, 0.35), false);
    DrawGlyph(m_gc, "play", b.Right() - size - 8, b.y + (b.h - size) / 2, size, Darker(m_tone, 0.35), false);
}

void KeltoPainter::BackButton()
{
    const Box& b = m_box;
    const double r = b.Short() / 2;
    m_canvas.RoundRect(b.x, b.y, b.w, b.h, r, Lighter(m_tone, 0.45), Darker(m_tone, 0.1),
                       Darker(m_tone, 0.4));
    const double size = b.Short() * 0.7;
    DrawGlyph(m_gc, "left", b.x + (b.w - size) / 2, b.y + (b.h - size) / 2, size, *wxWHITE, false);
}

// The menu pane's adornments: small chevrons at the ends of the lines that open a submenu.
void KeltoPainter::Chevrons()
{
    const Box& b = m_box;
    // a square picture is one adornment, which a screen shrinks to a line's size
    if (b.w == b.h)
        return Triangle(b.x + b.w / 2, b.y + b.h / 2, b.h * 0.75, "right");
    const double size = std::min(b.h, 12.0);
    for (double y = b.y; y + size <= b.Bottom() + 0.5; y += 24)
        DrawGlyph(m_gc, "right", b.Right() - size, y, size, Darker(m_tone, 0.3), false);
}

// Clears what the drawing left outside the rectangle and marks each edge that holds no pixel yet with a
// nearly transparent pixel at its start, so the rectangle is the picture's bounding box without a stray line
// or a speck on the screen.
const unsigned char EDGE_MARK_ALPHA = 3;

void Settle(wxImage& image, const ClipRow& row, const wxColour& tone)
{
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (x < row.x || y < row.y || x >= row.x + row.width || y >= row.y + row.height)
            {
                image.SetRGB(x, y, 0, 0, 0);
                image.SetAlpha(x, y, 0);
            }
    const auto mark = [&](int x0, int y0, int dx, int dy, int count)
    {
        for (int k = 0; k < count; ++k)
            if (image.GetAlpha(x0 + k * dx, y0 + k * dy))
                return;
        image.SetRGB(x0, y0, tone.Red(), tone.Green(), tone.Blue());
        image.SetAlpha(x0, y0, EDGE_MARK_ALPHA);
    };
    const int right = row.x + row.width - 1, bottom = row.y + row.height - 1;
    mark(row.x, row.y, 1, 0, row.width);
    mark(row.x, bottom, 1, 0, row.width);
    mark(row.x, row.y, 0, 1, row.height);
    mark(right, row.y, 0, 1, row.height);
}
} // namespace

namespace
{
// Words beside the grid in white, each in its own halo.
void SetGridWords(wxImage& image, const std::vector<GridWord>& words)
{
    const ClipRow screen; // the picture is the screen's canvas
    for (const GridWord& word : words)
        SetScreenWords(image, screen, word.text, word.x, word.y, word.rows, true, *wxWHITE,
                       word.x + RasterLine(word.text, word.rows, true).Width());
}

// The column left of the grid that holds the week numbers: a band like the weekdays' header, down the weeks.
void WeekColumn(Canvas& canvas, const ClipRow& row, const MonthGrid& month, const wxColour& tone)
{
    const double x = row.x + 1, width = month.left - 2 - x;
    canvas.VerticalGradient(x, month.top + 1, width, month.Rows() * month.row - 2, Lighter(tone, 0.3),
                            Darker(tone, 0.1));
}

} // namespace

const ClipRow* WeekNumbersClip(const ClipSheet& sheet, const std::string& prefix)
{
    const MonthGrid* month = sheet.MonthOf(prefix);
    if (!month)
        return nullptr;
    const auto holdsColumn = [&](const ClipRow& row)
    {
        return row.screenWidth >= month->left + 7 * month->column && row.x <= 2 &&
               row.x + row.width >= month->left && row.y <= month->top &&
               row.y + row.height >= month->top + month->Rows() * month->row;
    };
    for (const char* word : {"header", "calendarback", "month"})
        for (const ClipRow& row : sheet.rows)
        {
            const std::string element = row.Element(sheet.PrefixOf(row));
            if (sheet.PrefixOf(row) == prefix && Has(element, word) && !Has(element, "notcurr") &&
                holdsColumn(row))
                return &row;
        }
    return nullptr;
}

bool IsKeltoFamily(const std::string& family)
{
    return family.rfind("kelto_v30_", 0) == 0;
}

wxImage DrawKeltoPicture(const ClipRow& row, const std::string& model, const std::string& element,
                         const MonthGrid* month, bool weekNumbers, const ClipRow* listBoxes)
{
    // a skin element's own picture is no screen: the month view's cells are not on it
    if (month && (month->left + 7 * month->column > row.screenWidth ||
                  month->top + month->Rows() * month->row > row.screenHeight))
        month = nullptr;
    // The icons are the platform's own, alike on every model: the Kestra model's previews show its icon
    // layers from the Feldan model's sheet.
    const wxColour tone = Has(element, "icons") ? wxColour(64, 96, 120) : ModelTone(model);
    Canvas canvas(row.screenWidth, row.screenHeight, true);
    canvas.Gc().Clip(row.x, row.y, row.width, row.height);
    KeltoPainter painter(canvas, {double(row.x), double(row.y), double(row.width), double(row.height)},
                         row.screenHeight, tone, SharesListLayout(model), DialogLinesOf(model, element),
                         PaleHills(model), month, SharesListLayout(model) && !OtherTabsStandApart(model));
    if (listBoxes)
        painter.ContinueBoxes({double(listBoxes->x), double(listBoxes->y), double(listBoxes->width),
                               double(listBoxes->height)},
                              ModelTone(model));
    painter.Draw(OtherTabsStandApart(model) && Has(element, "tabs_background") ? "unseltab" : element);
    if (month && weekNumbers)
        WeekColumn(canvas, row, *month, tone);
    wxImage image = canvas.TakeImage();
    if (month && Has(element, "header"))
        SetGridWords(image, WeekdayWords(*month, row.y));
    if (month && weekNumbers)
        SetGridWords(image, WeekNumberWords(*month));
    Settle(image, row, tone);
    return image;
}
