#pragma once

#include "foundation/ImageFile.h"
#include "support/GifBuilder.h"
#include "support/PictureBytes.h"

#include <wx/image.h>

#include <memory>
#include <string>
#include <vector>

// An image file of the bytes, its type detected as a theme would.
std::unique_ptr<CImageFile> MakeImageFile(const std::string& name, const std::string& bytes);
// The image encoded as PNG.
std::string PngBytes(const wxImage& image);
// Registers the picture file as an embedded bitmap of that name, as the resource compiler would;
// the image form registers it as PNG. Each name once per run.
void RegisterEmbeddedBitmap(const std::string& name, const std::string& bytes);
void RegisterEmbeddedBitmap(const std::string& name, const wxImage& image);

// The pixel (x, y) of an image as {red, green, blue}.
std::vector<int> Rgb(const wxImage& image, int x, int y);
