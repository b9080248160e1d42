/*
 * Connects one colour of a theme property to a colour swatch. The part chosen at construction
 * decides which theme getters and setters ReadColor, WriteColor and UpdateConflicts use. A colour
 * picked in the swatch arrives in OnNewColor, goes into the theme and is then announced; in the
 * other direction UpdateFromTheme copies the theme's colour into the swatch. Conflict flags are
 * only read from the theme, never worked out here.
 */
#include "editors/properties/ColorPropertyPanel.h"

#include "color/NewColorEvent.h"
#include "color/ui/ColorPanel.h"
#include "editors/properties/PropertyColorPreviewHandler.h"
#include "theme/Theme.h"

// clang-format off
wxBEGIN_EVENT_TABLE(CColorPropertyPanel, CPropertyPanel)
    EVT_NEW_COLOR(wxID_ANY, CColorPropertyPanel::OnNewColor)
wxEND_EVENT_TABLE();
// clang-format on

namespace
{
// A property "Button" whose colour A is named "Text" gives "Button: Text" for PART_A and just
// "Button" for the single colour.
wxString ColorPanelLabel(const CTheme& theme, int index, int part, long style)
{
    if (style & CColorPropertyPanel::STYLE_NO_LABEL)
        return wxString();
    wxString label = theme.GetPropertyName(index);
    if (part == CColorPropertyPanel::PART_A)
        label += wxS(": ") + theme.GetColorNameA(index);
    else if (part == CColorPropertyPanel::PART_B)
        label += wxS(": ") + theme.GetColorNameB(index);
    return label;
}
} // namespace

bool CColorPropertyPanel::IsConColorKind(int kind)
{
    return kind == CTheme::TYPE_CON_COLOR || kind == CTheme::TYPE_CON_COLOR_PAIR ||
           kind == CTheme::TYPE_CON_CON_COLOR || kind == CTheme::TYPE_CON_CON_COLOR_PAIR;
}

CColorPropertyPanel::CColorPropertyPanel(wxWindow* parent, CTheme* theme, int index, int part,
                                         const wxPoint& pos, const wxSize& size, long style)
    : CPropertyPanel(parent, theme, index, pos, size), m_nPart(part), m_nStyle(style)
{
    // The style decides which window the preview is placed beside; it does not change which
    // windows react to hovering.
    wxWindow* previewBeside = (style & STYLE_PREVIEW_BY_PARENT) ? parent : static_cast<wxWindow*>(this);
    m_pPreviewHandler = std::make_shared<CPropertyColorPreviewHandler>(previewBeside, index, part);
    // The panel and its swatch share one handler. The panel's setter takes a unique_ptr, so it
    // gets a wrapper around the shared handler, while the swatch gets the shared pointer itself.
    SetPopupPreviewHandler(std::make_unique<CSharedPreviewHandler>(m_pPreviewHandler));

    // The two styles differ only in bit 0x02, since 0x0D | 0x02 = 0x0F. The choice is made once,
    // from the property's type at construction.
    const long swatchStyle = HasConflictMark() ? SWATCH_STYLE_CONFLICTS : SWATCH_STYLE;
    m_pColorPanel = new CColorPanel(this, wxID_ANY, ColorPanelLabel(*theme, index, part, style), 1,
                                    wxPoint(1, wxDefaultCoord), wxDefaultSize, swatchStyle);
    m_pColorPanel->_SetPopupPreviewHandler(m_pPreviewHandler);

    // These calls use the swatch, so it must exist by now; Fit comes last to take the swatch's
    // size after its colour and mark are set.
    UpdateFromTheme();
    UpdateConflicts();
    Fit();
}

CColorPropertyPanel::~CColorPropertyPanel() = default;

bool CColorPropertyPanel::HasConflictMark() const
{
    return IsConColorKind(GetTheme()->GetPropertyType(GetIndex()));
}

wxColour CColorPropertyPanel::ReadColor() const
{
    const CTheme& theme = *GetTheme();
    switch (m_nPart)
    {
    case PART_A:
        return theme.GetColorA(GetIndex());
    case PART_B:
        return theme.GetColorB(GetIndex());
    // PART_SINGLE lands here, as does any value other than the two parts. WriteColor and
    // UpdateConflicts choose the same way, and the three must agree, or the panel would show one
    // colour and change another.
    default:
        return theme.GetColor(GetIndex());
    }
}

bool CColorPropertyPanel::WriteColor(const wxColour& colour)
{
    CTheme& theme = *GetTheme();
    switch (m_nPart)
    {
    case PART_A:
        return theme.SetColorA(GetIndex(), colour);
    case PART_B:
        return theme.SetColorB(GetIndex(), colour);
    default:
        return theme.SetColor(GetIndex(), colour);
    }
}

void CColorPropertyPanel::UpdateFromTheme()
{
    // Copies only the colour; the conflict mark is refreshed separately by UpdateConflicts.
    m_pColorPanel->SetColor(0, ReadColor());
}

void CColorPropertyPanel::UpdateConflicts()
{
    // Properties of other kinds have a swatch without the conflict style, so no state is passed to
    // it.
    if (!HasConflictMark())
        return;
    const CTheme& theme = *GetTheme();
    bool conflict = false;
    switch (m_nPart)
    {
    case PART_A:
        conflict = theme.GetConflictA(GetIndex());
        break;
    case PART_B:
        conflict = theme.GetConflictB(GetIndex());
        break;
    default:
        conflict = theme.GetConflict(GetIndex());
        break;
    }
    m_pColorPanel->SetConflictState(0, conflict);
}

void CColorPropertyPanel::Fit()
{
    SetClientSize(m_pColorPanel->GetSize());
}

void CColorPropertyPanel::OnAnyPropertyChanged(const CPropertyChangedEvent&)
{
    // A linked colour, announced under its own index, can set or clear this colour's conflict.
    UpdateConflicts();
}

void CColorPropertyPanel::OnNewColor(NewColorEvent&)
{
    // False means that the write changed conflict flags, so the mark is read again; after true the
    // mark shown is still right.
    if (!WriteColor(m_pColorPanel->GetColor(0)))
        UpdateConflicts();
    // Comes after the write, so listeners that read the theme find the new colour. It runs
    // whatever WriteColor returned, since that result speaks of the flags and not of success.
    AnnounceChange();
}
