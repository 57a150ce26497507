// The game's one reusable list widget: a vertical list of text rows with a
// cursor, a scrolling window over the rows, scroll arrows, a description of
// the highlighted row and an optional delete key. runMenu draws it over
// whatever the caller left in virtualScreen and returns the choice.
#pragma once

#include "platform/font.h"

#include <cstdint>
#include <memory>

struct MenuEntry {
    MenuEntry() { initMenuEntry(); }
    // Empty texts, not selectable, drawn with gameFont.
    void initMenuEntry();

    // May hold picture codes such as "$D".
    char text[80];
    // Shown while the entry is highlighted; may hold "\n".
    char description[240];
    // The caller's own numbers; the menu does not use them.
    int32_t value = 0, value2 = 0;
    // Rows that are not selectable are skipped by the cursor.
    bool selectable = false;
    // The text is a name from outside the game: drawn as plain characters.
    bool plainText = false;
    const BitmapFont* textFont = &gameFont;
};

// runMenu's results besides an entry index.
constexpr int32_t kMenuBack = -1;
constexpr int32_t kMenuDelete = -2;

class Menu {
public:
    Menu() { initMenu(); }
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    // No entries, rows 12 pixels apart, arrows at (0, 0).
    void initMenu();
    void freeMenuEntries();
    // n fresh entries, all of them visible, the cursor on the first, DEL off.
    void allocateMenu(int n);
    // An index outside the list stores nothing and says so on the message screen.
    void setMenuEntry(int index, const char* text, const char* description, int32_t value, int32_t value2,
                      bool selectable);
    void setMenuArrows(int upX, int upY, int downX, int downY);

    // The index of the next (previous) selectable entry after i, wrapping
    // past the end (start) to the top (bottom) of the list; `row` and `top`
    // follow. With no selectable entry at all, i stays.
    int nextMenuEntry(int i);
    int previousMenuEntry(int i);

    // Runs the menu modally with the first visible row's text at (x, y): the
    // index of the entry confirmed, kMenuBack, or kMenuDelete on DEL when
    // `deletable`. `selected`, `row` and `top` are kept for the next run.
    // A menu without a selectable entry returns kMenuBack at once.
    int runMenu(int x, int y);

    std::unique_ptr<MenuEntry[]> entries;
    int32_t count = 0;
    // Cursor row inside the visible window.
    int32_t row = 0;
    int32_t visibleRows = 0;
    // The entry shown in the first visible row.
    int32_t top = 0;
    int32_t rowHeight = 12;
    int32_t upX = 0, upY = 0;
    int32_t downX = 0, downY = 0;
    int32_t descX = 0, descY = 0;
    int32_t selected = 0;
    bool deletable = false;

private:
    bool hasSelectableEntry() const;
    void drawMenu(int x, int y) const;
};
