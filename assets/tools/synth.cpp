/*
 * Turns tone lists and instrument settings into 16-bit samples. renderTones places each Tone in
 * time and mixes waveforms from waveAt into one float buffer, which tonesToSample scales with
 * toPcm16. renderInstrument instead reads a precomputed band-limited cycle at middle C pitch and
 * shapes it with an envelope; for looped instruments it lays out a head and a loop of whole
 * cycles. encodeWav wraps PCM in a mono WAV header. Every render call makes its own NoiseSource,
 * so the noise sequence restarts each time.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace assets {
namespace {

constexpr double kPi = 3.14159265358979323846;
// renderInstrument's rate is this times kCycle, so one cycle per kCycle samples plays at middle C:
// lround(261.6256 * 128) = 33488 samples a second.
constexpr double kMiddleC = 261.6255653005986;
// Cycles of instruments are this many samples long, so that loops hold
// whole cycles exactly.
constexpr int kCycle = 128;

// Deterministic noise so that every build makes the same sounds.
struct NoiseSource {
    // Xorshift state; it must not be zero, since shifts and xors of zero stay zero.
    uint32_t state = 0x1234567u;
    double next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // The top 24 bits divided by 2^23 give 0 up to just under 2; minus 1 gives -1 up to just
        // under 1.
        return (state >> 8) / double(1u << 23) - 1.0;
    }
};

double waveAt(Wave wave, double phase, double duty, NoiseSource& noise, double& held, double& lastPhase)
{
    // Only the fraction of the phase is kept, so the cases below see p in 0..1.
    double p = phase - std::floor(phase);
    switch (wave) {
    case Wave::Sine:
        return std::sin(2 * kPi * p);
    case Wave::Square:
        // duty is the high fraction of the cycle: 0.25 gives +1 for the first quarter of each
        // cycle.
        return p < duty ? 1.0 : -1.0;
    case Wave::Triangle:
        // Rises from -1 at p = 0 to +1 at p = 0.5, then falls back to -1 at p = 1.
        return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
    case Wave::Saw:
        return 2 * p - 1;
    case Wave::Noise:
        // Sample-and-hold noise: a new value each cycle gives pitched noise.
        if (p < lastPhase)
            held = noise.next();
        lastPhase = p;
        return held;
    }
    return 0;
}

// One cycle of a pitched instrument, built from its harmonics so that it
// stays clean when the tracker plays it several octaves higher.
std::vector<double> bandLimitedCycle(Wave wave, double duty)
{
    constexpr int kHarmonics = 40;
    std::vector<double> cycle(kCycle, 0.0);
    for (int k = 0; k < kCycle; ++k) {
        double p = double(k) / kCycle;
        double v = 0;
        switch (wave) {
        case Wave::Square:
            // Fourier series of a pulse whose high fraction is duty: a DC term plus harmonics. At
            // duty 0.5 the DC term is 0 and the even harmonics drop out, since sin(n*pi/2) = 0.
            v = 2 * duty - 1;
            for (int n = 1; n <= kHarmonics; ++n)
                v += 4 / (n * kPi) * std::sin(n * kPi * duty) * std::cos(2 * kPi * n * p - n * kPi * duty);
            break;
        case Wave::Saw:
            // Sum of sines with a minus sign, giving the rising saw 2p-1 that waveAt uses.
            for (int n = 1; n <= kHarmonics; ++n)
                v -= 2 / (n * kPi) * std::sin(2 * kPi * n * p);
            break;
        case Wave::Triangle:
            // Odd harmonics only, with the sign alternating through (n/2)%2: n=1 positive, n=3
            // negative, n=5 positive. The result is 0 at p = 0 and +1 at p = 0.25.
            for (int n = 1; n <= kHarmonics; n += 2)
                v += 8 / (kPi * kPi) * ((n / 2) % 2 ? -1.0 : 1.0) * std::sin(2 * kPi * n * p) / (double(n) * n);
            break;
        case Wave::Sine:
            v = std::sin(2 * kPi * p);
            break;
        case Wave::Noise:
            // Noise has no table; sampleAt takes it from waveAt instead.
            break;
        }
        cycle[size_t(k)] = v;
    }
    return cycle;
}

} // namespace

bool parseWave(const std::string& name, Wave& wave)
{
    if (name == "sine")
        wave = Wave::Sine;
    else if (name == "square")
        wave = Wave::Square;
    else if (name == "triangle")
        wave = Wave::Triangle;
    else if (name == "saw")
        wave = Wave::Saw;
    else if (name == "noise")
        wave = Wave::Noise;
    else
        return false;
    return true;
}

std::vector<float> renderTones(const std::vector<Tone>& tones, int rate)
{
    // Place the tones in time first.
    std::vector<double> starts;
    // cursor is where the previous tone ended, and end is the latest end of any tone. For example,
    // tones of 0.1 s, 0.2 s and one "at 0" start at 0, 0.1 and 0.
    double cursor = 0, end = 0;
    for (const Tone& t : tones) {
        double s = t.start >= 0 ? t.start : cursor;
        starts.push_back(s);
        cursor = s + t.seconds;
        end = std::max(end, cursor);
    }
    // One sample beyond the last end: 0.5 s at 22050 Hz gives 11025 + 1 = 11026 samples.
    std::vector<float> out(size_t(std::ceil(end * rate)) + 1, 0.0f);
    NoiseSource noise;
    for (size_t i = 0; i < tones.size(); ++i) {
        const Tone& t = tones[i];
        size_t first = size_t(starts[i] * rate);
        size_t count = size_t(t.seconds * rate);
        double phase = 0, held = 0, lastPhase = 0;
        // Short ramps at both ends keep the tone from clicking.
        const double ramp = std::min(0.003 * rate, count / 4.0);
        for (size_t k = 0; k < count && first + k < out.size(); ++k) {
            double u = count > 1 ? double(k) / double(count - 1) : 0;
            // u runs from 0 to 1 across the tone and the sweep is exponential, so a 400-100 Hz
            // sweep passes 200 Hz at u = 0.5.
            double freq = t.freqFrom * std::pow(t.freqTo / t.freqFrom, u);
            if (t.vibratoDepth > 0)
                freq *= 1 + t.vibratoDepth * std::sin(2 * kPi * t.vibratoRate * k / rate);
            // Phase accumulates frequency rather than being computed as freq times time, so sweeps
            // and vibrato stay continuous.
            phase += freq / rate;
            double vol = t.volFrom + (t.volTo - t.volFrom) * u;
            // ramp is at most 3 ms and at most a quarter of the tone; at 22050 Hz that is 66.15
            // samples.
            double edge = std::min({1.0, k / std::max(1.0, ramp), (count - 1 - k) / std::max(1.0, ramp)});
            // Overlapping tones add together in the buffer.
            out[first + k] += float(vol * edge * waveAt(t.wave, phase, t.duty, noise, held, lastPhase));
        }
    }
    return out;
}

std::vector<int16_t> toPcm16(const std::vector<float>& samples, float peak)
{
    float top = 0;
    for (float s : samples)
        top = std::max(top, std::fabs(s));
    // Only signals above peak are scaled: a top of 1.8 with peak 0.9 gives gain 0.5. Quieter
    // signals keep gain 1.
    float gain = top > peak ? peak / top : 1.0f;
    std::vector<int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        pcm[i] = int16_t(std::lround(std::clamp(samples[i] * gain, -1.0f, 1.0f) * 32767.0f));
    return pcm;
}

SampleData tonesToSample(const std::vector<Tone>& tones, int rate)
{
    SampleData s;
    s.rate = rate;
    s.pcm = toPcm16(renderTones(tones, rate));
    return s;
}

SampleData renderInstrument(const Instrument& in)
{
    SampleData s;
    s.rate = int(std::lround(kMiddleC * kCycle));
    const double rate = s.rate;
    NoiseSource noise;
    double held = 0, lastPhase = 0;
    // A looped instrument's vibrato must repeat with the loop: one vibrato
    // period spans a whole number of cycles.
    const size_t vibratoCycles =
        in.vibratoDepth > 0 ? std::max<size_t>(1, size_t(std::lround(kMiddleC / std::max(0.5, in.vibratoRate)))) : 0;
    const double vibratoRate = vibratoCycles ? kMiddleC / double(vibratoCycles) : 0;
    const std::vector<double> cycle = bandLimitedCycle(in.wave, in.duty);
    auto sampleAt = [&](size_t k, double level) {
        double phase = double(k) / kCycle;
        if (vibratoCycles)
            phase += in.vibratoDepth * kMiddleC * std::sin(2 * kPi * vibratoRate * k / rate) / (2 * kPi * vibratoRate);
        if (in.wave == Wave::Noise)
            return float(level * waveAt(in.wave, phase, in.duty, noise, held, lastPhase));
        // Linear interpolation between neighbouring table entries, wrapping from entry 127 to
        // entry 0.
        double pos = (phase - std::floor(phase)) * kCycle;
        size_t i = size_t(pos) % kCycle;
        double f = pos - std::floor(pos);
        return float(level * (cycle[i] + (cycle[(i + 1) % kCycle] - cycle[i]) * f));
    };
    std::vector<float> out;
    size_t attack = size_t(in.attack * rate);
    if (in.loop) {
        // Attack, then decay toward the sustain level, rounded up to whole
        // cycles; then a loop of whole cycles at the sustain level.
        size_t decay = size_t(in.decay * rate);
        // Rounds up to the next whole cycle, always adding at least one: 300 samples gives (2 + 1)
        // * 128 = 384, and exactly 256 also gives 384.
        size_t head = ((attack + decay) / kCycle + 1) * kCycle;
        // With vibrato the loop is exactly one vibrato period, so the wave and the vibrato match
        // at the loop seam; without it the loop is 16 cycles.
        size_t loopCycles = vibratoCycles ? vibratoCycles : 16;
        size_t total = head + loopCycles * kCycle;
        for (size_t k = 0; k < total; ++k) {
            double level;
            if (k < attack)
                level = double(k) / double(std::max<size_t>(1, attack));
            else if (k < attack + decay)
                level = 1 - (1 - in.sustain) * double(k - attack) / double(std::max<size_t>(1, decay));
            else
                level = in.sustain;
            out.push_back(sampleAt(k, level));
        }
        s.loop = true;
        s.loopStart = uint32_t(head);
        s.loopEnd = uint32_t(total);
    } else {
        size_t total = size_t(in.length * rate);
        // Time constant of at least 10 ms; the level falls to about 37% `decay` seconds after the
        // attack.
        double tau = std::max(0.01, in.decay);
        for (size_t k = 0; k < total; ++k) {
            double t = k / rate;
            double level =
                k < attack ? double(k) / double(std::max<size_t>(1, attack)) : std::exp(-(t - in.attack) / tau);
            // Fade the tail to exact silence.
            double tail = std::min(1.0, (total - k) / (0.02 * rate));
            out.push_back(sampleAt(k, level * tail));
        }
    }
    // A higher peak than toPcm16's default of 0.9.
    s.pcm = toPcm16(out, 0.95f);
    return s;
}

std::vector<uint8_t> encodeWav(const std::vector<int16_t>& pcm, int rate)
{
    std::vector<uint8_t> out;
    auto put16 = [&](uint16_t v) {
        out.push_back(uint8_t(v));
        out.push_back(uint8_t(v >> 8));
    };
    auto put32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(uint8_t(v >> (8 * i)));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i)
            out.push_back(uint8_t(t[i]));
    };
    // Two bytes per mono 16-bit sample. The RIFF size 36 + data counts everything after its own
    // field: the 4-byte WAVE tag, the 24-byte fmt chunk and the 8-byte data header.
    uint32_t dataBytes = uint32_t(pcm.size() * 2);
    tag("RIFF");
    put32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(1); // PCM
    put16(1); // mono
    put32(uint32_t(rate));
    // Byte rate and block align for one channel of two bytes; the values are written little-endian
    // by put16 and put32.
    put32(uint32_t(rate) * 2);
    put16(2);
    put16(16);
    tag("data");
    put32(dataBytes);
    for (int16_t s : pcm)
        put16(uint16_t(s));
    return out;
}

} // namespace assets
