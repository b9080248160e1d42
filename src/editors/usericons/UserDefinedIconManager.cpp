/*
 * Finds, loads and caches the pictures for the icon positions of a desktop, and records which file
 * belongs to which position. GetImage turns a position into an id such as 2x3 or rssi and looks in
 * m_images; on a miss LoadImage takes the file named in the model's XML file, or else a default
 * picture, and scales it to the rectangle from GetIconRect. SetIconFile goes from a point to an
 * id, writes the XML file and drops the cached picture. Both ways share m_pXmlFile, which is
 * created on first need.
 */
#include "editors/usericons/UserDefinedIconManager.h"

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stdpaths.h>

#include <cstring>

namespace
{
// Positions 2 to 13 are the twelve grid cells, row by row; 14 and 15 are the two status icons.
constexpr int FIRST_ICON_POSITION = 2;
constexpr int RSSI_POSITION = 14;
constexpr int BATTERY_POSITION = 15;
constexpr int ICON_GRID_COLUMNS = 3;
constexpr int ICON_GRID_ROWS = 4;
const wxString ICONS_FILE_ENDING = wxS("-icons.xml");

// The words of the desktop geometry, in their order.
enum IconDataWord
{
    // Each enumerator is an index into the array behind m_pIconData, so the order must match it
    // and the array needs at least twelve words.
    STATUS_WIDTH,
    STATUS_HEIGHT,
    RSSI_X,
    RSSI_Y,
    BATTERY_X,
    BATTERY_Y,
    GRID_X,
    GRID_Y,
    CELL_WIDTH,
    CELL_HEIGHT,
    COLUMN_GAP,
    ROW_GAP,
};

// Icons are small: a picture whose header claims more pixels than this is not decoded at all.
constexpr unsigned long MAX_ICON_PIXELS = 4096UL * 4096UL;

// Whether the file starts as a PNG whose header gives a size within the bound.
bool IsPngOfBoundedSize(const wxString& path)
{
    unsigned char header[24] = {};
    wxFile file;
    if (!file.Open(path) || file.Read(header, sizeof header) != static_cast<ssize_t>(sizeof header))
        return false;
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (std::memcmp(header, signature, sizeof signature) != 0 || std::memcmp(header + 12, "IHDR", 4) != 0)
        return false;
    // Reads four bytes, high byte first, as PNG stores its numbers: 00 00 01 00 gives 256. The
    // cast precedes the shift because a high byte of 0x80 or more would not fit an int.
    auto word = [&header](int at)
    {
        return (static_cast<unsigned long>(header[at]) << 24) |
               (static_cast<unsigned long>(header[at + 1]) << 16) |
               (static_cast<unsigned long>(header[at + 2]) << 8) | header[at + 3];
    };
    const unsigned long width = word(16);
    const unsigned long height = word(20);
    // Dividing avoids a product that could wrap where unsigned long has 32 bits: 65536 by 65536
    // would give 0 there, while here the width is held against 16777216 / 65536 = 256 and refused.
    // The zero test on the height must come first.
    return width > 0 && height > 0 && width <= MAX_ICON_PIXELS / height;
}

int ClampToCells(int value, int maximum)
{
    return value < 1 ? 1 : (value > maximum ? maximum : value);
}
} // namespace

const wxString UserDefinedIconManager::USER_DEFINED_ICONS_XML_DIR = wxS("/Vellumo/");
const wxString UserDefinedIconManager::USER_DEFINED_ICONS_RES_DIR = wxS("/Vellumo/Resources/");

// The pointer is kept and the words are not copied, so the array must outlive the manager. An
// empty configFolder selects the user's configuration folder.
UserDefinedIconManager::UserDefinedIconManager(const CTheme::UserDefinedIconData_t* iconData,
                                               const wxString& modelName, const wxSize& screenSize,
                                               const wxString& configFolder)
    : m_pIconData(iconData), m_modelName(modelName), m_screenSize(screenSize),
      m_configFolder(configFolder.empty() ? wxStandardPaths::Get().GetUserConfigDir() : configFolder)
{
}

UserDefinedIconManager::~UserDefinedIconManager() = default;

void UserDefinedIconManager::InstallFactory()
{
    UserDefinedIconManagerBase::SetFactory(
        [](const int32_t* iconData, const wxString& modelName, const wxSize& screenSize)
        { return std::make_unique<UserDefinedIconManager>(iconData, modelName, screenSize); });
}

bool UserDefinedIconManager::IsValidIconPosition(int position) const
{
    return position >= FIRST_ICON_POSITION && position <= BATTERY_POSITION;
}

wxString UserDefinedIconManager::GetIconId(int position)
{
    if (position >= FIRST_ICON_POSITION && position < RSSI_POSITION)
    {
        const int cell = position - FIRST_ICON_POSITION;
        // Row first, then column, both from 1: position 7 is cell 5, so 5 / 3 + 1 = 2 and 5 % 3 +
        // 1 = 3 give 2x3.
        return wxString::Format("%dx%d", cell / ICON_GRID_COLUMNS + 1, cell % ICON_GRID_COLUMNS + 1);
    }
    if (position == RSSI_POSITION)
        return wxS("rssi");
    if (position == BATTERY_POSITION)
        return wxS("battery");
    return wxString();
}

wxString UserDefinedIconManager::GetIconDefaultFileName(int position)
{
    return GetIconId(position) + wxS(".png");
}

// Takes the column from the digit after the x, so 2x3.png gives 3; GetYCoord takes the row from
// the digit before it. A name that fits neither gives -1.
int UserDefinedIconManager::GetXCoord(const wxString& fileName)
{
    if (fileName.Contains("x1"))
        return 1;
    if (fileName.Contains("x2") || fileName == "highlight.png")
        return 2;
    if (fileName.Contains("x3"))
        return 3;
    return -1;
}

int UserDefinedIconManager::GetYCoord(const wxString& fileName)
{
    if (fileName.Contains("1x"))
        return 1;
    if (fileName.Contains("2x") || fileName == "highlight.png")
        return 2;
    if (fileName.Contains("3x"))
        return 3;
    if (fileName.Contains("4x"))
        return 4;
    return -1;
}

VL::Rect UserDefinedIconManager::GetIconRect(int position) const
{
    if (!m_pIconData || !IsValidIconPosition(position))
        return VL::NullRect;
    const auto* g = m_pIconData;
    VL::Rect rect;
    if (position == RSSI_POSITION || position == BATTERY_POSITION)
    {
        const bool rssi = position == RSSI_POSITION;
        rect.left = g[rssi ? RSSI_X : BATTERY_X];
        rect.top = g[rssi ? RSSI_Y : BATTERY_Y];
        rect.right = rect.left + g[STATUS_WIDTH];
        rect.bottom = rect.top + g[STATUS_HEIGHT];
        return rect;
    }
    const wxString name = GetIconDefaultFileName(position);
    const int column = GetXCoord(name);
    const int row = GetYCoord(name);
    // With GRID_X 10, CELL_WIDTH 50 and COLUMN_GAP 5, column 3 starts at 10 + 2 * 55 = 120 and
    // ends at 170.
    rect.left = g[GRID_X] + (column - 1) * (g[CELL_WIDTH] + g[COLUMN_GAP]);
    rect.top = g[GRID_Y] + (row - 1) * (g[CELL_HEIGHT] + g[ROW_GAP]);
    rect.right = rect.left + g[CELL_WIDTH];
    rect.bottom = rect.top + g[CELL_HEIGHT];
    return rect;
}

wxString UserDefinedIconManager::GetAppDataDir() const
{
    return m_configFolder + USER_DEFINED_ICONS_XML_DIR;
}

wxString UserDefinedIconManager::GetResourceFilesDir() const
{
    return m_configFolder + USER_DEFINED_ICONS_RES_DIR;
}

wxString UserDefinedIconManager::GetXmlFileDir() const
{
    wxString name = m_modelName;
    // A slash in the model name would otherwise act as a folder separator; A/B becomes A_B, and
    // IconsFilePath adds the ending to that.
    name.Replace("/", "_");
    return GetAppDataDir() + name;
}

wxString UserDefinedIconManager::IconsFilePath() const
{
    return GetXmlFileDir() + ICONS_FILE_ENDING;
}

wxString UserDefinedIconManager::GetIconPathFromXmlFile(int position)
{
    if (!m_pXmlFile)
    {
        const wxString path = IconsFilePath();
        // m_pXmlFile stays null here, so a file that appears later is still found by the next
        // call.
        if (!wxFileName::FileExists(path))
            return wxString();
        m_pXmlFile = std::make_unique<XmlFile>(path);
        m_pXmlFile->Read();
    }
    return m_pXmlFile->GetIconFileName(GetIconId(position));
}

// Only pictures that loaded are cached, so a failed one is tried again on the next call. The
// pointer leads into m_images and is dead once SetIconFile erases that id.
const wxImage* UserDefinedIconManager::GetImage(int position)
{
    const wxString id = GetIconId(position);
    if (id.empty())
        return nullptr;
    const auto cached = m_images.find(id);
    if (cached != m_images.end())
        return &cached->second;
    return LoadImage(position);
}

const wxImage* UserDefinedIconManager::LoadImage(int position)
{
    wxString path = GetIconPathFromXmlFile(position);
    if (path.empty() || !wxFileName::FileExists(path))
        path = GetResourceFilesDir() + GetIconDefaultFileName(position);
    if (!wxFileName::FileExists(path) || !IsPngOfBoundedSize(path))
        return nullptr;

    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxImage image;
    {
        wxLogNull quiet; // a picture that does not decode is simply not drawn
        image.LoadFile(path, wxBITMAP_TYPE_PNG);
    }
    const VL::Rect rect = GetIconRect(position);
    if (!image.IsOk() || rect == VL::NullRect || rect.Width() <= 0 || rect.Height() <= 0)
        return nullptr;
    // The cached picture has exactly the size of its rectangle; its proportions are not kept.
    if (image.GetWidth() != rect.Width() || image.GetHeight() != rect.Height())
        image.Rescale(rect.Width(), rect.Height(), wxIMAGE_QUALITY_NEAREST);
    return &(m_images[GetIconId(position)] = image);
}

bool UserDefinedIconManager::SetIconFile(int x, int y, const wxArrayString& files)
{
    if (files.empty() || !m_pIconData)
        return false;
    if (!m_pXmlFile)
    {
        const wxString folder = GetAppDataDir();
        if (!wxFileName::DirExists(folder) && !wxFileName::Mkdir(folder, 0755, wxPATH_MKDIR_FULL))
            return false;
        const wxString path = IconsFilePath();
        m_pXmlFile = std::make_unique<XmlFile>(path);
        if (wxFileName::FileExists(path))
            m_pXmlFile->Read();
    }

    const auto* g = m_pIconData;
    wxString id;
    // Points down to STATUS_HEIGHT + 2 choose a status icon by the half of the screen, lower ones
    // a cell. With GRID_X 10 and a step of 55, x 130 gives 120 / 55 + 1 = 3; points outside the
    // grid go to the nearest cell, and a step of zero or less to the first.
    if (y > g[STATUS_HEIGHT] + 2)
    {
        const int stepX = g[CELL_WIDTH] + g[COLUMN_GAP];
        const int stepY = g[CELL_HEIGHT] + g[ROW_GAP];
        const int column = stepX > 0 ? ClampToCells((x - g[GRID_X]) / stepX + 1, ICON_GRID_COLUMNS) : 1;
        const int row = stepY > 0 ? ClampToCells((y - g[GRID_Y]) / stepY + 1, ICON_GRID_ROWS) : 1;
        id = wxString::Format("%dx%d", row, column);
    }
    else
        id = x < m_screenSize.GetWidth() / 2 ? wxS("rssi") : wxS("battery");

    // Without this GetImage would go on returning the old picture for the id.
    m_images.erase(id);
    return m_pXmlFile->SetIconFileName(id, files[0]) && m_pXmlFile->Write();
}
