/*
 * Keeps one fresh file per playback: Write shifts the current path to the previous one, picks the
 * next name, clears the old files, then makes folder and file.
 */
#include "widgets/SoundTempFiles.h"

#include "foundation/ArchiveFile.h"
#include "foundation/Exception.h"
#include "foundation/MemoryFile.h"
#include "foundation/PrivateFolder.h"

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/wfstream.h>

#include <memory>

namespace
{
// The name a sound without a usable name is played under.
const char* const UNNAMED_SOUND_NAME = "sound";

void RemoveSoundFileIfPresent(const wxString& path)
{
    if (!path.empty() && wxFileName::FileExists(path))
        wxRemoveFile(path);
}
} // namespace

bool CSoundTempFiles::Write(const CMemoryFile& sound)
{
    m_previous = m_current;
    m_counter += 2;
    wxString name = SafeBaseName(sound.GetName());
    if (name.empty())
        name = UNNAMED_SOUND_NAME;
    m_current = wxFileName(m_folder, wxString::Format("%i%s", m_counter, name)).GetFullPath();
    // Removes the file of the last playback, now m_previous, and a leftover under the new name. It
    // may remove the folder too, so the folder is made afterwards.
    Clear();

    wxLogNull noToolkitMessages;
    if (!MakePrivateFolder(m_folder))
        return false;
    wxFile file;
    if (!file.Create(m_current, true, wxS_IRUSR | wxS_IWUSR))
        return false;
    bool written = false;
    {
        wxFileOutputStream stream(file);
        try
        {
            sound.Write(stream);
            written = stream.IsOk();
        }
        catch (CException* failure)
        {
            // The exception is thrown as a pointer, so the catcher has to delete it.
            std::unique_ptr<CException> owned(failure);
        }
    }
    // Close comes first so that it runs even after a failed write; its own failure counts too.
    written = file.Close() && written;
    if (!written)
        RemoveSoundFileIfPresent(m_current);
    return written;
}

void CSoundTempFiles::Clear()
{
    wxLogNull noToolkitMessages;
    RemoveSoundFileIfPresent(m_previous);
    RemoveSoundFileIfPresent(m_current);
    // Fails, and leaves the folder, while other files are in it.
    if (wxFileName::DirExists(m_folder))
        wxFileName::Rmdir(m_folder);
}
