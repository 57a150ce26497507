#include "datafile_creation.h"

#include "datafile_conversion.h"
#include "encoding.h"
#include "paths.h"

namespace pomrel {

DataFileCreation createDataFile(std::string_view sourceName, std::string_view destinationName)
{
    const auto source = readFileBytes(resolvePath(sourceName));
    if (!source)
        return {DataFileOutcome::SourceNotOpened, 0};
    const DataConversion result = convertDataSource(*source);
    if (!writeFileBytes(resolvePath(destinationName), result.bytes))
        return {DataFileOutcome::DestinationNotWritten, result.itemCount};
    return {DataFileOutcome::Created, result.itemCount};
}

} // namespace pomrel
