// s60files: writes the data files that ship beside the packaging tools into the given folder: the skin
// template, the two icon-file templates and the command file of the multi-bitmap build.
//
//     s60files <folder>
//
// The skin template is ours: 20454 bytes whose layout the theme packager patches at fixed offsets (the
// colours from 17094 on, the sound records inserted at 18166, the counters at 194 and 203, the byte at
// 18250). Its other bytes are a fixed pattern, so that a patch in the wrong place shows.

#include "SisContainer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include <sys/stat.h>

namespace
{
const size_t kSkinTemplateSize = 20454;
// The numbered bitmaps and masks of a theme package, in the order the packager writes them.
const int kPackageBitmaps = 242;

std::string SkinTemplate()
{
    std::string bytes(kSkinTemplateSize, '\0');
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>((i * 7 + 3) & 0xFF);
    const std::string magic = "VLMSKN01 skin template of the theme packager";
    bytes.replace(0, magic.size(), magic);
    // The length of the block that the sound records join, and the number of its records.
    bytes[194] = static_cast<char>(0xD0);
    bytes[195] = static_cast<char>(0x07);
    bytes[203] = 3;
    bytes[18250] = 0x5A;
    return bytes;
}

std::string IconTemplate(const std::string& label)
{
    std::string bytes = "VLMMIF01";
    bytes += static_cast<char>(label.size());
    bytes += label;
    return bytes;
}

std::string CommandFile()
{
    std::string text = "# The multi-bitmap file of a theme package, then its numbered bitmaps and masks in order.\n"
                       "themepackage.mbm\n";
    char name[32];
    for (int i = 1; i <= kPackageBitmaps; ++i)
    {
        std::snprintf(name, sizeof name, "bmp_%03d.bmp\n", i);
        text += name;
    }
    return text;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: s60files <folder>\n");
        return 1;
    }
    const std::string folder = argv[1];
    const struct
    {
        const char* name;
        std::string bytes;
    } files[] = {
        {"themepackage.skn", SkinTemplate()},
        {"themepackage.mif", IconTemplate("theme icons")},
        {"themepackage_sobrint.mif", IconTemplate("theme icons, wallpaper model")},
        {"command.clf", CommandFile()},
    };
    for (const auto& file : files)
    {
        std::string error;
        if (!sis::WriteWholeFile(folder + "/" + file.name, file.bytes, error))
        {
            std::fprintf(stderr, "s60files: cannot write %s: %s\n", file.name, error.c_str());
            return 1;
        }
        // They ship beside the tools for every account, as the install step leaves them.
        if (::chmod((folder + "/" + file.name).c_str(), 0644) != 0)
        {
            std::fprintf(stderr, "s60files: cannot make %s readable: %s\n", file.name, std::strerror(errno));
            return 1;
        }
    }
    return 0;
}
