#pragma once

// The installation package of our packaging tools: what makesis packs from a package description and
// signsis signs. Not the phone's own format: the container only has to carry the description's fields
// and files so that signing and checking have something real to work on.
//
// Layout, all numbers little-endian: the magic "VLMSIS01"; the name (u32 length, UTF-8 bytes); the UID
// (u32); the install type (u32, 0 SA, 1 SP); the vendor and the localised vendor (strings as the name);
// the dependencies (u32 count; each u32 kind, u32 UID, string name); the files (u32 count; each u32
// condition, u32 condition UID, string target, u32 options, u64 size, the bytes).
// A signed package is the unsigned bytes followed by the signature block: the magic "VLMSIG01", the
// certificate in DER form and the signature over the unsigned bytes (each u32 length and bytes), and a
// trailer of the unsigned length (u64) and the magic "VLMSIGND".

#include <cstdint>
#include <string>
#include <vector>

namespace sis
{
struct Dependency
{
    enum Kind : uint32_t
    {
        PLATFORM = 0, // [uid] in the description
        COMPONENT = 1, // (uid)
    };
    uint32_t kind = PLATFORM;
    uint32_t uid = 0;
    std::string name;
};

struct File
{
    enum Condition : uint32_t
    {
        ALWAYS = 0,
        IF_PACKAGE = 1, // installed when the condition's package is on the phone
        ELSE = 2, // installed when it is not
    };
    enum Option : uint32_t
    {
        FILETEXT = 1,
        TEXTCONTINUE = 2,
        FILENULL = 4, // FN: made on the phone, nothing packed
    };
    uint32_t condition = ALWAYS;
    uint32_t conditionUid = 0;
    std::string target;
    uint32_t options = 0;
    std::string data;
};

struct Package
{
    std::string name;
    uint32_t uid = 0;
    uint32_t type = 0;
    std::string vendor;
    std::string localisedVendor;
    std::vector<Dependency> dependencies;
    std::vector<File> files;
};

struct Signature
{
    std::string certificate; // DER
    std::string signature;
};

// The container's bytes.
std::string Write(const Package& package);
// Reads a whole unsigned container; false, with the reason in error, when the bytes are not one.
bool Read(const std::string& bytes, Package& package, std::string& error);

// The signed form of unsigned bytes.
std::string AppendSignature(const std::string& unsignedBytes, const Signature& signature);
// Splits a signed package into its unsigned bytes and its signature; false when it carries none.
bool SplitSignature(const std::string& bytes, std::string& unsignedBytes, Signature& signature);

// Reads a whole file into bytes; false when it cannot be read.
bool ReadWholeFile(const std::string& path, std::string& bytes);
// Writes bytes to a new file beside path and renames it over path, so that a failure leaves no half
// file there; false, with errno's reason in error, when it fails.
bool WriteWholeFile(const std::string& path, const std::string& bytes, std::string& error);
} // namespace sis
