#pragma once

#include "widgets/BackgroundPanel.h"

#include <functional>
#include <memory>
#include <vector>

class CListCtrl;
class CSelectionChangedEvent;
class CVornActionEvent;
class CVornContentProvider;
class CVornContentReceiver;
class CVornThumbnailView;
class CVornToolBar;
struct CListItem;
struct CVornToolBarButton;

// A content panel of the side panel: a search tool bar, a category list per tab and one thumbnail view per
// category, each fed by a content receiver from a list provider of the service. It decides which view shows,
// which provider is asked with which query and when, and writes the visible view's count next to its
// category. It never talks to the network itself.
class CVornResourcePanel : public CBackgroundPanel
{
public:
    enum Kind
    {
        KIND_IMAGE = 1,
        KIND_THEME = 2,
        KIND_SOUND = 3,
    };
    static const wxString TOOLBAR_FONT_NAME;
    static constexpr int TOOLBAR_FONT_SIZE = 13;
    static constexpr int TOOL_BAR_HEIGHT = 35;
    static constexpr int LIST_WIDTH = 120;
    static constexpr int LIST_ITEM_HEIGHT = 26;
    static const wxSize IMAGE_THUMB_SIZE;
    static const wxSize IMAGE_PREVIEW_SIZE;
    static const wxSize THEME_THUMB_SIZE;
    static const wxSize THEME_PREVIEW_SIZE;
    static const wxSize SOUND_THUMB_SIZE;
    static const wxSize SOUND_PREVIEW_SIZE;

    // Makes the list provider of a kind, the user's own or the community's.
    using ProviderFactory = std::function<std::unique_ptr<CVornContentProvider>(int kind, bool community)>;
    // Replaces the service's providers for the panels made afterwards (tests); an empty one restores them.
    static void SetProviderFactory(ProviderFactory factory);

    struct Tab
    {
        int id = 0;
        int currentView = 0;
        CListCtrl* list = nullptr;
        std::vector<CVornThumbnailView*> views;
        std::vector<std::unique_ptr<CVornContentProvider>> providers;
        std::vector<std::unique_ptr<CVornContentReceiver>> receivers;
    };

    CVornResourcePanel(wxWindow* parent, const wxPoint& pos, const wxSize& size);
    ~CVornResourcePanel() override;

    bool Show(bool show = true) override;
    virtual void UpdateFromServer();
    virtual void SwitchToTab(int id);
    void Search();
    void UpdateVisibility();

    CVornToolBar* GetToolBar() const { return _toolBar; }
    const Tab* GetCurrentTab() const { return _currentTab; }
    const std::vector<std::unique_ptr<Tab>>& GetTabs() const { return _tabs; }

protected:
    struct Category
    {
        int kind;
        wxString text;
    };
    void CreateToolBar(const CVornToolBarButton* buttons, int count);
    // A tab whose rows and views follow categories in order.
    void AddTab(int id, const std::vector<Category>& categories, bool community);
    CListCtrl* CreateList(const CListItem* items);
    CVornThumbnailView* CreateThumbnailView(int kind, bool community);

private:
    void OnEraseBackground(wxEraseEvent&) {}
    void OnButton(wxCommandEvent& event);
    void OnRefresh(CVornActionEvent& event);
    void OnUpdateDetails(CVornActionEvent& event);
    void OnUpdateCount(CVornActionEvent& event);
    void OnSearchEnter(wxCommandEvent& event);
    void OnSelectionChange(CSelectionChangedEvent& event);
    void ReloadCurrent();

    std::vector<std::unique_ptr<Tab>> _tabs;
    Tab* _currentTab = nullptr;
    CVornToolBar* _toolBar = nullptr;
};

// The user's own images and sounds ("Assets") and themes ("Brisom").
class CVornLibraryPanel : public CVornResourcePanel
{
public:
    CVornLibraryPanel(wxWindow* parent, const wxPoint& pos, const wxSize& size);
};

// The community's themes, images and sounds, under one tab without a button.
class CVornCommunityPanel : public CVornResourcePanel
{
public:
    CVornCommunityPanel(wxWindow* parent, const wxPoint& pos, const wxSize& size);
};
