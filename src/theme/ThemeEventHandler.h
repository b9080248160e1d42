#pragma once

#include <wx/event.h>

#include <vector>

class CImageFile;

// A change of a property of the theme being edited: its index, or -1 with the flag set for all properties.
class CPropertyChangedEvent : public wxNotifyEvent
{
public:
    CPropertyChangedEvent(wxEventType type = wxEVT_NULL, int id = -1, int index = -1,
                          bool allProperties = false);

    int GetIndex() const { return m_nIndex; }
    bool IsAllProperties() const { return m_bAllProperties; }
    wxEvent* Clone() const override { return new CPropertyChangedEvent(*this); }

private:
    int m_nIndex;
    bool m_bAllProperties;

    wxDECLARE_DYNAMIC_CLASS(CPropertyChangedEvent);
};

// The user switched the dithering of an image on or off; the image is not owned.
class CDitherStateChangedEvent : public wxNotifyEvent
{
public:
    CDitherStateChangedEvent(wxEventType type = wxEVT_NULL, int id = -1, const CImageFile* image = nullptr);

    const CImageFile* GetImage() const { return m_pImage; }
    wxEvent* Clone() const override { return new CDitherStateChangedEvent(*this); }

private:
    const CImageFile* m_pImage;

    wxDECLARE_DYNAMIC_CLASS(CDitherStateChangedEvent);
};

// Colour reduction, and with it dithering, was switched on or off.
class CEnableDitheringEvent : public wxNotifyEvent
{
public:
    CEnableDitheringEvent(wxEventType type = wxEVT_NULL, int id = -1, bool enabled = false);

    bool IsEnabled() const { return m_bEnabled; }
    wxEvent* Clone() const override { return new CEnableDitheringEvent(*this); }

private:
    bool m_bEnabled;

    wxDECLARE_DYNAMIC_CLASS(CEnableDitheringEvent);
};

// A picture of the theme that its frame source makes away from the main thread (an SVG drawing) has come, or
// failed: whatever shows the image shows it again. The image is not owned.
class CPictureArrivedEvent : public wxNotifyEvent
{
public:
    CPictureArrivedEvent(wxEventType type = wxEVT_NULL, int id = -1, const CImageFile* image = nullptr);

    const CImageFile* GetImage() const { return m_pImage; }
    wxEvent* Clone() const override { return new CPictureArrivedEvent(*this); }

private:
    const CImageFile* m_pImage;

    wxDECLARE_DYNAMIC_CLASS(CPictureArrivedEvent);
};

wxDECLARE_EVENT(wxEVT_PROPERTY_CHANGED, CPropertyChangedEvent);
wxDECLARE_EVENT(wxEVT_PICTURE_ARRIVED, CPictureArrivedEvent);
wxDECLARE_EVENT(wxEVT_DITHER_STATE_CHANGED, CDitherStateChangedEvent);
wxDECLARE_EVENT(wxEVT_ENABLE_DITHERING, CEnableDitheringEvent);

// The one place through which a change of the theme being edited is announced to the windows and caches
// that show it: each notification is handed at once, on the caller's stack, to every subscriber but its
// sender. Main thread only.
class CThemeEventHandler
{
public:
    CThemeEventHandler() = delete;

    // Adds the handler unless it is there already.
    static void Subscribe(wxEvtHandler* handler);
    // Removes the handler; an absent one is ignored.
    static void Unsubscribe(wxEvtHandler* handler);
    static void RemoveAllClients();

    // Each delivers its event to every subscriber except the sender (null: none is skipped).
    static void NotifyPropertyChanged(int index, wxEvtHandler* sender);
    static void NotifyDitherStateChanged(const CImageFile* image, wxEvtHandler* sender);
    static void NotifyEnableDithering(bool enabled, wxEvtHandler* sender);
    // Not dropped while notifications are suspended: nothing else would show the picture.
    static void NotifyPictureArrived(const CImageFile* image);

    // true before a bulk change (no effect of its own); false re-renders every preview screen.
    static void SuspendPreviewUpdate(bool suspend);

    // While set, notifications are dropped, not held back.
    static bool m_suspended;

private:
    static std::vector<wxEvtHandler*>& Clients();
    static void Deliver(wxEvent& event, wxEvtHandler* sender);
};

// Suspends preview updates while it lives, for a bulk change of the theme; its end resumes them, which
// re-renders every preview once, however the change ends.
class CPreviewUpdateSuspension
{
public:
    CPreviewUpdateSuspension() { CThemeEventHandler::SuspendPreviewUpdate(true); }
    ~CPreviewUpdateSuspension() { CThemeEventHandler::SuspendPreviewUpdate(false); }
    CPreviewUpdateSuspension(const CPreviewUpdateSuspension&) = delete;
    CPreviewUpdateSuspension& operator=(const CPreviewUpdateSuspension&) = delete;
};
