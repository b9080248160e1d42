/*
 * Exercises the item storage and selection shared by the lists, through a subclass that draws no
 * rows and records the calls the base makes to its virtual methods. Adding an item leads to
 * ItemsUpdated, selecting one leads to Update, and the tests compare those calls with the indices,
 * texts and values read back. MakeList puts the list on the fixture's frame and fills it.
 */
#include "SkinnedFixture.h"

#include "widgets/skinned/GuiBaseListWindow.h"

namespace
{
// A list that counts what the base asks of it.
class CountingList : public GuiBaseListWindow
{
public:
    explicit CountingList(wxWindow* parent)
        : GuiBaseListWindow(parent, nullptr, "gui_panel_background", wxPoint(0, 0), wxSize(100, 100))
    {
    }
    // Asks for the count during the call, which proves that the base stores the item before it
    // announces it.
    void ItemsUpdated() override { counts.push_back(GetItemsCount()); }
    void Update() override { ++updates; }

    std::vector<int> counts; // the number of items at each ItemsUpdated
    int updates = 0;
};

class GuiBaseListWindowTest : public SkinnedTest
{
protected:
    CountingList* MakeList(std::initializer_list<ListItem> items)
    {
        auto* list = new CountingList(m_pFrame);
        for (const ListItem& item : items)
            list->AddItem(item);
        // Forgets the updates made while filling, so that a test sees just those of its own
        // selection. The counts are kept and include the items added here.
        list->updates = 0;
        return list;
    }
};
} // namespace

TEST_F(GuiBaseListWindowTest, StartsEmptyWithNothingSelected)
{
    CountingList* list = MakeList({});
    EXPECT_EQ(list->GetItemsCount(), 0);
    EXPECT_EQ(list->GetSelectedIndex(), -1);
    EXPECT_EQ(list->GetSelectedText(), "") << "no selection reads as an empty item";
}

TEST_F(GuiBaseListWindowTest, EveryAdditionIsAnnouncedAfterItIsCounted)
{
    CountingList* list = MakeList({{1, "A"}, {2, "B"}});
    list->AddItem(3, "C");
    EXPECT_EQ(list->counts, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(list->GetItem(2).text, "C");
    EXPECT_EQ(list->GetItem(2).value, 3);
}

TEST_F(GuiBaseListWindowTest, SelectingByValueOrTextTakesTheLastMatch)
{
    const struct
    {
        const char* name;
        std::function<void(GuiBaseListWindow*)> select;
        int index, updates;
    } cases[] = {
        {"value 5", [](GuiBaseListWindow* l) { l->SetSelection(5); }, 2, 2},
        {"value 1", [](GuiBaseListWindow* l) { l->SetSelectedValue(1); }, 0, 1},
        {"value 9", [](GuiBaseListWindow* l) { l->SetSelection(9); }, -1, 0},
        {"text X", [](GuiBaseListWindow* l) { l->SetSelectedText("X"); }, 3, 2},
        {"text b", [](GuiBaseListWindow* l) { l->SetSelection(wxString("b")); }, -1, 0},
        {"index 7", [](GuiBaseListWindow* l) { l->SetSelectedIndex(7); }, 7, 1},
    };
    // Value 5 matches indices 1 and 2. Both matches are selected in turn, which gives two updates
    // and leaves the last one, index 2. Text "X" does the same with indices 0 and 3, while "b"
    // finds nothing because case matters. Index 7 is stored without a check against the four
    // items.
    for (const auto& c : cases)
    {
        CountingList* list = MakeList({{1, "X"}, {5, "B"}, {5, "C"}, {2, "X"}});
        c.select(list);
        EXPECT_EQ(list->GetSelectedIndex(), c.index) << c.name;
        EXPECT_EQ(list->updates, c.updates) << c.name;
    }
}

TEST_F(GuiBaseListWindowTest, TheSelectedItemIsReadBack)
{
    CountingList* list = MakeList({{1, "A"}, {5, "B"}});
    list->SetSelection(5);
    EXPECT_EQ(list->GetSelectedText(), "B");
    EXPECT_EQ(list->GetSelectedValue(), 5);
    EXPECT_EQ(list->GetSelectedItem().text, "B");
    list->SetSelectedIndex(7);
    EXPECT_EQ(list->GetSelectedText(), "") << "an index past the end reads as an empty item";
}

TEST_F(GuiBaseListWindowTest, TheVisibleRowsAreAtMostTheItems)
{
    CountingList* list = MakeList({});
    // The limit is kept although the list is still empty; the getter gives the smaller of limit
    // and item count, so 4 items give 4 and 20 give 9.
    list->SetMaximumVisibleItems(9);
    EXPECT_EQ(list->GetMaximumVisibleItems(), 0);
    for (int i = 0; i < 4; ++i)
        list->AddItem(i, "item");
    EXPECT_EQ(list->GetMaximumVisibleItems(), 4);
    for (int i = 4; i < 20; ++i)
        list->AddItem(i, "item");
    EXPECT_EQ(list->GetMaximumVisibleItems(), 9);
    list->SetMaximumVisibleItems(0);
    EXPECT_EQ(list->GetMaximumVisibleItems(), 0);
}
