#include "screens/ending_credits.h"

#include "platform/font.h"

#include <array>

namespace {

constexpr std::array<CreditLine, 9> kCreditLines{{
    {"Credits", 0},
    {"Programmed by the Pomrel team", 32},
    {"Graphics by the Pomrel team", 48},
    {"Music by the Pomrel team", 64},
    {"SFX by the Pomrel team", 80},
    {"Leveldesign:", 128},
    {"The Pomrel team", 160},
    {"and our testers", 176},
    {"Made by the Pomrel team", 208},
}};

} // namespace

std::span<const CreditLine> endingCreditLines() { return kCreditLines; }

BITMAP* makeCreditsPicture()
{
    BITMAP* picture = create_bitmap(320, 240);
    if (!picture)
        return nullptr;
    // The mask colour of the picture's own depth: magenta at 16 bits, but
    // index 0 at 8 bits, where the nearest palette entry to magenta would be
    // drawn as an opaque curtain over the scene.
    clear_to_color(picture, bitmap_mask_color(picture));
    for (const CreditLine& line : kCreditLines)
        gameFont.drawTextCentred(line.text, line.y, picture);
    return picture;
}
