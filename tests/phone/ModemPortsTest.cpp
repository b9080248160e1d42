// The list of a phone's possible modem ports, read from a fixture folder laid out as the system's.
#include "phone/ModemPorts.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Under root: sys/class/tty with the named devices (a "device" link for those with hardware behind them),
// dev/serial/by-id with links to some of them, and dev with the device files.
void MakeTty(const TempDir& root, const std::string& name, bool hardware)
{
    const std::string folder = root / ("sys/class/tty/" + name);
    ASSERT_EQ(RunTool("mkdir -p '" + folder + "' '" + root.Path() + "/dev' && touch '" + root.Path() + "/dev/" +
                      name + "'"),
              0);
    if (hardware)
    {
        ASSERT_EQ(RunTool("ln -s ../../../devices/usb1/1-1 '" + folder + "/device'"), 0);
    }
}

void MakeStableName(const TempDir& root, const std::string& link, const std::string& device)
{
    ASSERT_EQ(RunTool("mkdir -p '" + root.Path() + "/dev/serial/by-id' && ln -s ../../" + device + " '" +
                      root.Path() + "/dev/serial/by-id/" + link + "'"),
              0);
}

std::vector<std::string> PortNames(const std::vector<wxString>& ports)
{
    std::vector<std::string> names;
    for (const wxString& port : ports)
        names.push_back(port.ToStdString());
    return names;
}
} // namespace

TEST(ModemPorts, ListsModemAndBluetoothPortsWithHardwareByTheirStableNames)
{
    TempDir root;
    MakeTty(root, "ttyUSB1", true);
    MakeTty(root, "ttyACM0", true);
    MakeTty(root, "rfcomm0", true);
    MakeTty(root, "ttyS0", true);    // a serial port of the computer, no phone's
    MakeTty(root, "tty1", false);    // a console
    MakeTty(root, "ttyACM9", false); // gone: no hardware behind it
    MakeTty(root, "ttyACMx", true);  // not a device name of that kind
    MakeStableName(root, "usb-Morvane_E265_0042-if01", "ttyACM0");
    MakeStableName(root, "usb-Other_Gone_1-if00", "ttyACM9");

    EXPECT_EQ(PortNames(ModemPorts::FindModems(root.Path())),
              (std::vector<std::string>{"rfcomm0", "serial/by-id/usb-Morvane_E265_0042-if01", "ttyUSB1"}));
}

TEST(ModemPorts, ASystemWithoutTheFoldersHasNoPorts)
{
    TempDir root;
    EXPECT_TRUE(ModemPorts::FindModems(root.Path()).empty());
    MakeTty(root, "ttyS0", true);
    EXPECT_TRUE(ModemPorts::FindModems(root.Path()).empty());
}

TEST(ModemPorts, APortNameIsItsPathBelowDev)
{
    EXPECT_EQ(ModemPorts::DevicePath(wxS("ttyACM0")), wxS("/dev/ttyACM0"));
    EXPECT_EQ(ModemPorts::DevicePath(wxS("serial/by-id/usb-Morvane_E265_0042-if01")),
              wxS("/dev/serial/by-id/usb-Morvane_E265_0042-if01"));
}

TEST(ModemPorts, UsbPortsAreKnownByTheirDeviceEvenThroughAStableName)
{
    TempDir root;
    MakeTty(root, "ttyACM0", true);
    MakeTty(root, "rfcomm0", true);
    MakeStableName(root, "usb-Morvane_E265_0042-if01", "ttyACM0");
    EXPECT_TRUE(ModemPorts::IsUsbPort(root / "dev/serial/by-id/usb-Morvane_E265_0042-if01"));
    EXPECT_TRUE(ModemPorts::IsUsbPort(root / "dev/ttyACM0"));
    EXPECT_TRUE(ModemPorts::IsUsbPort(wxS("/dev/ttyUSB3")));
    EXPECT_FALSE(ModemPorts::IsUsbPort(root / "dev/rfcomm0"));
    EXPECT_FALSE(ModemPorts::IsUsbPort(wxS("/dev/pts/3")));
    EXPECT_FALSE(ModemPorts::IsUsbPort(wxString()));
}
