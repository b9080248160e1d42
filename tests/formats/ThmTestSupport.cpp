/*
 * Runs theme tests in memory: SetUp installs theme services whose frame sources are
 * CFixedFrameSources, registers the file formats and routes message boxes into m_messages. A test
 * then creates a theme, finds properties by kind and tag, sets pictures or sounds into them, and
 * turns the theme into bytes and back through memory streams. The map of chosen frames is static
 * and so outlives a test, which is why TearDown empties it. The free functions build PNG and tar
 * bytes as input and list the members of a written archive.
 */
#include "ThmTestSupport.h"

#include "formats/ThemeFileFactory.h"
#include "formats/ThmFile.h"
#include "foundation/Exception.h"
#include "foundation/Tar.h"
#include "support/ArchiveTestSupport.h"
#include "support/ThemeMedia.h"
#include "theme/ThemeEventHandler.h"
#include "theme/ThemeServices.h"

#include <wx/log.h>
#include <wx/mstream.h>

// Static because CreateFrameSources makes the source objects itself, so a test sets frames without
// holding one.
std::map<wxString, wxImage> CFixedFrameSources::s_frames;

namespace
{
class CThmServices : public CThemeServices
{
public:
    std::unique_ptr<CThemeFrameSources> CreateFrameSources() override
    {
        return std::make_unique<CFixedFrameSources>();
    }
};
} // namespace

// A name found in s_frames wins even when its frame is invalid, so mapping a name to an empty
// wxImage makes a good picture look undecodable.
wxImage CFixedFrameSources::GetImage(const CImageFile* file)
{
    if (!file)
        return wxImage();
    const auto frame = s_frames.find(file->GetName());
    if (frame != s_frames.end())
        return frame->second;
    // Bytes that do not decode just give an invalid image; without this, wxWidgets would log an
    // error for them.
    wxLogNull quiet;
    wxMemoryInputStream bytes(file->GetData(), file->GetSize());
    return wxImage(bytes);
}

wxSize CFixedFrameSources::GetFrameSize(const CImageFile* file)
{
    const wxImage frame = GetImage(file);
    return frame.IsOk() ? frame.GetSize() : wxSize(0, 0);
}

void ThmTest::SetUp()
{
    // Image handlers belong to the whole process, so the PNG handler serves as the sign that an
    // earlier test has already registered them all.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxInitAllImageHandlers();
    SetThemeServices(std::make_unique<CThmServices>());
    RegisterThemeFileFormats();
    // The answer is read from m_answer at each message, so a test can change it between two boxes.
    m_host.AnswerMessagesWith(
        [this](const ShownMessage& shown)
        {
            m_messages.push_back(shown);
            return static_cast<EMessageAnswer>(m_answer);
        });
}

void ThmTest::TearDown()
{
    CFixedFrameSources::s_frames.clear();
    SetThemeServices(nullptr);
}

std::unique_ptr<CTheme> ThmTest::NewTheme(const wxString& model)
{
    return NewModelTheme(model);
}

CThmFile& ThmTest::Format(CTheme& theme)
{
    return dynamic_cast<CThmFile&>(*theme.GetFormatFile());
}

// The kind must match exactly, and it also selects which tag is compared; pairs are matched by
// their first tag alone. A miss is a non-fatal failure that returns -1, so the test goes on and
// must not use the result as an index.
int ThmTest::FindProperty(const CTheme& theme, CTheme::types kind, const wxString& tag)
{
    for (int i = 0; i < theme.GetMaxProperty(); ++i)
    {
        if (theme.GetPropertyType(i) != kind)
            continue;
        switch (kind)
        {
        case CTheme::TYPE_ICON:
        case CTheme::TYPE_IMAGE:
        case CTheme::TYPE_ACTIVE_WALLPAPER:
            if (theme.GetImageTag(i) == tag)
                return i;
            break;
        case CTheme::TYPE_SOUND:
            if (theme.GetSoundTag(i) == tag)
                return i;
            break;
        case CTheme::TYPE_AUTHOR:
            if (theme.GetAuthorTag(i) == tag)
                return i;
            break;
        case CTheme::TYPE_COLOR_PAIR:
        case CTheme::TYPE_CON_COLOR_PAIR:
        case CTheme::TYPE_CON_CON_COLOR_PAIR:
            if (theme.GetColorTagA(i) == tag)
                return i;
            break;
        default:
            if (theme.GetColorTag(i) == tag)
                return i;
        }
    }
    ADD_FAILURE() << "no property " << tag;
    return -1;
}

const CImageFile* ThmTest::SetImage(CTheme& theme, int property, const wxString& name,
                                    const std::string& bytes)
{
    const CMemoryFile file(name, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    // The property gets the pointer that the import returns, not the local file, which ends with
    // this method.
    const CImageFile* image = theme.ImportImageFile(file, wxDefaultSize);
    EXPECT_NE(image, nullptr) << name;
    theme.SetImageFile(property, image, false);
    return image;
}

const CMemoryFile* ThmTest::SetSound(CTheme& theme, int property, const wxString& name,
                                     const std::string& bytes)
{
    CMemoryFile* sound = theme.ImportSoundFile(
        new CMemoryFile(name, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()));
    theme.SetSoundFile(property, sound);
    return sound;
}

std::string ThmTest::WriteTheme(CTheme& theme)
{
    wxMemoryOutputStream out;
    theme.Write(out);
    std::string bytes(out.GetLength(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

std::unique_ptr<CException> ThmTest::ReadTheme(CTheme& theme, const std::string& bytes)
{
    wxMemoryInputStream in(bytes.data(), bytes.size());
    // Calls the format's Read directly, whereas WriteTheme goes through the theme's own Write.
    return CatchException<CException>([&] { theme.GetFormatFile()->Read(in, theme); });
}

std::string PngBytes(int width, int height, unsigned char red, unsigned char green, unsigned char blue)
{
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), red, green, blue);
    wxMemoryOutputStream out;
    image.SaveFile(out, wxBITMAP_TYPE_PNG);
    std::string bytes(out.GetLength(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

std::string TarBytes(const std::vector<std::pair<wxString, std::string>>& members, bool endRecord)
{
    CTar archive;
    // The archive's switch has the opposite sense: endRecord true, the default, means nothing is
    // omitted.
    archive.SetOmitEndRecord(!endRecord);
    for (const auto& member : members)
        archive.push_back(NewMember(member.first, member.second));
    return ArchiveBytes(archive, "Morvane A100");
}

ArchiveMembers TarMembers(const std::string& bytes)
{
    wxMemoryInputStream in(bytes.data(), bytes.size());
    CTar archive;
    archive.Read(in);
    return MembersOf(archive);
}

std::vector<wxString> TarNames(const std::string& bytes)
{
    std::vector<wxString> names;
    for (const auto& member : TarMembers(bytes))
        names.push_back(member.first);
    return names;
}
