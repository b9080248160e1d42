#pragma once

#include "theme/PhoneDb.h"
#include "theme/ThemeFormats.h"

// Registers one format object for every file type of the phone database while it lives, so that every
// theme a test builds gets it; afterwards no format is registered.
class CRegisteredFormat
{
public:
    explicit CRegisteredFormat(const ThemeFormats::Creator& creator) { RegisterForAll(creator); }
    ~CRegisteredFormat() { RegisterForAll({}); }
    CRegisteredFormat(const CRegisteredFormat&) = delete;
    CRegisteredFormat& operator=(const CRegisteredFormat&) = delete;

private:
    static void RegisterForAll(const ThemeFormats::Creator& creator)
    {
        for (const Phones::CFileType* const* type = Phones::filetypes; *type; ++type)
            ThemeFormats::Register((*type)->extension, creator);
    }
};
