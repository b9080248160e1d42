/*
 * Runs the common part of the service's pop-ups: drawing the balloon, closing it and formatting
 * the details that derived classes show. CreateBackground prepares the balloon and separator
 * bitmaps from the skin, and OnPaint only layers them over the snapshot. Clicks, Escape, lost
 * focus and opening dialogs all end in Show(false), which clears the pop-up flag and then calls
 * OnClose. A derived class sets _resourceId in SetResource; downloads are matched against it
 * before they reach ResourceReceived.
 */
#include "online/ui/VornInfoPopUp.h"

#include "net/HtmlBrowserLauncher.h"
#include "online/VornClient.h"
#include "online/VornEvents.h"
#include "online/VornResource.h"
#include "online/ui/VornDialogButtonCtrl.h"
#include "online/ui/VornSoundPlayer.h"
#include "widgets/GuiToolbox.h"
#include "widgets/ImageFactory.h"
#include "widgets/ModalDialogStack.h"
#include "widgets/PopupList.h"
#include "widgets/StaticBitmap.h"
#include "widgets/StaticText.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>

#include <algorithm>

const wxPoint CVornInfoPopUp::THUMB_POS(26, 27);
const wxColour CVornInfoPopUp::HEADING_COLOR(0, 89, 96);
const wxColour CVornInfoPopUp::TEXT_COLOR(115, 115, 115);

namespace
{
const wxString SKIN_NAME = wxS("vorn_pop_up");
const VK::Rect SKIN_MARGINS{47, 15, 14, 31};
const wxString FONT_FACE = wxS("Helvetica Neue");
const wxColour SEPARATOR_COLOR(163, 163, 163);
constexpr int SEPARATOR_HEIGHT = 2;

// The skin as an image, converted once; a failed load is tried again next time.
const wxImage& SkinImage()
{
    static wxImage srcImage;
    if (!srcImage.IsOk())
    {
        const wxBitmap skin = ImageFactory::LoadSkin(SKIN_NAME);
        if (skin.IsOk())
            srcImage = skin.ConvertToImage();
    }
    return srcImage;
}
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(CVornInfoPopUp, CBackgroundPanel)
    EVT_PAINT(CVornInfoPopUp::OnPaint)
    EVT_ERASE_BACKGROUND(CVornInfoPopUp::OnEraseBackground)
    EVT_LEFT_DOWN(CVornInfoPopUp::OnClick)
    EVT_KILL_FOCUS(CVornInfoPopUp::OnKillFocus)
    EVT_KEY_DOWN(CVornInfoPopUp::OnKeyDown)
    EVT_BUTTON(CVornInfoPopUp::ID_LICENSE, CVornInfoPopUp::OnLicenseButton)
    EVT_COMMAND(CVornInfoPopUp::ID_MEDIA, wxEVT_VORN_SOUND_LOADED, CVornInfoPopUp::OnMediaLoaded)
    EVT_IDLE(CVornInfoPopUp::OnIdle)
wxEND_EVENT_TABLE();
// clang-format on

CVornInfoPopUp::CVornInfoPopUp(wxWindow* parent, const wxSize& thumbSize, const wxSize& size, bool community,
                               int arrowPosition)
    : CBackgroundPanel(parent, wxID_ANY, SKIN_NAME, SKIN_MARGINS, wxDefaultPosition, size, wxTAB_TRAVERSAL),
      _thumbSize(thumbSize), _community(community), _arrowPosition(arrowPosition)
{
    Bind(wxEVT_RESOURCE_RECEIVED, &CVornInfoPopUp::OnResourceReceived, this);
    // With -1 in either dimension no picture is created; _picture stays null and UpdatePicture
    // does nothing.
    if (thumbSize.x != -1 && thumbSize.y != -1)
    {
        _picture = new CStaticBitmap(this, wxID_ANY, wxBitmap(thumbSize), THUMB_POS, wxDefaultSize,
                                     CStaticBitmap::STYLE_FRAMED);
        // Mouse events don't travel up to the parent window, so the frame and the bitmap control
        // inside it each need their own binding for a click to close the pop-up.
        _picture->Bind(wxEVT_LEFT_DOWN, &CVornInfoPopUp::OnClick, this);
        _picture->GetBitmapCtrl()->Bind(wxEVT_LEFT_DOWN, &CVornInfoPopUp::OnClick, this);
    }
    CreateBackground();
    // A dialog that opens (the connect dialog, a file chooser, a question) closes the pop-up.
    CModalDialogStack::OnOpening(this,
                                 [this]
                                 {
                                     if (IsShown())
                                         Show(false);
                                 });
}

CVornInfoPopUp::~CVornInfoPopUp()
{
    // The callback registered in the constructor captures this, so it must be withdrawn before the
    // object is gone.
    CModalDialogStack::Forget(this);
    if (IsShown())
    {
        // Repeats the hiding steps of Show without OnClose: the derived part is already destroyed
        // here, so its override could no longer be reached.
        PopupList::SetShown(false);
        CBackgroundPanel::Show(false);
    }
}

// This and the following empty bodies are defaults, so a derived pop-up overrides just the
// operations it has a use for.
void CVornInfoPopUp::SetSelectionChangedEventHandler(wxEvtHandler*)
{
}
void CVornInfoPopUp::SetCurrentResourceIndex(int)
{
}
void CVornInfoPopUp::EnableItem(int)
{
}
void CVornInfoPopUp::DisableItem(int)
{
}
void CVornInfoPopUp::RemoveItem(int)
{
}
void CVornInfoPopUp::SetDialogButtons(int)
{
}
void CVornInfoPopUp::OnClose()
{
}
void CVornInfoPopUp::ResourceReceived(const CVornRawResource&)
{
}
void CVornInfoPopUp::MediaLoaded()
{
}

// Hiding runs OnClose even when the pop-up was hidden already, so overrides must tolerate repeated
// calls. The result tells whether the visibility changed, as in the base class.
bool CVornInfoPopUp::Show(bool show)
{
    if (show)
    {
        const bool changed = CBackgroundPanel::Show(true);
        PopupList::SetShown(true);
        return changed;
    }
    PopupList::SetShown(false);
    const bool changed = CBackgroundPanel::Show(false);
    OnClose();
    return changed;
}

// The argument is ignored on purpose: the pop-up must be able to hold the focus, or OnKillFocus
// would not notice it leaving.
void CVornInfoPopUp::SetCanFocus(bool)
{
    CBackgroundPanel::SetCanFocus(true);
}

void CVornInfoPopUp::SetArrowPosition(int position)
{
    if (position == _arrowPosition)
        return;
    _arrowPosition = position;
    CreateBackground();
    Refresh(true);
}

int CVornInfoPopUp::GetArrowColumn(int arrowPosition, int width)
{
    // In a balloon 497 wide the arrow starts at 30 on the left, at (497 - 32) / 2 = 232 in the
    // centre and at 435 on the right. There it ends 30 pixels before the edge, mirroring the left
    // offset. An unknown position counts as left.
    switch (arrowPosition)
    {
    case ARROW_CENTRE:
        return (width - ARROW_WIDTH) / 2;
    case ARROW_RIGHT:
        return width - 62;
    default:
        return ARROW_OFFSET;
    }
}

wxImage CVornInfoPopUp::MakeBalloonImage(const wxImage& skin, const wxSize& size, int arrowColumn)
{
    if (!skin.IsOk() || size.x <= 0 || size.y <= 0)
        return wxImage();
    const int width = size.x;
    const int height = size.y;
    const int sourceWidth = skin.GetWidth();
    const int sourceHeight = skin.GetHeight();
    wxImage balloon(width, height, false);
    // Transparency is carried over in the form the skin has it. With a mask, copied pixels of the
    // mask colour stay transparent; with alpha, the value is copied pixel by pixel below.
    if (skin.HasAlpha())
        balloon.InitAlpha();
    else if (skin.HasMask())
        balloon.SetMaskColour(skin.GetMaskRed(), skin.GetMaskGreen(), skin.GetMaskBlue());

    // The rows between the top and bottom borders are scaled by nearest lower row. With a skin 100
    // high and a balloon 410 high, 54 source rows fill 364: y = 200 reads row 185 * 54 / 364 + 15
    // = 42. The bottom 31 rows are counted from the foot, so y = 409 reads row 99.
    const int scaled = std::max(sourceHeight - TOP_MARGIN - BOTTOM_MARGIN, 0);
    const int divisor = height - TOP_MARGIN - BOTTOM_MARGIN > 0 ? height - TOP_MARGIN - BOTTOM_MARGIN : 1;
    for (int y = 0; y < height; ++y)
    {
        int sourceY;
        if (y < TOP_MARGIN)
            sourceY = y;
        else if (y < height - BOTTOM_MARGIN)
            sourceY = (y - TOP_MARGIN) * scaled / divisor + TOP_MARGIN;
        else
            sourceY = sourceHeight - height + y;
        // Both side borders are copied as they are, and columns between them repeat skin column 14
        // except in the arrow band. With arrowColumn 30, x = 30 to 61 read skin columns 15 to 46,
        // and x = 62 is back at column 14.
        for (int x = 0; x < width; ++x)
        {
            int sourceX;
            if (x < SIDE_MARGIN)
                sourceX = x;
            else if (x < width - SIDE_MARGIN)
                sourceX = x >= arrowColumn && x < arrowColumn + ARROW_WIDTH ? ARROW_START + (x - arrowColumn)
                                                                            : SIDE_MARGIN;
            else
                sourceX = sourceWidth - width + x;
            // Guards against a skin smaller than its borders, whose computed source position could
            // fall outside the image.
            if (sourceX < 0 || sourceX >= sourceWidth || sourceY < 0 || sourceY >= sourceHeight)
                continue;
            balloon.SetRGB(x, y, skin.GetRed(sourceX, sourceY), skin.GetGreen(sourceX, sourceY),
                           skin.GetBlue(sourceX, sourceY));
            if (skin.HasAlpha())
                balloon.SetAlpha(x, y, skin.GetAlpha(sourceX, sourceY));
        }
    }
    return balloon;
}

void CVornInfoPopUp::CreateBackground()
{
    const wxSize size = GetSize();
    const wxImage balloon = MakeBalloonImage(SkinImage(), size, GetArrowColumn(_arrowPosition, size.x));
    // Without a usable skin the bitmaps of an earlier call are kept, and OnPaint skips any that
    // were never made.
    if (!balloon.IsOk())
        return;
    const int separatorWidth = size.x - 2 * THUMB_POS.x;
    if (separatorWidth > 0)
    {
        // The inset applies on both sides: a pop-up 497 wide gets a separator of 497 - 2 * 26 =
        // 445. Its upper row is grey and its lower row stays white.
        _separator = wxBitmap(separatorWidth, SEPARATOR_HEIGHT);
        wxMemoryDC dc(_separator);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetPen(wxPen(SEPARATOR_COLOR, 1, wxPENSTYLE_SOLID));
        dc.DrawLine(0, 0, separatorWidth, 0);
    }
    _balloonBitmap = wxBitmap(balloon);
}

void CVornInfoPopUp::OnPaint(wxPaintEvent&)
{
    // The paint DC must be created even when nothing is drawn, because on Windows it is what marks
    // the area as painted; otherwise paint events would keep coming.
    wxPaintDC dc(this);
    if (!IsShown())
        return;
    DrawBackground(dc);
    // The order matters: the snapshot has to lie beneath the balloon to show through its
    // transparent corners, and the separator comes last, on top of both.
    if (_backgroundBitmap.IsOk())
        dc.DrawBitmap(_backgroundBitmap, 0, 0, true);
    if (_balloonBitmap.IsOk())
        dc.DrawBitmap(_balloonBitmap, 0, 0, true);
    if (_separator.IsOk())
        dc.DrawBitmap(_separator, THUMB_POS.x, GetSize().y - SEPARATOR_FROM_FOOT, true);
}

void CVornInfoPopUp::OnClick(wxMouseEvent&)
{
    Show(false);
    Update();
}

void CVornInfoPopUp::OnKeyDown(wxKeyEvent& event)
{
    if (event.GetKeyCode() != WXK_ESCAPE || event.HasAnyModifiers())
    {
        // Other keys, and Escape together with a modifier, are passed on for normal handling.
        event.Skip();
        return;
    }
    Show(false);
    Update();
}

void CVornInfoPopUp::OnKillFocus(wxFocusEvent&)
{
    // Only noted here, as the focus is still in transit; OnIdle decides once it has settled.
    _focusLost = true;
}

// Settles a noted loss of focus. If no window or one of the pop-up's children has the focus, the
// pop-up takes it back, so that a later loss is noticed again; a window outside closes it. If the
// pop-up already has the focus, the flag stays set and the check is repeated at the next idle.
void CVornInfoPopUp::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    if (!_focusLost)
        return;
    wxWindow* focus = wxWindow::FindFocus();
    if (focus == this)
        return;
    _focusLost = false;
    if (!focus || IsChildOfWindow(this, focus))
    {
        SetFocusIgnoringChildren();
        return;
    }
    Show(false);
    Update();
}

void CVornInfoPopUp::OnLicenseButton(wxCommandEvent&)
{
    if (!_licenseUrl.empty())
        CHtmlBrowserLauncher::OpenUrl(_licenseUrl);
}

// Files are matched by name: it must begin with the id of the resource shown. The test for an
// empty id is needed because every name starts with an empty string.
void CVornInfoPopUp::OnResourceReceived(CVornResourceReceivedEvent& event)
{
    // An answer for a resource no longer shown is dropped.
    if (!_resourceId.empty() && event._rawResource._fileName.StartsWith(_resourceId))
        ResourceReceived(CVornRawResource(event._rawResource));
}

void CVornInfoPopUp::OnMediaLoaded(wxCommandEvent&)
{
    MediaLoaded();
}

wxString CVornInfoPopUp::GetDateText(const wxDateTime& date)
{
    // The time is shown in the computer's local zone; an invalid date gives an empty text.
    return date.IsValid() ? date.Format(wxS("%d %b %Y %H:%M"), wxDateTime::Local) : wxString();
}

wxString CVornInfoPopUp::GetSizeText(int bytes)
{
    // The limits are exclusive and the division drops the remainder: 1000 gives "1000 bytes", 1001
    // gives "1 KB", 1000000 gives "1000 KB" and 1999999 gives "1 MB".
    if (bytes > 1000000)
        return wxString::Format(wxS("%d MB"), bytes / 1000000);
    if (bytes > 1000)
        return wxString::Format(wxS("%d KB"), bytes / 1000);
    if (bytes <= 0)
        return wxString();
    return wxString::Format(wxS("%d bytes"), bytes);
}

wxString CVornInfoPopUp::GetDimensionText(const wxSize& size)
{
    // Just (-1, -1) counts as unknown; a size of 0 by 0 is still printed.
    if (size == wxDefaultSize)
        return wxString();
    return wxString::Format(wxS("%dx%d pixels"), size.x, size.y);
}

wxString CVornInfoPopUp::GetContentTypeName(const wxString& contentType)
{
    static const struct
    {
        const char* part;
        const char* name;
    } names[] = {{"jpeg", "JPEG"},         {"png", "PNG"}, {"gif", "GIF"}, {"svf", "SVF"}, {"tiff", "TIFF"},
                 {"flash", "Adobe Flash"}, {"amr", "AMR"}, {"mp3", "MP3"}, {"aac", "AAC"}, {"m4a", "M4A"}};
    // The table holds lower-case parts, so the type is lowered first and "image/JPEG" is found
    // too. The first entry contained anywhere in it wins; "audio/mpeg" contains none and gives an
    // empty text.
    const wxString lowered = contentType.Lower();
    for (const auto& entry : names)
        if (lowered.Contains(entry.part))
            return entry.name;
    return wxString();
}

wxString CVornInfoPopUp::GetDurationTimeText(long long milliseconds)
{
    constexpr long long HOUR = 3600000;
    constexpr long long MINUTE = 60000;
    constexpr long long SECOND = 1000;
    wxString text;
    if (milliseconds < 0)
        return text;
    // Each unit is taken from what the larger one leaves: 3605000 gives 1 h, then 5000 remain,
    // which is below a minute, so the text is "1 h 5 s ". Hours aren't carried into days, so
    // 90000000 gives "25 h ".
    if (milliseconds >= HOUR)
        text << wxString::Format(wxS("%lld h "), milliseconds / HOUR);
    const long long minutes = milliseconds % HOUR;
    if (minutes >= MINUTE)
        text << wxString::Format(wxS("%lld m "), minutes / MINUTE);
    const long long seconds = minutes % MINUTE;
    if (seconds >= SECOND)
        text << wxString::Format(wxS("%lld s "), seconds / SECOND);
    return text;
}

bool CVornInfoPopUp::IsOwnedBySignedInUser(const CVornResource& resource)
{
    const CVornClient* client = CVornClient::Instance();
    return client->IsLoggedIn() && resource._authorUserName == client->GetGuid();
}

wxFont CVornInfoPopUp::MakeFont(int size, wxFontWeight weight, bool underlined)
{
    return GuiToolbox::MakeFont(size, FONT_FACE, weight, underlined);
}

CVornInfoPopUp::TextFonts CVornInfoPopUp::MakeTextFonts()
{
    return {MakeFont(17), MakeFont(13, wxFONTWEIGHT_BOLD), MakeFont(13)};
}

CStaticText* CVornInfoPopUp::AddText(const wxString& label, const wxPoint& pos, const wxSize& size,
                                     const wxFont& font, const wxColour& colour, long style)
{
    auto* text = new CStaticText(this, wxID_ANY, label, pos, size, style);
    text->SetFont(font);
    text->SetForegroundColor(colour);
    // The label would otherwise swallow the click, as mouse events don't reach the parent by
    // themselves.
    text->Bind(wxEVT_LEFT_DOWN, &CVornInfoPopUp::OnClick, this);
    return text;
}

void CVornInfoPopUp::PlaceBehind(CStaticText* value, CStaticText* title, int gap)
{
    // Uses the title's current width, so the title needs its final text and font before this call.
    value->Move(title->GetPosition().x + title->GetSize().x + gap, value->GetPosition().y);
}

CVornDialogButtonCtrl* CVornInfoPopUp::AddButtonRow(int x, int height)
{
    // In a pop-up 410 high the row starts at 410 - 59 = 351. Position and width are computed once,
    // from the size at the time of the call.
    const wxPoint pos(x, GetSize().y - BUTTON_ROW_FROM_FOOT);
    auto* row = new CVornDialogButtonCtrl(this, pos, wxSize(GetSize().x - 2 * THUMB_POS.x, height));
    const wxBitmap background = GetBackground(wxRect(pos, GetSize()));
    if (background.IsOk())
        row->DrawOnBackground(background, 0, 0, true);
    return row;
}

CVornDialogButtonCtrl* CVornInfoPopUp::AddOwnerButtonRow(int x, int height)
{
    CVornDialogButtonCtrl* row = AddButtonRow(x, height);
    row->AddButton(COMMAND_EDIT_DETAILS, wxS("Edit details  >"));
    row->AddButton(COMMAND_REMOVE, wxS("Remove  >"));
    return row;
}

void CVornInfoPopUp::EnableOwnerButtons(CVornDialogButtonCtrl* row, const CVornResource& resource)
{
    const bool owned = IsOwnedBySignedInUser(resource);
    // The row is reused from one resource to the next, so both states are set explicitly; these
    // ids must match those added by AddOwnerButtonRow.
    for (int id : {COMMAND_EDIT_DETAILS, COMMAND_REMOVE})
        owned ? row->EnableItem(id) : row->DisableItem(id);
}

void CVornInfoPopUp::SetWrappedText(CStaticText* label, const wxString& text)
{
    label->SetLabel(text);
    // Wrapping works on the text just set, so it has to follow SetLabel.
    label->Wrap();
    label->Refresh();
}

void CVornInfoPopUp::UpdatePicture(const CVornResource& resource, const wxBitmap& notLoaded,
                                   wxBitmap (*compose)(const wxBitmap&))
{
    // A picture already set for this resource is left alone, which spares composing it again each
    // time the details are refreshed.
    if (!_picture || _pictureId == resource._objectId)
        return;
    const wxBitmap& thumbnail = resource.GetThumbnailBitmap(_thumbSize);
    if (!thumbnail.IsOk())
    {
        _picture->SetBitmap(notLoaded);
        return;
    }
    _picture->SetBitmap(compose ? compose(thumbnail) : thumbnail);
    // Recorded only after a real thumbnail was set. While the placeholder is shown the id is not
    // updated, so a later call for the resource tries again.
    _pictureId = resource._objectId;
}

void CVornInfoPopUp::SetName(CStaticText* label, const wxString& name)
{
    label->SetLabel(label->GetTruncatedText(name, label->GetClientSize().x));
}
