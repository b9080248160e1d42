// Gallery pages of the S60 packaging windows, shown by name with canned data: the own-certificate and express
// signing dialogs, the packager dialog and the packaging button with its list open.
#include "GalleryPages.h"

#include "s60/gui/PrivateSigningDialog.h"
#include "s60/gui/SisPackagerDialog.h"
#include "s60/gui/SisPackagingMenu.h"
#include "s60/gui/SymbianExpressDialog.h"
#include "widgets/DropDownWindow.h"
#include "widgets/StaticText.h"

#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

namespace
{
const wxString CERTIFICATE = "/home/ana/keys/harbour-lights.cer";
const wxString KEY = "/home/ana/keys/harbour-lights.key";

// Both signing dialogs are filled through their common type CSigningDialog, so a change to its two
// path fields touches both pages.
void FillKeyPair(CSigningDialog& dialog)
{
    dialog.m_pCertificateText->SetValue(CERTIFICATE);
    dialog.m_pKeyText->SetValue(KEY);
}

wxTopLevelWindow* BuildPrivateSigning()
{
    auto* dialog = new CPrivateSigningDialog(nullptr);
    FillKeyPair(*dialog);
    dialog->m_pPasswordCheck->SetValue(true);
    // SetValue on a wxCheckBox sends no event, so no handler reacts to the tick above; the
    // password field is enabled by hand to match it.
    dialog->m_pPasswordText->Enable();
    dialog->m_pPasswordText->SetValue("harbour lights at dawn");
    dialog->Move(0, 0);
    return dialog;
}

wxTopLevelWindow* BuildExpressSigning()
{
    auto* dialog = new CSymbianExpressDialog(nullptr);
    FillKeyPair(*dialog);
    dialog->m_pUidText->SetValue("2000ABCD");
    dialog->m_pVendorText->SetValue("Harbour Lights Design");
    dialog->Move(0, 0);
    return dialog;
}

wxTopLevelWindow* BuildPackager()
{
    auto* dialog = new CSisPackagerDialog(nullptr);
    dialog->SetThemeFile("/home/ana/themes/Summer.tdf");
    dialog->Move(0, 0);
    return dialog;
}

wxTopLevelWindow* BuildPackagingButton()
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Widget gallery", wxPoint(0, 0), wxDefaultSize);
    // The frame is created at its default size and then sized by its client area, so the 420 x 180
    // for the widgets does not depend on the platform's borders and title bar.
    frame->SetClientSize(wxSize(420, 180));
    frame->SetBackgroundColour(wxColour(236, 240, 242));
    // The list opens in front of the application's top window.
    wxTheApp->SetTopWindow(frame);
    new CStaticText(frame, wxID_ANY, "The packaging button, held: its list of commands is open",
                    wxPoint(20, 12));
    auto* button = new CSisPackagingMenu(frame, wxID_ANY, SYMBIAN_SIGNING_ITEMS, "gui_icon_export_s",
                                         "gui_icon_export_l", "gui_icon_export_s_disabled", wxPoint(20, 40));
    // OpenPackagingList finds the button by this name; change both together.
    button->SetName("packaging");
    return frame;
}

// Works on the finished page: it looks the button up by name and opens its list at the button's
// own popup position. If no window has that name, or it is of another type, the cast gives null
// and the page stays as built.
void OpenPackagingList(wxWindow* page)
{
    if (auto* button = dynamic_cast<CSisPackagingMenu*>(page->FindWindow("packaging")))
        button->GetDropDown()->Open(button->GetPopupPosition(), button);
}
} // namespace

std::vector<GalleryPage> MakeS60Pages()
{
    // The third member is a step for a page that is already built, or null if the page needs none.
    // Only the packaging button has one, to open its list.
    return {{"s60_private_signing", BuildPrivateSigning, nullptr},
            {"s60_express_signing", BuildExpressSigning, nullptr},
            {"s60_packager", BuildPackager, nullptr},
            {"s60_packaging_button", BuildPackagingButton, OpenPackagingList}};
}
