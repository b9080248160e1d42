/*
 * Turns picture bytes into images by signature, sending GIF, BMP and JPEG to dedicated decoders
 * and PNG and TIFF to toolkit handlers or row decoders. DecodePicture gives the whole picture,
 * DecodeReducedPicture feeds rows to a reducer, and DecodeCheckedPicture adds a reason, which
 * DescribePictureRefusal finds by testing the bytes again after the failure. The handler classes
 * route the toolkit's own loading through the same decoders. InitImageHandlers puts them in the
 * toolkit's global list and has to run before DecodePicture can count on reading a PNG or TIFF.
 */
#include "foundation/PictureDecoding.h"

#include "foundation/BmpDecoder.h"
#include "foundation/Constants.h"
#include "foundation/GifBlockParser.h"
#include "foundation/GifDecoder.h"
#include "foundation/ImageFile.h"
#include "foundation/JpegDecoder.h"
#include "foundation/PictureReducer.h"
#include "foundation/PictureSize.h"
#include "foundation/PngText.h"
#include "foundation/RowDecoders.h"
#include "foundation/Streams.h"
#include "foundation/TextIds.h"
#include "foundation/Texts.h"

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <memory>
#include <vector>

namespace
{
// A picture file is refused beyond this size: more than any picture of an acceptable size needs.
const size_t MAX_PICTURE_FILE_BYTES = size_t(256) << 20;

// The toolkit handler for a picture that is neither GIF, BMP nor JPEG, by its signature.
wxBitmapType ToolkitType(const unsigned char* data, size_t size)
{
    switch (DetectImageType(data, size, wxString()))
    {
    case CImageFile::IMAGE_PNG:
        return wxBITMAP_TYPE_PNG;
    case CImageFile::IMAGE_RASTER:
        // IMAGE_RASTER covers BMP as well as TIFF; BMP is taken out because it has its own decoder
        // and must not reach a toolkit handler.
        return IsBmp(data, size) ? wxBITMAP_TYPE_INVALID : wxBITMAP_TYPE_TIFF;
    default:
        return wxBITMAP_TYPE_INVALID;
    }
}

// A stream's bytes, at most MAX_PICTURE_FILE_BYTES of them; false for an empty stream and a larger one.
bool ReadAll(wxInputStream& stream, std::vector<unsigned char>& bytes)
{
    unsigned char chunk[STREAM_READ_CHUNK];
    while (!stream.Eof())
    {
        const size_t got = stream.Read(chunk, sizeof chunk).LastRead();
        // A read that yields nothing ends the loop even when Eof is not reported, so a failing
        // stream cannot spin here.
        if (got == 0)
            break;
        if (bytes.size() + got > MAX_PICTURE_FILE_BYTES)
            return false;
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    return !bytes.empty();
}

bool IsJpeg(const unsigned char* data, size_t size)
{
    return DetectImageType(data, size, wxString()) == CImageFile::IMAGE_JPEG;
}

// Whether the name's extension is that of a kind of picture DecodePicture reads.
bool ClaimsPictureKind(const wxString& name)
{
    const wxString extension = wxFileName(name).GetExt().Lower();
    for (const wxString& kind :
         {STR_EXT_PNG, STR_EXT_JPG, STR_EXT_JPEG, STR_EXT_GIF, STR_EXT_BMP, STR_EXT_TIF, STR_EXT_TIFF})
        if (extension == kind)
            return true;
    return false;
}

bool IsGif(const unsigned char* data, size_t size)
{
    const CImageFile::ImageType type = DetectImageType(data, size, wxString());
    return type == CImageFile::IMAGE_GIF || type == CImageFile::IMAGE_ANIMATED_GIF;
}

// The toolkit's GIF handler in name and type; decodes with giflib and saves nothing.
class CGifImageHandler : public wxImageHandler
{
public:
    CGifImageHandler()
    {
        SetName(wxS("GIF file"));
        SetExtension(wxS("gif"));
        SetType(wxBITMAP_TYPE_GIF);
        SetMimeType(wxS("image/gif"));
    }

    // The toolkit passes index -1 for its default, which means the first image here. The whole
    // stream is read first, as the decoder works on a block of memory.
    bool LoadFile(wxImage* image, wxInputStream& stream, bool, int index) override
    {
        std::vector<unsigned char> bytes;
        if (!ReadAll(stream, bytes))
            return false;
        *image = DecodeGifPicture(bytes.data(), bytes.size(), index < 0 ? 0 : index);
        return image->IsOk();
    }

    bool SaveFile(wxImage*, wxOutputStream&, bool) override { return false; }

protected:
    bool DoCanRead(wxInputStream& stream) override
    {
        // Six bytes hold the full GIF signature, "GIF87a" or "GIF89a"; a shorter stream is no GIF.
        unsigned char signature[6];
        return stream.Read(signature, sizeof signature).LastRead() == sizeof signature &&
               IsGif(signature, sizeof signature);
    }

    int DoGetImageCount(wxInputStream& stream) override
    {
        std::vector<unsigned char> bytes;
        if (!ReadAll(stream, bytes))
            return 0;
        int images = 0;
        // Only blocks that carry an image count; others that the walk yields add 0.
        GifBlockParser parser(bytes.data(), bytes.size());
        for (const GifGraphicBlock& block : parser.WalkGraphicBlocks())
            images += block.isImage ? 1 : 0;
        return images;
    }

    wxDECLARE_NO_COPY_CLASS(CGifImageHandler);
};

// The toolkit's BMP handler in name and type: decodes with DecodeBmpPicture and saves as the toolkit does.
class CBmpImageHandler : public wxBMPHandler
{
public:
    // Name, extension and type come from wxBMPHandler, so a lookup by type finds this class in its
    // place.
    CBmpImageHandler() = default;

    bool LoadFile(wxImage* image, wxInputStream& stream, bool, int) override
    {
        std::vector<unsigned char> bytes;
        if (!ReadAll(stream, bytes))
            return false;
        *image = DecodeBmpPicture(bytes.data(), bytes.size());
        return image->IsOk();
    }

protected:
    bool DoCanRead(wxInputStream& stream) override
    {
        unsigned char signature[2];
        return stream.Read(signature, sizeof signature).LastRead() == sizeof signature &&
               IsBmp(signature, sizeof signature);
    }

    int DoGetImageCount(wxInputStream&) override { return 1; }

    wxDECLARE_NO_COPY_CLASS(CBmpImageHandler);
};

// The toolkit's JPEG handler in name and type: decodes with DecodeJpegPicture and saves as the toolkit does.
class CJpegImageHandler : public wxJPEGHandler
{
public:
    // Only loading is replaced; recognising and saving stay with wxJPEGHandler.
    CJpegImageHandler() = default;

    bool LoadFile(wxImage* image, wxInputStream& stream, bool, int) override
    {
        std::vector<unsigned char> bytes;
        if (!ReadAll(stream, bytes))
            return false;
        *image = DecodeJpegPicture(bytes.data(), bytes.size());
        return image->IsOk();
    }

    wxDECLARE_NO_COPY_CLASS(CJpegImageHandler);
};

// The toolkit's PNG handler, for PNG files whose chunks are bounded (PngText.h).
class CPngImageHandler : public wxPNGHandler
{
public:
    CPngImageHandler() = default;

    bool LoadFile(wxImage* image, wxInputStream& stream, bool verbose, int index) override
    {
        std::vector<unsigned char> bytes;
        // The chunks are checked over the whole file before the toolkit's decoder sees a byte of
        // it.
        if (!ReadAll(stream, bytes) || !IsPngChunksBounded(bytes.data(), bytes.size()))
            return false;
        // The original stream is used up by now, so the toolkit reads from the bytes in memory,
        // which outlive this stream.
        wxMemoryInputStream picture(bytes.data(), bytes.size());
        return wxPNGHandler::LoadFile(image, picture, verbose, index);
    }

    wxDECLARE_NO_COPY_CLASS(CPngImageHandler);
};

// The toolkit's handlers of the types the program reads or writes, and the PNG, GIF, BMP and JPEG handlers of
// its own.
bool IsKept(const wxImageHandler* handler)
{
    // The toolkit's stock handlers carry the same types, so the type alone does not tell them
    // apart and the cast checks the class. TIFF has no class of its own here, so a handler of that
    // type stays.
    switch (handler->GetType())
    {
    case wxBITMAP_TYPE_PNG:
        return dynamic_cast<const CPngImageHandler*>(handler) != nullptr;
    case wxBITMAP_TYPE_TIFF:
        return true;
    case wxBITMAP_TYPE_JPEG:
        return dynamic_cast<const CJpegImageHandler*>(handler) != nullptr;
    case wxBITMAP_TYPE_GIF:
        return dynamic_cast<const CGifImageHandler*>(handler) != nullptr;
    case wxBITMAP_TYPE_BMP:
        return dynamic_cast<const CBmpImageHandler*>(handler) != nullptr;
    default:
        return false;
    }
}
} // namespace

wxImage DecodePicture(const unsigned char* data, size_t size, long long limit, const wxSize& fit)
{
    if (!data || size == 0)
        return wxImage();
    // GIF, BMP and JPEG leave here before the toolkit is asked. The GIF decoder gets no limit, so
    // a raised one has no effect on GIFs.
    if (IsGif(data, size))
        return DecodeGifPicture(data, size);
    if (IsBmp(data, size))
        return DecodeBmpPicture(data, size, limit);
    if (IsJpeg(data, size))
        return DecodeJpegPicture(data, size, limit, fit);
    const wxBitmapType type = ToolkitType(data, size);
    wxSize declared;
    // The declared size is judged before the decoder allocates pixels. A missing handler is caught
    // here too, as can happen when InitImageHandlers has not run.
    if (type == wxBITMAP_TYPE_INVALID || !ReadPictureSize(data, size, declared) ||
        !IsPictureSizeAcceptable(declared, limit) || !wxImage::FindHandler(type))
        return wxImage();
    wxLogNull quiet; // a picture that does not decode is an answer here, not an error
    wxMemoryInputStream stream(data, size);
    wxImage picture;
    // The size is checked again on the result, since the handler reads the data separately from
    // ReadPictureSize and may arrive at another one.
    if (!picture.LoadFile(stream, type) || !IsPictureSizeAcceptable(picture.GetSize(), limit))
        return wxImage();
    return picture;
}

wxString DescribePictureRefusal(const wxString& name, const unsigned char* data, size_t size)
{
    // The tests run in order and the first that fits names the cause; damaged is what remains.
    // Call this only for bytes already refused: sound ones would be called damaged too.
    if (DetectImageType(data, size, wxString()) == CImageFile::IMAGE_NONE && !ClaimsPictureKind(name))
        return wxString::Format(GetTextString(TextId::PICTURE_KIND_UNKNOWN), name);
    wxSize declared;
    if (data && ReadPictureSize(data, size, declared) && !IsPictureSizeAcceptable(declared))
        return wxString::Format(GetTextString(TextId::PICTURE_TOO_LARGE), name, declared.x, declared.y,
                                MAX_PICTURE_PIXELS / 1000000);
    // Shifting by 20 turns bytes into whole mebibytes for the message: 8388608 would show as 8.
    if (data && ToolkitType(data, size) == wxBITMAP_TYPE_PNG && !IsPngTextBounded(data, size))
        return wxString::Format(GetTextString(TextId::PICTURE_TEXTS_TOO_LARGE), name,
                                static_cast<int>(MAX_PNG_TEXT_BYTES >> 20));
    if (data && IsJpeg(data, size) && !IsJpegAffordable(data, size))
        return wxString::Format(GetTextString(TextId::PICTURE_TOO_COSTLY), name, MAX_JPEG_WORK_BYTES >> 20);
    return wxString::Format(GetTextString(TextId::PICTURE_DAMAGED), name);
}

CCheckedPicture DecodeCheckedPicture(const wxString& name, const unsigned char* data, size_t size)
{
    CCheckedPicture checked;
    bool damaged = false;
    // JPEG skips DecodePicture, which has no way to report damage in a picture it still delivers.
    // The limit and the absent fit size are the ones DecodePicture would use by default.
    checked.picture = IsJpeg(data, size)
                          ? DecodeJpegPicture(data, size, MAX_PICTURE_PIXELS, wxDefaultSize, &damaged)
                          : DecodePicture(data, size);
    if (!checked.picture.IsOk())
        checked.problem = DescribePictureRefusal(name, data, size);
    else if (damaged)
        checked.problem = wxString::Format(GetTextString(TextId::PICTURE_DAMAGED), name);
    return checked;
}

wxImage DecodeReducedPicture(const unsigned char* data, size_t size, const wxSize& target, long long limit)
{
    if (!data || size == 0)
        return wxImage();
    std::unique_ptr<CPictureReducer> reducer;
    // The decoder calls this once it knows the size it will deliver, which for a JPEG may already
    // be scaled down. The reducer stays owned by this function and is only lent to the decoder;
    // null tells it that the target does not fit.
    const RowsMaker make = [&reducer, target](const wxSize& decoded, bool alpha) -> IPictureRows*
    {
        reducer = std::make_unique<CPictureReducer>(decoded, target, alpha);
        return reducer->IsOk() ? reducer.get() : nullptr;
    };
    wxLogNull quiet; // a picture that does not decode is an answer here, not an error
    bool decoded = false;
    if (IsGif(data, size))
        decoded = DecodeGifRows(data, size, limit, make);
    else if (IsBmp(data, size))
        decoded = DecodeBmpRows(data, size, limit, make);
    else if (IsJpeg(data, size))
        decoded = DecodeJpegRows(data, size, limit, target, make);
    else if (ToolkitType(data, size) == wxBITMAP_TYPE_PNG)
        decoded = DecodePngRows(data, size, limit, make);
    else if (ToolkitType(data, size) == wxBITMAP_TYPE_TIFF)
        decoded = DecodeTiffRows(data, size, limit, make);
    // Two checks: the decoder must report success, and Finish still refuses a picture with pixels
    // missing.
    return decoded && reducer ? reducer->Finish() : wxImage();
}

wxImage LoadPictureFile(const wxString& path)
{
    wxLogNull quiet; // a file that cannot be read is an answer here, not an error
    wxFFile file(path, "rb");
    const wxFileOffset length = file.IsOpened() ? file.Length() : wxInvalidOffset;
    // wxInvalidOffset is negative, so the first test covers a file that did not open as well as an
    // empty one, and the cast to unsigned sees only positive lengths.
    if (length <= 0 || static_cast<unsigned long long>(length) > MAX_PICTURE_FILE_BYTES)
        return wxImage();
    std::vector<unsigned char> bytes(static_cast<size_t>(length));
    // A short read is refused rather than decoding a buffer with zeros at its end.
    if (file.Read(bytes.data(), bytes.size()) != bytes.size())
        return wxImage();
    return DecodePicture(bytes.data(), bytes.size());
}

void InitImageHandlers()
{
    // Only the types the program reads or writes: every toolkit decoder left registered would see the bytes
    // of any picture loaded without a stated type.
    wxList& handlers = wxImage::GetHandlers();
    for (wxList::compatibility_iterator node = handlers.GetFirst(); node;)
    {
        const wxImageHandler* handler = static_cast<wxImageHandler*>(node->GetData());
        // Step on before removing: RemoveHandler deletes the handler and its list node.
        node = node->GetNext();
        if (!IsKept(handler))
            wxImage::RemoveHandler(handler->GetName());
    }
    // After the loop, a type still found is one IsKept accepted, so a second call adds nothing.
    // The list takes ownership of each new handler.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new CPngImageHandler);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_JPEG))
        wxImage::AddHandler(new CJpegImageHandler);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_TIFF))
        wxImage::AddHandler(new wxTIFFHandler);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_GIF))
        wxImage::AddHandler(new CGifImageHandler);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_BMP))
        wxImage::AddHandler(new CBmpImageHandler);
}
