// Build PMR11_LP16: 320x240, pageflip, 16-bit colour.
#include "platform/build_config.h"

int main()
{
    buildConfig =
        BuildConfig{320, 240, RenderMethod::PageFlip, 16, "Using 320x240 PAGEFLIP rendering", "Using 16 bit colormode"};
    return WinMain();
}
