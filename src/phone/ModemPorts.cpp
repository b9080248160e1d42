#include "phone/ModemPorts.h"

#include <wx/filename.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
const wxString DEVICE_PREFIXES[] = {wxS("ttyACM"), wxS("ttyUSB"), wxS("rfcomm")};
const wxString USB_PREFIXES[] = {wxS("ttyACM"), wxS("ttyUSB")};

bool HasPrefix(const wxString& name, const wxString* begin, const wxString* end)
{
    return std::any_of(begin, end, [&name](const wxString& prefix) {
        wxString rest;
        return name.StartsWith(prefix, &rest) && !rest.empty() && rest.IsNumber();
    });
}

// The names in a folder (links too, even dangling ones), sorted; none when it cannot be read.
std::vector<wxString> SortedEntries(const wxString& folder)
{
    std::vector<wxString> names;
    DIR* dir = opendir(folder.fn_str());
    if (!dir)
        return names;
    while (const dirent* entry = readdir(dir))
    {
        const wxString name = wxString::FromUTF8(entry->d_name);
        if (name != wxS(".") && name != wxS(".."))
            names.push_back(name);
    }
    closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

bool IsLink(const wxString& path)
{
    struct stat status;
    return lstat(path.fn_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

// The last part of a link's target; empty when path is no link.
wxString LinkTargetName(const wxString& path)
{
    char target[PATH_MAX];
    const ssize_t length = readlink(path.fn_str(), target, sizeof(target) - 1);
    if (length <= 0)
        return wxString();
    return wxFileName(wxString::FromUTF8(target, static_cast<size_t>(length))).GetFullName();
}
} // namespace

std::vector<wxString> ModemPorts::FindModems(const wxString& root)
{
    const wxString base = wxFileName::DirName(root).GetPath(wxPATH_GET_SEPARATOR);
    // Each device's stable name, the first link to it in name order.
    std::map<wxString, wxString> byId;
    const wxString byIdFolder = base + wxS("dev/serial/by-id/");
    for (const wxString& link : SortedEntries(byIdFolder))
    {
        const wxString device = LinkTargetName(byIdFolder + link);
        if (!device.empty() && byId.find(device) == byId.end())
            byId[device] = wxS("serial/by-id/") + link;
    }
    std::vector<wxString> ports;
    const wxString ttyFolder = base + wxS("sys/class/tty/");
    for (const wxString& device : SortedEntries(ttyFolder))
    {
        if (!HasPrefix(device, std::begin(DEVICE_PREFIXES), std::end(DEVICE_PREFIXES)))
            continue;
        // Only a tty with hardware behind it is a port; the others are consoles and pseudo-terminals.
        if (!IsLink(ttyFolder + device + wxS("/device")))
            continue;
        const auto stable = byId.find(device);
        ports.push_back(stable != byId.end() ? stable->second : device);
    }
    return ports;
}

wxString ModemPorts::DevicePath(const wxString& name)
{
    return wxS("/dev/") + name;
}

bool ModemPorts::IsUsbPort(const wxString& path)
{
    wxString device = wxFileName(path).GetFullName();
    if (char* resolved = realpath(path.fn_str(), nullptr))
    {
        device = wxFileName(wxString::FromUTF8(resolved)).GetFullName();
        std::free(resolved);
    }
    return HasPrefix(device, std::begin(USB_PREFIXES), std::end(USB_PREFIXES));
}
