/*
 * Turns a resource's kind and address into the bytes of one drag-and-drop format and back.
 * GetDataSize gives the size of the buffer that GetDataHere fills, so both must count the same
 * UTF-8 bytes.
 */
#include "widgets/VornResourceDataObject.h"

#include "foundation/OutsideText.h"

#include <cstdint>
#include <cstring>

namespace
{
// The data: the kind as 4 bytes, least significant first, then the address in UTF-8.
constexpr size_t KIND_BYTES = 4;
} // namespace

const wxString CVornResourceDataObject::FORMAT_NAME = wxS("application/x-vellumo-resource");

CVornResourceDataObject::CVornResourceDataObject(int kind, const wxString& uri)
    : wxDataObjectSimple(wxDataFormat(FORMAT_NAME)), m_nKind(kind), m_uri(uri)
{
}

size_t CVornResourceDataObject::GetDataSize() const
{
    return KIND_BYTES + m_uri.utf8_str().length();
}

bool CVornResourceDataObject::GetDataHere(void* buffer) const
{
    auto* out = static_cast<unsigned char*>(buffer);
    const uint32_t kind = static_cast<uint32_t>(m_nKind);
    // Shifting keeps the byte order the same on every machine: kind 258 is written as 2, 1, 0, 0.
    for (size_t i = 0; i < KIND_BYTES; ++i)
        out[i] = static_cast<unsigned char>(kind >> (8 * i));
    const wxScopedCharBuffer uri = m_uri.utf8_str();
    std::memcpy(out + KIND_BYTES, uri.data(), uri.length());
    return true;
}

bool CVornResourceDataObject::SetData(size_t length, const void* buffer)
{
    // The lower bound is tested first, because the unsigned subtraction would wrap for fewer than
    // 4 bytes.
    if (!buffer || length < KIND_BYTES || length - KIND_BYTES > MAX_URI_BYTES)
        return false;
    const auto* in = static_cast<const unsigned char*>(buffer);
    uint32_t kind = 0;
    for (size_t i = 0; i < KIND_BYTES; ++i)
        kind |= static_cast<uint32_t>(in[i]) << (8 * i);
    // Decoded into a local, so refused data leaves the old kind and address in place.
    wxString uri;
    if (!OutsideText::Exact(reinterpret_cast<const char*>(in + KIND_BYTES), length - KIND_BYTES, uri))
        return false;
    m_nKind = static_cast<int>(kind);
    m_uri = uri;
    return true;
}
