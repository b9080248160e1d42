#pragma once

// Themes of the phone models, one file of every kind of picture and sound that themes carry and a theme that
// holds them, for the tests that save a theme, open it and save it again, and the members of archives to
// compare the files by.

#include "foundation/ArchiveFile.h"
#include "theme/Theme.h"

#include <wx/string.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

// A file as a theme imports it: its name and bytes.
struct MediaFile
{
    wxString name;
    std::string bytes;
};

// A PNG, a JPEG, a still GIF, an animated GIF, an SVG, a BMP and a TIFF picture of the size and Flash content
// that no player runs, each named after the stem with its own extension; the pixels follow seed.
std::vector<MediaFile> PictureFiles(const wxString& stem, int width, int height, int seed);
// An MP3, an AMR, an AAC, an M4A, a MIDI and a WAVE sound, named after the stem.
std::vector<MediaFile> SoundFiles(const wxString& stem);
// The files whose extension the file-dialog filter lists ("*.png"), as a person choosing or dropping files
// on a property may take them; all of them for a filter that lists "*.*".
std::vector<MediaFile> TakenBy(const wxString& filter, const std::vector<MediaFile>& files);
// A new theme of the phone model of that name; a test failure and null when there is none.
std::unique_ptr<CTheme> NewModelTheme(const wxString& model);
// Gives every picture property of the theme a picture and every sound property a sound, of the kinds that
// their file dialogs take, in turn, imported into the theme as the file manager leaves them; the names tell
// the properties apart. Transparent patches, which get a picture only while the theme is saved, and the
// bitmaps of multi-bitmap files are left alone.
void FillWithMedia(CTheme& theme);

// The members of an archive in archive order: each one's path and bytes.
using ArchiveMembers = std::vector<std::pair<wxString, std::string>>;
ArchiveMembers MembersOf(const CArchiveFile& archive);
// What differs between two archives' members, whatever their order: the path of each member whose bytes
// differ, and of each that only one of them holds, marked "only in the first" or "only in the second".
// Members that share a path are compared in their order. Empty when the archives hold the same members.
std::vector<std::string> DifferingMembers(ArchiveMembers first, ArchiveMembers second);
