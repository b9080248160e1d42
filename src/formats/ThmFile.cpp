#include "formats/ThmFile.h"

#include "formats/MemberList.h"
#include "formats/ThmParser.h"
#include "formats/ThmWriter.h"
#include "foundation/Exception.h"
#include "foundation/Tar.h"
#include "foundation/Texts.h"
#include "foundation/XmlElement.h"
#include "host/UserMessages.h"
#include "theme/Theme.h"
#include "theme/ThemeEventHandler.h"

#include <wx/defs.h>

#include <cstring>
#include <memory>
#include <set>
#include <vector>

const char* const CThmFile::m_paszMain = "Morvane_theme";
const wchar_t* const CThmFile::m_pszMain = L"Morvane_theme";
const wchar_t* const CThmFile::m_pszOldMain = L"Dunmar_theme";
const char* const CThmFile::m_paszVersion = "version";
const char* const CThmFile::m_paszValue = "value";
const wchar_t* const CThmFile::m_pszValue = L"value";
const char* const CThmFile::m_paszColor = "Color";
const wchar_t* const CThmFile::m_pszColor = L"Color";
const char* const CThmFile::m_paszSource = "Source";
const wchar_t* const CThmFile::m_pszSource = L"Source";
const char* const CThmFile::m_paszID = "ID";
const wchar_t* const CThmFile::m_pszID = L"ID";

namespace
{
enum : unsigned long
{
    TXT_XML_ERROR = 558,
    TXT_PRODUCT = 564,
    TXT_KEEP_UNKNOWN = 736,
};
// The listing of unknown elements shows this many lines, then "...".
const size_t MAX_LISTED = 16;

// The elements of a parse until they are handed to the theme.
struct ElementList
{
    ~ElementList()
    {
        for (VL::XmlElement* element : m_elements)
            std::unique_ptr<VL::XmlElement> owned(element);
    }
    std::list<VL::XmlElement*> m_elements;
};

wxString Extension(const wxString& name)
{
    return name.AfterLast('.');
}

// The models without a version and those of version "2.0" read archives that end after the last member.
bool OmitsEndRecord(const CTheme& theme)
{
    const char* version = theme.GetThemeVer();
    return !version || std::strncmp(version, "2.0", 3) == 0;
}

wxString UnknownElementsListing(const std::list<VL::XmlElement*>& elements)
{
    wxString listing;
    VL::XmlElement::GetPropertyList(elements, listing, wxString());
    size_t breaks = 0;
    for (size_t i = 0; i < listing.length(); ++i)
        if (listing[i] == '\n' && ++breaks > MAX_LISTED)
            return listing.Left(i) + "\n  ...\n";
    return listing;
}

// The previous still frames of a Flash active wallpaper: the images of the still frame's name.
std::vector<CImageFile*> StillFrames(const CThemeFile& format)
{
    std::vector<CImageFile*> frames;
    for (CImageFile* image : format.GetImageList())
        if (image->GetName() == CThmWriter::m_pszStillFrameName)
            frames.push_back(image);
    return frames;
}

// The still frame that the file read held beside the Flash wallpaper it was made of, when the theme holds
// that very wallpaper still: it is written again as it is, since the frame the player shows now may be
// another. Null when a still frame is to be made.
const CImageFile* KeptStillFrame(const CThemeFile& format, const CImageFile& wallpaper)
{
    if (!wallpaper.m_bReadFromTheme)
        return nullptr;
    for (const CImageFile* frame : StillFrames(format))
        if (frame->m_bReadFromTheme)
            return frame;
    return nullptr;
}

// Puts the new still frame in place of the earlier ones, so that the theme holds one: the properties that
// held an earlier one (the idle screen of a file read before) hold the new one.
void ReplaceStillFrame(CTheme& theme, const CImageFile& frame)
{
    std::vector<int> holders;
    for (CImageFile* old : StillFrames(*theme.GetFormatFile()))
    {
        for (int i = 0; i < theme.GetMaxProperty(); ++i)
            if (CTheme::CProperty::MayContainImageFile(theme.GetPropertyType(i)) &&
                theme.GetImageFile(i) == old)
                holders.push_back(i);
        theme.RemoveImageFile(old);
    }
    const CImageFile* fresh = theme.ImportImageFile(frame, wxDefaultSize);
    if (!fresh)
        throw new CStreamException(CStreamException::WRITE_ERROR);
    for (int i : holders)
    {
        theme.SetImageFile(i, fresh, false);
        CThemeEventHandler::NotifyPropertyChanged(i, nullptr);
    }
}
} // namespace

wxString CThmFile::ImageElementName(const wxString& tag)
{
    wxString name = tag;
    name.Replace(wxS("%"), wxS("_"));
    return name;
}

const CMemoryFile* CThmFile::FindDescription(const CTar& archive)
{
    const wxString xml = wxString(m_pszXmlExt).Mid(1);
    for (const CMemoryFile* member : archive)
        if (Extension(member->GetName()).IsSameAs(xml, false))
            return member;
    return nullptr;
}

void CThmFile::Read(wxInputStream& stream, CTheme& theme)
{
    CTar archive;
    archive.SetSizeLimit(GetSizeLimit(theme));
    theme.clear();
    clear();
    archive.Read(stream);
    const CMemoryFile* found = FindDescription(archive);
    if (!found)
        throw new CArchiveException(CArchiveException::FILE_NOT_FOUND);
    const CMemoryFile description(*found);

    ElementList unknown;
    CXmlException syntaxError(0, 0, 0);
    {
        CPreviewUpdateSuspension suspended;
        CThmParser parser(theme, *this, archive, &unknown.m_elements);
        parser.Parse(description);
        syntaxError = parser.GetError();
    }
    // What was read before the error stays: say that the rest of the description was lost.
    if (syntaxError.GetCode() != 0)
        Host::WarningBox(syntaxError.GetErrorMessage());
    if (!unknown.m_elements.empty())
        KeepUnknownElements(theme, unknown.m_elements);
    for (CImageFile* image : GetImageList())
        image->m_bReadFromTheme = true;
    // The images already carry their extensions in lower case: loading an image file lower-cases it.
}

void CThmFile::KeepUnknownElements(CTheme& theme, std::list<VL::XmlElement*>& elements) const
{
    const wxString message =
        wxString::Format(GetTextString(TXT_KEEP_UNKNOWN), UnknownElementsListing(elements));
    if (Host::Ask(message, GetTextString(TXT_PRODUCT), wxYES | wxNO | wxICON_EXCLAMATION) ==
        EMessageAnswer::Yes)
    {
        theme.ReplaceUnmappedElements(std::move(elements));
        elements.clear();
        return;
    }
    // The members that only the discarded elements named leave with them.
    std::set<wxString> named;
    for (const VL::XmlElement* element : elements)
        named.insert(element->GetValue(m_pszSource));
    const std::vector<CMemoryFile*> files(GetSoundList().begin(), GetSoundList().end());
    for (const CMemoryFile* file : files)
        if (named.count(file->GetName()))
            theme.RemoveSoundFileIfNotReferenced(file);
}

void CThmFile::BuildArchive(CTar& archive, const CTheme& theme, const CThmWriter& writer,
                            const CImageFile* stillFrame) const
{
    archive.SetOmitEndRecord(OmitsEndRecord(theme));
    // A picture that several elements name is one member, as the file it was read from held it.
    CMemberList members(archive);
    members.Add(std::unique_ptr<CMemoryFile>(static_cast<CMemoryFile*>(writer)));
    for (const CImageFile* image : GetImageList())
        if (!stillFrame || image->GetName() != stillFrame->GetName())
            members.Add(std::make_unique<CImageFile>(*image));
    if (stillFrame)
        members.Add(std::make_unique<CImageFile>(*stillFrame));
    for (const CMemoryFile* sound : GetSoundList())
        members.Add(*sound);
}

void CThmFile::Write(wxOutputStream& stream, const CTheme& theme) const
{
    CThmWriter writer;
    writer.Create(theme);
    const CImageFile* wallpaper = writer.GetStillFrameWallpaper();
    if (wallpaper && !KeptStillFrame(*this, *wallpaper))
    {
        // Writing is the one moment the still frame joins the theme. The theme is the caller's own, writable
        // one (CTheme::Write hands itself over).
        const auto frame = CThmWriter::MakeStillFrame(theme, *wallpaper, writer.GetStillFrameProperty());
        ReplaceStillFrame(const_cast<CTheme&>(theme), *frame);
    }
    CTar archive;
    BuildArchive(archive, theme, writer, nullptr);
    archive.Write(stream, theme.GetName());
}

unsigned long CThmFile::GetThemeSize(const CTheme& theme) const
{
    CThmWriter writer;
    writer.Create(theme);
    std::unique_ptr<CImageFile> frame;
    const CImageFile* wallpaper = writer.GetStillFrameWallpaper();
    if (wallpaper && !KeptStillFrame(*this, *wallpaper))
        frame = CThmWriter::MakeStillFrame(theme, *wallpaper, writer.GetStillFrameProperty());
    CTar archive;
    BuildArchive(archive, theme, writer, frame.get());
    return archive.GetSize();
}

wxString CThmFile::GetXmlCode(const CTheme* theme) const
{
    if (!theme)
        return wxString();
    CThmWriter writer;
    writer.Create(*theme);
    return writer.GetCode();
}
