#pragma once

#include <wx/event.h>

#include <vector>

// A change of a property of the theme being edited: its index, or -1 for all properties.
class CPropertyChangedEvent : public wxNotifyEvent
{
public:
    CPropertyChangedEvent(wxEventType type = wxEVT_NULL, int id = -1, int index = -1);

    int GetIndex() const { return m_nIndex; }
    bool IsAllProperties() const { return m_bAllProperties; }
    wxEvent* Clone() const override { return new CPropertyChangedEvent(*this); }

private:
    int m_nIndex;
    bool m_bAllProperties;
};

wxDECLARE_EVENT(wxEVT_PROPERTY_CHANGED, CPropertyChangedEvent);

// The one place through which a change of the theme being edited is announced to the windows and caches
// that show it: each notification is handed at once to every subscriber but its sender. Main thread only.
class CThemeEventHandler
{
public:
    CThemeEventHandler() = delete;

    // Adds the handler unless it is there already.
    static void Subscribe(wxEvtHandler* handler);
    static void Unsubscribe(wxEvtHandler* handler);
    // Delivers a CPropertyChangedEvent to every subscriber except the sender (null: none is skipped).
    static void NotifyPropertyChanged(int index, wxEvtHandler* sender);
    // true before a bulk change (no effect of its own); false re-renders every preview screen.
    static void SuspendPreviewUpdate(bool suspend);

    // While set, notifications are dropped.
    static bool m_suspended;

private:
    static std::vector<wxEvtHandler*>& Clients();
};
