#include "phone/TroubleshootingWizard.h"

#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "host/UserMessages.h"

#include <wx/xrc/xmlres.h>


namespace
{
wxString Text(unsigned long id)
{
    return GetTextString(id);
}

// The pages of the guide, in the order they are made.
enum Page
{
    START,
    DONE,
    UNSUPPORTED_PHONE,
    NO_BLUETOOTH_DEVICE,
    MODEM_CHECK,
    PHONE_MODE,
    DRIVER_INSTALL,
    ADD_HARDWARE,
    BLUETOOTH_SOFTWARE,
    BLUETOOTH_PORT,
    INSTALLED_PROGRAMS,
    TRANSCEIVER_DRIVERS,
    DEVICE_MANAGER,
    PHONE_BLUETOOTH_SERVICE
};

struct OptionRow
{
    Page from;
    unsigned long text; // 0: the literal "Bluetooth"
    Page to;
};

// Each page's options top to bottom, page by page; the first page to lead to another is where Back
// returns from it.
// The guide's graph, pages and order are those of the guide as first written for another system; its texts
// (944 to 993) give the steps for this one: the port to choose (ttyACM for a USB cable, rfcomm for
// Bluetooth), the dialout group that opens it, the cable and the kernel's modem driver on the USB side,
// pairing and binding a Bluetooth serial port on the other. The USB driver pages lead back to the modem check
// on purpose: after each mend the user looks at the port list again. The page names below keep the first
// system's words (DRIVER_INSTALL, ADD_HARDWARE, INSTALLED_PROGRAMS, DEVICE_MANAGER) for the checks that
// stand in their place.
constexpr OptionRow OPTIONS[] = {
    {START, 0, BLUETOOTH_SOFTWARE},
    {START, 945, MODEM_CHECK},
    {MODEM_CHECK, 950, DONE},
    {MODEM_CHECK, 951, PHONE_MODE},
    {MODEM_CHECK, 952, DRIVER_INSTALL},
    {PHONE_MODE, 955, MODEM_CHECK},
    {PHONE_MODE, 956, UNSUPPORTED_PHONE},
    {DRIVER_INSTALL, 958, MODEM_CHECK},
    {DRIVER_INSTALL, 959, ADD_HARDWARE},
    {ADD_HARDWARE, 993, MODEM_CHECK},
    {BLUETOOTH_SOFTWARE, 963, DONE},
    {BLUETOOTH_SOFTWARE, 964, BLUETOOTH_PORT},
    {BLUETOOTH_SOFTWARE, 965, INSTALLED_PROGRAMS},
    {BLUETOOTH_PORT, 967, DONE},
    {BLUETOOTH_PORT, 968, TRANSCEIVER_DRIVERS},
    {BLUETOOTH_PORT, 969, PHONE_BLUETOOTH_SERVICE},
    {INSTALLED_PROGRAMS, 971, DONE},
    {INSTALLED_PROGRAMS, 972, BLUETOOTH_SOFTWARE},
    {TRANSCEIVER_DRIVERS, 974, NO_BLUETOOTH_DEVICE},
    {TRANSCEIVER_DRIVERS, 975, BLUETOOTH_SOFTWARE},
    {TRANSCEIVER_DRIVERS, 976, NO_BLUETOOTH_DEVICE},
    {TRANSCEIVER_DRIVERS, 977, DEVICE_MANAGER},
    {DEVICE_MANAGER, 979, NO_BLUETOOTH_DEVICE},
    {DEVICE_MANAGER, 980, BLUETOOTH_SOFTWARE},
    {DEVICE_MANAGER, 981, NO_BLUETOOTH_DEVICE},
    {PHONE_BLUETOOTH_SERVICE, 987, DONE},
    {PHONE_BLUETOOTH_SERVICE, 988, NO_BLUETOOTH_DEVICE},
};

const wxSize WIZARD_SIZE(500, 500);
const wxString PARAGRAPH = wxS("\n\n");
const wxString LINE = wxS("\n");
} // namespace

// The pictures of the pages, loaded by name from the program's resources (null when one is missing).
struct CTroubleshootingGuide::Pictures
{
    wxBitmap pcAndPhone = wxXmlResource::Get()->LoadBitmap(wxS("image_pc_phone"));
    wxBitmap usb = wxXmlResource::Get()->LoadBitmap(wxS("image_usb"));
    wxBitmap bluetooth = wxXmlResource::Get()->LoadBitmap(wxS("image_bluetooth"));
};

CTroubleshootingGuide::CTroubleshootingGuide() : CTroubleshootingGuide(Pictures()) {}

CTroubleshootingGuide::CTroubleshootingGuide(const Pictures& pictures)
    : m_nodes{MessageOptionNode(Text(944), pictures.pcAndPhone, false),
              MessageOptionNode(Text(992), wxNullBitmap, true),
              MessageOptionNode(Text(953), pictures.usb, true),
              MessageOptionNode(Text(989) + PARAGRAPH + Text(990), pictures.bluetooth, true),
              MessageOptionNode(Text(949), pictures.usb, false),
              MessageOptionNode(Text(954), pictures.usb, false),
              MessageOptionNode(Text(957), pictures.usb, false),
              MessageOptionNode(Text(960), pictures.usb, false),
              MessageOptionNode(Text(962), pictures.bluetooth, false),
              MessageOptionNode(Text(966), pictures.bluetooth, false),
              MessageOptionNode(Text(970), pictures.bluetooth, false),
              MessageOptionNode(Text(973), pictures.bluetooth, false),
              MessageOptionNode(Text(978), pictures.bluetooth, false),
              MessageOptionNode(Text(982) + PARAGRAPH + Text(983) + LINE + Text(984) + LINE + Text(985) + LINE +
                                    Text(986) + LINE,
                                pictures.bluetooth, false)}
{
    for (const OptionRow& row : OPTIONS)
        m_nodes[row.from].AddOption(row.text ? Text(row.text) : wxString(wxS("Bluetooth")), &m_nodes[row.to]);
}

WizardDialog* CreateTroubleshootingWizard(wxWindow* parent, CTroubleshootingGuide& guide)
{
    return new WizardDialog(parent, GetTextString(TextId::HOW_TO_CONNECT), guide.GetStart(), wxDefaultPosition, WIZARD_SIZE);
}

int RunTroubleshootingWizard(wxWindow* parent)
{
    CTroubleshootingGuide guide;
    WizardDialog wizard(parent, GetTextString(TextId::HOW_TO_CONNECT), guide.GetStart(), wxDefaultPosition, WIZARD_SIZE);
    wizard.CentreOnParent();
    return Host::ShowModal(wizard);
}
