#pragma once

#include "foundation/ArchiveFile.h"

// A zip archive of stored and deflated members. Members keep their whole path as their name.
// Names are stored as UTF-7, or as UTF-8 (flagged so) for members whose name-encoding flag is clear;
// the id tag is the archive comment, in UTF-7. The same members give the same bytes.
class CZip : public CArchiveFile
{
public:
    CZip() = default;

    // Replaces the members by those of the archive on the stream, in archive order. A CRC mismatch
    // throws CArchiveException(3); damaged or foreign data, encryption, other compression methods,
    // zip64 and a member that claims more than deflate can give throw CArchiveException(4) (a
    // CZipException when the compressed data itself is refused); members that claim more than the size
    // limit in all, a CArchiveSizeException before anything is inflated. A member never inflates beyond
    // what it claims. Members are kept when reading fails.
    void Read(wxInputStream& stream) override;
    // Writes every member in list order, its central directory and the end record with tag as
    // comment. An empty archive writes nothing. A short write throws CStreamException(2).
    void Write(wxOutputStream& stream, const wxString& tag) const override;
    // The number of bytes Write produces for the same tag; 0 for an empty archive.
    unsigned long GetSize(const wxString& tag) const;

    // The archive comment: the phone-model tag; empty when there is none or the input is empty.
    // Throws CArchiveException(4) when the input is no intact zip archive.
    static wxString GetIdTag(wxInputStream& stream);
};
