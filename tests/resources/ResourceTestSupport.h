#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <wx/filesys.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xrc/xmlres.h>

#include "ArtManifest.h"
#include "resources/Resources.h"
#include "support/LogCapture.h"

// The program's manifest, read once.
inline const std::vector<ArtEntry>& Manifest()
{
    static const std::vector<ArtEntry> entries = ReadArtManifest(VELLUMO_ART_MANIFEST, ArtSets());
    return entries;
}

inline const ArtEntry& ManifestEntry(const std::string& name)
{
    const auto& entries = Manifest();
    const auto it =
        std::find_if(entries.begin(), entries.end(), [&](const ArtEntry& e) { return e.name == name; });
    if (it == entries.end())
        throw std::runtime_error(name + " is not in the manifest");
    return *it;
}

inline void RegisterEverything()
{
    InitSplash();
    InitEmbeddedResources();
}

// The bytes of a file in the memory file system (name without "memory:"); empty when there is none.
inline std::string MemoryBytes(const std::string& name)
{
    wxFileSystem fs;
    std::unique_ptr<wxFSFile> file(fs.OpenFile("memory:" + wxString::FromUTF8(name)));
    if (!file)
        return {};
    wxInputStream* in = file->GetStream();
    std::string bytes(in->GetLength(), '\0');
    in->Read(bytes.data(), bytes.size());
    return bytes;
}

inline wxImage MemoryImage(const ArtEntry& entry)
{
    const std::string bytes = MemoryBytes(MemoryFileName(entry));
    wxMemoryInputStream in(bytes.data(), bytes.size());
    return wxImage(in);
}


// Registers every set once for the suite; the image handlers decode the stored files.
class Registered : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        wxInitAllImageHandlers();
        wxXmlResource::Get()->InitAllHandlers();
        RegisterEverything();
    }
};
