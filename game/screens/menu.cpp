#include "screens/menu.h"

#include "platform/message_box.h"
#include "platform/text_helpers.h"

#include <algorithm>
#include <cstring>

namespace {

// Texts longer than their field are cut to fit rather than run past it.
template <std::size_t N>
void copyIntoField(char (&field)[N], const char* text)
{
    std::strncpy(field, text ? text : "", N - 1);
    field[N - 1] = '\0';
}

} // namespace

void MenuEntry::initMenuEntry()
{
    textFont = &gameFont;
    text[0] = '\0';
    description[0] = '\0';
    selectable = false;
    plainText = false;
}

void Menu::initMenu()
{
    entries.reset();
    count = 0;
    rowHeight = 12;
    upX = upY = downX = downY = 0;
}

void Menu::freeMenuEntries()
{
    entries.reset();
    count = 0;
}

void Menu::allocateMenu(int n)
{
    n = std::max(n, 0);
    entries = std::make_unique<MenuEntry[]>(std::size_t(n));
    count = visibleRows = n;
    selected = row = top = 0;
    deletable = false;
}

void Menu::setMenuEntry(int index, const char* text, const char* description, int32_t value, int32_t value2,
                        bool selectable)
{
    if (index < 0 || index >= count) {
        messageBox("Error!", catInt("Not a valid menuEntry: ", index));
        return;
    }
    MenuEntry& entry = entries[index];
    copyIntoField(entry.text, text);
    copyIntoField(entry.description, description);
    entry.value = value;
    entry.value2 = value2;
    entry.selectable = selectable;
}

void Menu::setMenuArrows(int newUpX, int newUpY, int newDownX, int newDownY)
{
    upX = newUpX;
    upY = newUpY;
    downX = newDownX;
    downY = newDownY;
}

bool Menu::hasSelectableEntry() const
{
    return std::any_of(entries.get(), entries.get() + count, [](const MenuEntry& e) { return e.selectable; });
}

int Menu::nextMenuEntry(int i)
{
    if (!hasSelectableEntry())
        return i;
    for (;;) {
        int j = i + 1;
        if (row < visibleRows - 1)
            ++row;
        else
            ++top;
        // A position the caller set out of range wraps like the end of the list.
        if (j < 0 || j >= count) {
            j = 0;
            row = 0;
            top = 0;
        }
        if (entries[j].selectable)
            return j;
        i = j;
    }
}

int Menu::previousMenuEntry(int i)
{
    if (!hasSelectableEntry())
        return i;
    for (;;) {
        int j = i - 1;
        if (row > 0)
            --row;
        else
            --top;
        if (j < 0 || j >= count) {
            j = count - 1;
            // With more rows than entries the window cannot move below the
            // first entry; the cursor goes to the last row that has one.
            top = std::max(0, count - visibleRows);
            row = j - top;
        }
        if (entries[j].selectable)
            return j;
        i = j;
    }
}
