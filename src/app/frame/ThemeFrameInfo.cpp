// The main frame's information pages: the About box, the hints page, the list of missing theme elements and
// the image sizes after colour reduction.
#include "app/App.h"
#include "app/CommandLine.h"
#include "app/frame/ThemeFrame.h"
#include "foundation/Constants.h"
#include "foundation/TextIds.h"
#include "host/UserMessages.h"
#include "theme/Theme.h"
#include "widgets/GuiHtmlWindow.h"
#include "widgets/GuiTextOutDlg.h"

#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>
#include <wx/weakref.h>
#include <wx/xrc/xmlres.h>

namespace
{
// Builds the hints page as one HTML string from the localized texts, and shows each page in a
// modal dialog that lives on the stack of its handler. The AppendHtml helpers add to the end of
// the string they are given, so the header has to come first and the footer last. The two theme
// reports take their text from the current theme when the command runs.
constexpr long HINTS_DIALOG_STYLE = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX | wxMAXIMIZE_BOX;
// The last paragraph of the hints page: where the maker publishes the tool and its guidelines.
const wxString HINTS_SITE_SENTENCE =
    wxS("For the latest Vellumo tool and the corresponding Developers' Guidelines, visit ") + STR_ZORVURL;

// Where the first web address of text starts; wxNOT_FOUND without one.
int FindWebAddress(const wxString& text)
{
    const int plain = text.Find(wxS("http://"));
    const int secure = text.Find(wxS("https://"));
    if (plain == wxNOT_FOUND)
        return secure;
    // wxNOT_FOUND is -1, so std::min alone would prefer the missing form: 20 and -1 must give 20,
    // while 20 and 8 give 8.
    return secure == wxNOT_FOUND ? plain : std::min(plain, secure);
}
} // namespace

void CThemeFrame::AppendHtmlHeader(wxString& html, const wxString& title)
{
    // The title goes in unescaped, as do the texts of the other helpers, so a "<" or "&" in it is
    // read as markup.
    html << wxS("<html>\n  <head>\n    <title>") << title
         << wxS("</title>\n  </head>\n  <body>\n    <h1><strong>") << title << wxS("</strong></h1>\n");
}

void CThemeFrame::AppendHtmlSubTitle(wxString& html, const wxString& text)
{
    html << wxS("    <h2>") << text << wxS("</h2>\n");
}

void CThemeFrame::AppendHtmlBullet(wxString& html, const wxString& text)
{
    // Each call writes a complete list of one item, so two calls in a row make two lists.
    html << wxS("    <ul>\n      <li>") << text << wxS("</li>\n    </ul>\n");
}

void CThemeFrame::AppendHtmlParagraph(wxString& html, const wxString& text)
{
    html << wxS("    <p>");
    const int address = FindWebAddress(text);
    if (address == wxNOT_FOUND)
        html << text;
    else
    {
        // Everything from the address to the end of the text becomes the link, so the address must
        // come last; even a closing full stop would join it.
        const wxString link = text.Mid(address);
        html << text.Left(address) << wxS("<a href =\"") << link << wxS("\">") << link << wxS("</a>");
    }
    html << wxS("</p>\n");
}

void CThemeFrame::AppendHtmlFooter(wxString& html)
{
    html << wxS("  </body>\n</html>\n");
}

wxString CThemeFrame::BuildHintsPage()
{
    wxString html;
    AppendHtmlHeader(html, GetTextString(TextId::VELLUMO_HINTS));
    AppendHtmlParagraph(html, GetTextString(TextId::HINT_INTRO));
    AppendHtmlSubTitle(html, GetTextString(TextId::THEMES));
    AppendHtmlBullet(html, GetTextString(TextId::HINT_THEMES));
    AppendHtmlSubTitle(html, GetTextString(TextId::IMAGES));
    AppendHtmlBullet(html, GetTextString(TextId::HINT_IMAGES));
    AppendHtmlSubTitle(html, GetTextString(TextId::SOUNDS));
    AppendHtmlBullet(html, GetTextString(TextId::HINT_SOUNDS));
    AppendHtmlSubTitle(html, GetTextString(TextId::SHORT_CUTS));
    AppendHtmlParagraph(html, GetTextString(TextId::HINT_SHORT_CUTS));
    AppendHtmlSubTitle(html, GetTextString(TextId::DEVELOPER_WORLD));
    AppendHtmlParagraph(html, HINTS_SITE_SENTENCE);
    AppendHtmlFooter(html);
    return html;
}

wxString CThemeFrame::GetAboutTitle()
{
    wxString title = GetTextString(TextId::MENU_ABOUT);
    // The menu text marks its access key with "&", which a title bar would not treat as a mark:
    // "&About" becomes "About".
    title.Replace(wxS("&"), wxString());
    return title;
}

void CThemeFrame::OnAbout(wxCommandEvent&)
{
    wxDialog about;
    if (!wxXmlResource::Get()->LoadDialog(&about, this, wxS("ID_AboutDlg")))
        return;
    if (auto* label = XRCCTRL(about, "ID_About_StaticText", wxStaticText))
        label->SetLabel(AboutText());
    about.SetTitle(GetAboutTitle());
    // Fitted after the label has its text, since the size follows from it.
    about.Fit();
    Host::ShowModal(about);
}

void CThemeFrame::OnHints(wxCommandEvent&)
{
    wxDialog hints(this, wxID_ANY, GetTextString(TextId::VELLUMO_HINTS), wxDefaultPosition, wxDefaultSize,
                   wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
    hints.SetWindowStyle(HINTS_DIALOG_STYLE);
    // The dialog owns the page as its child and the sizer through SetSizer, so neither is deleted
    // here.
    auto* page = new GuiHtmlWindow(&hints);
    page->SetPage(BuildHintsPage());
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(page, 1, wxEXPAND);
    hints.SetSizer(sizer);
    hints.SetSize(GetSize());
    // Centring uses the current size, so it follows SetSize.
    hints.Centre(wxBOTH);
    Host::ShowModal(hints);
}

void CThemeFrame::OnListMissingElements(wxCommandEvent&)
{
    GuiTextOutDlg report(this, m_pTheme->GetMissingElements(), gAppFullName, 0);
    report.Centre(wxBOTH);
    Host::ShowModal(report);
}

void CThemeFrame::OnImageSizeInfo(wxCommandEvent&)
{
    // The yield may run a close of the frame.
    const wxWeakRef<CThemeFrame> alive(this);
    wxYieldIfNeeded();
    // After a close, this may be destroyed; no member, m_pTheme included, may be touched before
    // this check.
    if (!alive)
        return;
    {
        // The inner block ends the busy cursor before the report opens.
        wxBusyCursor busy;
        m_pTheme->PerformColorReduction(true);
    }
    GuiTextOutDlg report(this, m_pTheme->GetFilteredSizeInfo(),
                         GetTextString(TextId::COLOR_REDUCED_SIZE_INFO), 0);
    Host::ShowModal(report);
}
