#pragma once

#include <wx/string.h>

#include <vector>

// The serial devices of the computer that can be a phone's modem port: USB modems and USB serial
// adapters (ttyACM*, ttyUSB*) and Bluetooth serial ports (rfcomm*) that the system lists under
// sys/class/tty with a device behind them. A port is named by its path below /dev: the stable name under
// serial/by-id when the device has one ("serial/by-id/usb-Morvane_E265_0042-if01"), else its own
// ("rfcomm0"). Names are in order of the devices' names.
namespace ModemPorts
{
// root is the folder that holds "sys" and "dev": "/" on a running system, a fixture folder in tests.
std::vector<wxString> FindModems(const wxString& root = wxS("/"));
// The device path of a port name: "/dev/" followed by the name.
wxString DevicePath(const wxString& name);
// Whether the device at path is a USB port (ttyACM*, ttyUSB*, also through a link to one): the phone
// takes smaller packets there.
bool IsUsbPort(const wxString& path);
} // namespace ModemPorts
