/*
 * Turns the words of one tone line into a Tone. The wave, pitch and length come first, then
 * optional keyword-value pairs in any order, each overriding a Tone default. Mistakes throw
 * std::invalid_argument, either from here or from parseDouble.
 */
#include "tone_text.h"

#include "text_source.h"

#include <stdexcept>

namespace assets {
namespace {

void parseRange(const std::string& text, double& from, double& to)
{
    // The search starts at index 1, so a leading minus is a sign rather than a range: "-0.5" is
    // one value, "150-40" is 150 to 40.
    size_t dash = text.find('-', 1);
    if (dash == std::string::npos) {
        from = to = parseDouble(text);
    } else {
        from = parseDouble(text.substr(0, dash));
        to = parseDouble(text.substr(dash + 1));
    }
}

} // namespace

Tone parseTone(const std::vector<std::string>& w)
{
    if (w.size() < 4 || w[0] != "tone")
        throw std::invalid_argument("tone <wave> <hz> <seconds> ...");
    Tone t;
    if (!parseWave(w[1], t.wave))
        throw std::invalid_argument("unknown wave " + w[1]);
    parseRange(w[2], t.freqFrom, t.freqTo);
    t.seconds = parseDouble(w[3]);
    if (t.freqFrom <= 0 || t.freqTo <= 0 || t.seconds <= 0)
        throw std::invalid_argument("pitch and length must be positive");
    for (size_t i = 4; i < w.size(); ++i) {
        // Each call consumes the next word by advancing i, so "vib 5 0.02" reads two values and
        // the loop resumes after them.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= w.size())
                throw std::invalid_argument(w[i] + " needs a value");
            return w[++i];
        };
        if (w[i] == "at")
            t.start = parseDouble(value());
        else if (w[i] == "vol")
            parseRange(value(), t.volFrom, t.volTo);
        else if (w[i] == "duty")
            t.duty = parseDouble(value());
        else if (w[i] == "vib") {
            t.vibratoRate = parseDouble(value());
            t.vibratoDepth = parseDouble(value());
        } else
            throw std::invalid_argument("unknown tone option " + w[i]);
    }
    return t;
}

} // namespace assets
