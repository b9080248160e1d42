#pragma once

#include "foundation/ArchiveFile.h"

// A tar archive in ustar form. Member names and the id tag (the owner name of every header) are
// stored as UTF-7. The output is the same for the same members: mode 0644, owner ids 0, fixed time.
class CTar : public CArchiveFile
{
public:
    CTar() = default;

    // Replaces the members by those of the archive on the stream, in archive order. The archive ends
    // at an all-zero header or where the input ends on a header boundary. A bad checksum throws
    // CArchiveException(3), a garbled header CArchiveException(4), input that ends inside a header
    // or its data CStreamException(1), members that hold more than the size limit in all a
    // CArchiveSizeException. The members are kept as they were when reading fails.
    void Read(wxInputStream& stream) override;
    // Writes every member in list order, then the end record unless it is omitted.
    // A short write throws CStreamException(2).
    void Write(wxOutputStream& stream, const wxString& tag) const override;
    // The number of bytes Write produces.
    unsigned long GetSize() const;

    // Whether Write leaves out the 512-byte zero record after the last member.
    bool GetOmitEndRecord() const { return m_bOmitEndRecord; }
    void SetOmitEndRecord(bool omit) { m_bOmitEndRecord = omit; }

    // The owner name of the archive's first header: the phone-model tag. Empty for an empty archive.
    // Throws CArchiveException(3) when that header's checksum is wrong, CStreamException(1) when the
    // input is shorter than a header.
    static wxString GetIdTag(wxInputStream& stream);

private:
    bool m_bOmitEndRecord = false;
};
