// Everything the ending shows and plays, loaded when it opens and freed when
// it closes. A file that does not load leaves its picture null (drawn as
// nothing) or its song silent; the scene runs on all the same.
#pragma once

#include "resources/animation.h"
#include "resources/sound.h"
#include "screens/ending_scene.h"

#include <allegro.h>

class EndingResources {
public:
    // Loads the pictures and the wave animation, starts the wave playing on
    // `target` and builds the credits picture. The song is loaded but not
    // started.
    explicit EndingResources(BITMAP* target);
    // Frees the animation list, the six pictures and the song.
    ~EndingResources();
    EndingResources(const EndingResources&) = delete;
    EndingResources& operator=(const EndingResources&) = delete;

    EndingPictureSizes sizes() const;

    AnimationList sunsetAnim;
    AnimPlayer wave;
    BITMAP* waveSheet = nullptr;
    BITMAP* sun = nullptr;
    BITMAP* sky = nullptr;
    BITMAP* cliff = nullptr;
    BITMAP* water = nullptr;
    BITMAP* credits = nullptr;
    Song song;
};
