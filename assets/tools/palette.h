// The one palette every bitmap of the game is written with. 8-bit builds take
// it from the ball sheet and show every other bitmap through it, so all of
// them must carry exactly these 256 entries.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace assets {

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

inline constexpr int kPaletteSize = 256;
// Index 0 is the mask colour of both colour depths.
inline constexpr uint8_t kClear = 0;
inline constexpr uint8_t kBlack = 1;
inline constexpr uint8_t kWhite = 2;
inline constexpr uint8_t kYellow = 3;
inline constexpr uint8_t kGrey = 4;

// Hue ramps of up to 16 shades, dark (0) to light (15), named "red1",
// "red2" and so on; each ramp leaves out the shades no picture needs.
inline constexpr int kRampShades = 16;

const std::array<Rgb, kPaletteSize>& gamePalette();

// Colour names usable in picture sources: "clear", "black", "white",
// "yellow", "grey", "grey1".."grey15" (17 steps apart), "<ramp><shade>"
// such as "green9", and the extra colours "cream", "navy" and "azure".
std::optional<uint8_t> namedColour(std::string_view name);

// The opaque entry closest to `c` (never index 0).
uint8_t nearestColour(Rgb c);

// True when 16-bit conversion would turn the colour into the mask colour
// (or make it look like it): only index 0 may be like that.
bool looksLikeMask(Rgb c);

} // namespace assets
