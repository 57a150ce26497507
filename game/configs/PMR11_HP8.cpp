// Build PMR11_HP8: 640x480, pageflip, 8-bit colour.
#include "platform/build_config.h"

int main()
{
    buildConfig =
        BuildConfig{640, 480, RenderMethod::PageFlip, 8, "Using 640x480 PAGEFLIP rendering", "Using 8 bit colormode"};
    return WinMain();
}
