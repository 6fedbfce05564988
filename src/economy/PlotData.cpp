/*
 * Keeps the list of watched plots free of duplicates, in the order they were first recorded.
 */
#include "economy/PlotData.h"

#include <algorithm>

#include "engine/base/JsonReflect.h"

SAVE_JSON_DATA_IMPL(PlotData)

void PlotData::AddWatchedPlot(const std::string& miracleId) {
    if (std::find(watchedPlot.begin(), watchedPlot.end(), miracleId) == watchedPlot.end())
        watchedPlot.push_back(miracleId);
    SetDirty();
}
