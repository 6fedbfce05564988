// The miracles' stories: each miracle's paragraphs, read from "Config/Plot/Plot" when the manager
// is made, the plot screen that types them, and what runs once the story has been told.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/MonoSingleton.h"

struct PlotConfig {
    std::string miracleId;
    std::vector<std::string> plotWord;  ///< paragraph source texts, in file order
};

class PlotManager : public MonoSingleton<PlotManager> {
public:
    static constexpr const char* kTypeName = "PlotManager";
    static constexpr const char* TablePath = "Config/Plot/Plot";

    std::map<std::string, PlotConfig> plotConfig;  ///< miracle id → its plot
    std::function<void()> callback;                ///< run when a plot that is no review ends

    // Opens the plot screen over the miracle's paragraphs; a miracle without a plot runs finish
    // at once. A review runs nothing at the end.
    void ShowPlot(const std::string& miracleId, bool review, std::function<void()> finish);
    // Records the plot as watched, closes the screen and, unless it is a review, runs the callback.
    void FinishPlot(const std::string& miracleId, bool review);
    const PlotConfig* GetPlot(const std::string& miracleId) const;

    // The table's plots: two header lines, then "miracle id,paragraph" lines; empty lines and
    // lines of fewer than two fields are skipped.
    static std::map<std::string, PlotConfig> ParseTable(std::string_view text);

protected:
    void onGetInstance() override;
};

class PlotHelper {
public:
    // The localized paragraph; empty for a miracle without a plot or an index past its end.
    static std::string GetWord(const std::string& miracleId, int paragraphIndex);
};
