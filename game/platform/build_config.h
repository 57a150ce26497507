// The three choices that make one of the eight game builds. Each build's own
// configuration unit fills `buildConfig` before the game starts; nothing else
// differs between the builds.
#pragma once

enum class RenderMethod { DoubleBuffer, PageFlip };

struct BuildConfig {
    int width = 320; // output size: 320x240 ("L") or 640x480 ("H")
    int height = 240;
    RenderMethod method = RenderMethod::DoubleBuffer;
    int colorDepth = 16; // 8 or 16
    const char* renderingLine = "Using 320x240 DOUBLEBUFFER rendering";
    const char* colorLine = "Using 16 bit colormode";

    bool highRes() const { return width == 640; }
    bool pageFlip() const { return method == RenderMethod::PageFlip; }
    bool eightBit() const { return colorDepth == 8; }
};

extern BuildConfig buildConfig;

// The game's entry point; returns the process exit status. It keeps the
// Windows name but is a plain function that each build's main() calls, with
// no instance handle or command line.
int WinMain();
