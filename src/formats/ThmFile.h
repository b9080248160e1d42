#pragma once

#include "theme/ThemeFile.h"

#include <wx/string.h>

#include <list>
#include <memory>

class CTar;
class CThmWriter;

namespace VL
{
class XmlElement;
}

// The format object of the phone models whose themes are ".thm" files: a tar archive holding the description
// "Theme.xml" and the theme's media as flat members beside it, every header carrying the phone model's name
// as its owner. It reads such a file into its theme, writes the theme as one, measures it and gives its XML
// text.
class CThmFile : public CThemeFile
{
public:
    // The words of the description, narrow for expat and the XML writer, wide for comparisons.
    static const char* const m_paszMain;
    static const wchar_t* const m_pszMain;
    // The root of older files, read only.
    static const wchar_t* const m_pszOldMain;
    static const char* const m_paszVersion;
    static const char* const m_paszValue;
    static const wchar_t* const m_pszValue;
    static const char* const m_paszColor;
    static const wchar_t* const m_pszColor;
    static const char* const m_paszSource;
    static const wchar_t* const m_pszSource;
    static const char* const m_paszID;
    static const wchar_t* const m_pszID;

    // Clears the theme and this object, then fills both from the archive on the stream; the images are
    // marked as read from the file. Errors of the archive and a missing description (CArchiveException(1))
    // are thrown as pointers; the theme is then left cleared.
    void Read(wxInputStream& stream, CTheme& theme) override;
    // Writes "Theme.xml", the images and the sounds, in that order. The still frame of a Flash active
    // wallpaper is made now and replaces the one the last write left in the image list, unless the file read
    // held both the wallpaper and its still frame: that one is written again as it was.
    void Write(wxOutputStream& stream, const CTheme& theme) const override;
    // The bytes Write would produce now; changes nothing.
    unsigned long GetThemeSize(const CTheme& theme) const override;
    // The text Write would store as "Theme.xml"; changes nothing.
    wxString GetXmlCode(const CTheme* theme) const override;

    // The first member, in archive order, whose extension is "xml" in any letter case; null when none is.
    static const CMemoryFile* FindDescription(const CTar& archive);
    // The name of the element that holds the picture of an image property with that tag: the tag, with "%"
    // (which one model's tag holds, and no XML name may) written as "_".
    static wxString ImageElementName(const wxString& tag);

private:
    // Asks whether to keep the elements that map to no property; keeps them in the theme on Yes. On No
    // the files that only those elements named leave the theme again.
    void KeepUnknownElements(CTheme& theme, std::list<VL::XmlElement*>& elements) const;
    // The archive Write writes: the description, the images and the sounds, the end record left out for
    // the models without a version or with version "2.0". stillFrame, when given, stands in for the images
    // of its name.
    void BuildArchive(CTar& archive, const CTheme& theme, const CThmWriter& writer,
                      const CImageFile* stillFrame) const;
};
