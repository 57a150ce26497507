// What the ALSA file device captured of Allegro's mix.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

extern std::filesystem::path capturedOutputFile;

constexpr int kOutputRate = 44100;
constexpr std::uintmax_t kBytesPerSecond = kOutputRate * 2 * 2;

inline std::uintmax_t capturedBytes()
{
    std::error_code error;
    auto size = std::filesystem::file_size(capturedOutputFile, error);
    return error ? 0 : size;
}

// The mixer runs at its own pace (faster than real time on this device), so
// the tests wait for an amount of output, never for a time. The deadline only
// keeps a broken mixer from hanging the run.
bool waitForCapturedBytes(std::uintmax_t bytes);

// Signed sample values (both channels interleaved) of the bytes [from, to).
std::vector<int> capturedSamples(std::uintmax_t from = 0, std::uintmax_t to = UINTMAX_MAX);

int peakOf(const std::vector<int>& samples);
