// One run of the data-file creator: read a source text, convert it and write
// the data file. The source is read whole before the destination is touched,
// and the destination is replaced in one step, so a failure of either leaves
// an existing destination exactly as it was.
#pragma once

#include <string_view>

namespace pomrel {

enum class DataFileOutcome {
    Created,
    SourceNotOpened,
    DestinationNotWritten,
    // The destination is the source itself (under any spelling, or through a
    // link): writing it would destroy the text it was made from.
    DestinationIsSource,
};

struct DataFileCreation {
    DataFileOutcome outcome = DataFileOutcome::Created;
    int itemCount = 0;
};

// Both names go through resolvePath.
DataFileCreation createDataFile(std::string_view sourceName, std::string_view destinationName);

} // namespace pomrel
