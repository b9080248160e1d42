#pragma once

#include <wx/string.h>

// Base of the program's exceptions. They are thrown as pointers to new objects
// ("throw new CStreamException(1)"); the catcher shows GetErrorMessage() and deletes the object.
class CException
{
public:
    virtual ~CException() = default;
    // The localised message for the user.
    virtual wxString GetErrorMessage() const;
};

// A stream error: 1 end of file, 2 write error, 3 read error (a toolkit stream's last error),
// 4 empty stream, anything else 0.
class CStreamException : public CException
{
public:
    enum { UNKNOWN = 0, END_OF_FILE = 1, WRITE_ERROR = 2, READ_ERROR = 3, EMPTY = 4 };

    explicit CStreamException(int code) : m_nCode(code) {}
    int GetCode() const { return m_nCode; }
    wxString GetErrorMessage() const override;

private:
    int m_nCode;
};

// An archive error: 1 file not found in archive, 2 end of file, 3 invalid checksum,
// 4 garbled contents, anything else 0.
class CArchiveException : public CException
{
public:
    enum { UNKNOWN = 0, FILE_NOT_FOUND = 1, END_OF_FILE = 2, BAD_CHECKSUM = 3, GARBLED = 4 };

    explicit CArchiveException(int code) : m_nCode(code) {}
    int GetCode() const { return m_nCode; }
    wxString GetErrorMessage() const override;

private:
    int m_nCode;
};

// A zip archive whose compressed data zlib refuses: garbled contents, with zlib's result kept.
class CZipException : public CArchiveException
{
public:
    explicit CZipException(int zlibResult) : CArchiveException(GARBLED), m_nZlibResult(zlibResult) {}
    int GetZlibResult() const { return m_nZlibResult; }

private:
    int m_nZlibResult;
};

// An archive whose members would unpack to more than the reader accepts (CArchiveFile::GetSizeLimit):
// garbled contents, said in words.
class CArchiveSizeException : public CArchiveException
{
public:
    explicit CArchiveSizeException(unsigned long long limit) : CArchiveException(GARBLED), m_limit(limit) {}
    unsigned long long GetLimit() const { return m_limit; }
    wxString GetErrorMessage() const override;

private:
    unsigned long long m_limit;
};

// An XML syntax error as the XML library reports it: its error code, line and column.
class CXmlException : public CException
{
public:
    // Codes of the limits the program's readers set, beside the XML library's own error codes.
    enum
    {
        NESTED_TOO_DEEPLY = 1000,
        TOO_LARGE = 1001,
        TOO_MANY_NODES = 1002,
        TOO_MANY_PIXELS = 1003,
        ENTITY_DECLARED = 1004,
        ATTRIBUTE_DEFAULT_DECLARED = 1005,
    };

    CXmlException(int code, int line, int column) : m_nCode(code), m_nLine(line), m_nColumn(column) {}
    int GetCode() const { return m_nCode; }
    // Whether a limit of the program's readers ended the parse, not the document's syntax.
    bool IsLimitBroken() const { return m_nCode >= NESTED_TOO_DEEPLY; }
    int GetLine() const { return m_nLine; }
    int GetColumn() const { return m_nColumn; }
    // "Line %i, Column %i: %s" with the library's description of the error.
    wxString GetErrorMessage() const override;
    // "Error (%d): Malformed XML (%s)", for the XML editor's result list.
    wxString GetResultListErrorMessage() const;

private:
    int m_nCode;
    int m_nLine;
    int m_nColumn;
};
