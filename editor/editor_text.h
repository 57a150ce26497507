// How the editor turns stored names and numbers into the texts it shows.
#pragma once

#include "common/number_text.h"

#include <QString>

#include <string>

namespace mapdrafter {

// The part of a stored path after its last backslash. A backslash that is
// the very last character does not count, so "DIR\" stays whole and
// "A\B\" gives "B\".
std::string getFileTitle(const std::string& path);

// A number written with a sign position: " 64", "-16", " 0".
QString withSignPosition(int value);

// Stored texts are single-byte characters; the controls hold Unicode.
QString fromStored(const std::string& text);
std::string toStored(const QString& text);

// The number a box's text gives, read as stored text.
pomrel::NumberText numberText(const QString& text);

// Names from the dialogs and the platform are file names in the locale's
// encoding, not stored text.
std::string localName(const QString& fileName);

} // namespace mapdrafter
