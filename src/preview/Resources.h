#pragma once

#include "preview/MaskPlane.h"

#include <wx/hashmap.h>
#include <wx/image.h>
#include <wx/string.h>

#include <functional>
#include <memory>
#include <unordered_map>

// A named rectangle of a preview sheet: where it covers the phone screen (left, top, width, height in
// screen pixels) and where the same rectangle starts on its sheet. Clips copy no pixels: they read
// whatever sheet of their kind is current when asked. Points outside the clip or outside the sheet
// read as nothing.
class CResourceClip
{
public:
    CResourceClip() = default;
    CResourceClip(int sheetLeft, int sheetTop, int screenWidth, int screenHeight, int left, int top,
                  int width, int height);
    virtual ~CResourceClip() = default;

    int GetLeft() const { return m_left; }
    int GetTop() const { return m_top; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    int GetSheetLeft() const { return m_sheetLeft; }
    int GetSheetTop() const { return m_sheetTop; }
    // The size of the screen family the clip was laid out for.
    int GetScreenWidth() const { return m_screenWidth; }
    int GetScreenHeight() const { return m_screenHeight; }

protected:
    // The sheet column and row of screen pixel (x, y): false when the point is outside the clip or the sheet.
    bool SheetPoint(int x, int y, int sheetWidth, int sheetHeight, int& sx, int& sy) const;

private:
    int m_left = 0;
    int m_top = 0;
    int m_width = 0;
    int m_height = 0;
    int m_sheetLeft = -1;
    int m_sheetTop = -1;
    int m_screenWidth = 0;
    int m_screenHeight = 0;
};

// A clip of the mask sheet: it marks the pixels one drawing step may touch.
class CResourceMask : public CResourceClip
{
public:
    using CResourceClip::CResourceClip;
    // Whether screen pixel (x, y) is inside the clip and its sheet pixel's red byte is not 0.
    bool Unmasked(int x, int y) const;
    // The screen rows [top, bottom) of the clip's n-th line of text (from 1; a line is a run of rows that
    // hold pixels of the clip), with half the gaps to the lines beside it, where its outline and shadow lie:
    // the first line reaches up and the last down without end. False when the clip has fewer lines.
    bool GetLineRows(int n, int& top, int& bottom) const;
    // The clip's screen rows [top, bottom) alone, as a clip of their own.
    CResourceMask Rows(int top, int bottom) const;
};

// A clip of the image sheet: fixed artwork with transparency.
class CResourceImage : public CResourceClip
{
public:
    using CResourceClip::CResourceClip;
    // The sheet's red, green and blue for screen pixel (x, y); black outside.
    const unsigned char* GetPixel(int x, int y) const;
    // The sheet's alpha for screen pixel (x, y): its alpha channel, else 0 on the mask colour and 255
    // elsewhere, else 255; 0 outside.
    unsigned char GetAlpha(int x, int y) const;
};

// The registry of preview clips (filled once at start-up by the clip tables) and the mask and image
// sheet of the current phone model. Clips are looked up on the preview threads; registering and
// loading sheets happen on the main thread while no preview is drawn, but for the completion of
// LoadSheetsWhenRead, which the first reading of a sheet does.
class CResources
{
public:
    // The current mask sheet: its plane (see CMaskPlane), and its rows' bits where a mask reads them.
    struct MaskResource
    {
        CMaskPlane plane;
        const unsigned char* data = nullptr; // rows of `stride` bytes
        size_t stride = 0;
        int width = 0;
        int height = 0;
        wxString name;
    };
    struct ImageResource
    {
        wxImage image;
        const unsigned char* data = nullptr;
        const unsigned char* alpha = nullptr; // absent when the sheet has no alpha channel
        bool hasMask = false;
        unsigned char maskRed = 0;
        unsigned char maskGreen = 0;
        unsigned char maskBlue = 0;
        int width = 0;
        int height = 0;
        wxString name;
    };
    enum ClipKind
    {
        MASK_CLIP = 0,
        IMAGE_CLIP = 1,
    };

    // Registers a mask clip (kind 0) or an image clip (kind 1) under the name; any other kind registers
    // nothing. A name registered again gets the new clip. The sheet name is the clip's sheet of its
    // kind; clips always read the current one.
    static void AddClip(const wxString& name, int sheetLeft, int sheetTop, int screenWidth, int screenHeight,
                        int left, int top, int width, int height, int kind, const wxString& sheetName);
    // Runs adding (which makes AddClip calls) when a clip is first asked for, in the order of the calls
    // made here and of the AddClip calls made directly: the program's tables hold tens of thousands of
    // clips, and the start-up asks for none.
    static void AddClipsWhenAsked(std::function<void()> adding);
    // The mask or image clip of that name; null when there is none of that kind.
    static const CResourceMask* GetMask(const wxString& name);
    static const CResourceImage* GetImage(const wxString& name);

    // Make the named embedded bitmap the current mask or image sheet. A sheet that cannot be had is
    // logged and the current one stays.
    static void LoadMaskResource(const wxString& name);
    static void LoadImageResource(const wxString& name);
    // Makes the two named sheets current, as the two calls above do, decoding the two at the same time and
    // only what is not at hand: the current sheets stay, and a mask sheet decoded once is kept for the rest
    // of the run (embedded sheets never change; all of them together take a few megabytes as bits).
    static void LoadSheets(const wxString& masks, const wxString& images);
    // Starts decoding the two named sheets on threads of their own, for a LoadSheets to come: the phone
    // change asks for them before it tears down the old model's windows. Main thread.
    static void PrefetchSheets(const wxString& masks, const wxString& images);
    // LoadSheets, but its wait for the decoding comes when a clip first reads a sheet's pixels, on
    // whichever thread (AwaitSheets): the phone change builds the new model's windows meanwhile, until the
    // first preview is drawn. Main thread.
    static void LoadSheetsWhenRead(const wxString& masks, const wxString& images);
    // Completes a LoadSheetsWhenRead that waits still; nothing otherwise. Any thread: the clips call it
    // before they read the sheets.
    static void AwaitSheets();
    // While held, a sheet asked for is decoded only when it is read, or on a thread of its own once the
    // hold ends: the start-up holds the decoding until the main window is shown, so that no decoding thread
    // takes a processor from the window's making. Main thread.
    static void HoldDecoding();
    static void ReleaseDecoding();

    static MaskResource m_maskResource;
    static ImageResource m_imageResource;

private:
    static void SetMaskSheet(const wxString& name, const CMaskPlane& sheet);
    static void SetImageSheet(const wxString& name, const wxImage& sheet);
    static std::unordered_map<wxString, std::unique_ptr<CResourceClip>, wxStringHash>& Clips();
};

// The picture of an embedded bitmap resource, decoded without a display; invalid when there is none.
wxImage LoadEmbeddedImage(const wxString& name);
