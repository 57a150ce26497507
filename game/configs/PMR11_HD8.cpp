// Build PMR11_HD8: 640x480, doublebuffer, 8-bit colour.
#include "platform/build_config.h"

int main()
{
    buildConfig = BuildConfig{
        640, 480, RenderMethod::DoubleBuffer, 8, "Using 640x480 DOUBLEBUFFER rendering", "Using 8 bit colormode"};
    return WinMain();
}
