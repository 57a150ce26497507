/*
 * Back returns NEW_GAME_RETURN, the same value as choosing Return.
 */
#include "screens/front_end.h"

#include "screens/choice_menu.h"

int newGameMenu() { return runChoiceMenu({"New Game", "Continue", "Return"}, NEW_GAME_RETURN); }
