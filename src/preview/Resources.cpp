#include "preview/Resources.h"

#include "foundation/PhaseTrace.h"
#include "host/UserMessages.h"

#include <wx/filesys.h>
#include <wx/log.h>
#include <wx/module.h>
#include <wx/thread.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <limits>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace
{
const unsigned char NullColor[3] = {0, 0, 0};
const char LOAD_ERROR_CAPTION[] = "CResources::LoadImageResource";
// Where the resource compiler puts the files its resources name.
const char EMBEDDED_FOLDER[] = "memory:XRC_resource/";

// Reports a sheet that could not be had in a message box naming it: the previews of its model then show
// nothing, which the user must not take for a theme without colours.
bool CheckSheet(const wxString& name, bool ok)
{
    if (ok)
        return true;
    if (wxThread::IsMain())
        Host::Ask(name, LOAD_ERROR_CAPTION, wxOK);
    else
        Host::ReportError(name, LOAD_ERROR_CAPTION);
    return false;
}

// The file of an embedded bitmap resource; null when there is none. Resource lookups stay on the main
// thread.
std::unique_ptr<wxFSFile> OpenEmbeddedFile(const wxString& name)
{
    const wxXmlNode* node = wxXmlResource::Get()->GetResourceNode(name);
    if (!node || node->GetAttribute("class") != "wxBitmap")
        return nullptr;
    wxString path = node->GetNodeContent();
    path.Trim().Trim(false);
    if (path.empty())
        return nullptr;
    if (!path.Contains(":"))
        path = EMBEDDED_FOLDER + path;
    wxLogNull quiet; // reported by the caller
    wxFileSystem files;
    return std::unique_ptr<wxFSFile>(files.OpenFile(path, wxFS_READ | wxFS_SEEKABLE));
}

// Decodes the picture of an opened resource file, on any thread; invalid when it cannot.
wxImage DecodeEmbeddedFile(std::unique_ptr<wxFSFile> file)
{
    wxLogNull quiet; // a missing or broken picture is reported by the caller
    wxImage image;
    if (!file || !file->GetStream() || !image.LoadFile(*file->GetStream(), wxBITMAP_TYPE_ANY))
        return wxImage();
    return image;
}

// Decodes a mask sheet's PNG to its plane of bits, on any thread; invalid when it cannot.
CMaskPlane DecodeMaskSheet(std::unique_ptr<wxFSFile> file)
{
    wxInputStream* stream = file ? file->GetStream() : nullptr;
    if (!stream || stream->GetLength() <= 0)
        return CMaskPlane();
    std::vector<unsigned char> bytes(static_cast<size_t>(stream->GetLength()));
    if (!stream->ReadAll(bytes.data(), bytes.size()))
        return CMaskPlane();
    return DecodeMaskPlane(bytes.data(), bytes.size());
}

// A sheet being decoded on a thread of its own.
template <typename Sheet> struct PendingSheet
{
    wxString name;
    std::future<Sheet> picture;
};

PendingSheet<CMaskPlane>& PendingMasks()
{
    static PendingSheet<CMaskPlane> pending;
    return pending;
}

PendingSheet<wxImage>& PendingImages()
{
    static PendingSheet<wxImage> pending;
    return pending;
}

// Every mask sheet decoded in this run, by name.
std::unordered_map<wxString, CMaskPlane, wxStringHash>& DecodedMasks()
{
    static std::unordered_map<wxString, CMaskPlane, wxStringHash> masks;
    return masks;
}

bool IsDecodedMask(const wxString& name)
{
    return DecodedMasks().count(name) != 0;
}

// Set while the decoding is held (CResources::HoldDecoding): the sheets asked for meanwhile wait to be
// read, or for the hold to end.
bool g_decodingHeld = false;

// Starts decoding the named sheet unless it is current, at hand or on its way already.
template <typename Sheet>
void StartDecoding(const wxString& name, const wxString& current, bool atHand, PendingSheet<Sheet>& pending,
                   Sheet (*decode)(std::unique_ptr<wxFSFile>))
{
    if (name == current || atHand || name == pending.name)
        return;
    pending.name = name;
    pending.picture = std::async(g_decodingHeld ? std::launch::deferred : std::launch::async, decode,
                                 OpenEmbeddedFile(name));
}

template <typename Sheet> bool IsHeld(const PendingSheet<Sheet>& pending)
{
    return pending.picture.valid() &&
           pending.picture.wait_for(std::chrono::seconds(0)) == std::future_status::deferred;
}

// A held sheet's decoding goes to a thread of its own.
template <typename Sheet> void Launch(PendingSheet<Sheet>& pending)
{
    if (IsHeld(pending))
        pending.picture = std::async(std::launch::async,
                                     [held = std::move(pending.picture)]() mutable { return held.get(); });
}

// Held while sheets are started, made current or waited for: the first reading of a sheet may complete
// a LoadSheetsWhenRead on a preview thread.
std::recursive_mutex& SheetLock()
{
    static std::recursive_mutex lock;
    return lock;
}

// Set while a LoadSheetsWhenRead waits for AwaitSheets, with the sheets it makes current.
std::atomic<bool> g_awaiting{false};
wxString g_awaitedMasks;
wxString g_awaitedImages;

// Lets the sheets still being decoded finish, and drops them; a held one is dropped undecoded.
template <typename Sheet> void DropPending(PendingSheet<Sheet>& pending)
{
    if (pending.picture.valid() && !IsHeld(pending))
        pending.picture.wait();
    pending = PendingSheet<Sheet>();
}

// The decoding threads use the toolkit's picture handlers and log, which go when the toolkit shuts down: a
// load still waiting to be read, or a prefetch never taken up, is let finish first.
class PendingSheetsModule : public wxModule
{
public:
    bool OnInit() override { return true; }
    void OnExit() override
    {
        std::lock_guard<std::recursive_mutex> guard(SheetLock());
        g_awaiting = false;
        DropPending(PendingMasks());
        DropPending(PendingImages());
    }

private:
    wxDECLARE_DYNAMIC_CLASS(PendingSheetsModule);
};
wxIMPLEMENT_DYNAMIC_CLASS(PendingSheetsModule, wxModule);

template <typename Sheet> Sheet TakeDecoded(PendingSheet<Sheet>& pending)
{
    Sheet picture = pending.picture.get();
    pending = PendingSheet<Sheet>();
    return picture;
}
} // namespace

CResources::MaskResource CResources::m_maskResource;
CResources::ImageResource CResources::m_imageResource;

wxImage LoadEmbeddedImage(const wxString& name)
{
    return DecodeEmbeddedFile(OpenEmbeddedFile(name));
}

CResourceClip::CResourceClip(int sheetLeft, int sheetTop, int screenWidth, int screenHeight, int left,
                             int top, int width, int height)
    : m_left(left), m_top(top), m_width(width), m_height(height), m_sheetLeft(sheetLeft),
      m_sheetTop(sheetTop), m_screenWidth(screenWidth), m_screenHeight(screenHeight)
{
}

bool CResourceClip::SheetPoint(int x, int y, int sheetWidth, int sheetHeight, int& sx, int& sy) const
{
    const long long dx = static_cast<long long>(x) - m_left;
    const long long dy = static_cast<long long>(y) - m_top;
    if (dx < 0 || dy < 0 || dx >= m_width || dy >= m_height)
        return false;
    const long long column = m_sheetLeft + dx;
    const long long row = m_sheetTop + dy;
    if (column < 0 || row < 0 || column >= sheetWidth || row >= sheetHeight)
        return false;
    sx = static_cast<int>(column);
    sy = static_cast<int>(row);
    return true;
}

bool CResourceMask::Unmasked(int x, int y) const
{
    CResources::AwaitSheets();
    const CResources::MaskResource& sheet = CResources::m_maskResource;
    int sx, sy;
    if (!sheet.data || !SheetPoint(x, y, sheet.width, sheet.height, sx, sy))
        return false;
    return CMaskPlane::Test(sheet.data + static_cast<size_t>(sy) * sheet.stride, sx);
}

bool CResourceMask::GetLineRows(int n, int& top, int& bottom) const
{
    std::vector<std::pair<int, int>> lines;
    bool open = false;
    for (int y = GetTop(); y < GetTop() + GetHeight(); ++y)
    {
        bool held = false;
        for (int x = GetLeft(); x < GetLeft() + GetWidth() && !held; ++x)
            held = Unmasked(x, y);
        if (held && !open)
            lines.emplace_back(y, y + 1);
        else if (held)
            lines.back().second = y + 1;
        open = held;
    }
    if (n < 1 || static_cast<size_t>(n) > lines.size())
        return false;
    const size_t i = static_cast<size_t>(n - 1);
    top = i == 0 ? std::numeric_limits<int>::min() : (lines[i - 1].second + lines[i].first) / 2;
    bottom = i + 1 == lines.size() ? std::numeric_limits<int>::max() : (lines[i].second + lines[i + 1].first) / 2;
    return true;
}

CResourceMask CResourceMask::Rows(int top, int bottom) const
{
    top = std::max(top, GetTop());
    bottom = std::max(top, std::min(bottom, GetTop() + GetHeight()));
    const int sheetTop = GetSheetTop() < 0 ? -1 : GetSheetTop() + top - GetTop();
    return CResourceMask(GetSheetLeft(), sheetTop, GetScreenWidth(), GetScreenHeight(), GetLeft(), top,
                         GetWidth(), bottom - top);
}

const unsigned char* CResourceImage::GetPixel(int x, int y) const
{
    CResources::AwaitSheets();
    const CResources::ImageResource& sheet = CResources::m_imageResource;
    int sx, sy;
    if (!sheet.data || !SheetPoint(x, y, sheet.width, sheet.height, sx, sy))
        return NullColor;
    return sheet.data + 3 * (static_cast<size_t>(sy) * sheet.width + sx);
}

unsigned char CResourceImage::GetAlpha(int x, int y) const
{
    CResources::AwaitSheets();
    const CResources::ImageResource& sheet = CResources::m_imageResource;
    int sx, sy;
    if (!sheet.data || !SheetPoint(x, y, sheet.width, sheet.height, sx, sy))
        return 0;
    const size_t offset = static_cast<size_t>(sy) * sheet.width + sx;
    if (sheet.alpha)
        return sheet.alpha[offset];
    if (sheet.hasMask)
    {
        const unsigned char* pixel = sheet.data + 3 * offset;
        if (pixel[0] == sheet.maskRed && pixel[1] == sheet.maskGreen && pixel[2] == sheet.maskBlue)
            return 0;
    }
    return 255;
}

namespace
{
// The clip registrations waiting for the first look-up; the look-ups come from the preview threads too.
struct CPendingClips
{
    std::mutex lock;
    std::vector<std::function<void()>> adding;
    std::atomic<bool> waiting{false};
};

CPendingClips& PendingClips()
{
    static CPendingClips pending;
    return pending;
}

// Set on the thread running the waiting registrations, whose AddClip calls fill the clips directly.
thread_local bool t_addingPendingClips = false;
} // namespace

void CResources::AddClipsWhenAsked(std::function<void()> adding)
{
    CPendingClips& pending = PendingClips();
    std::lock_guard<std::mutex> guard(pending.lock);
    pending.adding.push_back(std::move(adding));
    pending.waiting.store(true, std::memory_order_release);
}

std::unordered_map<wxString, std::unique_ptr<CResourceClip>, wxStringHash>& CResources::Clips()
{
    static std::unordered_map<wxString, std::unique_ptr<CResourceClip>, wxStringHash> clips;
    CPendingClips& pending = PendingClips();
    if (t_addingPendingClips || !pending.waiting.load(std::memory_order_acquire))
        return clips;
    std::lock_guard<std::mutex> guard(pending.lock);
    if (pending.waiting.load(std::memory_order_relaxed))
    {
        t_addingPendingClips = true;
        for (const std::function<void()>& adding : pending.adding)
            adding();
        t_addingPendingClips = false;
        pending.adding.clear();
        pending.waiting.store(false, std::memory_order_release);
    }
    return clips;
}

void CResources::AddClip(const wxString& name, int sheetLeft, int sheetTop, int screenWidth, int screenHeight,
                         int left, int top, int width, int height, int kind, const wxString&)
{
    std::unique_ptr<CResourceClip> clip;
    if (kind == MASK_CLIP)
        clip = std::make_unique<CResourceMask>(sheetLeft, sheetTop, screenWidth, screenHeight, left, top,
                                               width, height);
    else if (kind == IMAGE_CLIP)
        clip = std::make_unique<CResourceImage>(sheetLeft, sheetTop, screenWidth, screenHeight, left, top,
                                                width, height);
    else
        return;
    Clips()[name] = std::move(clip);
}

const CResourceMask* CResources::GetMask(const wxString& name)
{
    const auto found = Clips().find(name);
    return found == Clips().end() ? nullptr : dynamic_cast<const CResourceMask*>(found->second.get());
}

const CResourceImage* CResources::GetImage(const wxString& name)
{
    const auto found = Clips().find(name);
    return found == Clips().end() ? nullptr : dynamic_cast<const CResourceImage*>(found->second.get());
}

void CResources::LoadMaskResource(const wxString& name)
{
    const CMaskPlane sheet = DecodeMaskSheet(OpenEmbeddedFile(name));
    if (sheet.IsOk())
        DecodedMasks()[name] = sheet;
    SetMaskSheet(name, sheet);
}

void CResources::LoadImageResource(const wxString& name)
{
    SetImageSheet(name, LoadEmbeddedImage(name));
}

void CResources::LoadSheets(const wxString& masks, const wxString& images)
{
    std::lock_guard<std::recursive_mutex> guard(SheetLock());
    g_awaiting = false;
    const bool newMasks = masks != m_maskResource.name;
    const bool newImages = images != m_imageResource.name;
    PrefetchSheets(masks, images);
    CPhaseTrace phases("preview sheets");
    if (newMasks && IsDecodedMask(masks))
        SetMaskSheet(masks, DecodedMasks()[masks]);
    else if (newMasks)
    {
        const CMaskPlane sheet = TakeDecoded(PendingMasks());
        if (sheet.IsOk())
            DecodedMasks()[masks] = sheet;
        SetMaskSheet(masks, sheet);
    }
    if (newImages)
        SetImageSheet(images, TakeDecoded(PendingImages()));
    phases.Mark("waited for the decoding");
}

void CResources::PrefetchSheets(const wxString& masks, const wxString& images)
{
    std::lock_guard<std::recursive_mutex> guard(SheetLock());
    StartDecoding(masks, m_maskResource.name, IsDecodedMask(masks), PendingMasks(), DecodeMaskSheet);
    StartDecoding(images, m_imageResource.name, false, PendingImages(), DecodeEmbeddedFile);
}

void CResources::LoadSheetsWhenRead(const wxString& masks, const wxString& images)
{
    std::lock_guard<std::recursive_mutex> guard(SheetLock());
    // The sheets are opened here, on the main thread, so that the completion only takes the decoded ones.
    PrefetchSheets(masks, images);
    g_awaitedMasks = masks;
    g_awaitedImages = images;
    g_awaiting = true;
}

void CResources::HoldDecoding()
{
    std::lock_guard<std::recursive_mutex> guard(SheetLock());
    g_decodingHeld = true;
}

void CResources::ReleaseDecoding()
{
    std::lock_guard<std::recursive_mutex> guard(SheetLock());
    g_decodingHeld = false;
    Launch(PendingMasks());
    Launch(PendingImages());
}

void CResources::AwaitSheets()
{
    if (!g_awaiting.load(std::memory_order_acquire))
        return;
    std::lock_guard<std::recursive_mutex> guard(SheetLock());
    if (g_awaiting)
        LoadSheets(g_awaitedMasks, g_awaitedImages);
}

void CResources::SetMaskSheet(const wxString& name, const CMaskPlane& sheet)
{
    if (!CheckSheet(name, sheet.IsOk()))
        return;
    MaskResource& mask = m_maskResource;
    mask.plane = sheet;
    mask.data = sheet.bits->data();
    mask.stride = sheet.stride;
    mask.width = sheet.width;
    mask.height = sheet.height;
    mask.name = name;
}

void CResources::SetImageSheet(const wxString& name, const wxImage& sheet)
{
    if (!CheckSheet(name, sheet.IsOk()))
        return;
    ImageResource& image = m_imageResource;
    image.image = sheet;
    image.data = image.image.GetData();
    image.alpha = image.image.HasAlpha() ? image.image.GetAlpha() : nullptr;
    image.hasMask = !image.alpha && image.image.HasMask();
    image.maskRed = image.hasMask ? image.image.GetMaskRed() : 0;
    image.maskGreen = image.hasMask ? image.image.GetMaskGreen() : 0;
    image.maskBlue = image.hasMask ? image.image.GetMaskBlue() : 0;
    image.width = image.image.GetWidth();
    image.height = image.image.GetHeight();
    image.name = name;
}
