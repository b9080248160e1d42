/*
 * Builds the starting inputs of the fuzz targets in memory, as pairs of a seed's name and its
 * bytes. Theme seeds are written from sample themes, and MemberOf then cuts single members out of
 * the finished archive. The OBEX seeds nest three layers, Header inside Packet inside Read, while
 * the remaining ones are mostly literal text. Several seeds begin with a byte that chooses how the
 * rest is read, so those bytes must stay in step with the targets.
 */
#include "OutsideSeeds.h"

#include "SampleThemes.h"
#include "formats/Cab.h"
#include "foundation/MemoryFile.h"
#include "foundation/Tar.h"
#include "support/HomeTheme.h"
#include "support/PictureBytes.h"

#include <wx/mstream.h>

namespace
{
using fuzz::Seeds;

std::string Png()
{
    wxImage picture(5, 4);
    picture.SetRGB(wxRect(0, 0, 5, 4), 10, 120, 200);
    return EncodedPicture(picture, wxBITMAP_TYPE_PNG);
}

// The first member of the archive file whose name ends in the extension, in any letter case.
template <typename Archive> std::string MemberOf(const std::string& file, const wxString& extension)
{
    Archive archive;
    wxMemoryInputStream in(file.data(), file.size());
    archive.Read(in);
    // AfterLast returns the whole name when it has no dot, so a member called just "xml" matches
    // too. The extension is passed without its dot.
    for (const CMemoryFile* member : archive)
        if (member->GetName().AfterLast('.').IsSameAs(extension, false))
            return std::string(reinterpret_cast<const char*>(member->GetData()), member->GetSize());
    // With no match the seed made from this is left with its leading byte alone.
    return std::string();
}

// One OBEX packet: the code, its length, the headers.
std::string Packet(unsigned char code, const std::string& headers)
{
    // The length counts the code and its own two bytes, high byte first: no headers give A0 00 03.
    // It has to fit in 16 bits, as higher bits are dropped.
    const size_t length = 3 + headers.size();
    return std::string{static_cast<char>(code), static_cast<char>(length >> 8), static_cast<char>(length & 0xFF)} +
           headers;
}

// A byte-sequence header (Body 0x48, End of Body 0x49): id, length, bytes.
std::string Header(unsigned char id, const std::string& bytes)
{
    // Counts the id and length bytes as well: "JFIF" under 0x48 becomes 48 00 07 and the four
    // letters, which makes its packet 10 bytes long.
    const size_t length = 3 + bytes.size();
    return std::string{static_cast<char>(id), static_cast<char>(length >> 8), static_cast<char>(length & 0xFF)} +
           bytes;
}

// The bytes of one read of the serial port, after their count.
std::string Read(const std::string& bytes)
{
    // CFuzzPort takes this count off before handing over the bytes, so "OK\r\n" is stored as 00 04
    // and four bytes. Keep the bytes within READ_BLOCK: the port cuts a longer read there and
    // would take the next count from the middle of the data. An empty read is reported as a
    // failure.
    return std::string{static_cast<char>(bytes.size() >> 8), static_cast<char>(bytes.size() & 0xFF)} + bytes;
}

const char* const LISTING =
    "<?xml version=\"1.0\"?>\n<!DOCTYPE folder-listing SYSTEM \"obex-folder-listing.dtd\">\n"
    "<folder-listing version=\"1.0\"><parent-folder/><folder name=\"Pictures\"/>"
    "<file name=\"a.jpg\" size=\"5\" modified=\"20261214T101500Z\"/></folder-listing>";
} // namespace

Seeds fuzz::CabThemeSeeds()
{
    auto theme = SampleTheme(CabModel());
    theme->SetSaveName(wxS("Harbour"));
    const std::string file = WriteTheme(*theme);
    // The zero byte is built by count because a "\0" literal would convert to an empty string.
    return {{"theme.cab", std::string(1, '\x80') + file},
            {"provisioning.xml", std::string(1, '\0') + MemberOf<CCab>(file, wxS("xml"))}};
}

Seeds fuzz::HmeSeeds()
{
    const std::string file = WriteTheme(*NewHomeTheme(wxS("Harbour")));
    // The leading bytes are the values of Mode in HmeFuzz.cpp, so reordering that enum means
    // changing them here. The last two seeds hold a bare member, which the target puts back into a
    // cabinet through WithMember.
    return {{"theme.hme", std::string(1, '\0') + file},
            {"provisioning.xml", std::string(1, '\1') + MemberOf<CCab>(file, wxS("xml"))},
            {"colours.002", std::string(1, '\2') + MemberOf<CCab>(file, wxS("002"))}};
}

Seeds fuzz::ObexSeeds()
{
    const std::string success = Packet(0xA0, "");
    // The explicit sizes 4 and 5 keep the zero bytes, at which a plain literal would end. With the
    // three bytes in front, the packet is 12 long.
    const std::string connected =
        Packet(0xA0, std::string("\x10\x00\x04\x00", 4) + std::string("\xCB\x00\x00\x00\x01", 5));
    const std::string listing = Packet(0xA0, Header(0x49, LISTING));
    // Modem, connect, two folder moves, the listing, a file in two packets, the upload's two answers, abort and
    // disconnect.
    std::string session = Read("OK\r\n") + Read(connected) + Read(success) + Read(success) + Read(listing);
    // The replies must follow the order of the calls in ObexFuzz.cpp, since the port hands them
    // out whatever was asked. Code 0x90 says that more follows and 0xA0 ends the file.
    session += Read(Packet(0x90, Header(0x48, "JFIF"))) + Read(Packet(0xA0, Header(0x49, "data")));
    session += Read(Packet(0x90, "")) + Read(success) + Read(success) + Read(success);
    // The listing in two packets, each read in two pieces.
    const std::string first = Packet(0x90, Header(0x48, std::string(LISTING, 40)));
    const std::string last = Packet(0xA0, Header(0x49, std::string(LISTING + 40)));
    std::string pieces = Read("OK\r\n") + Read(connected) + Read(success) + Read(success);
    // The first cut falls four bytes into the body, after the packet's and the header's three
    // bytes each. The second leaves the packet's code and length alone in a read, so the header id
    // arrives only with the next one.
    pieces += Read(first.substr(0, 10)) + Read(first.substr(10)) + Read(last.substr(0, 3)) + Read(last.substr(3));
    return {{"session", session}, {"listing-in-pieces", pieces}};
}

Seeds fuzz::PhoneInfoSeeds()
{
    const std::string description =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<phone><shortDescription>Slim slider</shortDescription>"
        "<longDescription>A slider with a QVGA screen.</longDescription>"
        "<frontImage href=\"http://127.0.0.1/phones/front.png\"/><techSpecs href=\"http://127.0.0.1/specs\"/>"
        "<screenSize href=\"http://127.0.0.1/sizes/240x320\"/></phone>";
    // PhoneInfoFuzz splits at the first zero byte, so the XML must hold none, though the PNG may.
    // Without that byte the target skips the picture.
    return {{"phone", description + std::string(1, '\0') + Png()}, {"description-only", description}};
}

Seeds fuzz::FeedSeeds()
{
    // The first description is escaped twice: &amp;quot; leaves the XML parser as &quot;, still an
    // HTML entity to resolve. The second carries its markup in CDATA, and its item has no date.
    const std::string feed =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rss version=\"2.0\"><channel><title>News</title>"
        "<item><guid>1</guid><title>Vellumo 2.1.4 for Linux.</title><link>http://127.0.0.1/download</link>"
        "<description>&lt;p&gt;Now with &amp;quot;styles&amp;quot;&amp;nbsp;&amp;#233;&lt;/p&gt;</description>"
        "<pubDate>Mon, 14 Dec 2026 10:15:00 GMT</pubDate></item>"
        "<item><guid>2</guid><title>Themes of the month</title><link>http://127.0.0.1/themes</link>"
        "<description><![CDATA[<b>New</b> themes]]></description></item></channel></rss>";
    return {{"feed.rss", feed}};
}

Seeds fuzz::HttpHeaderSeeds()
{
    // The redirect has no Content-Type and the other two have no Location, so each lookup also
    // meets a missing header.
    return {{"redirect", "HTTP/1.1 302 Found\r\nLocation: https://127.0.0.1/next?x=1\r\nContent-Length: 0\r\n\r\n"},
            {"xml", "HTTP/1.1 200 OK\r\nContent-Type: application/xml\r\nServer: fake\r\n\r\n"},
            {"picture", "HTTP/1.1 200 OK\r\nContent-Type: image/x-png\r\n\r\n"}};
}

Seeds fuzz::RelayHeadSeeds()
{
    return {{"tunnel", "CONNECT 127.0.0.1:443 HTTP/1.1\r\nHost: 127.0.0.1:443\r\nProxy-Connection: keep-alive\r\n"
                       "User-Agent: engine\r\n\r\n"},
            {"plain", "POST http://127.0.0.1:8080/form HTTP/1.1\r\nHost: 127.0.0.1:8080\r\nProxy-Authorization: "
                      "Basic eDp5\r\nContent-Length: 3\r\nCookie: a=b\r\n\r\n"},
            {"refused", "HTTP/1.1 407 Proxy Authentication Required\r\nProxy-Authenticate: Basic realm=\"p\"\r\n"
                        "Content-Length: 0\r\n\r\n"}};
}

Seeds fuzz::OnlineSeeds()
{
    const std::string item = "name=\"Dawn\" uri=\"https://127.0.0.1/r/1\" object-id=\"1\" width=\"240\" height=\"320\" "
                             "created=\"2026-12-14T10:15:00Z\" updated=\"2026-12-15T08:00:00+01:00\" ";
    const std::string details =
        " " + item + "description=\"Early light\" content-type=\"image/png\" sharing=\"public\" original=\"true\" "
        "size=\"1234\" file=\"dawn.png\" community-editable=\"false\" theme-version=\"2.0\" suffix=\"thm\">"
        "<thumbnail width=\"64\" height=\"64\" uri=\"https://127.0.0.1/t/1.png\"/>"
        "<creator displayname=\"Ann\" username=\"ann\"/><license urn=\"urn:cc\" uri=\"https://127.0.0.1/l\" "
        "name=\"CC\"/><tag> sky </tag><tag>morning</tag>";
    Seeds seeds;
    // The order matches the switch in OnlineFuzz.cpp: kind selects the list parser and 3 + kind
    // the details parser, so "image" gets bytes 1 and 4.
    const char* const lists[] = {"theme", "image", "sound"};
    for (int kind = 0; kind < 3; ++kind)
    {
        const std::string list = lists[kind];
        seeds.push_back({list + "-list", std::string(1, static_cast<char>(kind)) + "<" + list +
                                             "-list page=\"1\" start=\"1\" end=\"2\" total=\"2\"><" + list + "-ref " +
                                             item + "theme-version=\"2.0\" suffix=\"thm\"/><" + list + "-ref " +
                                             item + "/></" + list + "-list>"});
        // The details text starts inside the opening tag, with a space and the attributes, and
        // leaves the element open for the closing tag added below.
        std::string answer = "<" + list + details;
        if (kind == 0)
            answer += "<attribution><theme-ref uri=\"https://127.0.0.1/r/0\" creator=\"Bo\"/></attribution>";
        seeds.push_back({list + "-details", std::string(1, static_cast<char>(3 + kind)) + answer + "</" + list + ">"});
    }
    return seeds;
}

Seeds fuzz::FileCacheSeeds()
{
    // The second address has its file name in the query, percent-encoded: it decodes to "IMG/dawn
    // sky.jpg?v=2", with a slash and a question mark of its own.
    return {{"thumbnail", "https://127.0.0.1/thumbs/ab12.png?size=96"},
            {"download", "https://127.0.0.1/download?f=IMG%2Fdawn%20sky.jpg%3Fv%3D2"},
            {"plain", "dawn.png"}};
}

Seeds fuzz::S60Seeds()
{
    const std::string file = WriteTheme(*SampleTheme(TdfModel()));
    // The same archive goes in twice, under different leading bytes, and its first XML member once
    // by itself.
    return {{"theme.tdf", std::string(1, '\x80') + file},
            {"Theme.xml", std::string(1, '\0') + MemberOf<CTar>(file, wxS("xml"))},
            {"skin-bitmaps.tdf", std::string(1, '\xC0') + file}};
}
