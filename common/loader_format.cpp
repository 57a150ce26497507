/*
 * Lists the three loader fields once, in file order: resolution, colour depth, rendering method.
 * The generic number-record reader and writer both follow this list.
 */
#include "common/loader_format.h"

#include "common/number_record.h"

namespace pomrel {

namespace {

constexpr NumberField<LoaderRecord> kFileOrder[] = {
    &LoaderRecord::resolution,
    &LoaderRecord::colorDepth,
    &LoaderRecord::renderingMethod,
};

} // namespace

LoaderRecord parseLoaderFile(std::span<const uint8_t> bytes) { return parseNumberRecord(bytes, kFileOrder); }

std::vector<uint8_t> writeLoaderFile(const LoaderRecord& loader) { return writeNumberRecord(loader, kFileOrder); }

} // namespace pomrel
