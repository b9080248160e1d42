// Run from the bin folder of an installed tree: draws an SVG picture through the drawing program and opens
// every Flash Lite player library, each found where the installed program finds it (lib/vellumo beside bin).
// Says what it could not do and fails then.
#include "foundation/ImageFile.h"
#include "preview/flash/FlashLitePlayerImplCommon.h"
#include "preview/svg/SvgFrameGrabber.h"

#include <wx/init.h>

#include <cstdio>
#include <string>

int main()
{
    wxInitializer toolkit;
    if (!toolkit.IsOk())
        return 1;
    int failures = 0;
    const std::string square = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\"><rect width=\"10\" "
                               "height=\"10\" fill=\"#0000ff\"/></svg>";
    CImageFile image;
    const CMemoryFile bytes("square.svg", reinterpret_cast<const unsigned char*>(square.data()),
                            static_cast<unsigned long>(square.size()));
    if (!image.Load(bytes, wxSize(), 0))
        return 1;
    {
        SvgFrameGrabber source(&image);
        source.ForceImageSize({20, 20});
        source.WaitForPicture();
        const wxString failure = source.TakeDrawingFailure();
        const wxImage frame = source.GetImage();
        if (!failure.empty() || !frame.IsOk() || frame.GetBlue(10, 10) != 255)
        {
            std::printf("the SVG picture was not drawn: %s\n", static_cast<const char*>(failure.utf8_str()));
            ++failures;
        }
    }
    for (int player = 0; player < 4; ++player)
    {
        const wxString path = FlashLitePlayerImplCommon::GetLibraryPath(player);
        void* library = FlashLitePlayerImplCommon::LoadLibrary(path);
        if (!library)
        {
            std::printf("no Flash Lite player at %s\n", static_cast<const char*>(path.utf8_str()));
            ++failures;
        }
        FlashLitePlayerImplCommon::FreeLibrary(library);
    }
    return failures == 0 ? 0 : 1;
}
