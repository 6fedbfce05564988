/*
 * Turns a broken data rule into one error line in the log. Control then returns to the loader,
 * which must skip the row itself.
 */
#include "data/DataInvariant.h"

#include <string>

#include "engine/base/Debug.h"

void DataInvariant::Broken(std::string_view asset, int row, std::string_view what) {
    engine::Debug::LogError(std::string(asset) + ": row " + std::to_string(row) + ": " + std::string(what) +
                            "; row skipped");
}

void DataInvariant::Broken(std::string_view asset, std::string_view what) {
    engine::Debug::LogError(std::string(asset) + ": " + std::string(what));
}
