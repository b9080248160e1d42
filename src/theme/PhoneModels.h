#pragma once

#include "foundation/Texts.h"
#include "theme/Theme.h"

#include <memory>
#include <vector>
#include <wx/arrstr.h>
#include <wx/string.h>

class CProgressTracker;

namespace Phones
{
struct CModel;
struct CProperty;
struct CScreen;
} // namespace Phones

// The program's read-only view of the phone database: model names, file-dialog filters and model look-ups.
class CPhoneModels
{
public:
    CPhoneModels();
    ~CPhoneModels();
    CPhoneModels(const CPhoneModels&) = delete;
    CPhoneModels& operator=(const CPhoneModels&) = delete;

    int GetMaxModel() const { return m_nModels; }
    const wxString& GetName(int model) const { return m_pNames[model]; }
    int GetGroup(int model) const { return m_pGroups[model]; }
    // Dotted extension of a file type (an index into Phones::filetypes).
    const wxString& GetType(int fileType) const { return m_pFileTypes[fileType]; }
    // The format of the model's theme files, as its themes' extension without the dot ("thm").
    static wxString GetFormat(int model);

    static wxArrayString GetPhoneNames();
    // True for "amr", "mp3", "aac" and "m4a" in any case; the extension comes without its dot.
    static bool IsSoundFile(const wxString& extension);
    // The file-dialog wildcard string for a set of format bits.
    static wxString GetFilterString(unsigned int formats);
    // The highest model index whose format name, resolution class and version match (ignoring case), or -1.
    static int GetNewestMatchingPhoneIndex(const wxString& format, const wxString& resolution,
                                           const wxString& version);
    // Position of the record among the first count entries of the list (first match), or -1.
    static int GetPropertyIndex(const Phones::CProperty* property, const Phones::CProperty* const* list,
                                int count);
    // Number of preview screens a screen array yields with these text ids hidden.
    static int CountPreviewScreens(const Phones::CScreen* screens, const ArrayTextId& hidden);
    // Progress steps of building a theme of the model: its preview screens and the preparation step.
    int GetNbrProgressSteps(int model, ArrayTextId hidden) const;

    // A new theme for the model (a valid index), with the screens and property groups of the hidden text
    // ids left out; every step is reported to the tracker when there is one.
    std::unique_ptr<CTheme> NewTheme(int model, ArrayTextId hidden, CProgressTracker* tracker) const;
    // Fills count editor screens from the screen records, with the properties of their slots; with
    // skipHidden a hidden record makes no screen. Answers the number of records walked.
    int BuildScreens(const Phones::CModel& model, const Phones::CScreen* records,
                     std::vector<CTheme::CScreen>& screens, int count,
                     std::vector<CTheme::CProperty>& properties, const ArrayTextId& hidden,
                     bool skipHidden) const;
    // Builds the preview screens of the screen records, whose elements point into the properties' values,
    // and makes the model's preview sheets the current ones.
    void BuildPreviews(const Phones::CModel& model, const Phones::CScreen* records,
                       std::vector<CTheme::CPreviewScreen>& previews,
                       std::vector<CTheme::CProperty>& properties, const ArrayTextId& hidden,
                       CProgressTracker* tracker) const;
    // Starts preparing the preview sheets a new theme of the model will load, while the caller does other
    // work; nothing for a model without preview screens.
    void PrefetchPreviewSheets(int model, const ArrayTextId& hidden) const;
    // Makes the model's preview sheets the current ones again, as a new theme of it would: after a theme of
    // another model was built and then given up. Nothing for a model without preview screens.
    void LoadPreviewSheets(int model, const ArrayTextId& hidden) const;
    // Disables the properties of the model's property groups whose feature is hidden.
    void ManipulatePropertiesInPropertyGroups(int model, CTheme& theme, ArrayTextId hidden, int count) const;

private:
    int m_nModels = 0;
    int m_nFileTypes = 0;
    std::unique_ptr<int[]> m_pGroups;
    std::unique_ptr<wxString[]> m_pNames;
    std::unique_ptr<wxString[]> m_pFileTypes;
};
