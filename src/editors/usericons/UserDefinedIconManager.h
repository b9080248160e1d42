#pragma once

#include "preview/UserDefinedIconManagerBase.h"
#include "theme/Theme.h"

#include <wx/arrstr.h>
#include <wx/image.h>
#include <wx/string.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

// The pictures a phone's owner puts on the desktop of a model with desktop geometry: a grid of four rows of
// three icons (positions 2 to 13) and the signal and battery icons (14 and 15). For each position it knows
// the rectangle on the main screen and loads, scales and keeps the picture, which the model's icons file
// names or, failing that, the position's default picture names.
//
// The preview renderer serialises its calls to one manager, so the manager has no lock of its own.
class UserDefinedIconManager : public UserDefinedIconManagerBase
{
public:
    class XmlFile;

    // Appended to the user configuration folder.
    static const wxString USER_DEFINED_ICONS_XML_DIR;
    static const wxString USER_DEFINED_ICONS_RES_DIR;

    // iconData: the model's twelve words of geometry (not owned); modelName: the model's name as file names
    // use it. configFolder is the user configuration folder; empty means the toolkit's.
    UserDefinedIconManager(const CTheme::UserDefinedIconData_t* iconData, const wxString& modelName,
                           const wxSize& screenSize, const wxString& configFolder = wxString());
    ~UserDefinedIconManager() override;

    // Has the preview renderers make managers of this kind for the models with desktop geometry.
    static void InstallFactory();

    // True exactly for positions 2 to 15.
    bool IsValidIconPosition(int position) const override;
    VL::Rect GetIconRect(int position) const override;
    const wxImage* GetImage(int position) override;

    // "1x1" to "4x3", "rssi", "battery"; empty for any other position.
    static wxString GetIconId(int position);
    // The id with ".png".
    static wxString GetIconDefaultFileName(int position);
    // The column (1 to 3) and row (1 to 4) that a file name's "x1"/"1x" style digits give; -1 for none.
    static int GetXCoord(const wxString& fileName);
    static int GetYCoord(const wxString& fileName);

    wxString GetAppDataDir() const;
    wxString GetResourceFilesDir() const;
    // The icons file's path without its "-icons.xml" ending.
    wxString GetXmlFileDir() const;
    // The picture the icons file names for the position; empty while there is no icons file.
    wxString GetIconPathFromXmlFile(int position);
    // Stores the first file as the picture of the position under the screen point and writes the icons
    // file; false when it could not be stored.
    bool SetIconFile(int x, int y, const wxArrayString& files);

private:
    wxString IconsFilePath() const;
    // The picture of the position's id that the cache holds, loaded on first need; null when none loads.
    const wxImage* LoadImage(int position);

    const CTheme::UserDefinedIconData_t* m_pIconData;
    wxString m_modelName;
    wxSize m_screenSize;
    wxString m_configFolder;
    std::unique_ptr<XmlFile> m_pXmlFile;
    std::map<wxString, wxImage> m_images; // by icon id
};

// The per-model icons file: a plain byte layout that looks like XML but is read without an XML parser.
// Each icon is an "<icon>" with an "<id>" and a "<data>" (the picture's path), one byte per character
// (ISO-8859-1), lines ended by CR LF, no escaping.
class UserDefinedIconManager::XmlFile
{
public:
    struct Icon
    {
        wxString id;
        wxString data;
    };

    // Files (and bytes to parse) larger than this are not read.
    static constexpr unsigned long MAX_FILE_SIZE = 1024 * 1024;

    explicit XmlFile(const wxString& path);

    // Replaces the list with the icons of the file; a missing, unreadable or oversized file leaves it empty.
    void Read();
    // Writes the list over the file through a temporary file beside it, so a failed write leaves the old
    // file as it was; the file is made readable by everyone (0644). False when it could not be written.
    bool Write() const;
    // Appends the icons in the bytes to the list; more than MAX_FILE_SIZE bytes add none.
    void Parse(const char* data, size_t length);

    // The data of the first icon with exactly that id; empty when there is none.
    wxString GetIconFileName(const wxString& id) const;
    // Replaces the data of the first icon with that id, or appends a new icon. Text the format cannot hold
    // (a "<", or a character beyond ISO-8859-1) is refused: false.
    bool SetIconFileName(const wxString& id, const wxString& path);

    // The bytes that Write stores.
    std::string Serialize() const;

    const wxString& GetPath() const { return m_path; }
    const std::vector<Icon>& GetIcons() const { return m_icons; }

private:
    wxString m_path;
    std::vector<Icon> m_icons;
};
