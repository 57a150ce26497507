// A small synthesizer: sound effects and drum samples are lists of tones
// (a waveform swept from one pitch to another with a volume ramp), pitched
// song instruments are one waveform with a baked-in envelope.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assets {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

struct Tone {
    Wave wave = Wave::Square;
    double freqFrom = 440, freqTo = 440; // Hz; exponential sweep
    double seconds = 0.1;
    double start = -1;                        // seconds; < 0: right after the previous tone
    double volFrom = 0.5, volTo = 0.5;        // 0..1, linear
    double duty = 0.5;                        // square waves
    double vibratoRate = 0, vibratoDepth = 0; // Hz, fraction of the pitch
};

// Mixes the tones at `rate` samples per second; result in -1..1.
std::vector<float> renderTones(const std::vector<Tone>& tones, int rate);

// A pitched instrument: one cycle of the waveform repeated at the pitch
// of C-5 (middle C), shaped by attack and decay. Looped instruments hold
// `sustain` after the decay over a loop of whole cycles; the others fade
// out over `decay` seconds.
struct Instrument {
    Wave wave = Wave::Square;
    double duty = 0.5;
    double attack = 0.005, decay = 0.3, sustain = 0.6; // seconds, seconds, level
    bool loop = false;
    double length = 1.0; // seconds of a non-looped instrument
    double vibratoRate = 0, vibratoDepth = 0;
};

struct SampleData {
    std::vector<int16_t> pcm;
    int rate = 0; // plays at its own pitch at this rate (C-5 for instruments)
    bool loop = false;
    uint32_t loopStart = 0, loopEnd = 0;
};

SampleData renderInstrument(const Instrument& instrument);
SampleData tonesToSample(const std::vector<Tone>& tones, int rate);

// Peak-normalised to `peak` when louder, then 16-bit.
std::vector<int16_t> toPcm16(const std::vector<float>& samples, float peak = 0.9f);

bool parseWave(const std::string& name, Wave& wave);

// Mono 16-bit PCM WAV file bytes.
std::vector<uint8_t> encodeWav(const std::vector<int16_t>& pcm, int rate);

} // namespace assets
