// Build PMR11_LD8: 320x240, doublebuffer, 8-bit colour.
#include "platform/build_config.h"

int main()
{
    buildConfig = BuildConfig{
        320, 240, RenderMethod::DoubleBuffer, 8, "Using 320x240 DOUBLEBUFFER rendering", "Using 8 bit colormode"};
    return WinMain();
}
