/*
 * Makes small media files in memory, puts them into a theme's properties and compares archives
 * member by member. NewModelTheme finds a model by name and creates its theme. FillWithMedia then
 * walks the properties, generates candidate files for the pictures and sounds it handles, keeps
 * those the property's filter lists and imports one of them. MembersOf turns an archive into pairs
 * of path and bytes, and DifferingMembers lists where two such lists part.
 */
#include "support/ThemeMedia.h"

#include "foundation/MemoryFile.h"
#include "support/GifBuilder.h"
#include "support/JpegBuilder.h"
#include "support/PictureBytes.h"
#include "theme/PhoneModels.h"
#include "theme/ThemeKinds.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// A picture in three bands of colours that follow the seed.
wxImage Banded(int width, int height, int seed)
{
    wxImage picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            // Integer division gives bands 0 to 2: with height 4, rows 0 and 1 fall in band 0, row
            // 2 in band 1 and row 3 in band 2.
            const int band = 3 * y / height;
            // The casts wrap modulo 256, so a large seed still gives a valid sample: seed 16 makes
            // red 272 in the top band, stored as 16.
            picture.SetRGB(x, y, static_cast<unsigned char>(40 * band + 17 * seed),
                           static_cast<unsigned char>(200 - 31 * seed + x),
                           static_cast<unsigned char>(90 + 60 * band));
        }
    return picture;
}
} // namespace

std::vector<MediaFile> PictureFiles(const wxString& stem, int width, int height, int seed)
{
    // The PNG handler stands for the whole set: when it is missing, all handlers are registered,
    // and later calls skip that.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxInitAllImageHandlers();
    const wxImage picture = Banded(width, height, seed);
    // Six decimal digits made from the seed serve as a hex colour: seed 5 gives the fill #100005.
    const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) +
                            "\" height=\"" + std::to_string(height) +
                            "\"><rect width=\"100%\" height=\"100%\" fill=\"#" +
                            std::to_string(100000 + seed).substr(0, 6) + "\"/></svg>";
    // The animated GIF gets two different fills whatever the seed is: seed 3 gives 3 and then 0.
    return {
        {stem + ".png", EncodedPicture(picture, wxBITMAP_TYPE_PNG)},
        {stem + ".jpg", JpegOf(picture)},
        {stem + ".gif", GifBuilder(width, height).Fill(seed % 4).Bytes()},
        {stem + "_anim.gif", GifBuilder(width, height).Fill(seed % 4, 10).Fill((seed + 1) % 4, 10).Bytes()},
        {stem + ".svg", svg},
        {stem + ".bmp", EncodedPicture(picture, wxBITMAP_TYPE_BMP)},
        {stem + ".tif", EncodedPicture(picture, wxBITMAP_TYPE_TIFF)},
        {stem + ".swf", "FWS\x08 swf bytes of " + stem.ToStdString()},
    };
}

std::vector<MediaFile> SoundFiles(const wxString& stem)
{
    const std::string text = stem.ToStdString();
    // Headers that contain zero bytes pass their length explicitly, since a plain literal would
    // end at the first zero. The stem at the end makes the bytes differ between properties.
    return {
        {stem + ".mp3", "ID3\x03 mp3 frames of " + text},
        {stem + ".amr", "#!AMR\n frames of " + text},
        {stem + ".aac", "\xFF\xF1 adts frames of " + text},
        {stem + ".m4a", std::string("\0\0\0\x18", 4) + "ftypM4A " + text},
        {stem + ".mid", std::string("MThd\0\0\0\x06\0\0\0\x01\0\x60", 14) + text},
        {stem + ".wav", std::string("RIFF\x24\0\0\0WAVEfmt ", 16) + text},
    };
}

std::vector<MediaFile> TakenBy(const wxString& filter, const std::vector<MediaFile>& files)
{
    const wxString lower = filter.Lower();
    std::vector<MediaFile> taken;
    for (const MediaFile& file : files)
    {
        const wxString extension = file.name.AfterLast('.').Lower();
        // An extension counts only when a separator or the filter's end follows it, so a filter
        // that lists just "*.tiff" does not take a .tif file. One pattern can take several files:
        // "*.gif" takes the still and the animated one.
        if (lower.Contains("*.*") || lower.Contains("*." + extension + ";") ||
            lower.Contains("*." + extension + ")") || lower.Contains("*." + extension + "|") ||
            lower.EndsWith("*." + extension))
            taken.push_back(file);
    }
    return taken;
}

std::unique_ptr<CTheme> NewModelTheme(const wxString& model)
{
    const CPhoneModels models;
    for (int i = 0; i < models.GetMaxModel(); ++i)
        if (models.GetName(i) == model)
            return models.NewTheme(i, ArrayTextId(), nullptr);
    ADD_FAILURE() << "no phone model " << model;
    return nullptr;
}

void FillWithMedia(CTheme& theme)
{
    for (int i = 0; i < theme.GetMaxProperty(); ++i)
    {
        const CTheme::types kind = theme.GetPropertyType(i);
        const wxString stem = wxString::Format("p%d", i);
        const bool sound = kind == CTheme::TYPE_SOUND;
        if (!sound && (!ThemeKinds::In(kind, ThemeKinds::IMAGE_VALUE) || kind == CTheme::TYPE_MBM_BMP ||
                       kind == CTheme::TYPE_TRANSPARENT_PATCH))
            continue;
        const std::vector<MediaFile> files =
            sound ? TakenBy(theme.GetSoundFilter(), SoundFiles(stem))
                  : TakenBy(theme.GetImageFilter(i), PictureFiles(stem, 6, 4, i));
        if (files.empty())
        {
            ADD_FAILURE() << "nothing to give property " << i << " of " << theme.GetName();
            continue;
        }
        // Going by the property number varies the formats: where all eight pictures qualify,
        // property 10 gets index 2, the still GIF. The check for an empty list must stay ahead of
        // this, or the remainder would divide by zero.
        const MediaFile& file = files[i % files.size()];
        CMemoryFile memory(file.name, reinterpret_cast<const unsigned char*>(file.bytes.data()),
                           file.bytes.size());
        // Sound import is handed a heap copy by pointer, image import the local object; what
        // either returns becomes the property's file.
        if (sound)
            theme.SetSoundFile(i, theme.ImportSoundFile(new CMemoryFile(memory)));
        else
            theme.SetImageFile(i, theme.ImportImageFile(memory, wxDefaultSize), false);
    }
}

ArchiveMembers MembersOf(const CArchiveFile& archive)
{
    ArchiveMembers members;
    for (const CMemoryFile* member : archive)
        members.emplace_back(
            member->GetFolder().empty() ? member->GetName() : member->GetFolder() + "/" + member->GetName(),
            std::string(reinterpret_cast<const char*>(member->GetData()), member->GetSize()));
    return members;
}

std::vector<std::string> DifferingMembers(ArchiveMembers first, ArchiveMembers second)
{
    // By path; members of one path keep their order, each compared with its counterpart in the other file.
    const auto byPath = [](const auto& a, const auto& b) { return a.first < b.first; };
    // Both lists are the function's own copies, so sorting them leaves the caller's archive order
    // alone.
    std::stable_sort(first.begin(), first.end(), byPath);
    std::stable_sort(second.begin(), second.end(), byPath);
    std::vector<std::string> differing;
    size_t i = 0;
    size_t j = 0;
    // Walks both sorted lists together: paths a, b against b, c report a for the first, compare
    // the bytes of b and report c for the second. If one list holds a path twice and the other
    // once, the surplus member is reported as held by one side only.
    while (i < first.size() || j < second.size())
    {
        // The end tests come before the path comparisons so that neither list is read past its
        // end.
        if (j == second.size() || (i < first.size() && first[i].first < second[j].first))
            differing.push_back(first[i++].first.ToStdString() + " only in the first");
        else if (i == first.size() || second[j].first < first[i].first)
            differing.push_back(second[j++].first.ToStdString() + " only in the second");
        else
        {
            if (first[i].second != second[j].second)
                differing.push_back(first[i].first.ToStdString());
            ++i;
            ++j;
        }
    }
    return differing;
}
