/*
 * Reads and writes a stage's steering as run-length words. readSteeringScript expands each word,
 * such as "R474", into that many copies of one key code, and writeSteeringScript folds runs of
 * equal codes back into words. readStageSteering builds the script's path from the map file's name
 * with steeringScriptPath, then reads it through SourceLines, whose fail throws with the file name
 * and line.
 */
#include "steering_script.h"

#include "text_source.h"

#include <algorithm>
#include <cctype>

namespace assets {
namespace {

// The codes kept in the steering vector; keyLetter writes any other value as N.
constexpr uint8_t kNone = 0, kLeft = 1, kRight = 2;

char keyLetter(uint8_t steering) { return steering == kLeft ? 'L' : steering == kRight ? 'R' : 'N'; }

} // namespace

std::vector<uint8_t> readSteeringScript(SourceLines& source)
{
    std::vector<uint8_t> steering;
    std::string line;
    while (source.next(line)) {
        if (isBlankOrComment(line))
            continue;
        for (const std::string& word : splitWords(line)) {
            // The first letter of a word picks the key; the rest, such as "474" in "R474", is its
            // count.
            uint8_t key = kNone;
            if (word[0] == 'L')
                key = kLeft;
            else if (word[0] == 'R')
                key = kRight;
            else if (word[0] != 'N')
                source.fail("a steering word is R, L or N and a step count: " + word);
            int count = 0;
            // parseInt throws for an empty or non-numeric rest, as in "R" or "R4x", and that
            // becomes a SourceError naming the line.
            try {
                count = parseInt(std::string_view(word).substr(1));
            } catch (const std::invalid_argument&) {
                source.fail("no step count in " + word);
            }
            // Counts such as "N0" or "L-3" are rejected, so each word adds at least one step.
            if (count <= 0)
                source.fail("a step count is above 0: " + word);
            steering.insert(steering.end(), size_t(count), key);
        }
    }
    return steering;
}

std::string steeringScriptPath(const std::string& mapsFolder, const std::string& mapFile)
{
    // Everything before the first dot, lowercased: "TROP1.MAP" gives "trop1". A name without a dot
    // is kept whole.
    std::string stem = mapFile.substr(0, mapFile.find('.'));
    std::transform(stem.begin(), stem.end(), stem.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return mapsFolder + "/" + stem + ".steer";
}

std::vector<uint8_t> readStageSteering(const std::string& mapsFolder, const std::string& mapFile)
{
    SourceLines source(steeringScriptPath(mapsFolder, mapFile));
    return readSteeringScript(source);
}

std::string writeSteeringScript(const std::vector<uint8_t>& steering, int wordsPerLine)
{
    std::string text;
    int words = 0;
    // Each pass measures the run that starts at i, then jumps i to its end: {2,2,2,0,1} gives "R3
    // N1 L1".
    for (size_t i = 0; i < steering.size();) {
        size_t end = i;
        while (end < steering.size() && steering[end] == steering[i])
            ++end;
        // No separator before the first word; after every wordsPerLine words a newline, otherwise
        // a blank.
        text += words == 0 ? "" : (words % wordsPerLine == 0 ? "\n" : " ");
        text += keyLetter(steering[i]) + std::to_string(end - i);
        ++words;
        i = end;
    }
    return text + "\n";
}

} // namespace assets
