#pragma once

#include "foundation/ArchiveFile.h"
#include "foundation/Exception.h"

#include <wx/datetime.h>

#include <cstdint>
#include <functional>

// An MSZIP block that zlib refuses: garbled contents, with zlib's result kept (and the system's error
// number when zlib reports one), and the system's text for that error as its message.
class CCabException : public CArchiveException
{
public:
    explicit CCabException(int zlibResult);
    int GetZlibResult() const { return m_nZlibResult; }
    wxString GetErrorMessage() const override;

private:
    int m_nZlibResult;
    int m_nErrno;
    mutable wxString m_message;
};

// A cabinet archive ("MSCF") held in memory, as the Windows Mobile themes carry it: one cabinet, one
// folder, the members' bytes in data blocks of at most 32768 bytes. Written cabinets store the bytes without
// compression and without checksums; the reader also takes MSZIP-compressed folders. Member names are one
// byte per character (the character's low 8 bits); bytes read back become the characters of the same code
// points.
class CCab : public CArchiveFile
{
public:
    // The most bytes one data block holds.
    static constexpr unsigned int BLOCK_SIZE = 0x8000;
    // The longest member name the one-byte name length leaves room for, its terminating 0 aside.
    static constexpr size_t MAX_NAME_LENGTH = 254;

    // The moment Write stamps on every member of a cabinet.
    using Clock = std::function<wxDateTime()>;

    CCab();
    // Copies the members (sharing their data); the copy has no header reserve and the system clock.
    CCab(const CCab& other);

    // Replaces the members by those of the cabinet on the stream, in table order. Input that ends early
    // throws CStreamException(1); no "MSCF" signature, cabinet sets, more than one folder, per-folder or
    // per-block reserves, compression other than MSZIP, a stored block whose two sizes differ, a block
    // that holds more than a block may, and blocks that do not give exactly the members' bytes throw
    // CArchiveException(4); an MSZIP block without its "CK" CArchiveException(3), one that zlib refuses a
    // CCabException; members beyond the size limit in all, or more than the compressed data can give, are
    // refused before their data is read. A failed read leaves the archive without members.
    void Read(wxInputStream& stream) override;
    // Writes the members as one cabinet; the tag is not stored (a cabinet carries none). An archive
    // without members writes nothing. A name of more than MAX_NAME_LENGTH characters or with a character
    // whose low 8 bits are 0, names that add up to 65536 bytes or more with their terminators, more than
    // 65535 members or data blocks throw CArchiveException(4) before anything is written; a short write
    // CStreamException(2).
    void Write(wxOutputStream& stream, const wxString& tag) const override;
    // The bytes Write produces with blockCount data blocks and no header reserve; the tag is not used.
    unsigned long GetSize(const wxString& tag, unsigned short blockCount) const;
    // The number of data blocks Write cuts the members' bytes into.
    unsigned short GetBlockCount() const;

    // An area of size bytes that Write puts after the header; size 0 writes none. The data stays the
    // caller's and must live until Write has run.
    void SetHeaderReserve(unsigned int size, const void* data);
    // Replaces the system clock that dates the members.
    void SetClock(Clock clock) { m_clock = std::move(clock); }

    // The phone-model code of a cabinet: always the same, whatever the stream holds; reads nothing.
    static wxString GetIdTag(wxInputStream& stream);

    // A moment as the DOS date and time of a file entry; years outside 1980 to 2107 are held at the
    // nearest end of that range.
    static uint16_t DosDate(const wxDateTime& moment);
    static uint16_t DosTime(const wxDateTime& moment);

private:
    unsigned int m_nReserveSize = 0;
    const void* m_pReserveData = nullptr;
    Clock m_clock;
};
