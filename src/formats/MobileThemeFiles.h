#pragma once

#include <wx/colour.h>
#include <wx/image.h>
#include <wx/string.h>

#include <functional>
#include <memory>
#include <string>

class CMemoryFile;
class CTheme;
class wxMemoryOutputStream;

// What the Windows Mobile theme formats (".tsk", ".cab", ".hme") share: finding a property by its tag,
// storing a property's picture as a JPEG member, and turning pictures and written streams into cabinet
// members.
namespace MobileThemeFiles
{
bool IsColorKind(int kind);
bool IsPairKind(int kind);

// Calls write(tag, colour) for the colours the Windows Mobile documents write, in flat order: each colour
// (kind 3), both halves of each colour pair (kind 4), and each colour copy with the colour it copies.
void ForEachWrittenColor(const CTheme& theme,
                         const std::function<void(const wxString&, const wxColour&)>& write);

// The index of the first property, in flat order, whose colour tag, colour-pair tag A or B, or image tag
// equals tag exactly; -1 when none does.
int FindTaggedProperty(const wxString& tag, const CTheme& theme);

// The JPEG member, named name, of the picture that property index holds: the picture's own bytes when they
// are those the theme file it was read from held and fit the phone as they are (a JPEG of the property's
// nominal size) or do not show whole (damaged, of a kind the program does not read), so that saving what was
// opened loses nothing; else its frame at that size, encoded (CStreamException(4) when it cannot be). Null
// when the property holds no picture.
std::unique_ptr<CMemoryFile> CreateJpegMember(const CTheme& theme, int index, const wxString& name);

// The text after the last "." of a member name; empty when it has none.
wxString ExtensionOf(const wxString& name);

// A new file of that name holding what was written to the stream.
std::unique_ptr<CMemoryFile> FileOf(const wxString& name, const wxMemoryOutputStream& written);

// The one rule for names and values that leave these formats as 8-bit text (member names, the values of
// the provisioning documents): every character beyond ASCII becomes "_", so the XML is plain ASCII and a
// document's names match the members' names byte for byte.
std::string ToAsciiName(const wxString& text);
wxString AsciiName(const wxString& text);
} // namespace MobileThemeFiles

// The picture encoded as JPEG (or PNG), in a new file of that name. A picture that cannot be encoded
// throws CStreamException(4).
std::unique_ptr<CMemoryFile> ConvertImageToMemoryFile(const wxImage& image, const wxString& name,
                                                      wxBitmapType type = wxBITMAP_TYPE_JPEG);
