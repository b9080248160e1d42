/*
 * Turns pictures into the forms preview tests use: image files loaded from memory, PNG bytes and
 * bitmap resources. A wxImage to be registered is encoded first and then takes the same path as
 * raw bytes: into the memory file system, beside a small XRC document that names it, which the
 * global wxXmlResource loads.
 */
#include "support/PreviewTestSupport.h"

#include "support/PictureBytes.h"

#include <wx/filesys.h>
#include <wx/fs_mem.h>
#include <wx/mstream.h>
#include <wx/xrc/xmlres.h>

std::unique_ptr<CImageFile> MakeImageFile(const std::string& name, const std::string& bytes)
{
    CMemoryFile source(name, reinterpret_cast<const unsigned char*>(bytes.data()),
                       static_cast<unsigned long>(bytes.size()));
    auto image = std::make_unique<CImageFile>();
    image->Load(source, wxSize(), 0);
    return image;
}

std::string PngBytes(const wxImage& image)
{
    return EncodedPicture(image, wxBITMAP_TYPE_PNG);
}

void RegisterEmbeddedBitmap(const std::string& name, const wxImage& image)
{
    RegisterEmbeddedBitmap(name, PngBytes(image));
}

void RegisterEmbeddedBitmap(const std::string& name, const std::string& bytes)
{
    static bool handler = false;
    // The list of file system handlers belongs to the whole process, so only the first
    // registration adds one.
    if (!handler)
    {
        wxFileSystem::AddHandler(new wxMemoryFSHandler);
        handler = true;
    }
    const wxString picture = "Test.cpp$" + name + ".bin";
    const wxString resource = "Test.cpp$" + name + ".xrc";
    wxMemoryFSHandler::AddFile("XRC_resource/" + picture, bytes.data(), bytes.size());
    // The object holds the picture's bare name, which XRC looks up relative to the document; both
    // therefore need the same XRC_resource folder.
    const std::string xrc = "<?xml version=\"1.0\"?>\n<resource version=\"2.5.3.0\">\n"
                            "  <object class=\"wxBitmap\" name=\"" +
                            name + "\">" + picture.ToStdString() + "</object>\n</resource>\n";
    wxMemoryFSHandler::AddFile("XRC_resource/" + resource, xrc.data(), xrc.size());
    wxXmlResource::Get()->Load("memory:XRC_resource/" + resource);
}

std::vector<int> Rgb(const wxImage& image, int x, int y)
{
    return {image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)};
}
