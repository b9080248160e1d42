#include "online/ui/VornLoginPanel.h"

#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "widgets/BufferedPaint.h"
#include "widgets/GuiToolbox.h"
#include "widgets/VornButton.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>

const wxString CVornLoginPanel::LABEL_FONT_NAME = wxS("Arial");
const wxPoint CVornLoginPanel::LOGIN_BUTTON_POS(441, 84);
const wxSize CVornLoginPanel::LOGIN_BUTTON_SIZE(89, 41);
const wxPoint CVornLoginPanel::SIGNUP_BUTTON_POS(576, 84);
const wxSize CVornLoginPanel::SIGNUP_BUTTON_SIZE(98, 42);

wxBEGIN_EVENT_TABLE(CVornLoginPanel, CBackgroundPanel)
    EVT_PAINT(CVornLoginPanel::OnPaint)
    EVT_ERASE_BACKGROUND(CVornLoginPanel::OnEraseEvent)
wxEND_EVENT_TABLE()

CVornLoginPanel::CVornLoginPanel(wxWindow* parent, const wxPoint& pos, const wxSize& size)
    : CBackgroundPanel(parent, wxID_ANY, wxS("vorn_login_panel"), VK::Rect{800, 1, 1, 100}, pos, size,
                       wxTAB_TRAVERSAL)
{
    new CVornLoginToolBar(this, wxID_ANY, wxPoint(0, 0), wxSize(GetClientSize().x, TOOL_BAR_HEIGHT),
                          L"vorn_toolbar", VK::Rect{2, 0, 2, 0});
    const wxFont font = GuiToolbox::MakeFont(LABEL_FONT_SIZE, LABEL_FONT_NAME, wxFONTWEIGHT_BOLD);
    // Made in this order, which is also the keyboard's.
    auto* signUp = new CVornButton(this, ID_SIGN_UP, GetTextString(TextId::SIGN_UP), SIGNUP_BUTTON_POS,
                                   SIGNUP_BUTTON_SIZE);
    signUp->SetFont(font);
    auto* logIn = new CVornButton(this, ID_LOG_IN, GetTextString(TextId::LOG_IN), LOGIN_BUTTON_POS,
                                  LOGIN_BUTTON_SIZE);
    logIn->SetFont(font);
}

void CVornLoginPanel::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    PaintBuffered(*this, dc, [this](wxMemoryDC& memory) { DrawBackground(memory); });
}
