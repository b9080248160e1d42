/*
 * Edits the skin patches of a screen one at a time: a selector picks the current property, and the
 * controls below show its margins, draw style, picture and file name. UpdateFromTheme carries
 * values from the theme to the controls; the event handlers carry edits back through SetMargin,
 * SetDrawMode, ImportFile and Remove, which write to the theme and then announce the property to
 * the other subscribers. The index array, the selector's entries and the hover handlers share one
 * order, so one position addresses all three. Animation is held while an image is being exchanged.
 */
#include "editors/properties/SkinPatchPropertyPanel.h"

#include "editors/properties/GuardedImport.h"
#include "editors/properties/ImagePropertyPanel.h"
#include "editors/properties/PanelEventTable.h"
#include "editors/properties/PictureText.h"
#include "editors/properties/PlayerFailure.h"
#include "editors/properties/WindowEdges.h"
#include "foundation/Events.h"
#include "foundation/ImageFile.h"
#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "preview/FrameGrabberManager.h"
#include "preview/ThemeAnimationTimer.h"
#include "preview/ThemePreviewManager.h"
#include "theme/FileManager.h"
#include "theme/Theme.h"
#include "theme/ThemeEventHandler.h"
#include "theme/ThemeFile.h"
#include "widgets/ControlButton.h"
#include "widgets/DropEvents.h"
#include "widgets/FilteredFileDropTarget.h"
#include "widgets/GuiToolbox.h"
#include "widgets/PopupPreviewHandler.h"
#include "widgets/SelectButton.h"
#include "widgets/SpinCtrl.h"
#include "widgets/StaticBitmap.h"
#include "widgets/StaticText.h"

#include <wx/dcclient.h>
#include <wx/spinctrl.h>

#include <algorithm>

namespace
{
// The margin controls from top to bottom, with their labels.
const int MARGIN_IDS[4] = {CSkinPatchPropertyPanel::ID_LEFT_MARGIN, CSkinPatchPropertyPanel::ID_RIGHT_MARGIN,
                           CSkinPatchPropertyPanel::ID_TOP_MARGIN, CSkinPatchPropertyPanel::ID_BOTTOM_MARGIN};
// Entry i of the ids, texts, rows and m_pMargins belongs to one control, so the arrays have to be
// reordered together: left, right, top, bottom.
const unsigned long MARGIN_TEXTS[4] = {498, 499, 500, 501};
const int MARGIN_ROWS[4] = {67, 98, 129, 160};

const wxString PATCH_SELECT_SKIN = wxS("gui_select");
const VK::Rect PATCH_SELECT_MARGINS{4, 4, 28, 4};
const VK::Rect PATCH_BUTTON_MARGINS{0, 0, 0, 0};
const wxPoint PROPERTY_SELECTOR_POS(0, 27);
const wxSize PROPERTY_SELECTOR_SIZE(370, 32);
const wxSize DRAW_STYLE_SELECTOR_SIZE(100, 32);
const wxSize PATCH_IMPORT_SIZE(85, 28);
const wxSize PATCH_REMOVE_SIZE(91, 28);
const int PATCH_COLUMN_GAP = 12;
const int DRAW_STYLE_ROW = 191;
const int DRAW_STYLE_GAP = 4;
const int PATCH_BUTTON_ROW = 231;
const int PATCH_PREVIEW_ROW = 67;
const int PATCH_TEXT_HEIGHT = 23;

wxString PatchSizeString(const CTheme& theme, int index)
{
    return CImagePropertyPanel::GetSizeString(theme.GetImageSize(index));
}
} // namespace

const wxString CSkinPatchPropertyPanel::LABEL_FONT_NAME = wxS("Microsoft Sans Serif");
const wxColour CSkinPatchPropertyPanel::LABEL_TEXT_COLOR(63, 63, 63);
const wxString CSkinPatchPropertyPanel::SIZE_FONT_NAME = wxS("Arial");
const wxColour CSkinPatchPropertyPanel::SIZE_TEXT_COLOR(63, 63, 63);
const wxString CSkinPatchPropertyPanel::FILENAME_FONT_NAME = wxS("Arial");
const wxColour CSkinPatchPropertyPanel::FILENAME_TEXT_COLOR(100, 100, 100);
const wxString CSkinPatchPropertyPanel::DEFAULT_BITMAP_FONT_NAME = wxS("Arial");
const wxColour CSkinPatchPropertyPanel::DEFAULT_BITMAP_FOREGROUND_COLOR(63, 63, 63);
const wxColour CSkinPatchPropertyPanel::DEFAULT_BITMAP_BACKGROUND_COLOR(196, 196, 196);
const wxColour CSkinPatchPropertyPanel::ERROR_BITMAP_FOREGROUND_COLOR(0, 0, 0);
const wxColour CSkinPatchPropertyPanel::ERROR_BITMAP_BACKGROUND_COLOR(176, 176, 176);
const wxSize CSkinPatchPropertyPanel::TEXT_FIELD_SIZE(200, 20);
// The position of a name is the value SetDrawMode casts to PatchDrawmode and UpdateFromTheme
// selects by, so the order has to follow that enumeration.
const wxString CSkinPatchPropertyPanel::patchdrawmodes[3] = {wxS("Normal"), wxS("Stretch"), wxS("Tile")};

// clang-format off
wxBEGIN_EVENT_TABLE(CSkinPatchPropertyPanel, CPropertyPanel)
    EVT_PAINT(CSkinPatchPropertyPanel::OnPaint)
    EVT_ERASE_BACKGROUND(CSkinPatchPropertyPanel::OnEraseBackground)
    EVT_BUTTON(CSkinPatchPropertyPanel::ID_IMPORT, CSkinPatchPropertyPanel::OnImport)
    EVT_BUTTON(CSkinPatchPropertyPanel::ID_REMOVE, CSkinPatchPropertyPanel::OnRemove)
    EVT_SPINCTRL(wxID_ANY, CSkinPatchPropertyPanel::OnSpinChanged)
    PANEL_EVT_SELECTION_CHANGED(CSkinPatchPropertyPanel::OnSelectionChanged)
    PANEL_EVT_FILE_DROPPED(CSkinPatchPropertyPanel::OnFileDropped)
wxEND_EVENT_TABLE()

CSkinPatchPropertyPanel::CSkinPatchPropertyPanel(wxWindow* parent, CTheme* theme, int* propertyIndices, int count,
                                                 const wxString& label, const wxPoint& pos, const wxSize& size)
    : CPropertyPanel(parent, theme, propertyIndices[0], pos, size), m_pPropertyIndices(propertyIndices),
      m_nPropertyCount(count)
// clang-format on
{
    // The base class has already been given the first entry of propertyIndices, so the array must
    // hold at least one index.
    m_pLabel = new CStaticText(this, wxID_ANY, label, wxPoint(0, 0));
    m_pLabel->SetForegroundColor(LABEL_TEXT_COLOR);
    m_pLabel->SetFont(GuiToolbox::MakeFont(LABEL_FONT_SIZE, LABEL_FONT_NAME));

    // Entries and hover handlers are added in the order of the index array, which lets
    // SelectProperty use the selector's position for all of them.
    wxArrayString entries;
    for (int i = 0; i < m_nPropertyCount; ++i)
    {
        const int index = m_pPropertyIndices[i];
        entries.Add(GetTheme()->GetSkinID(index) + " / " + GetTheme()->GetSkinTag(index));
        m_hoverHandlers.emplace_back(this, index, -1);
    }
    // UseHoverHandler also serves the buttons and the picture, which do not exist yet, so for now
    // just the panel gets its handler.
    SetPopupPreviewHandler(std::make_unique<CPopupPreviewHandler>(m_hoverHandlers[0]));

    m_pPropertySelector =
        new CSelectButton(this, wxID_ANY, entries, PROPERTY_SELECTOR_POS, PROPERTY_SELECTOR_SIZE, 0,
                          PATCH_SELECT_SKIN, PATCH_SELECT_MARGINS);
    m_pPropertySelector->SetPopupPreviewHandler(std::make_unique<CPopupPreviewHandler>(this, -1, -1));

    // The text is a sample that UpdateFromTheme replaces with the real size at the end of the
    // constructor. The multiplication sign is given as UTF-8 bytes, independent of the source
    // file's encoding.
    m_pSizeText =
        new CStaticText(this, wxID_ANY, wxString::FromUTF8("000 \xC3\x97 000"),
                        wxPoint(RightEdgeOf(m_pPropertySelector) + PATCH_COLUMN_GAP, PROPERTY_SELECTOR_POS.y),
                        wxSize(-1, PATCH_TEXT_HEIGHT), CStaticText::STYLE_CENTRE_VERTICAL);
    m_pSizeText->SetForegroundColor(SIZE_TEXT_COLOR);
    m_pSizeText->SetFont(GuiToolbox::MakeFont(SIZE_FONT_SIZE, SIZE_FONT_NAME));

    CreateMarginControls();
    // Collects the right edge of the controls on the left, so that the picture starts clear of the
    // widest. With margins ending at 150 and the draw style selector at 160, the gap of 12 gives
    // 162 and then 172, and the picture starts at 172 unless the remove button reaches further.
    int column = 0;
    for (const CSpinCtrl* margin : m_pMargins)
        column = std::max(column, RightEdgeOf(margin));
    column += PATCH_COLUMN_GAP;

    m_pDrawStyleLabel =
        new CStaticText(this, wxID_ANY, GetTextString(TextId::DRAW_STYLE), wxPoint(0, DRAW_STYLE_ROW),
                        wxSize(-1, PATCH_TEXT_HEIGHT), CStaticText::STYLE_CENTRE_VERTICAL);
    const wxArrayString modes(3, patchdrawmodes);
    m_pDrawStyleSelector = new CSelectButton(
        this, wxID_ANY, modes, wxPoint(RightEdgeOf(m_pDrawStyleLabel) + DRAW_STYLE_GAP, DRAW_STYLE_ROW),
        DRAW_STYLE_SELECTOR_SIZE, 0, PATCH_SELECT_SKIN, PATCH_SELECT_MARGINS);
    column = std::max(column, RightEdgeOf(m_pDrawStyleSelector) + PATCH_COLUMN_GAP);

    m_pImportButton = new CControlButton(this, ID_IMPORT, wxString(), wxPoint(0, PATCH_BUTTON_ROW),
                                         PATCH_IMPORT_SIZE, "gui_button_import", PATCH_BUTTON_MARGINS);
    m_pRemoveButton =
        new CControlButton(this, ID_REMOVE, wxString(),
                           wxPoint(RightEdgeOf(m_pImportButton) + PATCH_COLUMN_GAP, PATCH_BUTTON_ROW),
                           PATCH_REMOVE_SIZE, "gui_button_remove", PATCH_BUTTON_MARGINS);
    m_pRemoveButton->Disable();
    column = std::max(column, RightEdgeOf(m_pRemoveButton));

    // A bitmap needs a positive width and height, so a zero size is raised to 1. The blank picture
    // just holds the place until UpdateFromTheme draws the real one.
    const wxSize first = GetTheme()->GetImageSize(GetIndex());
    m_pPicture = new CStaticBitmap(this, wxID_ANY, wxBitmap(std::max(first.x, 1), std::max(first.y, 1)),
                                   wxPoint(column, PATCH_PREVIEW_ROW), wxDefaultSize, 0);
    // The filter of the first property serves for the whole life of the panel; selecting another
    // patch does not change it.
    const wxString& filter = GetTheme()->GetImageFilter(GetIndex());
    m_pPicture->SetDropTarget(new CFilteredFileDropTarget(this, filter, 0));

    m_pFileNameText = new CStaticText(this, wxID_ANY, wxString(), wxPoint(column, BottomEdgeOf(m_pPicture)),
                                      TEXT_FIELD_SIZE, CStaticText::STYLE_CENTRE_VERTICAL);
    m_pFileNameText->SetForegroundColor(FILENAME_TEXT_COLOR);
    m_pFileNameText->SetFont(GuiToolbox::MakeFont(FILENAME_FONT_SIZE, FILENAME_FONT_NAME));
    UseHoverHandler(0);

    // Has to come before Fit, which measures the labels and the picture filled in here.
    UpdateFromTheme();
    // A window owns its drop target and deletes it, so the panel and the picture need one object
    // each. Both report to this panel.
    SetDropTarget(new CFilteredFileDropTarget(this, filter, 0));
    Fit();
}

CSkinPatchPropertyPanel::~CSkinPatchPropertyPanel() = default;

// Makes the four fields first and places them afterwards, because the common right edge is known
// once the widest has been measured. With a widest field of 120, one of 100 moves to x = 20.
void CSkinPatchPropertyPanel::CreateMarginControls()
{
    int widest = 0;
    for (int i = 0; i < 4; ++i)
    {
        m_pMargins[i] = new CSpinCtrl(this, MARGIN_IDS[i], GetTextString(MARGIN_TEXTS[i]), 0);
        widest = std::max(widest, m_pMargins[i]->GetSize().x);
    }
    // The fields line up on their right edges.
    for (int i = 0; i < 4; ++i)
        m_pMargins[i]->Move(widest - m_pMargins[i]->GetSize().x, MARGIN_ROWS[i]);
}

// Gives null for an id that is not one of the four margins.
CSpinCtrl* CSkinPatchPropertyPanel::GetMarginControl(int id) const
{
    for (int i = 0; i < 4; ++i)
    {
        if (MARGIN_IDS[i] == id)
            return m_pMargins[i];
    }
    return nullptr;
}

// Gives the panel, both buttons and the picture a copy each of handler i, so hovering over any of
// them previews the same property. Each window owns its copy, and m_hoverHandlers keeps the
// originals for later selections. i must be a valid position in the index array.
void CSkinPatchPropertyPanel::UseHoverHandler(int i)
{
    const CPopupPreviewHandler& handler = m_hoverHandlers[i];
    SetPopupPreviewHandler(std::make_unique<CPopupPreviewHandler>(handler));
    m_pImportButton->SetPopupPreviewHandler(std::make_unique<CPopupPreviewHandler>(handler));
    m_pRemoveButton->SetPopupPreviewHandler(std::make_unique<CPopupPreviewHandler>(handler));
    m_pPicture->GetBitmapCtrl()->SetPopupPreviewHandler(std::make_unique<CPopupPreviewHandler>(handler));
}

const CImageFile* CSkinPatchPropertyPanel::GetImageFileFromTheme() const
{
    return GetTheme()->GetImageFile(GetIndex());
}

// Returns file if the theme's image list still holds it, otherwise null. The search compares
// addresses and does not read the object, so a pointer to an image that is gone can be passed in.
// No file or no format file gives null as well.
const CImageFile* CSkinPatchPropertyPanel::GetImageFileFromTheme(const CImageFile* file) const
{
    const CThemeFile* format = GetTheme()->GetFormatFile();
    if (!file || !format)
        return nullptr;
    const auto& images = format->GetImageList();
    return std::find(images.begin(), images.end(), file) != images.end() ? file : nullptr;
}

void CSkinPatchPropertyPanel::SetImageFileToTheme(const CImageFile* file)
{
    GetTheme()->SetImageFile(GetIndex(), file, false);
}

void CSkinPatchPropertyPanel::RemoveImageFileFromTheme(const CImageFile* file)
{
    GetTheme()->RemoveImageFileIfNotReferenced(file);
}

// The import button and the property selector are left out: a patch without an image must still be
// able to receive one, and the person must be able to move on to another patch.
void CSkinPatchPropertyPanel::EnableImageControls(bool enable)
{
    m_pRemoveButton->Enable(enable);
    for (CSpinCtrl* margin : m_pMargins)
        margin->Enable(enable);
    m_pDrawStyleSelector->Enable(enable);
    m_pDrawStyleLabel->Enable(enable);
}

void CSkinPatchPropertyPanel::UpdateFromTheme()
{
    // The inner call fetches the current property's file, the outer one lets it through if the
    // theme's image list contains it.
    m_pCurrentImageFile = GetImageFileFromTheme(GetImageFileFromTheme());
    wxString fileText;
    // Without an image the margins and draw style keep the values shown before, but are disabled
    // below.
    if (m_pCurrentImageFile)
    {
        fileText = GetTextString(TextId::FILE_LABEL) + m_pCurrentImageFile->GetName();
        m_pMargins[0]->SetValue(GetTheme()->GetLeftMargin(GetIndex()));
        m_pMargins[1]->SetValue(GetTheme()->GetRightMargin(GetIndex()));
        m_pMargins[2]->SetValue(GetTheme()->GetTopMargin(GetIndex()));
        m_pMargins[3]->SetValue(GetTheme()->GetBottomMargin(GetIndex()));
        m_pDrawStyleSelector->SetSelection(GetTheme()->GetDrawMode(GetIndex()));
    }
    else
    {
        fileText = GetTextString(TextId::NO_IMAGE);
    }
    EnableImageControls(m_pCurrentImageFile != nullptr);
    // The size belongs to the property and not to the file, so it is shown for an empty patch too.
    m_pSizeText->SetLabel(PatchSizeString(*GetTheme(), GetIndex()));
    // The picture takes its new bitmap before the file name is placed, because the name goes just
    // under the picture's bottom edge.
    UpdateBitmap();
    m_pFileNameText->SetLabel(fileText);
    m_pFileNameText->Move(m_pPicture->GetPosition().x, BottomEdgeOf(m_pPicture) + 1);
}

// Shows one of three pictures: the size in brackets for a patch without an image, the frame over a
// transparency grid, or the not-previewed text when no frame can be had. It relies on
// m_pCurrentImageFile, which UpdateFromTheme sets first.
void CSkinPatchPropertyPanel::UpdateBitmap()
{
    const wxSize size = GetTheme()->GetImageSize(GetIndex());
    if (!m_pCurrentImageFile)
    {
        m_pPicture->SetBitmap(CreateBitmapWithText("(" + PatchSizeString(*GetTheme(), GetIndex()) + ")", size,
                                                   DEFAULT_BITMAP_FOREGROUND_COLOR,
                                                   DEFAULT_BITMAP_BACKGROUND_COLOR));
        return;
    }
    wxBitmap bitmap;
    if (FrameGrabberManager* sources = GetTheme()->GetFrameGrabberManager())
    {
        try
        {
            bitmap =
                sources
                    ->GetFrameGrabberAndForceFrameSize(m_pCurrentImageFile, VL::Size{size.x, size.y}, false)
                    ->GetBitmapWithTranspGrid();
        }
        catch (const FrameGrabber::init_failed&)
        {
            // A player that cannot start shows the picture as not previewed.
            bitmap = wxNullBitmap;
        }
        // Stands after the catch, so that a failure is reported whether or not the player threw.
        ReportPlayerFailure(*this, *sources, m_pCurrentImageFile);
    }
    // Catches a theme without a frame source manager, a player that failed to start and a frame
    // that came back invalid.
    if (!bitmap.IsOk())
        bitmap = CreateBitmapWithText(GetTextString(TextId::NOT_PREVIEWED), size,
                                      ERROR_BITMAP_FOREGROUND_COLOR, ERROR_BITMAP_BACKGROUND_COLOR);
    m_pPicture->SetBitmap(bitmap);
}

wxBitmap CSkinPatchPropertyPanel::CreateBitmapWithText(const wxString& text, const wxSize& size,
                                                       const wxColour& foreground, const wxColour& background)
{
    return PictureText::CreateBitmapWithText(*this, text, size, foreground, background,
                                             DEFAULT_BITMAP_FONT_NAME, DEFAULT_BITMAP_FONT_SIZE);
}

void CSkinPatchPropertyPanel::Fit()
{
    // Takes the widest image of all the listed patches, so that selecting another one does not
    // need a wider panel. With the picture at x = 200 and patches 48 and 176 wide, the width is at
    // least 376, and the client area gets one pixel more.
    int widestImage = 0;
    for (int i = 0; i < m_nPropertyCount; ++i)
        widestImage = std::max(widestImage, GetTheme()->GetImageSize(m_pPropertyIndices[i]).x);
    const int width = std::max({0, RightEdgeOf(m_pLabel), RightEdgeOf(m_pSizeText),
                                RightEdgeOf(m_pFileNameText), m_pPicture->GetPosition().x + widestImage});
    const int height =
        std::max({0, BottomEdgeOf(m_pPicture), BottomEdgeOf(m_pImportButton), BottomEdgeOf(m_pFileNameText)});
    SetClientSize(width + 1, height + 1);
}

void CSkinPatchPropertyPanel::OnPaint(wxPaintEvent&)
{
    // The paint DC is made even when nothing is drawn: a paint handler has to create one, or the
    // system goes on asking for the same area to be repainted.
    wxPaintDC dc(this);
    if (IsShown())
        DrawBackground(dc, &GetUpdateRegion());
}

// Left empty on purpose, without Skip, so that the default erasing does not flash before OnPaint
// draws the background.
void CSkinPatchPropertyPanel::OnEraseBackground(wxEraseEvent&)
{
}

void CSkinPatchPropertyPanel::OnImport(wxCommandEvent&)
{
    // The button has no file to name and passes an empty path; a drop passes the path of its file.
    ImportFile(wxString());
}

void CSkinPatchPropertyPanel::OnFileDropped(CDropFileEvent& event)
{
    ImportFile(event.GetPath());
}

void CSkinPatchPropertyPanel::OnRemove(wxCommandEvent&)
{
    Remove();
}

void CSkinPatchPropertyPanel::OnSpinChanged(wxSpinEvent& event)
{
    // The table binds spin events of any id, so the id tells the margins apart. The cast relies on
    // the sender being a CSpinCtrl.
    SetMargin(event.GetId(), static_cast<CSpinCtrl*>(event.GetEventObject())->GetValue());
}

void CSkinPatchPropertyPanel::OnSelectionChanged(CSelectionChangedEvent& event)
{
    // Both selectors are made with wxID_ANY, so the sending object tells them apart and not an id.
    if (event.GetEventObject() == m_pPropertySelector)
        SelectProperty(event.GetSelection());
    else if (event.GetEventObject() == m_pDrawStyleSelector)
        SetDrawMode(event.GetSelection());
}

void CSkinPatchPropertyPanel::SelectProperty(int i)
{
    // Choosing the current patch again does nothing. A change of selection is not announced,
    // because it leaves the theme as it is.
    if (i < 0 || i >= m_nPropertyCount || m_pPropertyIndices[i] == GetIndex())
        return;
    SetIndex(m_pPropertyIndices[i]);
    UseHoverHandler(i);
    UpdateFromTheme();
}

void CSkinPatchPropertyPanel::SetDrawMode(int mode)
{
    // Guards the cast below: a selection of -1, for one, is dropped without touching the theme.
    if (mode < PATCH_DRAW_NORMAL || mode > PATCH_DRAW_TILE)
        return;
    GetTheme()->SetDrawMode(GetIndex(), static_cast<PatchDrawmode>(mode));
    AnnounceChange();
}

void CSkinPatchPropertyPanel::SetMargin(int id, int value)
{
    switch (id)
    {
    case ID_LEFT_MARGIN:
        GetTheme()->SetLeftMargin(GetIndex(), value);
        break;
    case ID_RIGHT_MARGIN:
        GetTheme()->SetRightMargin(GetIndex(), value);
        break;
    case ID_TOP_MARGIN:
        GetTheme()->SetTopMargin(GetIndex(), value);
        break;
    case ID_BOTTOM_MARGIN:
        GetTheme()->SetBottomMargin(GetIndex(), value);
        break;
    default:
        // An unknown id leaves before the announcement, since nothing was written.
        return;
    }
    AnnounceChange();
}

// Hides the base class's non-virtual method for calls made in this class, to hold the preview
// animation while the subscribers react to the change.
void CSkinPatchPropertyPanel::AnnounceChange()
{
    CPopupPreviewHandler::SuspendAnimation();
    CThemeEventHandler::NotifyPropertyChanged(GetIndex(), this);
    CPopupPreviewHandler::ResumeAnimation();
}

void CSkinPatchPropertyPanel::ImportFile(const wxString& path)
{
    CThemeAnimationTimer::Instance()->m_paused = true;
    CPopupPreviewHandler::SuspendAnimation();
    // Kept from the start, so that the import and the announcement at the end name the same
    // property.
    const int property = GetIndex();
    CMemoryFile* file =
        GuardedImport(path, [&] { return GetTheme()->GetFileManager()->ImportFile(property, path, false); });
    if (file)
    {
        UpdateFromTheme();
        SetImageFileToTheme(static_cast<CImageFile*>(file));
        // The previews are brought up to date while the animation timer is still paused, so that
        // it does not run on in the middle of the exchange.
        CThemePreviewManager::Instance()->UpdateAll(false);
    }
    // Reached with or without an imported file, so an import that gives none does not leave the
    // animation stopped.
    CThemeAnimationTimer::Instance()->m_paused = false;
    CPopupPreviewHandler::ResumeAnimation();
    if (file)
        CThemeEventHandler::NotifyPropertyChanged(property, this);
}

void CSkinPatchPropertyPanel::Remove()
{
    CThemeAnimationTimer::Instance()->m_paused = true;
    // Fetched before the property is cleared, because afterwards the theme no longer leads from
    // this property to the file.
    const CImageFile* old = GetImageFileFromTheme();
    SetImageFileToTheme(nullptr);
    // Drops m_pCurrentImageFile and the shown frame before the file itself may go, so the panel is
    // not left pointing at a removed image.
    UpdateFromTheme();
    if (old)
        RemoveImageFileFromTheme(old);
    CThemeAnimationTimer::Instance()->m_paused = false;
    // A patch that had no image is not announced, as nothing changed for the others.
    if (old)
        CThemeEventHandler::NotifyPropertyChanged(GetIndex(), this);
}
