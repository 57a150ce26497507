// Build step: synthesizes the sound effects described in a recipe file.
//   pomrel_mksounds <game folder> <effects.txt>
// The recipe file: "rate <hz>" once, then for each effect a line
// "sound <file name>" followed by its tone lines.
#include "output_folder.h"
#include "text_source.h"
#include "tone_text.h"

#include "common/encoding.h"

#include <exception>
#include <iostream>

namespace {

// One effect from a "sound" line, with every tone line that follows it up to the next "sound"
// line. Its name is also its file name under SOUND.
struct Effect {
    std::string name;
    std::vector<assets::Tone> tones;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: pomrel_mksounds <game folder> <effects.txt>\n";
        return 2;
    }
    try {
        assets::SourceLines source(argv[2]);
        // The rate is 22050 Hz when no rate line appears. A later rate line replaces an earlier
        // one and applies to every effect, because nothing is rendered until the whole file has
        // been read.
        int rate = 22050;
        std::vector<Effect> effects;
        std::string line;
        while (source.next(line)) {
            if (assets::isBlankOrComment(line))
                continue;
            auto w = assets::splitWords(line);
            // Parse errors from parseInt or parseTone are passed on through source.fail, so they
            // are reported against the recipe source.
            try {
                if (w[0] == "rate" && w.size() == 2)
                    rate = assets::parseInt(w[1]);
                else if (w[0] == "sound" && w.size() == 2)
                    effects.push_back({w[1], {}});
                else if (w[0] == "tone") {
                    // Each tone line belongs to the most recent sound line.
                    if (effects.empty())
                        source.fail("tone before any sound line");
                    effects.back().tones.push_back(assets::parseTone(w));
                } else
                    source.fail("unknown line: " + w[0]);
            } catch (const std::invalid_argument& e) {
                source.fail(e.what());
            }
        }
        for (const Effect& e : effects) {
            // An effect with no tones is caught only here, after parsing, so any effects before it
            // have already been written.
            if (e.tones.empty())
                throw std::runtime_error("sound " + e.name + " has no tones");
            auto pcm = assets::toPcm16(assets::renderTones(e.tones, rate));
            auto bytes = assets::encodeWav(pcm, rate);
            std::string path = assets::prepareOutput(argv[1], "SOUND/" + e.name);
            if (!pomrel::writeFileBytes(path, bytes))
                throw std::runtime_error("cannot write " + path);
        }
    } catch (const std::exception& e) {
        std::cerr << "pomrel_mksounds: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
