#include "app/document/OpenFailure.h"

#include "foundation/Constants.h"
#include "foundation/Exception.h"

#include <wx/ffile.h>
#include <wx/log.h>

#include <vector>

namespace
{
// Where the ustar header of a tar archive keeps its magic word.
constexpr size_t TAR_MAGIC_AT = 257;

bool HasAt(const std::string& head, size_t at, const std::string& word)
{
    return head.size() >= at + word.size() && head.compare(at, word.size(), word) == 0;
}

// Whether head begins as the archives of the format do: tar for ".thm" and ".tdf", zip for ".utz", a
// cabinet for the Windows Mobile formats.
bool LooksLikeFormat(const wxString& extension, const std::string& head)
{
    if (extension == STR_THM || extension == STR_TDF)
        return HasAt(head, TAR_MAGIC_AT, "ustar");
    if (extension == STR_UTZ)
        return HasAt(head, 0, "PK\x03\x04") || HasAt(head, 0, "PK\x05\x06");
    return HasAt(head, 0, "MSCF");
}
} // namespace

wxString OpenFailure::Reason(const CException& error, const wxString& extension, const std::string& head)
{
    if (head.empty())
        return "The file is empty: it is not a theme";
    if (!LooksLikeFormat(extension, head))
        return "The file is not a theme";
    if (dynamic_cast<const CXmlException*>(&error))
        return "The theme's description is damaged: " + error.GetErrorMessage();
    if (dynamic_cast<const CArchiveSizeException*>(&error))
        return error.GetErrorMessage();
    if (const auto* archive = dynamic_cast<const CArchiveException*>(&error);
        archive && archive->GetCode() == CArchiveException::FILE_NOT_FOUND)
        return "The archive holds no theme description: it is not a theme, or it is incomplete";
    return "The theme is damaged or incomplete";
}

std::string OpenFailure::ReadHead(const wxString& path)
{
    wxLogNull quiet; // a file that cannot be read has been reported by the reader already
    wxFFile file(path, "rb");
    if (!file.IsOpened())
        return std::string();
    std::vector<char> bytes(HEAD_SIZE);
    const size_t read = file.Read(bytes.data(), bytes.size());
    return std::string(bytes.data(), read);
}
