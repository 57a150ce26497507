// The stage loader and the header reader turn a map file down alike.
#pragma once

#include <string>

// Shows why the map file `name` was refused (not found or unreadable when
// `found` is false, not a map otherwise), logs it and closes the reader's
// log indent.
void refuseMapFile(const std::string& name, bool found);
