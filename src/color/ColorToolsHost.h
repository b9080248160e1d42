#pragma once

class SavedColorsData;

// What the colour windows need of the application above them: the saved colours that every picker
// shows, the current document's modified flag and the re-rendering of the phone-screen previews.
// The application installs its own at start-up; until then a stand-alone host answers, with saved
// colours of its own and no document.
class CColorToolsHost
{
public:
    // The number of saved colours the application keeps.
    static constexpr int SAVED_COLOR_COUNT = 54;

    virtual ~CColorToolsHost() = default;

    virtual SavedColorsData* GetSavedColors() = 0;
    // True when a document is open and modified.
    virtual bool IsDocumentModified() const = 0;
    // Sets or clears the current document's modified flag; nothing without a document.
    virtual void ModifyDocument(bool modified) = 0;
    // Renders every preview screen of the current theme again.
    virtual void UpdateAllPreviews() = 0;

    // The installed host, or the stand-alone one.
    static CColorToolsHost& Get();
    // Installs host (not owned; it must stay until replaced); null restores the stand-alone host.
    static void Install(CColorToolsHost* host);
};
