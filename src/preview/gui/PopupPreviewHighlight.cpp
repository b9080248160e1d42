// The hover preview's highlight: what it captures of the property, its phases, and how its values reach
// the theme only while the preview renders.
#include "preview/gui/PopupPreview.h"

#include "foundation/ImageFile.h"
#include "foundation/MemoryFile.h"
#include "preview/PreviewFactory.h"
#include "preview/ThemeAnimationTimer.h"
#include "theme/PropertyValues.h"
#include "theme/ThemeFrameSources.h"

#include <wx/imagpng.h>
#include <wx/mstream.h>
#include <wx/timer.h>

#include <cstring>

namespace
{
// NextPhase moves on when the count exceeds the limit, so a phase has at most 51 steps; 51 steps
// of 5 cover the full range of 255.
constexpr int STEP_LIMIT = 50;
// Returning goes down by 1 a step, so at most 255 steps are needed for the same range.
constexpr int RETURN_LIMIT = 254;
// Timer intervals in milliseconds: the pause between two rounds, and the time between two steps.
constexpr int PAUSE = 3000;
constexpr int FAST = 1;
constexpr unsigned char PLACEHOLDER_GREY = 200;

// Compares the whole structure, not just the three channels the highlight changes.
bool SameColor(const tagwxRGBQUAD& a, const tagwxRGBQUAD& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The grey picture that stands in an image property without an image, as a PNG file; null when the
// property's size makes no picture.
std::unique_ptr<CImageFile> MakePlaceholder(const wxSize& size)
{
    if (size.x <= 0 || size.y <= 0)
        return nullptr;
    // The handler is added only when none is registered yet; wxImage then owns it and deletes it.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxImage grey(size);
    std::memset(grey.GetData(), PLACEHOLDER_GREY, static_cast<size_t>(size.x) * size.y * 3);
    wxMemoryOutputStream out;
    if (!grey.SaveFile(out, wxBITMAP_TYPE_PNG) || out.GetSize() == 0)
        return nullptr;
    std::vector<unsigned char> bytes(out.GetSize());
    out.CopyTo(bytes.data(), bytes.size());
    // The picture takes the way of a real file, encoded and loaded again, because the property
    // holds a CImageFile and not a wxImage.
    const CMemoryFile png(wxString(), bytes.data(), static_cast<unsigned long>(bytes.size()));
    auto placeholder = std::make_unique<CImageFile>();
    if (!placeholder->Load(png, wxDefaultSize, 0))
        return nullptr;
    return placeholder;
}
} // namespace

// The word is looked up again at each call rather than kept, since the property's data may have
// been replaced in between. The result depends on m_nMode, so the mode must be set first.
// Selectors 0 and 1 pick one colour of a pair; any other value expects a single colour. A value of
// another kind gives null.
tagwxRGBQUAD* CPopupPreview::ColorWord() const
{
    if (!m_pTheme || m_nProperty < 0)
        return nullptr;
    const CTheme::CProperty* property = m_pTheme->GetProperty(m_nProperty);
    CTheme::CData* value = property ? property->m_pData.get() : nullptr;
    if (m_nMode == MODE_TEXT_COLOR)
    {
        auto* text = dynamic_cast<CTheme::CProperty::CSkinText*>(value);
        return text ? &text->m_textColor : nullptr;
    }
    if (m_nSelector == 0 || m_nSelector == 1)
    {
        auto* pair = dynamic_cast<CTheme::CProperty::CColorAB*>(value);
        return pair ? (m_nSelector == 0 ? &pair->m_colorA : &pair->m_colorB) : nullptr;
    }
    auto* single = dynamic_cast<CTheme::CProperty::CColor*>(value);
    return single ? &single->m_color : nullptr;
}

// Returns the address of the property's file pointer, not the file, so that ApplyHighlight can put
// the placeholder there and RemoveHighlight can take it out.
const CImageFile** CPopupPreview::ImageSlot() const
{
    if (!m_pTheme || m_nProperty < 0)
        return nullptr;
    const CTheme::CProperty* property = m_pTheme->GetProperty(m_nProperty);
    auto* value = dynamic_cast<CTheme::CProperty::CFileImage*>(property ? property->m_pData.get() : nullptr);
    return value ? &value->m_pFile : nullptr;
}

bool CPopupPreview::SetProperty()
{
    // Ends the previous highlight first, or a second capture could leave an old placeholder or a
    // second animation subscription behind.
    RestoreOriginalData();
    if (m_nProperty == -1 || !m_pTheme)
        return false;
    switch (m_pTheme->GetPropertyType(m_nProperty))
    {
    case CTheme::TYPE_IMAGE:
    case CTheme::TYPE_PATCH:
    case CTheme::TYPE_SCREEN_SAVER:
    case CTheme::TYPE_SHORTCUT:
    case CTheme::TYPE_WALLPAPER:
    case CTheme::TYPE_ACTIVE_WALLPAPER:
        return CaptureImage();
    case CTheme::TYPE_COLOR:
    case CTheme::TYPE_COLOR_PAIR:
    case CTheme::TYPE_COLOR_SCHEME:
    case CTheme::TYPE_CON_COLOR:
    case CTheme::TYPE_CON_COLOR_PAIR:
    case CTheme::TYPE_CON_CON_COLOR:
    case CTheme::TYPE_CON_CON_COLOR_PAIR:
    case CTheme::TYPE_SLAVE_COLOR:
    case CTheme::TYPE_SYSTEM_COLOR:
    case CTheme::TYPE_ILLUMINATION_COLOR:
        // Set before the capture, because ColorWord reads the mode to choose the kind of value it
        // looks for.
        m_nMode = MODE_COLOR;
        return CaptureColor();
    case CTheme::TYPE_SKIN_TEXT:
        m_nMode = MODE_TEXT_COLOR;
        return CaptureColor();
    default:
        return false;
    }
}

bool CPopupPreview::CaptureColor()
{
    const tagwxRGBQUAD* word = ColorWord();
    if (!word)
    {
        m_nMode = MODE_NONE;
        return false;
    }
    // Start and working values begin equal, so the first rendering after a capture looks
    // unchanged.
    m_startColor = *word;
    m_working[0] = word->red;
    m_working[1] = word->green;
    m_working[2] = word->blue;
    return true;
}

bool CPopupPreview::CaptureImage()
{
    const CImageFile** slot = ImageSlot();
    if (!slot)
        return false;
    const wxSize size = m_pTheme->GetImageSize(m_nProperty);
    m_pImageFile = *slot;
    m_bOwnImage = m_pImageFile != nullptr;
    if (m_bOwnImage)
    {
        // The preview's own copy: the highlight never touches the frame source's pictures. A picture that
        // has not come (an SVG picture still drawn or refused) or does not decode has none to highlight.
        const wxImage frame = m_pFactory->GetCurrentFrame(m_pImageFile, size);
        // Assigning a wxImage shares its pixels, and writing through GetData does not separate
        // them, hence the explicit copy.
        m_highlightFrame = frame.IsOk() ? frame.Copy() : wxImage();
    }
    else
    {
        m_pPlaceholder = MakePlaceholder(size);
        if (!m_pPlaceholder)
            return false;
        m_pImageFile = m_pPlaceholder.get();
        m_bPlaceholderIn = true;
        // Same size and grey as the placeholder file, so the highlight has its bytes without
        // decoding that file.
        m_highlightFrame = wxImage(size);
        std::memset(m_highlightFrame.GetData(), PLACEHOLDER_GREY, static_cast<size_t>(size.x) * size.y * 3);
    }
    if (!m_highlightFrame.IsOk())
    {
        ReleasePlaceholder();
        return false;
    }
    if (m_bOwnImage && m_pImageFile->FormatSupportsAnimation())
    {
        // An animation needs no highlight: it plays on the animation clock's ticks.
        m_highlightFrame = wxImage();
        m_nMode = MODE_ANIMATION;
        // The subscription lasts as long as the mode: RestoreOriginalData unsubscribes only when
        // it finds MODE_ANIMATION, so the two must be set together.
        CThemeAnimationTimer::Instance()->Subscribe(this);
        return true;
    }
    // Three bytes a pixel, so a 10 x 4 picture saves 120 bytes. The phases use this count as their
    // loop bound, and alpha is not part of it.
    const unsigned char* data = m_highlightFrame.GetData();
    m_savedBytes.assign(data, data + static_cast<size_t>(m_highlightFrame.GetWidth()) *
                                         m_highlightFrame.GetHeight() * 3);
    m_nMode = MODE_IMAGE;
    return true;
}

// Writes no value back to the theme, because RemoveHighlight has already done so after each
// rendering. It can be called repeatedly, but the mode must be tested before it is cleared.
void CPopupPreview::RestoreOriginalData()
{
    if (m_nMode == MODE_ANIMATION)
        CThemeAnimationTimer::Instance()->Unsubscribe(this);
    m_nMode = MODE_NONE;
    m_savedBytes.clear();
    m_highlightFrame = wxImage();
    ReleasePlaceholder();
    m_pImageFile = nullptr;
}

void CPopupPreview::ReleasePlaceholder()
{
    if (!m_pPlaceholder)
        return;
    // Whatever looked at it while it stood in the property has let go of it with its source.
    if (m_pTheme)
        m_pTheme->GetFrameSources().RemoveImageFile(m_pPlaceholder.get());
    m_pPlaceholder.reset();
    m_bPlaceholderIn = false;
}

// Each value stops by itself once another 5 would take it below zero: 103 reaches 3 after 20 steps
// and stays. The result is false only when no value moved, which ends the phase early.
bool CPopupPreview::Darken()
{
    bool changed = false;
    const auto darken = [&changed](unsigned char& value)
    {
        if (value > 4)
        {
            value -= 5;
            changed = true;
        }
    };
    if (m_nMode == MODE_IMAGE)
    {
        unsigned char* bytes = m_highlightFrame.GetData();
        for (size_t i = 0; i < m_savedBytes.size(); ++i)
            darken(bytes[i]);
    }
    else if (m_nMode == MODE_COLOR || m_nMode == MODE_TEXT_COLOR)
    {
        for (unsigned char& channel : m_working)
            darken(channel);
    }
    return changed;
}

bool CPopupPreview::Brighten()
{
    bool changed = false;
    const auto brighten = [&changed](unsigned char& value)
    {
        // The largest value raised is 249, giving 254, so the byte cannot wrap round. A channel
        // left at 3 by darkening climbs to 253 in 50 steps.
        if (value <= 249)
        {
            value += 5;
            changed = true;
        }
    };
    if (m_nMode == MODE_IMAGE)
    {
        unsigned char* bytes = m_highlightFrame.GetData();
        for (size_t i = 0; i < m_savedBytes.size(); ++i)
            brighten(bytes[i]);
    }
    else if (m_nMode == MODE_COLOR || m_nMode == MODE_TEXT_COLOR)
    {
        for (unsigned char& channel : m_working)
            brighten(channel);
    }
    return changed;
}

// Each value goes down towards its own start and stops there: from 253 to a start of 103 takes 150
// steps. Values with a shorter way wait for the slowest one.
bool CPopupPreview::Return()
{
    bool changed = false;
    const auto lower = [&changed](unsigned char& value, unsigned char start)
    {
        if (value > start)
        {
            --value;
            changed = true;
        }
    };
    if (m_nMode == MODE_IMAGE)
    {
        unsigned char* bytes = m_highlightFrame.GetData();
        for (size_t i = 0; i < m_savedBytes.size(); ++i)
            lower(bytes[i], m_savedBytes[i]);
    }
    else if (m_nMode == MODE_COLOR || m_nMode == MODE_TEXT_COLOR)
    {
        lower(m_working[0], m_startColor.red);
        lower(m_working[1], m_startColor.green);
        lower(m_working[2], m_startColor.blue);
    }
    return changed;
}

// Counts the step and moves on when the limit is passed or nothing changed. The count returns to 0
// so that the next phase gets its full number of steps.
void CPopupPreview::NextPhase(bool changed, int limit, Phase next)
{
    ++m_nStepCount;
    if (m_nStepCount > limit || !changed)
    {
        m_nStepCount = 0;
        m_nPhase = next;
    }
}

void CPopupPreview::Step()
{
    switch (m_nPhase)
    {
    case PHASE_DARKEN:
        NextPhase(Darken(), STEP_LIMIT, PHASE_BRIGHTEN);
        break;
    case PHASE_BRIGHTEN:
        NextPhase(Brighten(), STEP_LIMIT, PHASE_RETURN);
        break;
    case PHASE_RETURN:
        NextPhase(Return(), RETURN_LIMIT, PHASE_WAIT);
        // NextPhase may just have ended the round; only then does the timer change from the fast
        // interval to the pause.
        if (m_nPhase == PHASE_WAIT)
        {
            // The placeholder is away during the pause.
            if (m_pPlaceholder)
                m_bPlaceholderIn = false;
            m_pTimer->Start(PAUSE);
        }
        break;
    default:
        // The waiting phase lasts one tick: the placeholder comes back before darkening starts,
        // and the timer turns fast.
        if (m_pPlaceholder)
            m_bPlaceholderIn = true;
        m_nPhase = PHASE_DARKEN;
        m_pTimer->Start(FAST);
        break;
    }
}

bool CPopupPreview::StillCaptured() const
{
    if (m_nMode == MODE_COLOR || m_nMode == MODE_TEXT_COLOR)
    {
        const tagwxRGBQUAD* word = ColorWord();
        return word && SameColor(*word, m_startColor);
    }
    if (m_nMode == MODE_IMAGE || m_nMode == MODE_ANIMATION)
    {
        const CImageFile** slot = ImageSlot();
        // Between renderings a property shown with the placeholder holds null, so null is the
        // expected value there, although m_pImageFile points to the placeholder.
        return slot && *slot == (m_pPlaceholder ? nullptr : m_pImageFile);
    }
    // With no highlight there is nothing to compare, so a plain rendering does not start one.
    return true;
}

void CPopupPreview::ApplyHighlight()
{
    if (m_nMode == MODE_COLOR || m_nMode == MODE_TEXT_COLOR)
    {
        // The lock covers just the store and is released before the screen is drawn;
        // RemoveHighlight takes it again. The word cannot be null here, because RenderScreen has
        // just checked or captured it, and a failed capture leaves MODE_NONE.
        wxMutexLocker lock(m_pTheme->GetMutex());
        tagwxRGBQUAD* word = ColorWord();
        word->red = m_working[0];
        word->green = m_working[1];
        word->blue = m_working[2];
    }
    else if (m_nMode == MODE_IMAGE)
    {
        // During the pause the slot stays null, so the screen is drawn as it is without an image.
        if (m_pPlaceholder && m_bPlaceholderIn)
            *ImageSlot() = m_pPlaceholder.get();
        m_pFactory->SetFrameOverride(m_pImageFile, m_highlightFrame);
    }
}

void CPopupPreview::RemoveHighlight()
{
    if (m_nMode == MODE_COLOR || m_nMode == MODE_TEXT_COLOR)
    {
        wxMutexLocker lock(m_pTheme->GetMutex());
        *ColorWord() = m_startColor;
    }
    else if (m_nMode == MODE_IMAGE)
    {
        // Clearing the slot is right even if the placeholder was not put in, since the property
        // was null to begin with.
        if (m_pPlaceholder)
            *ImageSlot() = nullptr;
        m_pFactory->SetFrameOverride(nullptr, wxImage());
    }
}

wxImage CPopupPreview::RenderScreen()
{
    // The screen must lie in 0 to GetMaxPreviewScreen() - 1. Callers get an invalid image
    // otherwise and must test it with IsOk.
    if (!m_pTheme || !m_pFactory || m_nScreen < 0 || m_nScreen >= m_pTheme->GetMaxPreviewScreen())
        return wxImage();
    // A value that an editor changed meanwhile is taken as the new starting value, never overwritten.
    if (!StillCaptured())
        SetProperty();
    wxImage image(m_pTheme->GetPreviewSize(m_nScreen), true);
    // The theme gets its own values back however the rendering ends.
    struct Highlighted
    {
        CPopupPreview& preview;
        explicit Highlighted(CPopupPreview& p) : preview(p) { preview.ApplyHighlight(); }
        ~Highlighted() { preview.RemoveHighlight(); }
    } highlighted(*this);
    // The highlighted values are in the theme only during this call; the destructor of the local
    // object takes them out before the caller gets the image.
    m_pFactory->CreatePreview(m_nScreen, image);
    return image;
}
