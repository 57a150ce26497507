// Build PMR11_HP16: 640x480, pageflip, 16-bit colour.
#include "platform/build_config.h"

int main()
{
    buildConfig =
        BuildConfig{640, 480, RenderMethod::PageFlip, 16, "Using 640x480 PAGEFLIP rendering", "Using 16 bit colormode"};
    return WinMain();
}
