// The miracle plots shown to the end.
#pragma once

#include <string>
#include <vector>

#include "core/SaveJsonData.h"

class PlotData : public SaveJsonData {
public:
    std::vector<std::string> watchedPlot;
    int plotIndex = 0;
    std::vector<int> unlockPlot;
    std::vector<std::string> conditionList{"None"};

    // Records a plot shown to the end once; the record is marked dirty in any case.
    void AddWatchedPlot(const std::string& miracleId);

    std::string GetFileName() const override { return "PlotData.json"; }
    std::shared_ptr<SaveJsonData> GetDefault() const override { return std::make_shared<PlotData>(); }

    SAVE_JSON_DATA_DECL
    ENGINE_FIELDS_BASE(SaveJsonData, watchedPlot, plotIndex, unlockPlot, conditionList)
};
