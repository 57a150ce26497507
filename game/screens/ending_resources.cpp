/*
 * Owns the ending's assets for as long as the scene runs. The constructor loads the wave
 * animation, five pictures, the credits picture and the song, and the destructor frees them.
 * sizes() hands the sun's and cliff's dimensions to the scene so its timeline starts without
 * needing the pictures.
 */
#include "screens/ending_resources.h"

#include "platform/picture.h"
#include "screens/ending_credits.h"

namespace {

// One cell of the wave sheet; the scene starts the wave one cell width, 98, off the left edge.
constexpr int kWaveCellWidth = 98;
constexpr int kWaveCellHeight = 65;

} // namespace

EndingResources::EndingResources(BITMAP* target)
{
    sunsetAnim.loadAnimation("DATA\\SUNSET.ANM");
    waveSheet = loadPicture("BITMAP\\GENERAL\\SUNSETWAVE.BMP");
    sun = loadPicture("BITMAP\\GENERAL\\SUN.BMP");
    sky = loadPicture("BITMAP\\GENERAL\\SKY.BMP");
    cliff = loadPicture("BITMAP\\GENERAL\\CLIFF.BMP");
    water = loadPicture("BITMAP\\GENERAL\\WATER.BMP");

    setAnim(wave, &sunsetAnim, waveSheet, target, kWaveCellWidth, kWaveCellHeight);
    wave.playAnim(0);

    credits = makeCreditsPicture();
    song.loadSong("MUSIC\\S.IT");
}

EndingResources::~EndingResources()
{
    sunsetAnim.freeAnimationList();
    for (BITMAP** picture : {&waveSheet, &sun, &sky, &cliff, &water, &credits})
        destroyPicture(*picture);
    song.freeSong();
}

EndingPictureSizes EndingResources::sizes() const
{
    EndingPictureSizes s;
    // A picture that did not load leaves its sizes at 0.
    if (sun) {
        s.sunWidth = sun->w;
        s.sunHeight = sun->h;
    }
    if (cliff) {
        s.cliffWidth = cliff->w;
        s.cliffHeight = cliff->h;
    }
    return s;
}
