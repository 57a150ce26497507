/*
 * Binds the settings record to the shared number-record reader and writer through one field list,
 * so reading and writing agree on the order of the six numbers.
 */
#include "common/settings_format.h"

#include "common/number_record.h"

namespace pomrel {

namespace {

// The order of the numbers in the file.
constexpr NumberField<SettingsRecord> kFileOrder[] = {
    &SettingsRecord::playSound, &SettingsRecord::playMusic, &SettingsRecord::fullScreen,
    &SettingsRecord::showFps,   &SettingsRecord::firstTime, &SettingsRecord::animateBall,
};

} // namespace

SettingsRecord parseSettingsFile(std::span<const uint8_t> bytes) { return parseNumberRecord(bytes, kFileOrder); }

std::vector<uint8_t> writeSettingsFile(const SettingsRecord& settings)
{
    return writeNumberRecord(settings, kFileOrder);
}

} // namespace pomrel
