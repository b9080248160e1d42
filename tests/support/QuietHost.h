#pragma once

#include "host/DocumentState.h"
#include "host/Host.h"
#include "host/PreviewRefresh.h"
#include "host/UserMessages.h"

#include <wx/defs.h>

// The program's side of the host for programs that run the libraries with neither a person nor a test
// framework (benchmarks, fuzz targets): every message box is answered with m_answer, dialogs are
// cancelled, there is no document and no preview to refresh. Installed while it lives.
class CQuietHost : public IUserMessages, public IDocumentState, public IPreviewRefresh
{
public:
    explicit CQuietHost(EMessageAnswer answer) : m_answer(answer)
    {
        Host::Install<IUserMessages>(this);
        Host::Install<IDocumentState>(this);
        Host::Install<IPreviewRefresh>(this);
    }
    ~CQuietHost() override
    {
        Host::Install<IUserMessages>(nullptr);
        Host::Install<IDocumentState>(nullptr);
        Host::Install<IPreviewRefresh>(nullptr);
    }
    CQuietHost(const CQuietHost&) = delete;
    CQuietHost& operator=(const CQuietHost&) = delete;

    EMessageAnswer ShowMessage(const wxString&, const wxString&, int, wxWindow*) override { return m_answer; }
    int ShowModal(wxDialog&) override { return wxID_CANCEL; }
    wxString GetDocumentName() const override { return wxString(); }
    bool IsDocumentModified() const override { return false; }
    void ModifyDocument(bool) override {}
    void UpdateAllPreviews() override {}

    EMessageAnswer m_answer;
};
