// Build PMR11_HD16: 640x480, doublebuffer, 16-bit colour.
#include "platform/build_config.h"

int main()
{
    buildConfig = BuildConfig{
        640, 480, RenderMethod::DoubleBuffer, 16, "Using 640x480 DOUBLEBUFFER rendering", "Using 16 bit colormode"};
    return WinMain();
}
