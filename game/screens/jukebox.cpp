// Plays the game's songs, each over its own scrolling picture. The last song
// waits until a game has been cleared.
#include "screens/front_end.h"

#include "data/statistics.h"
#include "platform/picture.h"
#include "resources/sound.h"
#include "screens/hand_made_menu.h"
#include "screens/menu_backdrop.h"

#include <allegro.h>

#include <array>

namespace {

struct Track {
    const char* song;
    const char* caption;
    // Index into the pictures below.
    int picture;
};

constexpr const char* kPictures[] = {"BITMAP\\BG\\BG03.BMP", "BITMAP\\BG\\BG02.BMP", "BITMAP\\BG\\BG06.BMP",
                                     "BITMAP\\BG\\BG05.BMP", "BITMAP\\BG\\BG08.BMP", "BITMAP\\BG\\BGCRED.BMP"};
// Counts the entries (6), which sizes the array of loaded pictures.
constexpr int kPictureCount = int(sizeof kPictures / sizeof kPictures[0]);

// The picture index picks the backdrop shown once a track is confirmed, so the first track and the
// level-complete track share picture 0.
constexpr Track kTracks[] = {
    {"MUSIC\\WANDER.IT", "Wandering off ...", 0},
    {"MUSIC\\TROPICAL.IT", "Aheh! A very groovy song!", 1},
    {"MUSIC\\DESERT.IT", "Ahea! Aho! Desu!", 2},
    {"MUSIC\\CAVE.IT", "This ball will kill youu!", 3},
    {"MUSIC\\ICE.IT", "Cold freakin' Coffee :(", 4},
    {"MUSIC\\COMPLETE.IT", "Level complete lolz", 0},
    {"MUSIC\\S.IT", "Sshhh", 5},
};
// 7 tracks; until a game is cleared, only the first 6 are offered.
constexpr int kTrackCount = int(sizeof kTracks / sizeof kTracks[0]);

} // namespace

void jukebox()
{
    Song song;
    // Starts all null, so a null entry is skipped at the end, and drawScrolledBackdrop draws black
    // for it.
    std::array<BITMAP*, kPictureCount> pictures{};
    for (int i = 0; i < kPictureCount; ++i)
        pictures[std::size_t(i)] = loadPicture(kPictures[i]);
    int shownPicture = 0;
    // The hidden song only after a cleared game.
    const int trackRows = stats.gamesCleared != 0 ? kTrackCount : kTrackCount - 1;
    // The row just below the tracks: 7 with a cleared game, 6 otherwise.
    const int returnRow = trackRows;

    HandMadeMenu menu(trackRows + 1, {120, 140, 100, "$E"});
    runStayingMenu(
        menu,
        [&](int row) {
            // The cursor wraps within trackRows + 1 rows, so any other row indexes an offered
            // track in kTracks.
            if (row == returnRow)
                return true;
            const Track& track = kTracks[row];
            // The previous song is freed before the next loads, so this Song holds one track at a
            // time.
            song.freeSong();
            song.loadSong(track.song);
            song.playSong();
            // The backdrop changes only on a confirm; moving the cursor keeps the picture shown.
            shownPicture = track.picture;
            return false;
        },
        [&] {
            drawScrolledBackdrop(pictures[std::size_t(shownPicture)]);
            drawMenuLogo();
            for (int i = 0; i < trackRows; ++i)
                menu.drawRow(i, kTracks[i].caption);
            menu.drawRow(returnRow, "Return");
            menu.drawCursor();
        });

    // The song and every picture belong to this call and are released only after the menu is left.
    song.freeSong();
    for (BITMAP* picture : pictures) {
        if (picture)
            destroy_bitmap(picture);
    }
}
