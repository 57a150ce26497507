// A stage's steering as readable text: held keys with their step counts,
// "R474 N6 L6 ...", R right, L left, N nothing; '#' starts a comment line.
// One entry per logic step, 1 left and 2 right as the game records them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assets {

class SourceLines;

// Throws SourceError for a word that is not a key and a count.
std::vector<uint8_t> readSteeringScript(SourceLines& source);
// The script kept beside the map source that a map file is made from:
// "TROP1.MAP" comes from trop1.txt, and its script is trop1.steer.
std::string steeringScriptPath(const std::string& mapsFolder, const std::string& mapFile);
// Reads that script; throws SourceError as readSteeringScript does.
std::vector<uint8_t> readStageSteering(const std::string& mapsFolder, const std::string& mapFile);
// Runs of equal steps as words, at most `wordsPerLine` to a line.
std::string writeSteeringScript(const std::vector<uint8_t>& steering, int wordsPerLine = 12);

} // namespace assets
