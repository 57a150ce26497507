// Any bytes give a defined demo, and that demo, written back, reads again
// whole and the same.
#include "common/demo_file.h"

#include <cstdlib>

using namespace pomrel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const DemoParse parsed = parseDemoFile(std::span<const uint8_t>(data, size));
    if (parsed.demo.mapFile.size() >= kDemoMapFileField || parsed.demo.mapName.size() >= kDemoMapNameField ||
        parsed.demo.timeText.size() >= kDemoTimeTextField)
        std::abort();
    const DemoParse again = parseDemoFile(writeDemoFile(parsed.demo));
    if (again.status != ParseStatus::ok || !(again.demo == parsed.demo))
        std::abort();
    return 0;
}
