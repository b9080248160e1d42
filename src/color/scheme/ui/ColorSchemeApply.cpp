// How the colour-scheme tab forms its six colours and applies them to the theme: the colorizer, the
// distribution to the tab's widgets, and the handlers through which colours arrive.
#include "color/scheme/ui/ColorSchemePanel2.h"

#include "color/AseFileParser.h"
#include "color/ColorRuleManager.h"
#include "color/NewColorEvent.h"
#include "color/scheme/ColorMoodManager.h"
#include "color/scheme/NewThemeScheme.h"
#include "color/scheme/SchemePictureChoices.h"
#include "color/scheme/ThmThemeColorizer.h"
#include "color/scheme/ui/CsColorSwatch.h"
#include "color/scheme/ui/PreviewHolder.h"
#include "color/scheme/ui/SchemeColorButton.h"
#include "color/scheme/ui/SchemeImagePanel.h"
#include "color/scheme/ui/SchemeSelector.h"
#include "color/ui/ColorButton2.h"
#include "color/ui/ColorPicker2.h"
#include "color/ui/ColorWheelControl2.h"
#include "foundation/Events.h"
#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "host/DocumentState.h"
#include "host/Host.h"
#include "host/PreviewRefresh.h"
#include "host/UserMessages.h"
#include "preview/FrameGrabber.h"
#include "preview/FrameGrabberManager.h"
#include "preview/ThemePreviewManager.h"
#include "theme/DocumentSettings.h"
#include "theme/Theme.h"
#include "theme/ThemeEventHandler.h"
#include "widgets/Clock.h"

#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/settings.h>

#include <utility>

namespace
{
// Models whose pictures come in portrait and landscape: pictures analysed at half size.
const unsigned int HALF_SIZE_PICTURE_MODELS = 0x8000;

// Where the scheme colour picker opens: kept apart from the swatch buttons' picker.
CPickerPlacement s_schemePicker;

// Both unset, or both set with the same red, green and blue.
bool SameColour(const wxColour& a, const wxColour& b)
{
    // If either colour is unset, they match only when both are: unset against unset is the same,
    // unset against black is a change.
    if (!a.IsOk() || !b.IsOk())
        return a.IsOk() == b.IsOk();
    // Alpha takes no part, so an opaque (10, 20, 30) and a half transparent one count as equal.
    return a.Red() == b.Red() && a.Green() == b.Green() && a.Blue() == b.Blue();
}
} // namespace

// The panel owns the colorizer, and the document settings hold a plain pointer to it, which the
// destructor clears if it still points here. A pointer set earlier is overwritten, not deleted.
void CColorSchemePanel2::CreateColorizer()
{
    m_pColorizer = std::make_unique<ThmThemeColorizer>(m_pTheme);
    CDocumentSettings::m_pThemeColorizer = m_pColorizer.get();
}

// Leaves a full set of colours: the new scheme chosen by the theme's flags comes first, and
// colours found in the theme then replace it one by one. The constructor runs this before the rule
// reads m_colors.
void CColorSchemePanel2::InitColors()
{
    m_colors = NewThemeSchemeColors(m_pTheme->GetFlags());
    if (!CDocumentSettings::m_bKeepThemeColors)
        return;
    // A theme read from a file keeps its colours, and the tab shows them as its scheme: a drag on the wheel
    // starts from the theme's colours. A scheme colour that the theme has no property for keeps the new one.
    const ThmThemeColorizer groups(m_pTheme);
    for (int i = 0; i < N_KEY_COLORS; ++i)
    {
        // The names count from 1 and the array from 0, so m_colors[0] is read from the group
        // "Color1".
        const wxColour own = groups.GetThemeColor(wxString::Format("Color%d", i + 1));
        if (own.IsOk())
            m_colors[i] = own;
    }
}

// Completes m_colors from the colour that changed, by the rule or from the picture, and copies the
// result to the widgets and to m_pColorizationColors, from which UpdateTheme reads. Changed values
// are stored on each call, while repaints are limited by time. With force, unchanged colours are
// stored again too.
void CColorSchemePanel2::UpdateColorRects(bool force)
{
    EnsureBuilt();
    const int64_t now = MonotonicMillis();
    // More than 100 ms must have passed since the last repaint. With that at 1000, a call at 1080
    // stores its colours and leaves the painting to the timer, while a call at 1101 paints at
    // once.
    const bool refresh = now - m_lastRefresh > MILLIS_BEFORE_NEXT_UPDATE;
    // Colours 4 and 5 lie outside the rule: changing one of them must not derive the four base
    // colours again.
    if (m_mode == MODE_WHEEL && m_changedColor < 4)
    {
        // The rule works out the other colours around the changed one, in place, so m_colors must
        // already hold the new value at m_changedColor.
        m_pRule->GetColorsColorNumberGiven(m_changedColor, m_colors[m_changedColor], m_colors);
        m_pColorWheel->Update();
        for (int i = 0; i < 4; ++i)
        {
            if (!force && SameColour(m_pRuleSelector->m_colors[i], m_colors[i]))
                continue;
            m_pRuleSelector->m_colors[i] = m_colors[i];
            if (refresh)
                m_pRuleSelector->RefreshColorRect(i);
        }
        const CColorRuleManager::ColorRuleList& rules = CColorRuleManager::Instance()->List();
        for (size_t k = 0; k < rules.size() && k < m_pRuleSwatch->m_items.size(); ++k)
        {
            // Each row shows what its own rule makes of base colour 0. The rule writes into a
            // copy, since m_colors has to keep the scheme of the selected rule.
            ColorScheme scratch = m_colors;
            rules[k]->GetColors(m_colors[0], scratch);
            CsColorSwatch::Item* row = m_pRuleSwatch->m_items[k];
            for (int i = 0; i < 4; ++i)
            {
                if (!force && SameColour(row->m_colors[i], scratch[i]))
                    continue;
                row->m_colors[i] = scratch[i];
                if (m_pRuleSelector->m_isOpen && refresh)
                    row->RefreshColorRect(i);
            }
        }
    }
    else if (m_mode == MODE_IMAGE)
    {
        // In picture mode the first four colours are read from the picture where the mood puts its
        // points, which overwrites what m_colors held there. Colours 4 and 5 stay.
        PlaceMoodPoints(m_pMood, m_colors.data());
        m_pImagePanel->Refresh();
        for (int i = 0; i < 4; ++i)
            m_pMoodSelector->m_colors[i] = m_colors[i];
    }
    for (int i = 0; i < N_KEY_COLORS; ++i)
    {
        // The comparison is with the document's array, not with the button. Code that writes that
        // array itself must pass force or set the buttons too, or they keep their old colour.
        if (!force && SameColour(CDocumentSettings::m_pColorizationColors[i], m_colors[i]))
            continue;
        CDocumentSettings::m_pColorizationColors[i] = m_colors[i];
        m_pColorButtons[i]->m_color = m_colors[i];
        if (refresh)
            m_pColorButtons[i]->Refresh();
    }
    if (refresh)
    {
        m_lastRefresh = now;
        m_refreshTimer.Stop();
    }
    else if (!m_refreshTimer.IsRunning())
    {
        // The last change of a burst must show too: repaint once the window has passed.
        m_refreshTimer.StartOnce(MILLIS_BEFORE_NEXT_UPDATE);
    }
}

// Repaints the colours of the current mode's selector, the open rule rows and the buttons without
// asking which of them changed, as UpdateColorRects keeps no record of the repaints it put off.
void CColorSchemePanel2::OnRefreshTimer(wxTimerEvent&)
{
    if (!m_pPreviewHolder)
        return;
    m_lastRefresh = MonotonicMillis();
    Selector* selector = m_mode == MODE_WHEEL ? m_pRuleSelector : m_pMoodSelector;
    for (int i = 0; i < 4; ++i)
        selector->RefreshColorRect(i);
    if (m_pRuleSelector->m_isOpen)
    {
        for (CsColorSwatch::Item* row : m_pRuleSwatch->m_items)
            row->Refresh();
    }
    for (ColorButton* button : m_pColorButtons)
        button->Refresh();
}

// Hands the colours to the colorizer under the same names InitColors reads them back by. They come
// from m_pColorizationColors and not from m_colors, so a caller must bring that array up to date
// first.
void CColorSchemePanel2::UpdateTheme()
{
    SmallColorItemArray colors;
    for (int i = 0; i < N_KEY_COLORS; ++i)
        colors.emplace_back(wxString::Format("Color%d", i + 1), CDocumentSettings::m_pColorizationColors[i]);
    // This is the document's current colorizer, which need not be this panel's own and may be
    // null; without one the theme stays as it is.
    if (CDocumentSettings::m_pThemeColorizer)
        CDocumentSettings::m_pThemeColorizer->ColorizeTheme(colors, m_colorizeIndex);
}

// The order matters: UpdateColorRects settles the colours, UpdateTheme writes them into the theme,
// and previews updated before that would show the old ones.
void CColorSchemePanel2::ApplyScheme(bool render)
{
    UpdateColorRects(false);
    UpdateTheme();
    Host::Get<IPreviewRefresh>().UpdateAllPreviews();
    m_pPreviewHolder->UpdatePreviews(render);
}

// Puts a colour from the wheel, the picker or OnColor's closing notice at m_changedColor and
// applies it. The theme follows each event, while the preview strip is started at the beginning of
// a wheel drag and gets its full update at the end.
void CColorSchemePanel2::OnNewColor(NewColorEvent& event)
{
    if (event.GetType() == NewColorEvent::DRAG_START)
        CThemeEventHandler::m_suspended = true;
    else if (event.GetType() == NewColorEvent::DRAG_END)
        CThemeEventHandler::m_suspended = false;
    // The start sets the flag, a step in between keeps it and the end clears it: true, true,
    // false. A step without a start leaves it false.
    m_wheelDragging = event.GetType() == NewColorEvent::DRAG_START ||
                      (m_wheelDragging && event.GetType() != NewColorEvent::DRAG_END);

    const bool fromWheel = event.GetEventObject() == m_pColorWheel;
    ColorUtil::Hsb colour = event.GetColor();
    if (fromWheel)
    {
        // The wheel changes hue and saturation only.
        m_changedColor = m_pColorWheel->m_selectedCursor;
        // The brightness comes from the colour being replaced, so it has to be read before the
        // assignment below.
        colour.brightness = ColorUtil::wxColourToHsb(m_colors[m_changedColor]).brightness;
    }
    m_colors[m_changedColor] = ColorUtil::HsbToWxColour(colour);

    UpdateColorRects(false);
    UpdateTheme();
    CThemePreviewManager::Instance()->m_bDirty = true;
    // The preview strip is disabled while a selector is open. The update is noted here and made by
    // OnSelectorClose.
    if (IsAnySelectorOpen())
    {
        m_previewsPending = true;
        return;
    }
    if (!fromWheel)
    {
        m_pPreviewHolder->UpdatePreviews(true);
        return;
    }
    if (event.GetType() == NewColorEvent::DRAG_START)
    {
        m_pPreviewHolder->StartUpdatePreviews();
    }
    else if (event.GetType() == NewColorEvent::DRAG_END)
    {
        m_pPreviewHolder->StopUpdatePreviews();
        m_pPreviewHolder->UpdatePreviews(true);
    }
}

// Lets the user pick the colour of the clicked button. Both outcomes end in one NewColorEvent to
// this panel, so OnNewColor applies the chosen colour or puts the opening one back into the theme
// by the same path.
void CColorSchemePanel2::OnColor(wxCommandEvent& event)
{
    // Button ids run on from FIRST_COLOR_BUTTON_ID, so the id two above it gives index 2, the
    // third button.
    m_changedColor = event.GetId() - FIRST_COLOR_BUTTON_ID;
    // In picture mode the base colours come from the picture.
    if (m_mode == MODE_IMAGE && m_changedColor < 4)
    {
        ColorButton::m_selected = -1;
        m_pColorButtons[m_changedColor]->Refresh();
        return;
    }
    ColorPicker2 picker(this, wxID_ANY, m_colors[m_changedColor], GetTextString(TextId::PRODUCT_TITLE));
    picker.Move(s_schemePicker.Place(picker.GetSize()));
    picker.EnableSendingColorEvents(true);
    picker.SetDelayBeforeSendingColorEvent(CColorButton2::PICKER_SEND_DELAY);

    IDocumentState& document = Host::Get<IDocumentState>();
    // Read before the picker opens, because colours tried out while it is open can reach the
    // theme.
    const bool wasModified = document.IsDocumentModified();
    const wxColour opening = m_colors[m_changedColor];
    // Only OK keeps the colour: Cancel and closing the dialog both cancel.
    const bool cancelled = picker.ShowModal() != wxID_OK;
    if (cancelled)
    {
        m_colors[m_changedColor] = opening;
    }
    else
    {
        m_colors[m_changedColor] = picker.GetColor();
        Host::Get<IPreviewRefresh>().UpdateAllPreviews();
    }
    // The event object is this panel and not the wheel, so OnNewColor takes the brightness from
    // the event as well.
    NewColorEvent notice(EVT_COMMAND_NEW_COLOR, GetId(), ColorUtil::wxColourToHsb(m_colors[m_changedColor]));
    notice.SetEventObject(this);
    GetEventHandler()->ProcessEvent(notice);
    Refresh();
    // This follows the notice, which writes to the theme once more. A document that was already
    // modified stays marked.
    if (cancelled && !wasModified)
        document.ModifyDocument(false);
    s_schemePicker.Keep(picker.GetPosition());
    ColorButton::m_selected = -1;
    m_pColorButtons[m_changedColor]->Refresh();
}

// Both lists are bound to this handler, and the mode tells which one is meant. The id is the row
// number, which equals the place in the manager's list because the rows were added in that order.
void CColorSchemePanel2::OnSelect(wxCommandEvent& event)
{
    const size_t k = size_t(event.GetId());
    if (m_mode == MODE_WHEEL)
    {
        const CColorRuleManager::ColorRuleList& rules = CColorRuleManager::Instance()->List();
        if (k >= rules.size())
            return;
        m_pRule = rules[k].get();
        // The new rule starts from base colour 0. Left at 4 or 5, the index would make
        // UpdateColorRects pass over the rule.
        m_changedColor = 0;
        SetModeItemName(m_pRuleSelector, m_pRule->GetName());
        CloseSelector(m_pRuleSelector, m_pRuleSwatch);
    }
    else
    {
        const CColorMoodManager::ColorMoodList& moods = CColorMoodManager::List();
        if (k >= moods.size())
            return;
        m_pMood = moods[k].get();
        SetModeItemName(m_pMoodSelector, m_pMood->GetName());
        CloseSelector(m_pMoodSelector, m_pMoodSwatch);
    }
    ApplyScheme(true);
}

// Takes the colours under the moved points from the image panel. The buttons are set here as well,
// because the document's array is written directly and UpdateColorRects would then find nothing
// changed.
void CColorSchemePanel2::OnUpdateColors(wxCommandEvent&)
{
    if (m_mode != MODE_IMAGE)
        return;
    // Moved points are the custom mood's: it leaves them where the user put them.
    m_pMood = CColorMoodManager::List().back().get();
    SetModeItemName(m_pMoodSelector, m_pMood->GetName());
    wxColour colours[4];
    m_pImagePanel->GetColors(colours);
    for (int i = 0; i < 4; ++i)
    {
        m_pMoodSelector->m_colors[i] = colours[i];
        m_colors[i] = colours[i];
        CDocumentSettings::m_pColorizationColors[i] = colours[i];
    }
    for (int i = 0; i < N_KEY_COLORS; ++i)
    {
        m_pColorButtons[i]->m_color = m_colors[i];
        m_pColorButtons[i]->Refresh();
        // Update paints at once instead of waiting for the next paint event, so the buttons keep
        // up with the point.
        m_pColorButtons[i]->Update();
    }
    m_pMoodSelector->Refresh();
    UpdateTheme();
    CThemePreviewManager::Instance()->m_bDirty = true;
    if (m_pMoodSelector->m_isOpen)
        m_previewsPending = true;
    else
        m_pPreviewHolder->UpdatePreviews(true);
}

void CColorSchemePanel2::OnImportAse(wxCommandEvent&)
{
    const wxString filter = GetTextString(TextId::ASE_FILTER) + "|" + GetTextString(TextId::ALL_FILES);
    // The dialog leaves the working folder alone: nothing of the program depends on it.
    wxFileDialog dialog(wxTheApp->GetTopWindow(), wxEmptyString, wxEmptyString, wxEmptyString, filter,
                        wxFD_OPEN);
    if (dialog.ShowModal() == wxID_CANCEL)
        return;
    ImportAse(dialog.GetPath());
}

// Replaces the scheme with the swatches of a file, building the widgets first if the tab has not
// been shown yet. A failed read gives a message and returns before the rule, m_colors and the
// theme change.
void CColorSchemePanel2::ImportAse(const wxString& path)
{
    EnsureBuilt();
    if (m_pRuleSelector->m_isOpen)
        CloseSelector(m_pRuleSelector, m_pRuleSwatch);
    // At most four swatches are taken, straight into the document's array.
    const int count = CAseFileParser::Parse(path, CDocumentSettings::m_pColorizationColors, 4);
    if (count < 0)
    {
        const unsigned long message =
            count == CAseFileParser::INVALID_FILE ? TextId::SWATCH_UNSUPPORTED : TextId::FILE_READ_ERROR;
        Host::ErrorBox(GetTextString(message));
        return;
    }
    if (count == 0)
        return;
    wxColour* imported = CDocumentSettings::m_pColorizationColors;
    // Both text colours are derived from the first base colour, not read from the file.
    imported[4] = CColorRule::GetTextColor1(imported[0]);
    imported[5] = CColorRule::GetTextColor2(imported[0]);
    for (int i = 0; i < N_KEY_COLORS; ++i)
        m_colors[i] = imported[i];
    m_pRule = CColorRuleManager::Instance()->List().front().get();
    SetModeItemName(m_pRuleSelector, m_pRule->GetName());
    m_pRuleSelector->Refresh();
    m_pRuleSelector->Update();
    m_pColorWheel->Update();
    // Force is needed: the document's array already holds the imported colours, so without it the
    // buttons would be skipped as unchanged.
    UpdateColorRects(true);
    UpdateTheme();
    Host::Get<IPreviewRefresh>().UpdateAllPreviews();
    m_pPreviewHolder->UpdatePreviews(false);
}

void CColorSchemePanel2::OnLoadImage(wxCommandEvent&)
{
    LoadImage();
}

// Makes the image panel's bitmap the source of the scheme. The histogram gets the bitmap before
// the moods are asked for points. FillMoodColors leaves the first mood's points in the panel, and
// UpdateColorRects, in picture mode, then places those of the chosen mood.
void CColorSchemePanel2::LoadImage()
{
    EnsureBuilt();
    if (m_pMoodSelector->m_isOpen)
        CloseSelector(m_pMoodSelector, m_pMoodSwatch);
    CColorMoodManager::Instance()->GetHistogram()->SetBitmap(m_pImagePanel->m_bitmap);
    FillMoodColors();
    m_pMoodSelector->Refresh();
    UpdateColorRects(false);
    UpdateTheme();
    Host::Get<IPreviewRefresh>().UpdateAllPreviews();
    m_pPreviewHolder->UpdatePreviews(false);
}

// Returns the property's picture at the size the theme gives it, or a null bitmap when the file,
// the grabber manager, the source or the frame is not there.
wxBitmap CColorSchemePanel2::GetPicture(int property) const
{
    const CImageFile* file = m_pTheme->GetImageFile(property);
    FrameGrabberManager* sources = m_pTheme->GetFrameGrabberManager();
    if (!file || !sources)
        return wxNullBitmap;
    const wxSize size = m_pTheme->GetImageSize(property);
    std::shared_ptr<FrameGrabber> source =
        sources->GetFrameGrabberAndForceFrameSize(file, VL::Size{size.x, size.y}, false);
    if (!source)
        return wxNullBitmap;
    wxImage picture = source->GetImage();
    if (!picture.IsOk())
        return wxNullBitmap;
    // A 240 x 320 picture becomes 120 x 160. The lower limit of 1 matters for a side of one pixel,
    // since 1 / 2 is 0 and no image can have that size.
    if (m_pTheme->GetFlags() & HALF_SIZE_PICTURE_MODELS)
        picture.Rescale(std::max(1, picture.GetWidth() / 2), std::max(1, picture.GetHeight() / 2));
    return wxBitmap(picture);
}

// A property whose file comes from the style counts as having no picture of its own.
bool CColorSchemePanel2::IsPictureUsable(int property) const
{
    const CImageFile* file = m_pTheme->GetImageFile(property);
    return file && !file->m_bFromStyle;
}

// A negative property stands for the default picture and sets a null bitmap. The bitmap must be in
// the panel before LoadImage, which reads it from there.
void CColorSchemePanel2::ShowPicture(int property)
{
    m_currentImage = property;
    m_pImagePanel->SetBitmap(property < 0 ? wxNullBitmap : GetPicture(property));
    m_pImagePanel->Refresh();
    LoadImage();
}

void CColorSchemePanel2::OnImageSelectionChange(CSelectionChangedEvent& event)
{
    const int choice = m_pPictureChoices->GetChoice(event.GetInt());
    if (choice < 0)
        return;
    const int property = m_pPictureChoices->GetProperty(choice);
    // The default picture has a negative property and needs no file, so it passes this test.
    if (property >= 0 && !m_pTheme->GetImageFile(property))
    {
        // The picture shown stays the current choice, and the list names it again.
        m_pMoodSelector->SetSelection(
            m_pPictureChoices->GetEntry(m_pPictureChoices->GetChoiceOf(m_currentImage)));
        Host::Ask("No image is loaded", "Message", wxOK);
        return;
    }
    ShowPicture(property);
}

// Changes to the scheme's pictures are only marked here. UpdateImage takes them up when the tab is
// shown in picture mode or switched to it, so an edit elsewhere does not recolour the theme at
// once.
void CColorSchemePanel2::OnPropertyChanged(CPropertyChangedEvent& event)
{
    event.Skip();
    for (int k = 0; k < CSchemePictureChoices::CHOICES; ++k)
    {
        if (event.GetIndex() == m_pPictureChoices->GetProperty(k))
        {
            m_imageChanged[k] = true;
            m_imagesChanged = true;
        }
    }
    if (event.IsAllProperties() && m_pPreviewHolder)
        m_pPreviewHolder->UpdatePreviews(false);
}

// Brings the picture list in line with the theme: entries are enabled or disabled, and a changed
// picture may become the one shown. Choice 0 is the default picture and stays available, so the
// loop starts at 1.
void CColorSchemePanel2::UpdateImage()
{
    if (!m_imagesChanged || !m_pPreviewHolder)
        return;
    const CSchemePictureChoices& choices = *m_pPictureChoices;
    // The first usable picture takes the default picture's place.
    bool defaultPlaceFree = m_currentImage == -1;
    for (int k = 1; k < CSchemePictureChoices::CHOICES; ++k)
    {
        const int property = choices.GetProperty(k);
        if (property < 0)
            continue;
        const int entry = choices.GetEntry(k);
        if (!IsPictureUsable(property))
        {
            m_pMoodSelector->SetEnabled(entry, false);
            // Only losing the picture on show calls for another. If choice 2 goes while 3 is
            // usable, 3 is shown; if 1 to 3 are all unusable, fallback stays 0.
            if (m_imageChanged[k] && property == m_currentImage)
            {
                // Fall back on the first usable picture among 3, 2 and 1, else the default picture.
                int fallback = 0;
                for (int j = CSchemePictureChoices::CHOICES - 1; j >= 1 && fallback == 0; --j)
                {
                    if (choices.GetProperty(j) >= 0 && IsPictureUsable(choices.GetProperty(j)))
                        fallback = j;
                }
                m_pMoodSelector->SetSelection(choices.GetEntry(fallback));
                ShowPicture(choices.GetProperty(fallback));
                m_imageChanged[k] = false;
            }
            continue;
        }
        m_pMoodSelector->SetEnabled(entry, true);
        // A changed picture that is current, or that takes the default picture's place, is shown with its
        // name in the list and gives the scheme. An unchanged one is not taken: the default picture stays
        // shown and named, since the list never names a picture other than the one shown.
        const bool current = property == m_currentImage || std::exchange(defaultPlaceFree, false);
        // The first usable picture uses up the free place even if it is unchanged. With the
        // default shown, 1 and 2 usable and only 2 changed, picture 1 takes the place without
        // being shown and picture 2 finds it gone, so the default stays.
        if (m_imageChanged[k] && current)
        {
            m_pMoodSelector->SetSelection(entry);
            ShowPicture(property);
            m_imageChanged[k] = false;
        }
    }
    m_imagesChanged = false;
}
