#pragma once

#include "net/RssDocument.h"

#include <wx/event.h>

#include <array>
#include <memory>

class CRssReaderLink;

// Looks in the maker's documentation feed for an announcement of a newer release of the program and offers
// to open its download page. An announcement is an item whose title begins with
// sm_pszApplicationNameLegacy followed by the version, and names the platform and a full stop.
class CVersionChecker : public wxEvtHandler
{
public:
    // A version's four numbers; parts a version does not name are 0.
    using Version = std::array<int, 4>;

    enum class ECheck
    {
        StartUp, // an installed version that is the latest goes unmentioned
        Asked,   // the user asked: the latest version is confirmed
    };

    static const wchar_t* const sm_pszApplicationNameLegacy;
    static const wchar_t* const sm_pszPlatformName;

    CVersionChecker();
    // Stops a pending check's reader.
    ~CVersionChecker() override;

    // Starts a check of the documentation feed unless one is still pending; asking while a start-up check
    // is pending makes that check report as asked.
    void Check(ECheck kind = ECheck::Asked);
    bool IsPending() const;

    // The dotted version that begins at start: up to four runs of digits, each after a single "."; it ends
    // at the first other character. Nothing read gives 0.0.0.0.
    static Version ParseVersion(const wxString& text, size_t start);
    static Version InstalledVersion();

    // Handles the items of a feed that has arrived: asks once about the newest announced version that is
    // newer than the installed one; when the check was asked for, confirms that the installed one is the
    // latest, or says that the feed announces no version.
    void OnRssUpdate(CRssUpdateEvent& event);
    // The feed could not be read or held no item: a check the user asked for says why.
    void OnRssFailed(wxCommandEvent& event);
    // The text that tells why a check failed, for a reason of CRssReader::EFailure (with the HTTP status of
    // an answer that failed with one).
    static wxString FailureText(int reason, long status = 0);

private:
    std::shared_ptr<CRssReaderLink> m_reader;
    ECheck m_kind = ECheck::StartUp;

    wxDECLARE_EVENT_TABLE();
};
