#pragma once

// A web view of the tests' own in place of the toolkit's: it draws a canned sign-in page of the service with
// an "Allow" button, records the addresses it is asked to load, and ends a load as a browser would when
// the person presses "Allow" (at the address and with the state the test chose) or when the test says so.

#include "online/ui/VornWebView.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <vector>

class CFakeWebView : public CVornWebView
{
public:
    static const int ID_ALLOW = 9001;

    CFakeWebView(wxWindow* parent, const wxString& firstAddress, const wxSize& size)
        : CVornWebView(parent, size), m_current(firstAddress)
    {
        SetBackgroundColour(*wxWHITE);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        auto* heading = new wxStaticText(this, wxID_ANY, wxS("Sign in to Brisom\u2122"));
        heading->SetFont(heading->GetFont().Bold().Scaled(1.3f));
        heading->SetForegroundColour(wxColour(0, 89, 96));
        sizer->Add(heading, 0, wxALL, 16);
        auto* question = new wxStaticText(this, wxID_ANY,
                                          wxS("Morvane Vellumo asks to use your library and to publish in "
                                              "your name."));
        question->SetForegroundColour(wxColour(60, 60, 60));
        question->Wrap(size.x - 32);
        sizer->Add(question, 0, wxLEFT | wxRIGHT, 16);
        sizer->Add(new wxButton(this, ID_ALLOW, wxS("Allow")), 0, wxALL, 16);
        SetSizer(sizer);
        Layout();
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { FinishLoad(m_completionState, m_completionAddress); },
             ID_ALLOW);
    }

    bool HasNativeView() const override { return true; }
    void LoadURL(const wxString& address) override
    {
        m_loaded.push_back(address);
        m_current = address;
    }
    wxString GetCurrentURL() const override { return m_current; }

    // The end of a load at the address, as the browser reports it.
    void FinishLoad(int state, const wxString& address)
    {
        m_current = address;
        ReportLoad(state, address);
    }

    // Where "Allow" leads and how that load ends.
    wxString m_completionAddress;
    int m_completionState = CWebKitStateChangedEvent::STATE_STOP;
    std::vector<wxString> m_loaded;

private:
    wxString m_current;
};

// Makes every web view made while it lives a fake one.
class CFakeWebViews
{
public:
    CFakeWebViews()
    {
        CVornWebView::SetFactory([](wxWindow* parent, const wxString& firstAddress, const wxSize& size)
                                 { return new CFakeWebView(parent, firstAddress, size); });
    }
    ~CFakeWebViews() { CVornWebView::SetFactory(nullptr); }
    CFakeWebViews(const CFakeWebViews&) = delete;
    CFakeWebViews& operator=(const CFakeWebViews&) = delete;
};
