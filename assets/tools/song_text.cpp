/*
 * Reads a plain-text song, line by line, into an ItModule: samples (rendered from wave settings or
 * built from the tone lines that follow), channels, drum keys, patterns written per channel as
 * note or step lines, and a play order. SongReader holds all the state across lines, and read()
 * dispatches each line by its first word. Inside an open pattern, though, any line that starts
 * with a declared channel name and a colon is a pattern line. A pattern is checked when the next
 * pattern, an order line or the end of the text closes it, and order names are resolved only at
 * the end, so an order may name patterns written after it.
 */
#include "song_text.h"

#include "text_source.h"
#include "tone_text.h"

#include <cctype>
#include <map>
#include <optional>

namespace assets {
namespace {

// Where a channel sits: index is its column in every pattern's cells, in the order channel lines
// appear, and defaultSample is what its note lines play until an @ names another sample.
struct ChannelInfo {
    int index = 0;
    int defaultSample = 0; // 1-based
};

// What one character of a step line plays; a drum line without a volume keeps 64.
struct DrumKey {
    int sample = 0;
    int volume = 64;
};

// Holds the state that lines build up across the whole song; the pending members keep what can
// only be finished later: a tones sample until its tone lines end, and the order names until every
// pattern is known.
struct SongReader {
    SourceLines& src;
    ItModule module;
    std::map<std::string, int> sampleIndex; // name -> 1-based
    std::map<std::string, ChannelInfo> channels;
    std::map<char, DrumKey> drums;
    std::map<std::string, int> patternIndex;
    // Rows written so far per channel in the current pattern.
    std::map<std::string, int> filled;
    // Index in module.patterns of the pattern whose channel lines are being read; while it is
    // empty, channel lines are not recognised at all.
    std::optional<int> currentPattern;
    std::vector<std::string> pendingOrder;
    std::vector<Tone> pendingTones;
    // A tones sample that has been declared but not yet added to module.samples; its data comes
    // from pendingTones once a line other than a tone line arrives.
    std::optional<ItSample> pendingToneSample;

    explicit SongReader(SourceLines& s) : src(s) {}

    [[noreturn]] void fail(const std::string& m) { src.fail(m); }

    // Called before every line that is not a tone line, and at the end, so a tones sample ends at
    // the first such line; blank and comment lines do not end it. The sample reaches
    // module.samples only here, at the index that sampleLine already gave its name.
    void flushToneSample()
    {
        if (!pendingToneSample)
            return;
        if (pendingTones.empty())
            fail("sample " + pendingToneSample->name + " has no tone lines");
        pendingToneSample->data = tonesToSample(pendingTones, 44100);
        module.samples.push_back(*pendingToneSample);
        pendingToneSample.reset();
        pendingTones.clear();
    }

    // Only channels that wrote at least one line in the pattern are checked, and each must end
    // exactly on the pattern's row count; with 64 rows, a channel that stops at row 60 fails.
    void finishPattern()
    {
        if (!currentPattern)
            return;
        const ItPattern& p = module.patterns[size_t(*currentPattern)];
        for (const auto& [name, rows] : filled)
            if (rows != p.rows)
                fail("channel " + name + " fills " + std::to_string(rows) + " of the " + std::to_string(p.rows) +
                     " rows of the pattern");
        filled.clear();
        currentPattern.reset();
    }

    // Registers the name with its 1-based index before the data exists, so later channel, drum and
    // @ references can use it. A tones sample is only parked here. A wave sample is rendered at
    // once from its options, which are single words or word-value pairs; vib takes two values,
    // rate and then depth.
    void sampleLine(const std::vector<std::string>& w)
    {
        if (w.size() < 3)
            fail("sample <name> wave ... or sample <name> tones");
        if (sampleIndex.count(w[1]))
            fail("sample " + w[1] + " defined twice");
        ItSample s;
        s.name = w[1];
        sampleIndex[w[1]] = int(module.samples.size() + (pendingToneSample ? 1 : 0)) + 1;
        if (w[2] == "tones") {
            for (size_t i = 3; i < w.size(); i += 2) {
                if (w[i] != "volume" || i + 1 >= w.size())
                    fail("tones samples take only a volume");
                s.defaultVolume = parseInt(w[i + 1]);
            }
            pendingToneSample = s;
            return;
        }
        if (w[2] != "wave" || w.size() < 4)
            fail("sample <name> wave <wave> ...");
        Instrument in;
        if (!parseWave(w[3], in.wave))
            fail("unknown wave " + w[3]);
        for (size_t i = 4; i < w.size(); ++i) {
            // Moves i onto the value, so the loop's own ++i then steps past it.
            auto value = [&]() -> const std::string& {
                if (i + 1 >= w.size())
                    fail(w[i] + " needs a value");
                return w[++i];
            };
            if (w[i] == "loop")
                in.loop = true;
            else if (w[i] == "duty")
                in.duty = parseDouble(value());
            else if (w[i] == "attack")
                in.attack = parseDouble(value());
            else if (w[i] == "decay")
                in.decay = parseDouble(value());
            else if (w[i] == "sustain")
                in.sustain = parseDouble(value());
            else if (w[i] == "length")
                in.length = parseDouble(value());
            else if (w[i] == "volume")
                s.defaultVolume = parseInt(value());
            else if (w[i] == "vib") {
                in.vibratoRate = parseDouble(value());
                in.vibratoDepth = parseDouble(value());
            } else
                fail("unknown sample option " + w[i]);
        }
        s.data = renderInstrument(in);
        module.samples.push_back(s);
    }

    // Fails for a name not yet declared, so a sample must come before any line that uses it.
    int sampleByName(const std::string& name)
    {
        auto it = sampleIndex.find(name);
        if (it == sampleIndex.end())
            fail("no sample named " + name);
        return it->second;
    }

    // Rows at or past the pattern's row count fail instead of indexing outside the pattern; only
    // names accepted by isChannelLine reach here, so the channel is declared.
    ItCell& cell(const std::string& channel, int row)
    {
        ItPattern& p = module.patterns[size_t(*currentPattern)];
        if (row >= p.rows)
            fail("channel " + channel + " runs past the end of the pattern");
        return p.cells[size_t(row)][size_t(channels[channel].index)];
    }

    // Each character other than a space or a bar is one row: '.' leaves the cell as it is, '-'
    // cuts the note, and any other character plays its drum key at note 60. Example: "x.x-", with
    // x a drum key, fills four rows: drum, empty, drum, cut.
    void stepLine(const std::string& channel, const std::string& steps)
    {
        int& row = filled[channel];
        for (char c : steps) {
            if (c == ' ' || c == '|')
                continue;
            ItCell& target = cell(channel, row);
            if (c == '-')
                target.note = kItNoteCut;
            else if (c != '.') {
                auto it = drums.find(c);
                if (it == drums.end())
                    fail(std::string("no drum key '") + c + "'");
                target.note = 60;
                target.sample = uint8_t(it->second.sample);
                target.volume = it->second.volume;
            }
            ++row;
        }
    }

    // The state of a note line that carries over to the next line of the
    // same channel within a pattern.
    struct Voice {
        int octave = 5;
        int length = 4; // rows
        // Below zero, notes leave the cell's volume as it was.
        int volume = -1;
        // Zero means not chosen yet; noteLine then takes the channel's default.
        int sample = 0;
    };
    // Cleared at each pattern line, so octave, length, volume and sample start over in every
    // pattern.
    std::map<std::string, Voice> voices;

    // Reads the digits at i and leaves i just after them; fails when there are none. Signs are not
    // read, so o and v take only plain digits.
    int readNumber(const std::string& s, size_t& i)
    {
        size_t start = i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
            ++i;
        if (start == i)
            fail("a number is missing in: " + s);
        return parseInt(s.substr(start, i - start));
    }

    // Takes three forms, each optionally followed by a dot that adds half. ':n' is n rows as
    // written, a plain number n is a note value of 16/n rows (4 gives 4 rows, 8 gives 2, 16 gives
    // 1), and no number keeps the fallback. Example: '8.' is 2 rows plus 1, so 3; '16.' fails,
    // since it would need half a row.
    int readLength(const std::string& s, size_t& i, int fallback)
    {
        int rows = fallback;
        if (i < s.size() && s[i] == ':') {
            ++i;
            rows = readNumber(s, i);
        } else if (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            int value = readNumber(s, i);
            if (value <= 0 || 16 % value != 0)
                fail("note lengths are 1, 2, 4, 8 or 16");
            rows = 16 / value;
        }
        if (i < s.size() && s[i] == '.') {
            ++i;
            if (rows % 2)
                fail("a dotted length must come to whole rows");
            rows += rows / 2;
        }
        if (rows <= 0)
            fail("a length must be at least one row");
        return rows;
    }

    // Walks the text once. Some commands change the voice (o, >, <, l, v, @) and others take rows
    // (notes, r, ~). The voice and the row count both carry over to this channel's next line in
    // the same pattern.
    void noteLine(const std::string& channel, const std::string& text)
    {
        Voice& v = voices[channel];
        if (!v.sample)
            v.sample = channels[channel].defaultSample;
        int& row = filled[channel];
        size_t i = 0;
        // Semitones above c for each letter, indexed from 'a'; in octave 5, 'c' gives 60 and 'a'
        // gives 69.
        static const int semitone[] = {9, 11, 0, 2, 4, 5, 7}; // a b c d e f g
        while (i < text.size()) {
            char c = char(std::tolower(static_cast<unsigned char>(text[i])));
            if (c == ' ' || c == '|' || c == '\t') {
                ++i;
                continue;
            }
            if (c == 'o') {
                ++i;
                v.octave = readNumber(text, i);
                continue;
            }
            if (c == '>') {
                ++i;
                ++v.octave;
                continue;
            }
            if (c == '<') {
                ++i;
                --v.octave;
                continue;
            }
            if (c == 'l') {
                ++i;
                v.length = readLength(text, i, v.length);
                continue;
            }
            if (c == 'v') {
                ++i;
                v.volume = readNumber(text, i);
                if (v.volume > 64)
                    fail("volumes run to 64");
                continue;
            }
            if (c == '@') {
                size_t start = ++i;
                while (i < text.size() && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_'))
                    ++i;
                v.sample = sampleByName(text.substr(start, i - start));
                continue;
            }
            // r writes a note cut at its first row and then skips its length; ~ writes nothing, so
            // the note before it keeps sounding.
            if (c == 'r' || c == '~') {
                ++i;
                int rows = readLength(text, i, v.length);
                if (c == 'r')
                    cell(channel, row).note = kItNoteCut;
                row += rows;
                continue;
            }
            if (c >= 'a' && c <= 'g') {
                ++i;
                // Example: in octave 4, 'f#' gives 48 + 5 + 1 = 54; a '-' after the letter lowers
                // it by one instead.
                int note = v.octave * 12 + semitone[c - 'a'];
                if (i < text.size() && (text[i] == '#' || text[i] == '+')) {
                    ++note;
                    ++i;
                } else if (i < text.size() && text[i] == '-') {
                    --note;
                    ++i;
                }
                if (note < 0 || note > 119)
                    fail("note out of range");
                int rows = readLength(text, i, v.length);
                ItCell& target = cell(channel, row);
                target.note = uint8_t(note);
                target.sample = uint8_t(v.sample);
                // With no v in force, the cell keeps the volume it already had.
                if (v.volume >= 0)
                    target.volume = v.volume;
                row += rows;
                continue;
            }
            fail(std::string("cannot read '") + text[i] + "' in: " + text);
        }
        // Rests and ties only advance the row, so a line can end past the pattern without writing
        // there; this catches that case. Ending exactly on the row count is allowed.
        if (row > module.patterns[size_t(*currentPattern)].rows)
            fail("channel " + channel + " runs past the end of the pattern");
    }

    static std::string trimmed(std::string s)
    {
        while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
            s.pop_back();
        while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
            s.erase(s.begin());
        return s;
    }

    // A line is a pattern line only if the text before its first colon, trimmed, is a declared
    // channel. This test runs before any keyword, so inside a pattern a channel named like a
    // keyword takes precedence.
    bool isChannelLine(const std::string& line) const
    {
        size_t colon = line.find(':');
        return colon != std::string::npos && channels.count(trimmed(line.substr(0, colon)));
    }

    // 'steps ' right after the colon (past spaces and tabs) makes this a drum step line; anything
    // else is read as notes.
    void patternLine(const std::string& line)
    {
        size_t colon = line.find(':');
        std::string name = trimmed(line.substr(0, colon));
        std::string rest = line.substr(colon + 1);
        size_t first = rest.find_first_not_of(" \t");
        if (first != std::string::npos && rest.compare(first, 6, "steps ") == 0)
            stepLine(name, rest.substr(first + 6));
        else
            noteLine(name, rest);
    }

    // Tone lines are handled first, so they never end a pending tones sample; every other line
    // flushes it. The try turns a missing word (from at) into a fail, and it passes the message of
    // any invalid_argument raised while the line is read on to fail.
    ItModule read()
    {
        std::string line;
        while (src.next(line)) {
            if (isBlankOrComment(line))
                continue;
            try {
                auto w = splitWords(line);
                if (w[0] == "tone") {
                    if (!pendingToneSample)
                        fail("tone line outside a tones sample");
                    pendingTones.push_back(parseTone(w));
                    continue;
                }
                flushToneSample();
                if (currentPattern && isChannelLine(line)) {
                    patternLine(line);
                    continue;
                }
                if (w[0] == "title")
                    module.title = w.at(1);
                else if (w[0] == "speed")
                    module.initialSpeed = parseInt(w.at(1));
                else if (w[0] == "tempo")
                    module.initialTempo = parseInt(w.at(1));
                else if (w[0] == "volume")
                    module.globalVolume = parseInt(w.at(1));
                else if (w[0] == "mix")
                    module.mixVolume = parseInt(w.at(1));
                else if (w[0] == "sample")
                    sampleLine(w);
                else if (w[0] == "channel") {
                    // Options come as name-value pairs; pan defaults to 32 and volume to 64. They
                    // are pushed in channel-index order, so both lists line up with the pattern
                    // columns.
                    if (w.size() < 3)
                        fail("channel <name> <sample> [pan p] [volume v]");
                    ChannelInfo info;
                    info.index = int(channels.size());
                    info.defaultSample = sampleByName(w[2]);
                    int pan = 32, volume = 64;
                    for (size_t i = 3; i + 1 < w.size(); i += 2) {
                        if (w[i] == "pan")
                            pan = parseInt(w[i + 1]);
                        else if (w[i] == "volume")
                            volume = parseInt(w[i + 1]);
                        else
                            fail("unknown channel option " + w[i]);
                    }
                    if (channels.count(w[1]))
                        fail("channel " + w[1] + " defined twice");
                    channels[w[1]] = info;
                    module.channelPan.push_back(pan);
                    module.channelVolume.push_back(volume);
                } else if (w[0] == "drum") {
                    if (w.size() < 3 || w[1].size() != 1)
                        fail("drum <key> <sample> [volume]");
                    // A later drum line with the same key replaces the earlier one.
                    drums[w[1][0]] = {sampleByName(w[2]), w.size() > 3 ? parseInt(w[3]) : 64};
                } else if (w[0] == "pattern") {
                    // The previous pattern is checked before this one is created; rows default to
                    // 64.
                    finishPattern();
                    if (w.size() < 2)
                        fail("pattern <name> [rows n]");
                    int rows = 64;
                    if (w.size() == 4 && w[2] == "rows")
                        rows = parseInt(w[3]);
                    else if (w.size() != 2)
                        fail("pattern <name> [rows n]");
                    if (patternIndex.count(w[1]))
                        fail("pattern " + w[1] + " defined twice");
                    patternIndex[w[1]] = int(module.patterns.size());
                    module.patterns.emplace_back(rows);
                    currentPattern = int(module.patterns.size()) - 1;
                    voices.clear();
                } else if (w[0] == "order") {
                    // An order line also closes the open pattern. Several order lines append in
                    // turn, and their names are looked up only after the last line.
                    finishPattern();
                    for (size_t i = 1; i < w.size(); ++i)
                        pendingOrder.push_back(w[i]);
                } else
                    fail("unknown line: " + w[0]);
            } catch (const std::out_of_range&) {
                fail("a value is missing");
            } catch (const std::invalid_argument& e) {
                fail(e.what());
            }
        }
        // Closes whatever is still open, then resolves the order names against every pattern the
        // song defined.
        flushToneSample();
        finishPattern();
        for (const std::string& name : pendingOrder) {
            auto it = patternIndex.find(name);
            if (it == patternIndex.end())
                fail("order names no pattern " + name);
            module.orders.push_back(it->second);
        }
        // An empty order list fails even when patterns exist.
        if (module.orders.empty())
            fail("the song has no order line");
        return module;
    }
};

} // namespace

// Reads the whole source into a module; the first error goes through the source's fail.
ItModule readSong(SourceLines& source)
{
    SongReader reader(source);
    return reader.read();
}

} // namespace assets
