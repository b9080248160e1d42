/*
 * Spares repeated encoding by keeping results in one map for the whole process. Encoded builds a
 * key from the source's pixels and the caller's description, returns the stored bytes on a match,
 * and otherwise runs the maker and stores what it gives. The byte count beside the map must change
 * together with it, as it decides when the store is emptied.
 */
#include "formats/StylePictureStore.h"

#include <cstdint>
#include <cstring>
#include <unordered_map>

namespace
{
struct Store
{
    std::unordered_map<wxString, std::vector<unsigned char>, wxStringHash> pictures;
    size_t bytes = 0;
};

Store& Pictures()
{
    static Store store;
    return store;
}

// A 64-bit digest of some bytes, eight at a time: far cheaper than the making it spares.
uint64_t Digest(const unsigned char* data, size_t size, uint64_t hash)
{
    constexpr uint64_t PRIME = 0x100000001b3ULL;
    size_t i = 0;
    // Eleven bytes, for example, make one word here and three single steps in the loop below.
    for (; i + 8 <= size; i += 8)
    {
        uint64_t word;
        std::memcpy(&word, data + i, 8);
        hash = (hash ^ word) * PRIME;
        // Multiplying carries bits only upwards; this folds the high ones back into the low ones.
        hash ^= hash >> 29;
    }
    for (; i < size; ++i)
        hash = (hash ^ data[i]) * PRIME;
    return hash;
}

wxString Key(const wxImage& source, const wxString& how)
{
    const size_t pixels = static_cast<size_t>(source.GetWidth()) * source.GetHeight();
    uint64_t hash = Digest(source.GetData(), 3 * pixels, 0xcbf29ce484222325ULL);
    if (source.HasAlpha())
        hash = Digest(source.GetAlpha(), pixels, hash);
    // Colours span 0 to 0xFFFFFF, so -1 cannot be mistaken for a mask colour.
    const long mask = source.HasMask()
                          ? (source.GetMaskRed() << 16) | (source.GetMaskGreen() << 8) | source.GetMaskBlue()
                          : -1;
    return wxString::Format("%dx%d %d %ld %llx ", source.GetWidth(), source.GetHeight(),
                            source.HasAlpha() ? 1 : 0, mask, static_cast<unsigned long long>(hash)) +
           how;
}
} // namespace

std::vector<unsigned char> StylePictureStore::Encoded(const wxImage& source, const wxString& how,
                                                      const std::function<std::vector<unsigned char>()>& make)
{
    // An invalid image has no pixels to build a key from, so its result is not stored.
    if (!source.IsOk())
        return make();
    Store& store = Pictures();
    const wxString key = Key(source, how);
    if (const auto found = store.pictures.find(key); found != store.pictures.end())
        return found->second;
    std::vector<unsigned char> bytes = make();
    if (bytes.empty() || bytes.size() > MAX_BYTES)
        return bytes;
    // With 7 MB held, a new 2 MB picture empties the store first and leaves it holding 2 MB.
    if (store.bytes + bytes.size() > MAX_BYTES)
        Clear();
    store.bytes += bytes.size();
    store.pictures.emplace(key, bytes);
    return bytes;
}

void StylePictureStore::Clear()
{
    Pictures().pictures.clear();
    Pictures().bytes = 0;
}
