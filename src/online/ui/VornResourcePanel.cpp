/*
 * Shows the service's resources by tab and category, and fetches the list of the category in view.
 * A derived constructor makes the tool bar, adds its tabs and then hides them; Show, a tool bar
 * button, a list row or a search later picks what is visible and asks for its content. Within a
 * tab the views, providers and receivers run parallel, one of each per category, and the current
 * view's index selects among them. Requests go through the receiver, which joins a provider to a
 * view.
 */
#include "online/ui/VornResourcePanel.h"

#include "foundation/Events.h"
#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "online/VornClient.h"
#include "online/VornEvents.h"
#include "online/VornResourceManager.h"
#include "online/ui/VornContentReceiver.h"
#include "online/ui/VornThumbnailView.h"
#include "online/ui/VornToolBar.h"
#include "widgets/GuiToolbox.h"
#include "widgets/ListCtrl.h"
#include "widgets/ListItem.h"

#include <wx/textctrl.h>

const wxString CVornResourcePanel::TOOLBAR_FONT_NAME = wxS("Arial");
const wxSize CVornResourcePanel::IMAGE_THUMB_SIZE(63, 63);
const wxSize CVornResourcePanel::IMAGE_PREVIEW_SIZE(226, 226);
const wxSize CVornResourcePanel::THEME_THUMB_SIZE(48, 63);
const wxSize CVornResourcePanel::THEME_PREVIEW_SIZE(174, 234);
const wxSize CVornResourcePanel::SOUND_THUMB_SIZE(63, 63);
const wxSize CVornResourcePanel::SOUND_PREVIEW_SIZE(-1, -1);

namespace
{
constexpr long LIST_FLAGS = 0x78;
constexpr int LIST_SEPARATOR_HEIGHT = 6;

// Any kind other than theme or sound gets an image provider. The explicit unique_ptr conversions
// give both branches of each conditional one type, which pointers to two different provider
// classes lack.
std::unique_ptr<CVornContentProvider> MakeServiceProvider(int kind, bool community)
{
    switch (kind)
    {
    case CVornResourcePanel::KIND_THEME:
        return community ? std::unique_ptr<CVornContentProvider>(new CVornCommunityThemeListProvider)
                         : std::unique_ptr<CVornContentProvider>(new CVornThemeListProvider);
    case CVornResourcePanel::KIND_SOUND:
        return community ? std::unique_ptr<CVornContentProvider>(new CVornCommunitySoundListProvider)
                         : std::unique_ptr<CVornContentProvider>(new CVornSoundListProvider);
    default:
        return community ? std::unique_ptr<CVornContentProvider>(new CVornCommunityImageListProvider)
                         : std::unique_ptr<CVornContentProvider>(new CVornImageListProvider);
    }
}

// One factory serves all panels. AddTab calls it while building a tab, so replacing it affects
// only tabs added afterwards.
CVornResourcePanel::ProviderFactory& ProviderFactoryInUse()
{
    static CVornResourcePanel::ProviderFactory factory = MakeServiceProvider;
    return factory;
}

bool IsSignedIn()
{
    return CVornClient::Instance()->IsLoggedIn();
}
} // namespace

void CVornResourcePanel::SetProviderFactory(ProviderFactory factory)
{
    ProviderFactoryInUse() = factory ? std::move(factory) : ProviderFactory(MakeServiceProvider);
}

CVornResourcePanel::CVornResourcePanel(wxWindow* parent, const wxPoint& pos, const wxSize& size)
    : CBackgroundPanel(parent, wxID_ANY, wxS("vorn_panel"), VK::Rect{1, 7, 1, 93}, pos, size, wxTAB_TRAVERSAL)
{
    Bind(wxEVT_ERASE_BACKGROUND, &CVornResourcePanel::OnEraseBackground, this);
    Bind(wxEVT_BUTTON, &CVornResourcePanel::OnButton, this);
    Bind(wxEVT_ACTION, &CVornResourcePanel::OnRefresh, this, CVornActionEvent::RELOAD_LIST);
    Bind(wxEVT_ACTION, &CVornResourcePanel::OnUpdateDetails, this, CVornActionEvent::UPDATE_DETAILS);
    Bind(wxEVT_ACTION, &CVornResourcePanel::OnUpdateCount, this, CVornActionEvent::COUNT_CHANGED);
    Bind(wxEVT_TEXT_ENTER, &CVornResourcePanel::OnSearchEnter, this, CVornToolBar::ID_SEARCH_FIELD);
    Bind(wxEVT_SELECTION_CHANGED, &CVornResourcePanel::OnSelectionChange, this);
}

// A panel destroyed while shown leaves no pointer to itself with the service's event manager.
CVornResourcePanel::~CVornResourcePanel()
{
    CVornEventManager::Unsubscribe(this);
}

// With a count of 0 the buttons are not read here and may be null. The first button is marked
// active because Show starts on the first tab, so the first AddTab call must use that button's id.
void CVornResourcePanel::CreateToolBar(const CVornToolBarButton* buttons, int count)
{
    _toolBar = new CVornToolBar(this, buttons, count, wxPoint(0, 0), wxSize(GetClientSize().x, TOOL_BAR_HEIGHT));
    if (count > 0)
        _toolBar->SetActiveButton(buttons[0].id);
}

void CVornResourcePanel::AddTab(int id, const std::vector<Category>& categories, bool community)
{
    auto tab = std::make_unique<Tab>();
    tab->id = id;
    std::vector<CListItem> rows;
    // The row id is the category's index, which OnSelectionChange uses to find the view.
    for (size_t index = 0; index < categories.size(); ++index)
        rows.push_back(CListItem{static_cast<int>(index), categories[index].text, false, true});
    // CreateList receives only a pointer, so this row marks the end of the array.
    rows.push_back(CListItem{CListItem::END_ID, wxString(), false, true});
    tab->list = CreateList(rows.data());
    for (const Category& category : categories)
    {
        CVornThumbnailView* view = CreateThumbnailView(category.kind, community);
        tab->views.push_back(view);
        tab->providers.push_back(ProviderFactoryInUse()(category.kind, community));
        // The receiver gets a plain pointer to the provider, which the tab owns. It stays valid as
        // the vector grows, since only the unique_ptr moves, not the provider.
        tab->receivers.push_back(std::make_unique<CVornContentReceiver>(tab->providers.back().get(), view));
    }
    _tabs.push_back(std::move(tab));
}

CListCtrl* CVornResourcePanel::CreateList(const CListItem* items)
{
    static const wxFont font = GuiToolbox::MakeFont(TOOLBAR_FONT_SIZE, TOOLBAR_FONT_NAME, wxFONTWEIGHT_BOLD);
    // The rows' skins are white: the service windows' grey text, and their accent under the mouse, stay
    // readable on them where white text would vanish.
    const wxColour text(115, 115, 115);
    const wxColour overText(0, 89, 96);
    return new CListCtrl(this, wxID_ANY, items, wxPoint(0, TOOL_BAR_HEIGHT),
                         wxSize(LIST_WIDTH, GetClientSize().y - TOOL_BAR_HEIGHT), LIST_FLAGS, LIST_ITEM_HEIGHT,
                         L"vorn_list", VK::Rect{1, 1, 1, 1}, VK::Rect{1, 1, 1, 1}, L"vorn_list_button",
                         VK::Rect{0, 1, 0, 1}, 2, font, text, overText, LIST_SEPARATOR_HEIGHT);
}

CVornThumbnailView* CVornResourcePanel::CreateThumbnailView(int kind, bool community)
{
    int cells = 10;
    wxSize thumbnail = IMAGE_THUMB_SIZE;
    wxSize preview = IMAGE_PREVIEW_SIZE;
    if (kind == KIND_THEME)
    {
        // Themes are narrower, so they get more cells: 13 * 48 = 624 pixels of thumbnails, close
        // to the 10 * 63 = 630 of images.
        cells = 13;
        thumbnail = THEME_THUMB_SIZE;
        preview = THEME_PREVIEW_SIZE;
    }
    else if (kind == KIND_SOUND)
    {
        thumbnail = SOUND_THUMB_SIZE;
        preview = SOUND_PREVIEW_SIZE;
    }
    const wxSize client = GetClientSize();
    return new CVornThumbnailView(this, kind, cells, thumbnail, preview, community,
                                  wxPoint(LIST_WIDTH, TOOL_BAR_HEIGHT),
                                  wxSize(client.x - LIST_WIDTH, client.y - TOOL_BAR_HEIGHT));
}

// Shows one list and one view, those of the current tab, and hides the rest; with no current tab
// everything is hidden. Each tab keeps its own view index, so coming back to it shows the category
// last chosen there.
void CVornResourcePanel::UpdateVisibility()
{
    for (const auto& tab : _tabs)
    {
        const bool current = tab.get() == _currentTab;
        tab->list->Show(current);
        for (size_t index = 0; index < tab->views.size(); ++index)
            tab->views[index]->Show(current && static_cast<int>(index) == tab->currentView);
    }
}

// Needs a current tab, which the callers ensure. The empty query asks for the unfiltered list,
// whatever the search field holds.
void CVornResourcePanel::ReloadCurrent()
{
    _currentTab->receivers[_currentTab->currentView]->UpdateFromServer(wxString());
}

// The panel listens to the service's events only while shown. Showing it again keeps the tab
// chosen before and reloads its list; when the sign-in check fails, the panel itself still
// appears, but its lists and views are left as they were.
bool CVornResourcePanel::Show(bool show)
{
    if (!show)
    {
        if (_currentTab)
        {
            _currentTab->list->Hide();
            _currentTab->views[_currentTab->currentView]->Hide();
        }
        CVornEventManager::Unsubscribe(this);
        return CBackgroundPanel::Show(false);
    }
    CVornEventManager::Subscribe(this);
    if (CVornClient::Instance()->CheckLoggedIn())
    {
        if (!_currentTab && !_tabs.empty())
            _currentTab = _tabs.front().get();
        UpdateVisibility();
        if (_currentTab)
            ReloadCurrent();
    }
    return CBackgroundPanel::Show(true);
}

// An id that no tab has is ignored, and the current tab's own id causes no reload. While signed
// out the tab still changes, but nothing is requested.
void CVornResourcePanel::SwitchToTab(int id)
{
    for (const auto& tab : _tabs)
    {
        if (tab->id != id)
            continue;
        if (tab.get() == _currentTab)
            return;
        if (_toolBar)
            _toolBar->SetActiveButton(id);
        _currentTab = tab.get();
        UpdateVisibility();
        if (IsSignedIn())
            ReloadCurrent();
        return;
    }
}

void CVornResourcePanel::UpdateFromServer()
{
    if (_currentTab && IsSignedIn())
        ReloadCurrent();
}

void CVornResourcePanel::Search()
{
    if (!_currentTab || !CVornClient::Instance()->CheckLoggedIn())
        return;
    const wxString query = _toolBar->GetQuery();
    _toolBar->ShowCancelSearchButton(!query.empty());
    // The old thumbnails go before the request, so they are not taken for results of the new
    // query.
    _currentTab->views[_currentTab->currentView]->Clear();
    _currentTab->receivers[_currentTab->currentView]->UpdateFromServer(query);
}

void CVornResourcePanel::OnButton(wxCommandEvent& event)
{
    if (event.GetId() == CVornToolBar::ID_CANCEL_SEARCH)
    {
        // Searching with the field emptied brings the full list back and hides the cancel button.
        _toolBar->SetQuery(wxString());
        Search();
        return;
    }
    // Every other button's id is tried as a tab id; SwitchToTab ignores those that match none.
    SwitchToTab(event.GetId());
}

void CVornResourcePanel::OnRefresh(CVornActionEvent&)
{
    UpdateFromServer();
}

void CVornResourcePanel::OnUpdateDetails(CVornActionEvent& event)
{
    CVornResourceManager::Instance()->UpdateResource(this, event._resource);
}

void CVornResourcePanel::OnUpdateCount(CVornActionEvent&)
{
    if (!_currentTab)
        return;
    const int total = _currentTab->views[_currentTab->currentView]->GetTotal();
    // A negative total clears the row's count, while 0 is a real count: -1 gives no text, 0 gives
    // "(0)" and 12 gives "(12)".
    const wxString text = total < 0 ? wxString() : wxString::Format(wxS("(%d)"), total);
    _currentTab->list->SetSecondaryItemText(_currentTab->list->GetSelectedId(), text);
}

void CVornResourcePanel::OnSearchEnter(wxCommandEvent&)
{
    Search();
}

void CVornResourcePanel::OnSelectionChange(CSelectionChangedEvent& event)
{
    if (!_currentTab)
        return;
    const int index = event.GetInt();
    // The index comes from the event and is checked before it selects a view.
    if (index < 0 || index >= static_cast<int>(_currentTab->views.size()))
        return;
    // A click on the category shown asks again only when its list failed.
    if (index == _currentTab->currentView)
    {
        if (!_currentTab->views[index]->GetFailure().empty())
            UpdateFromServer();
        return;
    }
    _currentTab->views[_currentTab->currentView]->Hide();
    // Must change before UpdateFromServer, which reloads whichever category this index names.
    _currentTab->currentView = index;
    _currentTab->views[index]->Show();
    UpdateFromServer();
}

// The button ids 209 and 210 are repeated as tab ids, because OnButton passes a button's id
// straight to SwitchToTab; a new tab needs both entries to match.
CVornLibraryPanel::CVornLibraryPanel(wxWindow* parent, const wxPoint& pos, const wxSize& size)
    : CVornResourcePanel(parent, pos, size)
{
    static const CVornToolBarButton BUTTONS[] = {{209, TextId::ASSETS}, {210, TextId::BRISOM}};
    CreateToolBar(BUTTONS, 2);
    AddTab(209,
           {{KIND_IMAGE, GetTextString(TextId::IMAGES_CATEGORY)},
            {KIND_SOUND, GetTextString(TextId::SOUNDS_CATEGORY)}},
           false);
    AddTab(210, {{KIND_THEME, GetTextString(TextId::THEMES_CATEGORY)}}, false);
    UpdateVisibility();
}

// There is a single tab, so no button leads to it and Show selects it as the first. The tool bar
// is still needed: Search reads its query field and toggles its cancel button.
CVornCommunityPanel::CVornCommunityPanel(wxWindow* parent, const wxPoint& pos, const wxSize& size)
    : CVornResourcePanel(parent, pos, size)
{
    CreateToolBar(nullptr, 0);
    AddTab(240,
           {{KIND_THEME, GetTextString(TextId::THEMES_CATEGORY)},
            {KIND_IMAGE, GetTextString(TextId::IMAGES_CATEGORY)},
            {KIND_SOUND, GetTextString(TextId::SOUNDS_CATEGORY)}},
           true);
    UpdateVisibility();
}
