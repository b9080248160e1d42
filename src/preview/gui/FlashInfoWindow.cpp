/*
 * Turns the values its owners push in into four label texts and sizes the window to them. Each
 * setter stores its value, with -1 or an empty string for unknown, rebuilds the affected texts
 * through SetLineText and ends in Fit, which measures the labels and so must come last. The file
 * size and heap lines each join a value from one setter with a limit from SetPlayerVersion, so the
 * player and the file can arrive in either order. Closing hides nothing here: it only queues a
 * command for the parent.
 */
#include "preview/gui/FlashInfoWindow.h"

#include "foundation/ImageFile.h"
#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "preview/flash/FlashLitePlayer.h"
#include "widgets/StaticText.h"

#include <wx/sizer.h>

#include <algorithm>

namespace
{

const wxSize INITIAL_SIZE(300, 148);
// Room beside the caption for the close button.
constexpr int CAPTION_ROOM = 50;
// The valid indexes are 0 to 3. NO_PLAYER is 5, so 4 is neither a player nor the mark for none,
// and SetPlayerVersion rejects it.
constexpr int PLAYER_COUNT = 4;

wxString TextOrNotAvailable(const wxString& text)
{
    return text.empty() ? GetTextString(TextId::NOT_AVAILABLE) : text;
}

// Only -1 counts as unknown; 0 is a real value and shows as "0", as for a file smaller than 1 KB.
wxString NumberOrNotAvailable(int kilobytes)
{
    return kilobytes == -1 ? GetTextString(TextId::NOT_AVAILABLE) : wxString::Format("%d", kilobytes);
}
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(FlashInfoWindow, CDialog)
    EVT_BUTTON(wxID_CANCEL, FlashInfoWindow::OnClose)
wxEND_EVENT_TABLE();
// clang-format on

FlashInfoWindow::FlashInfoWindow(wxWindow* parent)
    : CDialog(parent, wxID_ANY, GetTextString(TextId::FLASH_INFO_TITLE), wxDefaultPosition, INITIAL_SIZE,
              STYLE_CLOSE_BUTTON),
      m_pParent(parent)
{
    wxWindow* panel = GetPanel();
    // The stored values still hold their initial empty strings and -1 here, so the labels start
    // out as not available.
    m_pFileNameText = new CStaticText(panel, wxID_ANY, GetFileNameTextString());
    m_pPlayerVersionText = new CStaticText(panel, wxID_ANY, GetPlayerVersionTextString());
    m_pFileSizeText = new CStaticText(panel, wxID_ANY, GetFileSizeTextString());
    m_pHeapUsageText = new CStaticText(panel, wxID_ANY, GetHeapUsageTextString());

    AddLine(m_pFileNameText, MARGIN_SIZE);
    AddLine(m_pPlayerVersionText, BETWEEN_OFFSET);
    AddLine(m_pFileSizeText, BETWEEN_OFFSET);
    AddLine(m_pHeapUsageText, BETWEEN_OFFSET);
    m_pSizer->Add(MARGIN_SIZE, MARGIN_SIZE);
    m_pSizer->Layout();
    m_pSizer->SetSizeHints(this);
}

FlashInfoWindow::~FlashInfoWindow() = default;

// Lines appear in the order of the calls, and each brings its own space above it; the space below
// the last line is added by the constructor.
void FlashInfoWindow::AddLine(CStaticText* line, int spaceAbove)
{
    line->SetMinSize(line->GetSize());
    m_pSizer->Add(spaceAbove, spaceAbove);
    m_pSizer->Add(line, 0, wxLEFT | wxRIGHT, MARGIN_SIZE);
}

void FlashInfoWindow::SetLineText(CStaticText* line, const wxString& text)
{
    line->SetLabel(text);
    // The label sizes itself to its text; the sizer must keep that size when it lays the lines out.
    line->SetMinSize(line->GetSize());
}

void FlashInfoWindow::SetPlayerVersion(int index)
{
    // A rejected index returns before anything is stored, so the previous player's values stay on
    // show.
    wxCHECK_RET((index >= 0 && index < PLAYER_COUNT) || index == NO_PLAYER,
                "unknown Flash Lite player index");
    if (index == NO_PLAYER)
    {
        m_strPlayerVersion.clear();
        m_nIdealMaxFileSize = -1;
        m_nHeapMax = -1;
    }
    else
    {
        m_strPlayerVersion = FlashLitePlayer::VERSION_NAME[index];
        m_nIdealMaxFileSize = static_cast<int>(FlashLitePlayer::MAX_FILE_SIZE[index] / 1024);
        m_nHeapMax = static_cast<int>(FlashLitePlayer::HEAP_SIZE[index] / 1024);
    }
    // Three lines change, not one: the player also supplies the heap budget and the ideal maximum
    // in the file size line.
    SetLineText(m_pPlayerVersionText, GetPlayerVersionTextString());
    SetLineText(m_pHeapUsageText, GetHeapUsageTextString());
    SetLineText(m_pFileSizeText, GetFileSizeTextString());
    Fit();
}

void FlashInfoWindow::SetFileInfo(const CImageFile* file)
{
    if (file)
    {
        m_strFileName = file->GetName();
        // Whole KB, rounded down: 2047 bytes give 1.
        m_nFileSize = static_cast<int>(file->GetSize() / 1024);
    }
    else
    {
        // No file, so no player either.
        m_strFileName.clear();
        m_nFileSize = -1;
        m_nHeapUsage = -1;
    }
    SetLineText(m_pFileNameText, GetFileNameTextString());
    SetLineText(m_pFileSizeText, GetFileSizeTextString());
    if (!file)
        SetLineText(m_pHeapUsageText, GetHeapUsageTextString());
    Fit();
}

void FlashInfoWindow::SetHeapUsage(int bytes)
{
    // Negative input is caught before the division, because -1 / 1024 is 0 in C++ and would show
    // as a real usage of 0 KB.
    m_nHeapUsage = bytes < 0 ? -1 : bytes / 1024;
    SetLineText(m_pHeapUsageText, GetHeapUsageTextString());
    Fit();
}

void FlashInfoWindow::Fit()
{
    // The caption counts as a line too. With a title 180 wide and a widest line of 200, the width
    // is max(180 + 50, 200) = 230, and the client area becomes 250 with both margins.
    int width = GetTitleLabel()->GetSize().x + CAPTION_ROOM;
    for (const CStaticText* line : {m_pFileNameText, m_pPlayerVersionText, m_pFileSizeText, m_pHeapUsageText})
        width = std::max(width, line->GetSize().x);
    SetClientSize(width + 2 * MARGIN_SIZE, GetClientSize().y);
    Refresh();
}

void FlashInfoWindow::OnClose(wxCommandEvent&)
{
    if (!m_pParent)
        return;
    // Unticked: the parent handles it as the user unticking its command, and hides the window.
    wxCommandEvent command(wxEVT_MENU, ID_SHOW_FLASH_INFO);
    command.SetEventObject(this);
    command.SetInt(0);
    // The event is queued as a copy, so the local object may go out of scope, and the parent acts
    // on it only after this handler has returned.
    m_pParent->GetEventHandler()->AddPendingEvent(command);
}

wxString FlashInfoWindow::GetFileNameTextString() const
{
    return wxString::Format(GetTextString(TextId::FLASH_FILE_NAME), TextOrNotAvailable(m_strFileName));
}

wxString FlashInfoWindow::GetPlayerVersionTextString() const
{
    return wxString::Format(GetTextString(TextId::FLASH_PLAYER_VERSION),
                            TextOrNotAvailable(m_strPlayerVersion));
}

wxString FlashInfoWindow::GetFileSizeTextString() const
{
    // Both numbers are passed as strings because either can be the "not available" text, so the
    // format text needs string placeholders, not numeric ones.
    return wxString::Format(GetTextString(TextId::FLASH_FILE_SIZE), NumberOrNotAvailable(m_nFileSize),
                            NumberOrNotAvailable(m_nIdealMaxFileSize));
}

wxString FlashInfoWindow::GetHeapUsageTextString() const
{
    return wxString::Format(GetTextString(TextId::FLASH_HEAP_USAGE), NumberOrNotAvailable(m_nHeapUsage),
                            NumberOrNotAvailable(m_nHeapMax));
}
