// Demo playback from the main menu: the list of saved demos, where confirm
// plays one back and DEL deletes one.
#pragma once

#include "screens/menu.h"

#include <allegro.h>

#include <cstdint>
#include <string>
#include <vector>

// Runs until the player backs out; the list is read again from the "DEMOS"
// folder after every playback or deletion, keeping the cursor where it was.
void demoList();

// One pass of the list over picture: plays back or deletes the chosen demo,
// found by its entry's index in files. -1 when the screen is to end, 0 otherwise.
int32_t selectDemo(BITMAP* picture, Menu& menu, const std::vector<std::string>& files);

// Fills menu with the demo files of the "DEMOS" folder, each described by
// its map, its clear time and its cup, and returns their names in list
// order. A row shows its name as plain text, cut to the row's length.
std::vector<std::string> fillDemoList(Menu& menu);
