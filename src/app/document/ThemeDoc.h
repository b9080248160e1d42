#pragma once

#include <wx/docview.h>

class CTheme;

// The document of the document/view framework for the one theme the main frame edits. It holds no theme
// data: opening reads the file into a new theme that replaces the frame's only when the whole file was
// read, and saving writes the frame's theme to a temporary file that replaces the target only when the
// whole theme was written. A read-only document (a theme from the online service) is never saved: its Save
// and SaveAs report failure.
class CThemeDoc : public wxDocument
{
public:
    CThemeDoc() = default;

    bool Save() override;
    bool SaveAs() override;
    // The toolkit's document reads and writes standard streams; the theme's formats use the toolkit's
    // streams, which the open and save paths below hand to these.
    wxOutputStream& SaveObject(wxOutputStream& stream);
    wxInputStream& LoadObject(wxInputStream& stream);
    // Stores the state; a change refreshes the main frame's title.
    void Modify(bool modified) override;
    // Asks whether to save a modified theme (text 872): false when the user cancels or the save fails.
    bool OnSaveModified() override;
    // The theme read is a new, changed theme with no file yet, named as a new document is: saving asks
    // where to write it.
    void TakeAsNewTheme();

    virtual void SetReadOnly(bool readOnly);
    virtual void SetReadWrite();
    virtual bool IsReadOnly() const;
    virtual bool IsReadWrite() const;

    // Writes the theme as the document's file; false, after the error box, when writing failed.
    bool WriteTheme(wxOutputStream& stream, CTheme& theme);
    // The path being saved to: during a save (also a Save As) the file being written, else the document's.
    wxString GetSavePath() const;

    // Fills the empty image, wallpaper and patch properties of a model that needs default images.
    static void ImportDefaultImages(CTheme* theme);

protected:
    bool DoSaveDocument(const wxString& file) override;
    bool DoOpenDocument(const wxString& file) override;

private:
    // Reads the stream into theme; false, after the error box, when the format object refused it.
    bool ReadInto(wxInputStream& stream, CTheme& theme);
    void AppendToLog(const wxString& record) const;

    bool m_bReadOnly = false;
    // Whether the last LoadObject or SaveObject failed; the framework only sees the stream's state.
    bool m_bFailed = false;
    // The file that the save in progress writes; empty outside a save.
    wxString m_strSavingTo;

    wxDECLARE_DYNAMIC_CLASS(CThemeDoc);
};
