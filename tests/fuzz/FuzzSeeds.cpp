// Writes the seed corpus of every fuzz target, made by the tests' own builders and the program's own
// writers, into <folder>/<target>/: fuzz_seeds <folder>.
#include "FuzzSupport.h"
#include "OutsideSeeds.h"
#include "PictureSeeds.h"
#include "SampleThemes.h"
#include "app/LinkProtocol.h"
#include "editors/usericons/UserDefinedIconManager.h"
#include "formats/Cab.h"
#include "formats/TskFile.h"
#include "foundation/MemoryFile.h"
#include "foundation/Tar.h"
#include "foundation/Zip.h"
#include "support/AseBuilder.h"
#include "support/GifBuilder.h"
#include "support/MbmFixtures.h"
#include "support/PictureBytes.h"
#include "theme/PhoneDb.h"

#include <wx/filename.h>
#include <wx/mstream.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <utility>
#include <vector>

namespace
{
using fuzz::Seeds;

// Adds the members to the archive it is given and writes that out, so every call needs a fresh
// archive or earlier members would be written again. The tag goes to Write, and utf8 chooses how
// all the names are marked.
std::string ArchiveBytes(CArchiveFile& archive, const Seeds& members, const wxString& tag, bool utf8 = false)
{
    for (const auto& [path, bytes] : members)
    {
        // The paths are UTF-8 in the source whatever the flag says; SetUtf7Name only decides how
        // the name is marked for writing.
        auto* member =
            new CMemoryFile(wxString::FromUTF8(path), reinterpret_cast<const unsigned char*>(bytes.data()),
                            static_cast<unsigned long>(bytes.size()));
        member->SetUtf7Name(!utf8);
        archive.push_back(member);
    }
    wxMemoryOutputStream out;
    archive.Write(out, tag);
    std::string written(static_cast<size_t>(out.GetLength()), '\0');
    out.CopyTo(written.data(), written.size());
    return written;
}

wxImage Picture()
{
    wxImage picture(6, 5);
    picture.SetRGB(wxRect(0, 0, 6, 5), 30, 90, 200);
    picture.SetRGB(wxRect(0, 0, 3, 2), 250, 250, 10);
    return picture;
}

Seeds TarSeeds()
{
    // The names cover a folder, a space and a character outside ASCII.
    const Seeds members = {{"theme.xml", "<theme/>"},
                           {"pictures/wall paper.png", EncodedPicture(Picture(), wxBITMAP_TYPE_PNG)},
                           {"Zo\xC3\xAB.amr", "#!AMR\n"}};
    CTar plain;
    CTar open;
    // Has to be set before ArchiveBytes writes the archive. The same members then give a second
    // file that differs in its ending and its tag.
    open.SetOmitEndRecord(true);
    return {{"members.tar", ArchiveBytes(plain, members, "K750")},
            {"no-end-record.tar", ArchiveBytes(open, members, "")}};
}

Seeds ZipSeeds()
{
    // A long run of spaces deflates well, while the single byte of "tiny" cannot shrink, so both
    // kinds of data occur.
    const Seeds members = {{"theme.xml", "<theme>" + std::string(200, ' ') + "</theme>"},
                           {"pictures/a.gif", GifBuilder(2, 2).Fill(1).Bytes()},
                           {"tiny", "x"}};
    CZip utf7;
    CZip utf8;
    return {{"utf7-names.zip", ArchiveBytes(utf7, members, "Morvane K750")},
            {"utf8-names.zip", ArchiveBytes(utf8, members, "", true)}};
}

Seeds GifSeeds()
{
    GifImage square;
    square.left = 2;
    square.top = 2;
    square.width = 3;
    square.height = 3;
    square.transparent = 3;
    square.disposal = 3;
    // Nine indices for 3 x 3 pixels, row by row. Index 3 is the transparent one, so the corners
    // are see-through around a cross of 1 with 2 at its centre.
    square.indices = {3, 1, 3, 1, 2, 1, 3, 1, 3};
    return {{"still.gif", GifBuilder(4, 4).Fill(2).Bytes()},
            {"three-frames.gif", GifBuilder(6, 6).Fill(0, 5).Image(square).Fill(1, 20, 2).Bytes()},
            {"text-and-extensions.gif",
             GifBuilder(8, 8, false).Application().Fill(0).Comment("seed").PlainText(3).Fill(2).Bytes()},
            {"no-trailer.gif", GifBuilder(3, 3).Fill(1).Fill(0).Bytes(false)}};
}

Seeds PictureSeeds()
{
    wxImage masked = Picture();
    // This is the exact colour of the 3 x 2 corner that Picture paints, so the PNG gets
    // transparent pixels; with any other colour the mask would match nothing.
    masked.SetMaskColour(250, 250, 10);
    wxImage grey = Picture().ConvertToGreyscale();
    // The option makes the BMP writer use 8 bits and a grey palette instead of 24 bits.
    grey.SetOption(wxIMAGE_OPTION_BMP_FORMAT, wxBMP_8BPP_GREY);
    // In palette.bmp the negative height means that rows run from the top. Two pixels of 4 bits
    // fill one byte, padded to 4, so two rows take 8 bytes. The length is given because the
    // literal contains zero bytes and would otherwise end at the first one.
    Seeds seeds = {
        {"picture.bmp", EncodedPicture(Picture(), wxBITMAP_TYPE_BMP)},
        {"grey.bmp", EncodedPicture(grey, wxBITMAP_TYPE_BMP)},
        {"palette.bmp", BmpImage{2, -2, 4, {0xFF0000, 0x00FF00}, std::string("\x01\0\0\0\x10\0\0\0", 8)}.Bytes()},
        {"picture.png", EncodedPicture(masked, wxBITMAP_TYPE_PNG)},
        {"picture.jpg", EncodedPicture(Picture(), wxBITMAP_TYPE_JPEG)},
        {"picture.tif", EncodedPicture(Picture(), wxBITMAP_TYPE_TIFF)}};
    for (const Seeds& more : {fuzz::JpegSeeds(), fuzz::TiffSeeds()})
        seeds.insert(seeds.end(), more.begin(), more.end());
    return seeds;
}

Seeds MbmSeeds()
{
    // Rows are padded to 4 bytes: three pixels of 3 bytes make 9, padded to 12, and two rows make
    // 24. The 16-bit bitmap needs 2 * 2 = 4 bytes a row and 8 in all.
    const MbmBitmap colour{3, 2, 24, 1, 0, std::string(24, '\x40')};
    const MbmBitmap packed{4, 1, 8, 1, 1, std::string("\x03\x11", 2)};
    const MbmBitmap sixteen{2, 2, 16, 1, 0, std::string(8, '\x21')};
    // Each seed has one byte ahead of the file itself: 2 and 1 before the MBM files, 0 before the
    // BMP. The zero is built with a count because the literal "\0" would make an empty string.
    return {{"two-bitmaps.mbm", std::string(1, '\2') + MbmFile({colour, packed})},
            {"one-bitmap.mbm", std::string(1, '\1') + MbmFile({sixteen})},
            {"rgb.bmp", std::string(1, '\0') + BmpImage{2, 2, 24, {}, std::string(16, '\x7F')}.Bytes()}};
}

Seeds SwatchSeeds()
{
    AseBuilder palette;
    palette.Header().Color("#FF8000").Color("#00ff7f").Color("#123456", "CMYK").GroupEnd();
    return {{"palette.ase", palette.Bytes()}};
}

Seeds StyleSetSeeds()
{
    // The src values must match the member names given to the archive below, or the description
    // would point to pictures that are not there. The first image serves two elements.
    const std::string description =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<morvane_scalable_theme>\n"
        "<image src=\"bar.png\" left=\"1\" top=\"1\" right=\"1\" bottom=\"1\">\n"
        "  <element tag=\"Title_image\"/>\n  <element tag=\"Softkey_image\"/>\n</image>\n"
        "<image src=\"back.gif\"><element tag=\"Background_image\"/></image>\n"
        "</morvane_scalable_theme>\n";
    CTar archive;
    return {{"style.sets", ArchiveBytes(archive,
                                        {{"style.xml", description},
                                         {"bar.png", EncodedPicture(Picture(), wxBITMAP_TYPE_PNG)},
                                         {"back.gif", GifBuilder(4, 4).Fill(2).Bytes()}},
                                        "style")}};
}

Seeds IconSeeds()
{
    UserDefinedIconManager::XmlFile icons(wxS("seed-icons.xml"));
    // One path is in Unix form and one in Windows form, so both separators occur in the serialized
    // file.
    icons.SetIconFileName(wxS("1x1"), wxS("/home/me/icons/phone.png"));
    icons.SetIconFileName(wxS("rssi"), wxS("C:\\icons\\signal.bmp"));
    return {{"icons.xml", icons.Serialize()}};
}

// A later start's conversations as its first instance reads them, each after a byte that sets the size of the
// reads (see LinkFuzz.cpp): with a file and without, and one in another topic.
Seeds LinkSeeds()
{
    using namespace SingleInstanceLink;
    const std::string hello = EncodeConnect(TOPIC);
    // The third conversation stops after connecting to a topic other than TOPIC, with no request
    // and no disconnect.
    return {{"open", "\x07" + hello + EncodeExecute(MakeRequest(wxS("/home/me/Themes/sea.thm"))) + EncodeDisconnect()},
            {"raise", "\x3f" + hello + EncodeExecute(MakeRequest(wxString())) + EncodeDisconnect()},
            {"topic", std::string(1, '\0') + EncodeConnect(wxS("another"))}};
}

// Gives up to two kinds of seed for a model: each XML member of its written theme, and the whole
// theme file. The first byte tells them apart: a description starts with the model's index in
// SampleModels, a whole file with 0x80. The two stay distinct as long as there are at most 128
// models.
Seeds ThemeSeeds()
{
    // A larger theme still gives its description. The limit itself is allowed: 65536 bytes are
    // kept, 65537 are not.
    const size_t MAX_WHOLE_FILE = 64 * 1024;
    Seeds seeds;
    const std::vector<int>& models = fuzz::SampleModels();
    for (size_t i = 0; i < models.size(); ++i)
    {
        const int model = models[i];
        const std::string file = fuzz::WriteTheme(*fuzz::SampleTheme(model));
        // The container follows from the phone's file type, and each kind needs its own reader to
        // get at the members again.
        const bool zip = Phones::models[model].fileType == &Phones::file_utz;
        std::unique_ptr<CArchiveFile> archive;
        if (zip)
            archive = std::make_unique<CZip>();
        else
            archive = std::make_unique<CTar>();
        wxMemoryInputStream in(file.data(), file.size());
        archive->Read(in);
        for (const CMemoryFile* member : *archive)
            if (member->GetName().AfterLast('.').IsSameAs(wxS("xml"), false))
                seeds.push_back(
                    {"description-" + std::to_string(model),
                     std::string(1, static_cast<char>(i)) +
                         std::string(reinterpret_cast<const char*>(member->GetData()), member->GetSize())});
        if (file.size() <= MAX_WHOLE_FILE)
            seeds.push_back({"file-" + std::to_string(model), std::string(1, '\x80') + file});
    }
    return seeds;
}

Seeds CabSeeds()
{
    auto theme = fuzz::SampleTheme(fuzz::TskModel());
    // The name is set before the setup file is made from the theme, and the cabinet below uses the
    // same "Harbour" for its member names.
    theme->SetSaveName("Harbour");
    wxMemoryOutputStream out;
    // Casting to a reference throws if the model's format is not CTskFile, so a wrong sample model
    // cannot pass unnoticed.
    dynamic_cast<const CTskFile&>(*theme->GetFormatFile()).CreateInfSimple(out, *theme);
    std::string setup(static_cast<size_t>(out.GetLength()), '\0');
    out.CopyTo(setup.data(), setup.size());
    const std::string jpeg = EncodedPicture(Picture(), wxBITMAP_TYPE_JPEG);
    // A cabinet data block holds at most 32768 bytes, so this member has to continue in a second
    // block with the remaining 7232.
    std::string blocks(40000, '\0');
    for (size_t i = 0; i < blocks.size(); ++i)
        blocks[i] = static_cast<char>(i * 13);
    CCab tsk;
    CCab reserved;
    const char reserve[] = "reserved";
    // The size is 9, as sizeof counts the closing zero of the text.
    reserved.SetHeaderReserve(sizeof reserve, reserve);
    CCab spanning;
    // The setup file also stands alone as a seed, since the target reads the same bytes once as a
    // cabinet and once as a bare setup file.
    return {{"theme.tsk", ArchiveBytes(tsk, {{"Harbour0.000", setup}, {"tdywater.001", jpeg}, {"0stwater.002", jpeg}},
                                       "")},
            {"reserve.cab", ArchiveBytes(reserved, {{"a.txt", "abc"}}, "")},
            {"blocks.cab", ArchiveBytes(spanning, {{"big.bin", blocks}, {"empty", ""}, {"b.txt", "b"}}, "")},
            {"setup.000", setup}};
}

// Writes each seed as a file of its own name. An existing file is replaced, so of two seeds with
// one name the later remains.
bool WriteSeeds(const wxString& folder, const std::string& target, const Seeds& seeds)
{
    const wxString dir = folder + wxFileName::GetPathSeparator() + target;
    // With this flag missing parents are made too, and a folder that already exists is no failure,
    // so the program can run again over an old corpus.
    if (!wxFileName::Mkdir(dir, 0755, wxPATH_MKDIR_FULL))
        return false;
    for (const auto& [name, bytes] : seeds)
    {
        std::ofstream out((dir + wxFileName::GetPathSeparator() + name).fn_str().data(), std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Also catches a file that could not be opened, because the stream is then already in a
        // failed state and the write does nothing.
        if (!out)
            return false;
    }
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::cerr << "usage: fuzz_seeds <folder>\n";
        return 2;
    }
    // Both calls come before any seed is made, as the builders write pictures and sample themes.
    fuzz::Start();
    fuzz::InstallThemeServices();
    const wxString folder(argv[1]);
    // Each name becomes a folder. The table holds functions and not seeds, so the loop makes and
    // frees one target's seeds at a time.
    const std::pair<const char*, Seeds (*)()> targets[] = {
        {"tar", TarSeeds},           {"zip", ZipSeeds},    {"gif", GifSeeds},
        {"picture", PictureSeeds},   {"mbm", MbmSeeds},    {"swatches", SwatchSeeds},
        {"styleset", StyleSetSeeds}, {"icons", IconSeeds}, {"theme", ThemeSeeds},
        {"cab", CabSeeds},           {"cabtheme", fuzz::CabThemeSeeds}, {"hme", fuzz::HmeSeeds},
        {"obex", fuzz::ObexSeeds},   {"phoneinfo", fuzz::PhoneInfoSeeds}, {"feed", fuzz::FeedSeeds},
        {"httpheader", fuzz::HttpHeaderSeeds}, {"relayhead", fuzz::RelayHeadSeeds}, {"online", fuzz::OnlineSeeds},
        {"filecache", fuzz::FileCacheSeeds}, {"s60", fuzz::S60Seeds}, {"link", LinkSeeds},
        {"svg", fuzz::SvgSeeds},
        {"svganswer", fuzz::SvgAnswerSeeds}};
    for (const auto& [target, make] : targets)
    {
        if (!WriteSeeds(folder, target, make()))
        {
            std::cerr << "fuzz_seeds: cannot write the seeds of " << target << " into " << argv[1] << "\n";
            // Stops at the first target that fails and leaves the folders written so far. The code
            // is 1 here and 2 for a wrong call.
            return 1;
        }
    }
    return 0;
}
