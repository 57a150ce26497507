/*
 * Checks how Menu moves its cursor, allocates and frees its entries, and stores entry text, using
 * MenuFixture's fill to build numbered entries. The cursor test is table-driven: each case builds
 * a fresh menu, sets visibleRows and the selected, row and top fields directly, makes one move,
 * and compares all three fields at once. The other tests check that allocateMenu resets the menu,
 * that setMenuEntry rejects indices outside the list through the fixture's captured messages, and
 * that over-long texts are cut.
 */
#include "menu_fixture.h"

#include <cstring>
#include <ostream>

namespace {

// The defaulted == compares selected, row and top together, and PrintTo lets a failing EXPECT_EQ
// show all three by name.
struct Cursor {
    int selected, row, top;
    bool operator==(const Cursor&) const = default;
    friend void PrintTo(const Cursor& c, std::ostream* os)
    {
        *os << "selected " << c.selected << " row " << c.row << " top " << c.top;
    }
};

struct CursorCase {
    const char* what;
    int count, visibleRows;
    std::initializer_list<int> notSelectable;
    Cursor from;
    bool forward;
    Cursor to;
};

class MenuEntries : public MenuFixture {};

} // namespace

TEST_F(MenuEntries, CursorMovesScrollsWrapsAndSkips)
{
    // In every expected cursor top equals selected minus row. For example, "down at the last row
    // scrolls" starts at {2, 2, 0} and moves to entry 3: row stays at the last of 3 rows, 2, so
    // top becomes 3 - 2 = 1.
    const CursorCase cases[] = {
        {"down inside the window", 5, 3, {}, {0, 0, 0}, true, {1, 1, 0}},
        {"down at the last row scrolls", 5, 3, {}, {2, 2, 0}, true, {3, 2, 1}},
        {"down from the last entry wraps to the top", 5, 3, {}, {4, 2, 2}, true, {0, 0, 0}},
        {"up from the first entry wraps to the bottom", 5, 3, {}, {0, 0, 0}, false, {4, 2, 2}},
        {"up at the first row scrolls", 5, 3, {}, {2, 0, 2}, false, {1, 0, 1}},
        {"down skips rows that are not selectable", 5, 3, {1, 2}, {0, 0, 0}, true, {3, 2, 1}},
        {"down skips across the wrap", 5, 3, {0, 4}, {3, 2, 1}, true, {1, 1, 0}},
        {"up skips across the wrap", 5, 3, {0, 4}, {1, 1, 0}, false, {3, 1, 2}},
        {"the only selectable entry comes round to itself", 4, 4, {0, 1, 3}, {2, 2, 0}, true, {2, 2, 0}},
        {"a window larger than the list stays at the top", 3, 5, {}, {0, 0, 0}, false, {2, 2, 0}},
        {"nothing selectable leaves the cursor", 3, 3, {0, 1, 2}, {1, 1, 0}, true, {1, 1, 0}},
        {"a position set past the end wraps", 5, 5, {}, {7, 4, 3}, true, {0, 0, 0}},
    };
    for (const CursorCase& c : cases) {
        Menu menu;
        fill(menu, c.count, c.notSelectable);
        menu.visibleRows = c.visibleRows;
        menu.selected = c.from.selected;
        menu.row = c.from.row;
        menu.top = c.from.top;
        // Only the new index is assigned back; row and top are read from the menu afterwards, so
        // the move method must update them itself.
        menu.selected = c.forward ? menu.nextMenuEntry(menu.selected) : menu.previousMenuEntry(menu.selected);
        EXPECT_EQ((Cursor{menu.selected, menu.row, menu.top}), c.to) << c.what;
    }
}

TEST_F(MenuEntries, AllocateStartsAfreshAndReplacesTheOldEntries)
{
    Menu menu;
    fill(menu, 6);
    menu.visibleRows = 3;
    // Chained assignment puts all three cursor fields at 2, so the reset to {0, 0, 0} is visible.
    menu.selected = menu.row = menu.top = 2;
    menu.deletable = true;

    menu.allocateMenu(4);
    EXPECT_EQ(menu.count, 4);
    EXPECT_EQ((Cursor{menu.selected, menu.row, menu.top}), (Cursor{0, 0, 0}));
    // visibleRows was 3 and becomes the new count of 4.
    EXPECT_EQ(menu.visibleRows, 4);
    EXPECT_FALSE(menu.deletable);
    for (int i = 0; i < 4; ++i) {
        EXPECT_STREQ(menu.entries[i].text, "");
        EXPECT_STREQ(menu.entries[i].description, "");
        EXPECT_FALSE(menu.entries[i].selectable);
        EXPECT_EQ(menu.entries[i].textFont, &gameFont);
    }

    menu.freeMenuEntries();
    EXPECT_EQ(menu.count, 0);
    EXPECT_EQ(menu.entries, nullptr);
}

TEST_F(MenuEntries, AnIndexOutsideTheListIsReportedAndStoresNothing)
{
    Menu menu;
    fill(menu, 3);
    // Index 3 equals the count, so it is out of range just as -1 is.
    menu.setMenuEntry(3, "x", "y", 1, 2, true);
    menu.setMenuEntry(-1, "x", "y", 1, 2, true);
    EXPECT_EQ(messages,
              (std::vector<std::string>{"Error!|Not a valid menuEntry: 3", "Error!|Not a valid menuEntry: -1"}));
    for (int i = 0; i < 3; ++i)
        EXPECT_STREQ(menu.entries[i].text, std::to_string(i).c_str());

    menu.setMenuEntry(1, "Demo", "Map: One", 5, 6, false);
    EXPECT_STREQ(menu.entries[1].text, "Demo");
    EXPECT_STREQ(menu.entries[1].description, "Map: One");
    EXPECT_EQ(menu.entries[1].value, 5);
    EXPECT_EQ(menu.entries[1].value2, 6);
    EXPECT_FALSE(menu.entries[1].selectable);
}

TEST_F(MenuEntries, TextsLongerThanTheirFieldsAreCut)
{
    Menu menu;
    fill(menu, 1);
    const std::string text(100, 't'), description(300, 'd');
    menu.setMenuEntry(0, text.c_str(), description.c_str(), 0, 0, true);
    // The 100-character text is cut to 79 characters and the 300-character description to 239.
    EXPECT_EQ(std::strlen(menu.entries[0].text), 79u);
    EXPECT_EQ(std::strlen(menu.entries[0].description), 239u);
}
