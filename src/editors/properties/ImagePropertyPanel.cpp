/*
 * Builds the panel for one image property of the theme and manages its place among the panels that
 * show the same property. The constructor works in a fixed order: the hover preview, then the
 * label, size text, picture and optional rows laid out downward, the buttons, and then the first
 * fill from the theme, the fit and the joining of the group. A static table leads from a property
 * index to the group's first panel, through which a later panel finds its peer and the shared
 * download record. The destructor undoes the links and hands the table entry to the surviving
 * peer.
 */
#include "editors/properties/ImagePropertyPanel.h"

#include "editors/properties/ColorPropertyPanel.h"
#include "editors/properties/PanelEventTable.h"
#include "editors/properties/WindowEdges.h"
#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "theme/Theme.h"
#include "theme/ThemeEventHandler.h"
#include "theme/ThemeKinds.h"
#include "widgets/Button.h"
#include "widgets/ControlButton.h"
#include "widgets/DropEvents.h"
#include "widgets/FilteredFileDropTarget.h"
#include "widgets/GuiToolbox.h"
#include "widgets/PopupPreviewHandler.h"
#include "widgets/StaticBitmap.h"
#include "widgets/StaticText.h"
#include "widgets/TextColours.h"

#include <wx/dcclient.h>

#include <algorithm>

namespace
{

const VK::Rect IMAGE_BUTTON_MARGINS{0, 0, 0, 0};
const wxSize CONTROL_IMPORT_SIZE(85, 28);
const wxSize REMOVE_SIZE(91, 28);
const wxSize SKINNED_IMPORT_SIZE(67, 28);
// The gap between the label and the size text, and how far the size text sits below the label's top.
const int SIZE_TEXT_GAP = 7;
const int SIZE_TEXT_DROP = 2;
const int FILENAME_ROW_HEIGHT = 20;
const int COLOR_ROW_HEIGHT = 33;
const int SKINNED_ROW_DROP = 3;
// Files of the property's kind, pictures and the online service's resources.
const long DROP_FLAGS = CFilteredFileDropTarget::FLAG_BITMAPS | CFilteredFileDropTarget::FLAG_RESOURCES;

// The image tags of the icons and images that hold one of the phone's background pictures.
const wxString PEER_TAGS[] = {
    "Standby_image",      "Desktop_image",   "Background_image",         "tdywater_image",
    "stwater_image",      "Wallpaper_image", "Desktop_background_image", "General_background_image",
    "qsn_bg_screen_idle", "qsn_bg_screen",   "active_wallpaper"};
} // namespace

const wxString CImagePropertyPanel::LABEL_FONT_NAME = wxS("Arial");
const wxString CImagePropertyPanel::SIZE_FONT_NAME = wxS("Arial");
const wxString CImagePropertyPanel::FILENAME_FONT_NAME = wxS("Arial");
const wxString CImagePropertyPanel::DEFAULT_BITMAP_FONT_NAME = wxS("Tahoma");
const wxColour CImagePropertyPanel::LABEL_TEXT_COLOR = TextColours::LABEL;
const wxColour CImagePropertyPanel::SIZE_TEXT_COLOR = TextColours::SECONDARY;
const wxColour CImagePropertyPanel::FILENAME_TEXT_COLOR(100, 100, 100);
const wxColour CImagePropertyPanel::DEFAULT_BITMAP_FOREGROUND_COLOR(63, 63, 63);
const wxColour CImagePropertyPanel::DEFAULT_BITMAP_BACKGROUND_COLOR(200, 200, 200);
const wxColour CImagePropertyPanel::ERROR_BITMAP_FOREGROUND_COLOR(0, 0, 0);
const wxColour CImagePropertyPanel::ERROR_BITMAP_BACKGROUND_COLOR(176, 176, 176);
const wxSize CImagePropertyPanel::TEXT_FIELD_SIZE(200, 20);
const wxPoint CImagePropertyPanel::OUTLINE_TO_PANEL_OBJECTS_OFFSET(0, 0);

// The table does not own the panels; a panel takes its own entry out in LeavePeerGroup, so that no
// entry points to a destroyed window.
std::unordered_map<int, CImagePropertyPanel*> CImagePropertyPanel::_pIndexPeerHashTable;

// clang-format off
wxBEGIN_EVENT_TABLE(CImagePropertyPanel, CPropertyPanel)
    EVT_PAINT(CImagePropertyPanel::OnPaint)
    EVT_ERASE_BACKGROUND(CImagePropertyPanel::OnErase)
    EVT_BUTTON(CImagePropertyPanel::ID_IMPORT, CImagePropertyPanel::OnImport)
    EVT_BUTTON(CImagePropertyPanel::ID_IMPORT_PHONE, CImagePropertyPanel::OnImportPhone)
    EVT_BUTTON(CImagePropertyPanel::ID_REMOVE, CImagePropertyPanel::OnRemove)
    PANEL_EVT_FILE_DROPPED(CImagePropertyPanel::OnFileDropped)
    PANEL_EVT_BITMAP_DROPPED(CImagePropertyPanel::OnBitmapDropped)
    EVT_ENTER_WINDOW(CImagePropertyPanel::OnMouseEnter)
wxEND_EVENT_TABLE()

CImagePropertyPanel::CImagePropertyPanel(wxWindow* parent, CTheme* theme, int index, int colorIndex,
                                         const wxPoint& pos, const wxSize& size, long options)
    : CPropertyPanel(parent, theme, index, pos, size), m_nColorIndex(colorIndex),
      m_requiredSize(theme->GetImageSize(index)), m_nOptions(options)
// clang-format on
{
    // A framed panel starts its text and buttons at x = 0 + 9 = 9, an unframed one at 0. The
    // picture itself is placed without this indent.
    const int x0 =
        OUTLINE_TO_PANEL_OBJECTS_OFFSET.x + ((m_nOptions & OPTION_FRAMED) ? BUTTON_ROW_LEFT_OFFSET : 0);
    const int y0 = OUTLINE_TO_PANEL_OBJECTS_OFFSET.y;

    // The size is kept apart from the bitmap because ShowBitmap drops the placeholder as soon as a
    // real picture is shown.
    m_placeholderSize = GetPlaceholder().GetSize();
    // This has to come before the children are made: each child gets a copy of this handler
    // through CopyHoverHandler, which returns null while none is set.
    if (!(m_nOptions & OPTION_NO_PREVIEW))
        SetPopupPreviewHandler(std::make_unique<CPopupPreviewHandler>(this, GetIndex(), -1));

    // The children are created with plain new and never deleted here, because wxWidgets destroys
    // child windows together with their parent.
    m_pLabel = new CStaticText(this, wxID_ANY, GetTheme()->GetPropertyName(GetIndex()), wxPoint(x0, y0));
    m_pLabel->SetForegroundColor(LABEL_TEXT_COLOR);
    m_pLabel->SetFont(GuiToolbox::MakeFont(LABEL_FONT_SIZE, LABEL_FONT_NAME));
    m_pLabel->SetPopupPreviewHandler(CopyHoverHandler());

    m_pSizeText = new CStaticText(this, wxID_ANY, GetSizeString(m_requiredSize),
                                  wxPoint(RightEdgeOf(m_pLabel) + SIZE_TEXT_GAP, y0 + SIZE_TEXT_DROP),
                                  wxSize(-1, m_pLabel->GetSize().y), CStaticText::STYLE_CENTRE_VERTICAL);
    m_pSizeText->SetForegroundColor(SIZE_TEXT_COLOR);
    m_pSizeText->SetFont(GuiToolbox::MakeFont(SIZE_FONT_SIZE, SIZE_FONT_NAME));
    m_pSizeText->SetPopupPreviewHandler(CopyHoverHandler());

    long pictureStyle = 0;
    if (m_nOptions & OPTION_FRAMED)
        pictureStyle |= CStaticBitmap::STYLE_FRAMED;
    if (m_nOptions & OPTION_HIGHLIGHT)
        pictureStyle |= CStaticBitmap::STYLE_CLICKABLE;
    m_pPicture = new CStaticBitmap(this, wxID_ANY, GetPlaceholder(),
                                   wxPoint(OUTLINE_TO_PANEL_OBJECTS_OFFSET.x, y0 + BITMAP_TOP_OFFSET),
                                   wxDefaultSize, pictureStyle);
    m_pPicture->GetBitmapCtrl()->SetPopupPreviewHandler(CopyHoverHandler());
    // A picture drawn away from the main thread shows when it comes.
    Bind(wxEVT_PICTURE_ARRIVED,
         [this](CPictureArrivedEvent& event)
         {
             // The pointer comparison ignores pictures that belong to other panels. Skip then
             // passes the event on in either case, so that further handlers still get it.
             if (event.GetImage() == m_pCurrentImageFile)
                 UpdateBitmap();
             event.Skip();
         });
    CreateCancelDownloadButton();
    const wxString& filter = GetTheme()->GetImageFilter(GetIndex());
    m_pPicture->SetDropTarget(new CFilteredFileDropTarget(this, filter, DROP_FLAGS));

    // The picture starts 27 pixels down, so adding the same offset to its height gives its bottom
    // edge: a picture 100 high puts the next row at y = 127. From here on, each optional row moves
    // the position down by its own height.
    wxPoint at(x0, y0 + m_pPicture->GetSize().y + BITMAP_TOP_OFFSET);
    // In a compact panel m_pFileNameText stays null, which is why Fit and UpdateFromTheme test it
    // before use.
    if (!(m_nOptions & OPTION_COMPACT))
    {
        m_pFileNameText = new CStaticText(this, wxID_ANY, wxString(), at, TEXT_FIELD_SIZE,
                                          CStaticText::STYLE_CENTRE_VERTICAL);
        m_pFileNameText->SetForegroundColor(FILENAME_TEXT_COLOR);
        m_pFileNameText->SetFont(GuiToolbox::MakeFont(FILENAME_FONT_SIZE, FILENAME_FONT_NAME));
        m_pFileNameText->SetPopupPreviewHandler(CopyHoverHandler());
        at.y += FILENAME_ROW_HEIGHT;
    }
    // An index of -1 means the image has no colour. With both optional rows present the buttons
    // start 20 + 33 = 53 pixels below the picture.
    if (m_nColorIndex != -1)
    {
        // The colour that colorizes the image, without a title; its hover preview is this panel's.
        m_pColorPart = new CColorPropertyPanel(
            this, GetTheme(), m_nColorIndex, CColorPropertyPanel::PART_SINGLE, at, wxDefaultSize,
            CColorPropertyPanel::STYLE_NO_LABEL | CColorPropertyPanel::STYLE_PREVIEW_BY_PARENT);
        at.y += COLOR_ROW_HEIGHT;
    }
    CreateButtons(at);

    // UpdateFromTheme depends on this flag to choose between the theme's BMP files and its image
    // files, and it also needs the remove button, so both must be ready before the call below.
    m_bBitmapFlavour = GetTheme()->GetPropertyType(GetIndex()) == CTheme::TYPE_MBM_BMP;
    UpdateFromTheme();
    // A wxWidgets window owns its drop target, so the panel gets an object of its own instead of
    // sharing the picture's.
    SetDropTarget(new CFilteredFileDropTarget(this, filter, DROP_FLAGS));
    // Fit and UpdateFromTheme are virtual, but during construction the versions of this class run,
    // even when a derived panel is being built.
    Fit();
    JoinPeerGroup();
    BindOnlineEvents();
}

CImagePropertyPanel::~CImagePropertyPanel()
{
    // Without this the table and the peer would keep pointers to a destroyed panel.
    LeavePeerGroup();
}

// Creates either the row of three skinned buttons or the import and remove pair, never both. The
// pointers of the other set stay null, and GetRemoveButton and Fit use that to tell which row
// exists. Within a row, each button is placed from the right edge of the one before it.
void CImagePropertyPanel::CreateButtons(wxPoint at)
{
    if (m_nOptions & OPTION_SKINNED_ROW)
    {
        at.y += SKINNED_ROW_DROP;
        const long flags = CButton::FLAG_DISABLED_IMAGE | CButton::FLAG_OVER_IMAGE;
        m_pImportComputerButton = new CButton(this, ID_IMPORT, wxString(), "pc_upload_button",
                                              IMAGE_BUTTON_MARGINS, at, SKINNED_IMPORT_SIZE, flags);
        m_pImportComputerButton->SetToolTip(GetTextString(TextId::IMPORT_COMPUTER_TIP));
        at.x = RightEdgeOf(m_pImportComputerButton) + BUTTONS_BETWEEN_OFFSET;
        m_pImportPhoneButton = new CButton(this, ID_IMPORT_PHONE, wxString(), "phone_upload_button",
                                           IMAGE_BUTTON_MARGINS, at, SKINNED_IMPORT_SIZE, flags);
        m_pImportPhoneButton->SetToolTip(GetTextString(TextId::IMPORT_PHONE_TIP));
        at.x = RightEdgeOf(m_pImportPhoneButton) + BUTTONS_BETWEEN_OFFSET;
        m_pRemoveSkinnedButton = new CButton(this, ID_REMOVE, wxString(), "gui_button_remove",
                                             IMAGE_BUTTON_MARGINS, at, REMOVE_SIZE, flags);
        m_pRemoveSkinnedButton->SetToolTip(GetTextString(TextId::REMOVE_TIP));
        // Starts disabled; UpdateFromTheme enables it when the property holds a picture that does
        // not come from the style.
        m_pRemoveSkinnedButton->Disable();
        for (CButton* button : {m_pImportComputerButton, m_pImportPhoneButton, m_pRemoveSkinnedButton})
            button->SetPopupPreviewHandler(CopyHoverHandler());
        return;
    }
    m_pImportButton = new CControlButton(this, ID_IMPORT, wxString(), at, CONTROL_IMPORT_SIZE,
                                         "gui_button_import", IMAGE_BUTTON_MARGINS);
    at.x = RightEdgeOf(m_pImportButton) + BUTTONS_BETWEEN_OFFSET;
    m_pRemoveButton = new CControlButton(this, ID_REMOVE, wxString(), at, REMOVE_SIZE, "gui_button_remove",
                                         IMAGE_BUTTON_MARGINS);
    m_pRemoveButton->Disable();
    m_pImportButton->SetPopupPreviewHandler(CopyHoverHandler());
    m_pRemoveButton->SetPopupPreviewHandler(CopyHoverHandler());
}

// Each child receives a separate copy because the unique_ptr hands over ownership. The static_cast
// is unchecked: it relies on the panel's handler being a CPopupPreviewHandler, as the constructor
// sets it, so a panel that installs another kind must change this method too.
std::unique_ptr<CPopupPreviewHandlerBase> CImagePropertyPanel::CopyHoverHandler() const
{
    const auto* handler = static_cast<const CPopupPreviewHandler*>(GetPopupPreviewHandler());
    if (!handler)
        return nullptr;
    return std::make_unique<CPopupPreviewHandler>(*handler);
}

// Returns null until CreateButtons has run, and UpdateFromTheme uses the result without a test.
CButton* CImagePropertyPanel::GetRemoveButton() const
{
    if (m_pRemoveButton)
        return m_pRemoveButton;
    return m_pRemoveSkinnedButton;
}

// Takes the largest right edge among the picture and the children that exist, and the bottom edge
// of the buttons. With a largest right edge of 200 and a bottom edge of 180 the client size
// becomes 201 by 181, as the outline offset is zero. The label needs no check of its own, since
// the size text begins to the right of it.
void CImagePropertyPanel::Fit()
{
    int width = m_pPicture->GetSize().x;
    const wxWindow* widthChildren[] = {m_pSizeText, m_pFileNameText, m_pColorPart, GetRemoveButton()};
    for (const wxWindow* child : widthChildren)
    {
        if (child)
            width = std::max(width, RightEdgeOf(child));
    }
    // The skinned row has no m_pImportButton; its remove button serves instead, as the three
    // buttons share one top and one height.
    const wxWindow* lowest =
        m_pImportButton ? static_cast<const wxWindow*>(m_pImportButton) : GetRemoveButton();
    const int height = BottomEdgeOf(lowest);
    SetClientSize(width + 1 + 2 * OUTLINE_TO_PANEL_OBJECTS_OFFSET.x,
                  height + 1 + 2 * OUTLINE_TO_PANEL_OBJECTS_OFFSET.y);
}

void CImagePropertyPanel::OnPaint(wxPaintEvent&)
{
    // wxWidgets requires a paint handler to create its wxPaintDC even when nothing is drawn, so
    // this comes before the test for visibility.
    wxPaintDC dc(this);
    if (IsShown())
        DrawBackground(dc, &GetUpdateRegion());
}

// Handling the event without Skip suppresses the default erase, which would flicker; OnPaint draws
// the background.
void CImagePropertyPanel::OnErase(wxEraseEvent&)
{
}

// The hover preview moves again when the pointer comes back; the base then reports the entry.
void CImagePropertyPanel::OnMouseEnter(wxMouseEvent& event)
{
    if (GetPopupPreviewHandler())
        CPopupPreviewHandler::ResumeAnimation();
    event.Skip();
}

wxString CImagePropertyPanel::GetImageTag(const CTheme& theme, int index)
{
    // The kind is tested first, so the theme is not asked for a tag on kinds outside IMAGE_TAG.
    if (!ThemeKinds::In(theme.GetPropertyType(index), ThemeKinds::IMAGE_TAG))
        return wxString();
    return theme.GetImageTag(index);
}

// A wallpaper qualifies whatever its tag. Icons and images need an exact, case-sensitive match in
// PEER_TAGS, and any other kind is refused even if its tag is listed.
bool CImagePropertyPanel::IsPeerProperty(const CTheme& theme, int index)
{
    const CTheme::types kind = theme.GetPropertyType(index);
    if (kind == CTheme::TYPE_WALLPAPER)
        return true;
    if (kind != CTheme::TYPE_ICON && kind != CTheme::TYPE_IMAGE)
        return false;
    const wxString& tag = theme.GetImageTag(index);
    return std::find(std::begin(PEER_TAGS), std::end(PEER_TAGS), tag) != std::end(PEER_TAGS);
}

// Every path sets m_pPeerRecord, so code such as IsOwner can use it without a null test. A panel
// outside any group gets a record of its own and no table entry, the first panel of a group also
// registers itself, and a second one links both ways and shares the first one's record.
void CImagePropertyPanel::JoinPeerGroup()
{
    if (!IsPeerProperty(*GetTheme(), GetIndex()))
    {
        m_pPeerRecord = std::make_shared<CImagePeerRecord>();
        return;
    }
    const auto found = _pIndexPeerHashTable.find(GetIndex());
    // A panel of another theme (the editors of a phone model being replaced) is no peer of this one.
    if (found == _pIndexPeerHashTable.end() || found->second->GetTheme() != GetTheme())
    {
        m_pPeerRecord = std::make_shared<CImagePeerRecord>();
        // This may overwrite the entry of a panel of another theme. When that panel is destroyed
        // later, LeavePeerGroup sees that the entry is no longer its own and leaves it alone.
        _pIndexPeerHashTable[GetIndex()] = this;
        return;
    }
    CImagePropertyPanel* first = found->second;
    m_pPeer = first;
    first->m_pPeer = this;
    m_pPeerRecord = first->m_pPeerRecord;
}

void CImagePropertyPanel::LeavePeerGroup()
{
    // The download is ended first, while the peer link and the shared record are still in place.
    EndOwnDownload();
    const auto registered = _pIndexPeerHashTable.find(GetIndex());
    if (registered != _pIndexPeerHashTable.end() && registered->second == this)
    {
        _pIndexPeerHashTable.erase(registered);
        // The group lives on in the surviving panel, which later panels of the property join.
        if (m_pPeer)
            _pIndexPeerHashTable[GetIndex()] = m_pPeer;
    }
    // The peer's link is cleared only if it leads back here, so a link to a different panel
    // survives.
    if (m_pPeer && m_pPeer->m_pPeer == this)
        m_pPeer->m_pPeer = nullptr;
    m_pPeer = nullptr;
}
