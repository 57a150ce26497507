#include "play/play_state.h"

#include "play/demo_files.h"
#include "play/headless_play.h"
#include "play/stage_start.h"

#include <cstddef>
#include <cstring>
#include <utility>

namespace {

// Stands for any member in a braced initialiser.
struct AnyPart {
    template <typename T>
    operator T() const;
};

template <typename T, std::size_t... I>
constexpr bool bracedFrom(std::index_sequence<I...>)
{
    return requires { T{(void(I), AnyPart{})...}; };
}

// How many members the aggregate T has: the most initialisers it takes.
template <typename T, std::size_t N = 0>
constexpr std::size_t memberCount()
{
    if constexpr (bracedFrom<T>(std::make_index_sequence<N + 1>{}))
        return memberCount<T, N + 1>();
    else
        return N;
}

// forEachPlayPart walks every member but the two animation groups (walked
// through the players they step, as those show) and stepEvents (empty
// between steps). A member added to PlayState stops the build here until it
// is walked there too, so the test dump and the identity hash cannot miss it.
static_assert(memberCount<PlayState>() == 25, "walk the new member in forEachPlayPart, then count it here");

} // namespace

PlayState currentPlay;

void resetPlayState()
{
    resetHeadlessAttempt();
    currentPlay = PlayState{};
    stageReady = false;
    std::memset(currentMapFile, 0, sizeof currentMapFile);
    std::memset(playbackName, 0, sizeof playbackName);
}
