// Build PMR11_LD16: 320x240, doublebuffer, 16-bit colour.
#include "platform/build_config.h"

int main()
{
    buildConfig = BuildConfig{
        320, 240, RenderMethod::DoubleBuffer, 16, "Using 320x240 DOUBLEBUFFER rendering", "Using 16 bit colormode"};
    return WinMain();
}
