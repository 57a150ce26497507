/*
 * Reads back the raw file that the sound output is captured to: waits until it has grown to a byte
 * count, turns a byte range into signed samples, and measures their peak.
 */
#include "captured_output.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

bool waitForCapturedBytes(std::uintmax_t bytes)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (capturedBytes() < bytes) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

std::vector<int> capturedSamples(std::uintmax_t from, std::uintmax_t to)
{
    std::ifstream in(capturedOutputFile, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The end is cut to the file's size and rounded down to even, so each sample has both its
    // bytes: to = 7 on a 10-byte file gives 6.
    to = std::min<std::uintmax_t>(to, bytes.size()) & ~std::uintmax_t(1);
    std::vector<int> samples;
    for (std::uintmax_t i = from; i + 1 < to; i += 2) {
        unsigned v = unsigned(std::uint8_t(bytes[i])) | unsigned(std::uint8_t(bytes[i + 1])) << 8;
        // The bytes are unsigned 16-bit little-endian, so 0x8000 is silence: bytes 00 80 give 0,
        // and bytes 00 00 give -32768.
        samples.push_back(int(v) - 0x8000);
    }
    return samples;
}

int peakOf(const std::vector<int>& samples)
{
    int peak = 0;
    for (int v : samples)
        peak = std::max(peak, std::abs(v));
    return peak;
}
