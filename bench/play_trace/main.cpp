// The play trace: for a stage and a run of input, one line per logic step
// with a hash of the whole state of play and a hash of the frame drawn from
// it. Two builds of the game that print the same trace for the same input
// play alike step for step. Runs in a copy of the game folder.
//
//   play_trace GAME_FOLDER script MAP_FILE STEER_FILE
//   play_trace GAME_FOLDER random MAP_FILE SEED STEPS
//   play_trace GAME_FOLDER text MAP_FILE SEED STEP   (the state at STEP as text)
#include "trace_step.h"

#include "platform/video.h"

#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

uint64_t fnv(const void* data, std::size_t size, uint64_t hash = 14695981039346656037ull)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i)
        hash = (hash ^ bytes[i]) * 1099511628211ull;
    return hash;
}

uint64_t frameHash()
{
    drawTraceFrame();
    uint64_t hash = 14695981039346656037ull;
    for (int y = 0; y < virtualScreen->h; ++y)
        hash = fnv(virtualScreen->line[y], std::size_t(virtualScreen->w) * 2, hash);
    return hash;
}

// "R474 N6 L6": held keys with their step counts; '#' starts a comment line.
std::vector<uint8_t> readSteering(const std::string& path)
{
    std::ifstream in(path);
    std::vector<uint8_t> steering;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream words(line);
        std::string word;
        while (words >> word) {
            const uint8_t key = word[0] == 'L' ? 1 : word[0] == 'R' ? 2 : 0;
            steering.insert(steering.end(), std::size_t(std::stoi(word.substr(1))), key);
        }
    }
    return steering;
}

// Input a player might give, the same for the same seed: steering and
// arrows held for a while, confirm now and then (free look and panning),
// and rarely back, the notes or the pause.
class RandomInput {
public:
    explicit RandomInput(uint32_t seed) : state(seed * 2654435761u + 7) {}
    TraceInput next()
    {
        if (held == 0) {
            const uint32_t r = draw() % 20;
            current = TraceInput{};
            current.steering = r < 11 ? 2 : r < 16 ? 1 : 0;
            current.right = current.steering == 2;
            current.left = current.steering == 1;
            current.confirm = draw() % 8 == 0;
            current.up = current.confirm && draw() % 2 == 0;
            current.down = current.confirm && !current.up && draw() % 3 == 0;
            held = 3 + int(draw() % 80);
        }
        --held;
        TraceInput input = current;
        input.back = draw() % 4000 == 0;
        input.notes = draw() % 500 == 0;
        input.pause = draw() % 700 == 0;
        return input;
    }

private:
    uint32_t draw()
    {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }
    uint32_t state;
    TraceInput current;
    int held = 0;
};

void printStep(int32_t step, bool ended)
{
    const std::string text = traceState();
    std::printf("%d %016llx %016llx%s\n", step, (unsigned long long)fnv(text.data(), text.size()),
                (unsigned long long)frameHash(), ended ? " end" : "");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: play_trace GAME_FOLDER script|random|text MAP ...\n");
        return 2;
    }
    if (install_allegro(SYSTEM_NONE, &errno, std::atexit) != 0)
        return 1;
    set_color_depth(16);
    virtualScreen = create_bitmap(320, 240);
    clear_bitmap(virtualScreen);
    const std::string mode = argv[2], map = argv[3];
    // Read before entering the game folder: the path may be relative.
    const std::vector<uint8_t> steering = mode == "script" ? readSteering(argv[4]) : std::vector<uint8_t>{};
    if (mode == "script" && steering.empty()) {
        std::fprintf(stderr, "no steering in %s\n", argv[4]);
        return 2;
    }
    std::filesystem::current_path(argv[1]);

    if (mode == "script") {
        seedTrace(1);
        if (!startTraceAttempt(map, false))
            return 1;
        for (std::size_t i = 0; i < steering.size(); ++i) {
            TraceInput input;
            input.steering = steering[i];
            const bool ended = stepTraceAttempt(input);
            printStep(int32_t(i), ended);
            if (ended)
                break;
        }
        return 0;
    }
    if ((mode == "random" || mode == "text") && argc >= 6) {
        const uint32_t seed = uint32_t(std::strtoul(argv[4], nullptr, 10));
        const int32_t steps = int32_t(std::strtol(argv[5], nullptr, 10));
        // Odd seeds play back a record with the camera keys pressed beside
        // it, even seeds steer with the arrows as a live attempt does.
        const bool byKeys = seed % 2 == 0;
        RandomInput inputs(seed);
        seedTrace(seed);
        if (!startTraceAttempt(map, byKeys))
            return 1;
        for (int32_t i = 0; i < steps || mode == "text"; ++i) {
            const bool ended = stepTraceAttempt(inputs.next());
            if (mode == "text" && i == steps) {
                std::fputs(traceState().c_str(), stdout);
                return 0;
            }
            // Drawn in either mode, so that the text run is the same run.
            if (mode == "text")
                frameHash();
            else
                printStep(i, ended);
            if (ended && !startTraceAttempt(map, byKeys))
                return 1;
        }
        return 0;
    }
    std::fprintf(stderr, "unknown mode %s\n", mode.c_str());
    return 2;
}
