// Reading a ".utz" theme file, and the lists of BMP images and multi-bitmap files that only this format has.
#include "formats/UtzFile.h"
#include "formats/UtzTables.h"

#include "formats/UtzParser.h"
#include "foundation/Exception.h"
#include "foundation/Streams.h"
#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "foundation/XmlElement.h"
#include "foundation/Zip.h"
#include "host/UserMessages.h"
#include "theme/Theme.h"
#include "theme/ThemeEventHandler.h"

#include <wx/defs.h>

#include <algorithm>
#include <new>

namespace
{
using namespace UtzTables;

// The question lists at most this many kept elements before "...".
const size_t MAX_LISTED_LINES = 16;

// Kept elements that nobody has taken over yet; deleted with the list.
class CKeptElements
{
public:
    CKeptElements() = default;
    CKeptElements(const CKeptElements&) = delete;
    CKeptElements& operator=(const CKeptElements&) = delete;
    ~CKeptElements()
    {
        for (VL::XmlElement* element : m_elements)
            std::unique_ptr<VL::XmlElement> owned(element);
    }

    std::list<VL::XmlElement*> m_elements;
};

// The description: the first member whose extension is "xml" in any letter case (a name without a point
// is compared whole).
const CMemoryFile& FindDescription(const CZip& archive)
{
    const wxString extension = wxString(CThemeFile::m_pszXmlExt).Mid(1);
    for (const CMemoryFile* member : archive)
    {
        const wxString& name = member->GetName();
        const int point = name.Find('.', true);
        if ((point == wxNOT_FOUND ? name : name.Mid(point + 1)).IsSameAs(extension, false))
            return *member;
    }
    throw new CArchiveException(CArchiveException::FILE_NOT_FOUND);
}

// Reads a description as the theme's reader does, only to see that it is well-formed within the limits.
class CDescriptionCheck : public CXmlParser
{
public:
    CDescriptionCheck() : CXmlParser(ARCHIVE_MODE, nullptr) { CreateParser(XmlEncoding::ISO88591, false); }

protected:
    void StartElementHandler(const char*, const char**) override {}
    void EndElementHandler(const char*) override {}
};

// The listing of the kept elements for the question, cut after its first lines.
wxString KeptListing(const std::list<VL::XmlElement*>& kept)
{
    wxString listing;
    VL::XmlElement::GetPropertyList(kept, listing, wxString());
    size_t lineEnds = 0;
    for (size_t i = 0; i < listing.length(); ++i)
        if (listing[i] == '\n' && ++lineEnds > MAX_LISTED_LINES)
        {
            listing.Truncate(i);
            listing += "\n  ...\n";
            break;
        }
    return listing;
}
} // namespace

CUtzFile::~CUtzFile()
{
    clear();
}

void CUtzFile::Read(wxInputStream& stream, CTheme& theme)
{
    CZip archive;
    archive.SetSizeLimit(GetSizeLimit(theme));
    archive.Read(stream);
    const CMemoryFile description(FindDescription(archive));
    // A damaged description is refused, with where and why, before the theme is touched: the part of it
    // before the break is no theme.
    CDescriptionCheck check;
    if (!check.Parse(description))
        throw new CXmlException(check.GetError());

    theme.clear();
    clear();
    CKeptElements kept;
    std::vector<const CMemoryFile*> keptFiles;
    {
        // The fixed members are read before previews render again, so that they show at once.
        CPreviewUpdateSuspension suspension;
        CUtzParser parser(theme, *this, archive, &kept.m_elements);
        if (!parser.Parse(description))
            throw new CXmlException(parser.GetError());
        keptFiles = parser.GetKeptFiles();
        ReadFixedMembers(theme, archive);
    }
    if (!kept.m_elements.empty() && !KeepUnknownElements(theme, kept.m_elements))
    {
        // Members that only the refused elements named have no place in the theme.
        for (const CMemoryFile* file : keptFiles)
        {
            const auto& images = GetImageList();
            if (std::find(images.begin(), images.end(), file) != images.end())
                theme.RemoveImageFileIfNotReferenced(static_cast<const CImageFile*>(file));
            else
                theme.RemoveSoundFileIfNotReferenced(file);
        }
    }
}

bool CUtzFile::KeepUnknownElements(CTheme& theme, std::list<VL::XmlElement*>& kept)
{
    const wxString question = wxString::Format(GetTextString(TextId::KEEP_QUESTION), KeptListing(kept));
    if (Host::Ask(question, GetTextString(PRODUCT_TEXT), wxYES_NO | wxICON_EXCLAMATION) !=
        EMessageAnswer::Yes)
        return false;
    theme.ReplaceUnmappedElements(std::move(kept));
    kept.clear();
    return true;
}

void CUtzFile::ReadFixedMembers(CTheme& theme, const CZip& archive)
{
    const bool versioned = IsVersioned(theme);
    for (int i = 0; i < theme.GetMaxProperty(); ++i)
    {
        const CTheme::types kind = theme.GetPropertyType(i);
        // Each property stands alone: a member that is missing or broken leaves only it empty.
        try
        {
            wxString member;
            if (kind == CTheme::TYPE_SCREEN_SAVER && !versioned)
                member = m_pszScreenSaverPath;
            else if (kind == CTheme::TYPE_SHORTCUT)
                member = m_pszShortcutDir + theme.GetShortcutFilename(i);
            else if (kind == CTheme::TYPE_MBM)
                ReadMbmMember(theme, i, archive);
            if (member.empty())
                continue;
            if (CImageFile* image =
                    ImportImageFile(member, archive, theme.GetImageFileLoadFlags(), wxString()))
                theme.SetImageFile(i, image, false);
        }
        catch (CException* exception)
        {
            std::unique_ptr<CException> owned(exception);
        }
        catch (const std::bad_alloc&)
        {
        }
    }
}

void CUtzFile::ReadMbmMember(CTheme& theme, int index, const CZip& archive)
{
    const CMemoryFile& member = archive.GetFile(theme.GetMbmFilename(index));
    auto copy = std::make_unique<CMemoryFile>(member);
    m_mbmFiles.push_back(copy.get());
    theme.SetMbmFile(index, copy.release());
}

void CUtzFile::clear()
{
    CThemeFile::clear();
    for (CImageFile* image : m_bmpFiles)
        std::unique_ptr<CImageFile> owned(image);
    m_bmpFiles.clear();
    for (CMemoryFile* file : m_mbmFiles)
        std::unique_ptr<CMemoryFile> owned(file);
    m_mbmFiles.clear();
}

CImageFile* CUtzFile::ImportBmpFile(const CMemoryFile& file, const wxSize& size)
{
    auto image = std::make_unique<CImageFile>();
    if (!image->Load(file, size, 0))
        return nullptr;
    m_bmpFiles.push_back(image.get());
    return image.release();
}

CImageFile* CUtzFile::ImportBmpFile(CInputStream& stream, const wxFileName& name, const wxSize& size)
{
    const unsigned long length = stream.GetSize();
    if (length == 0)
        throw new CStreamException(CStreamException::EMPTY);
    CMemoryFile file;
    file.Read(stream, name, length);
    return ImportBmpFile(file, size);
}

void CUtzFile::RemoveBmpFile(const CImageFile* file)
{
    // Only a file of the list is this object's to delete.
    const auto held = std::find(m_bmpFiles.begin(), m_bmpFiles.end(), file);
    if (!file || held == m_bmpFiles.end())
        return;
    std::unique_ptr<CImageFile> owned(*held);
    m_bmpFiles.remove(owned.get());
}

CMemoryFile* CUtzFile::ImportMbmFile(const wxString& name, const unsigned char* data, unsigned long size)
{
    auto file = std::make_unique<CMemoryFile>();
    file->SetPathName(name);
    file->SetData(data, size);
    m_mbmFiles.push_back(file.get());
    return file.release();
}

void CUtzFile::RemoveMbmFile(const CMemoryFile* file)
{
    const auto held = std::find(m_mbmFiles.begin(), m_mbmFiles.end(), file);
    if (!file || held == m_mbmFiles.end())
        return;
    std::unique_ptr<CMemoryFile> owned(*held);
    m_mbmFiles.remove(owned.get());
}
