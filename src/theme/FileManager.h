#pragma once

class CMemoryFile;
class CTheme;

// The import layer of one theme: it brings outside files into the theme's format object and tracks which
// of the theme's files are still in use. The theme creates it and owns it.
class FileManager
{
public:
    explicit FileManager(CTheme* theme) : m_pTheme(theme) {}

    // True when a property holds the file, or a kept XML element of the theme names it.
    bool IsFileReferenced(const CMemoryFile* file) const;
    // Has the format object remove and delete the file when its image or sound list holds it; any other
    // file is left alone. Properties and frame sources are not touched.
    void RemoveFile(const CMemoryFile* file);

private:
    CTheme* m_pTheme;
};
