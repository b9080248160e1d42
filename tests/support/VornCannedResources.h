/*
 * Builds online resources with fixed contents, so that windows can be filled without a service.
 * Image, Theme and Sound each start from Describe, which sets the fields they share, and then add
 * what is particular to their type. Thumbnails are registered by size and uri only; GiveThumbnail
 * supplies the pixels afterwards, drawn by Picture.
 */
#pragma once

#include "online/VornResource.h"

#include <wx/bitmap.h>
#include <wx/datetime.h>
#include <wx/image.h>

// Items of the online service as its answers describe them, for the windows that show them in tests and in
// the windows program. Their author is the fake service's user (account "guid-ana-7") unless one is given.
namespace VornCanned
{
inline constexpr const char* OWNER = "guid-ana-7";

// A picture of that size: a sky over a sea with a round sun; with transparent, the sky is see-through.
inline wxBitmap Picture(const wxSize& size, bool transparent)
{
    wxImage image(size.x, size.y);
    // SetAlpha below needs an alpha channel to exist already.
    if (transparent)
        image.InitAlpha();
    // The horizon lies three fifths down: row 288 of 480.
    const int horizon = size.y * 3 / 5;
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
        {
            const int dx = x - size.x / 2;
            const int dy = y - horizon;
            // Compares squared distances, which makes the radius a fifth of the width: at width
            // 640 the limit is 16384, a radius of 128. The centre is on the horizon.
            const bool sun = dx * dx + dy * dy < size.x * size.x / 25;
            // The sea is tested first and so covers the lower half of the sun.
            if (y >= horizon)
                image.SetRGB(x, y, 20, 70 + y * 60 / size.y, 110);
            else if (sun)
                image.SetRGB(x, y, 250, 170, 60);
            else
                image.SetRGB(x, y, 120 + y * 100 / size.y, 150, 200);
            if (transparent)
                image.SetAlpha(x, y, y < horizon && !sun ? 0 : 255);
        }
    return wxBitmap(image);
}

inline void Describe(CVornResource& resource, int type, const char* objectId, const char* name,
                     const char* author)
{
    // The object id also goes into the uri, so resources with different ids get different uris.
    resource._type = type;
    resource._objectId = objectId;
    resource._name = name;
    resource._uri = wxString::Format(wxS("http://127.0.0.1:9/items/%s"), objectId);
    // A fixed moment, so that what a window shows of it does not change with the day of the run.
    resource._created = wxDateTime(14, wxDateTime::Mar, 2026, 18, 42);
    // The author argument changes only the account name; the display name stays the same for
    // another author.
    resource._authorUserName = author;
    resource._authorDisplayName = wxS("Ana Vel");
}

inline CVornResource Image(const char* objectId = "img-501", const char* author = OWNER,
                           bool transparent = false)
{
    CVornResource image;
    Describe(image, CVornResource::TYPE_IMAGE, objectId, "Lighthouse at Dusk", author);
    image._description = wxS("The old lighthouse on the north pier, just after the lamp was lit.");
    image._tags = wxS("sea light dusk pier");
    // Transparency changes only the declared type here. The thumbnail's see-through sky is asked
    // for separately, in GiveThumbnail.
    image._contentType = transparent ? wxS("image/png") : wxS("image/jpeg");
    image._size = 48213;
    image._dimension = wxSize(640, 480);
    image.AddThumbnail(wxSize(226, 226),
                       wxString::Format(wxS("http://127.0.0.1:9/thumbs/%s-226.png"), objectId));
    return image;
}

inline CVornResource Theme(const char* objectId = "thm-77", const char* author = OWNER)
{
    CVornResource theme;
    Describe(theme, CVornResource::TYPE_THEME, objectId, "Harbour Dusk", author);
    theme._description = wxS("Blue and grey, with the lights of the harbour at dusk on every screen.");
    theme._tags = wxS("sea dusk blue harbour");
    theme._contentType = wxS("application/vnd.theme");
    theme._size = 812345;
    theme._attributionAuthor = wxS("Ola North");
    theme._licenseUri = wxS("https://licences.invalid/by/3.0");
    // This size differs from the one Image registers, so a caller of GiveThumbnail has to pass the
    // size that goes with the resource's type.
    theme.AddThumbnail(wxSize(174, 234),
                       wxString::Format(wxS("http://127.0.0.1:9/thumbs/%s-174.png"), objectId));
    return theme;
}

inline CVornResource Sound(const char* objectId = "snd-12", const char* author = OWNER)
{
    CVornResource sound;
    Describe(sound, CVornResource::TYPE_SOUND, objectId, "Morning Bell", author);
    sound._description = wxS("A ship's bell, rung twice.");
    sound._tags = wxS("bell ship");
    sound._contentType = wxS("audio/mp3");
    sound._size = 23456;
    // Of the three types only the sound gets a file uri, and it registers no thumbnail.
    sound._fileUri = wxString::Format(wxS("http://127.0.0.1:9/files/%s-bell.mp3"), objectId);
    return sound;
}

// The resource with its thumbnail of that size downloaded.
inline void GiveThumbnail(CVornResource& resource, const wxSize& size, bool transparent = false)
{
    resource.SetThumbnailBitmap(size, Picture(size, transparent));
}
} // namespace VornCanned
