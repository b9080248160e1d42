/*
 * Builds the two text records that bracket the opening of a theme and appends a record to a log
 * file, which is opened and closed again within each call.
 */
#include "app/document/OpenLog.h"

#include <wx/ffile.h>
#include <wx/intl.h>
#include <wx/log.h>

namespace
{
wxString Stamp(const wxDateTime& time)
{
    // The trailing blank parts the stamp from the text after it; no year is written.
    return time.Format(wxS("%b %d %H:%M:%S "));
}
} // namespace

wxString OpenLog::StartRecord(const wxDateTime& time, const wxString& file, const wxString& model)
{
    const wxString t = Stamp(time);
    return wxString::Format(wxGetTranslation(wxS("%sStart open theme %s\n%sSelected phone model: %s\n")), t,
                            file, t, model);
}

wxString OpenLog::EndRecord(const wxDateTime& time, const wxString& file)
{
    const wxString t = Stamp(time);
    return wxString::Format(wxGetTranslation(wxS("%sEnd open theme %s\n%s---\n")), t, file, t);
}

bool OpenLog::Append(const wxString& logFile, const wxString& text)
{
    wxFFile file;
    {
        wxLogNull quiet; // the failure is reported below, once
        file.Open(logFile, wxS("ab"));
    }
    if (!file.IsOpened())
    {
        wxLogMessage(wxGetTranslation(wxS("File %s could not be opened for writing")), logFile);
        return false;
    }
    wxLogNull quiet; // a failed write is swallowed: the open goes on
    const bool written = file.Write(text, wxConvUTF8);
    // Close comes first so that it runs even after a failed write; a failure of either makes the
    // result false.
    return file.Close() && written;
}
