// Build PMR11_LP8: 320x240, pageflip, 8-bit colour.
#include "platform/build_config.h"

int main()
{
    buildConfig =
        BuildConfig{320, 240, RenderMethod::PageFlip, 8, "Using 320x240 PAGEFLIP rendering", "Using 8 bit colormode"};
    return WinMain();
}
