#pragma once

#include <wx/string.h>

class CMemoryFile;

// The files a sound panel writes for the player: each playback gets a new file in the program's private
// temporary folder, named by a counter that rises by 2 followed by the sound's name made safe ("2ring.mp3",
// then "4ring.mp3"). The files of the current and of the previous playback are removed again on Clear, and
// the folder with them when nothing else is left in it. Paths are absolute; the working folder is never
// changed.
class CSoundTempFiles
{
public:
    // folder: the private temporary folder, made with mode 0700 when missing.
    explicit CSoundTempFiles(const wxString& folder) : m_folder(folder) {}

    // Clears the earlier files and writes the sound to the next file; false, with nothing left behind,
    // when the folder or the file cannot be made or written.
    bool Write(const CMemoryFile& sound);
    // Removes the previous and the current file, then the folder when it is empty.
    void Clear();

    const wxString& GetFolder() const { return m_folder; }
    // The file of the current playback; empty before the first.
    const wxString& GetCurrent() const { return m_current; }
    const wxString& GetPrevious() const { return m_previous; }
    int GetCounter() const { return m_counter; }

private:
    wxString m_folder;
    wxString m_current;
    wxString m_previous;
    int m_counter = 0;
};
