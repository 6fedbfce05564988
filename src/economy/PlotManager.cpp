/*
 * Loads the story table into a map by miracle id, and ParseTable groups its lines into paragraphs.
 * ShowPlot stores the caller's continuation and opens the screen; FinishPlot later records the
 * plot, closes the screen and runs that continuation. PlotHelper looks paragraphs up in the same
 * map and localizes them on each call.
 */
#include "economy/PlotManager.h"

#include "core/LogMgr.h"
#include "data/LocalizationHelper.h"
#include "economy/GameManager.h"
#include "economy/PlotData.h"
#include "economy/UI_Plot.h"
#include "engine/core/Resources.h"
#include "engine/core/TextAsset.h"
#include "ui/UIMgr.h"

namespace {

// Empty parts are kept: "a,,b" gives "a", "" and "b", and empty text gives one empty part. The
// parts are views into `text`, which must outlive them.
std::vector<std::string_view> PlotSplit(std::string_view text, char at) {
    std::vector<std::string_view> parts;
    size_t from = 0;
    while (true) {
        size_t cut = text.find(at, from);
        parts.push_back(
            text.substr(from, cut == std::string_view::npos ? std::string_view::npos : cut - from));
        if (cut == std::string_view::npos) break;
        from = cut + 1;
    }
    return parts;
}

}  // namespace

std::map<std::string, PlotConfig> PlotManager::ParseTable(std::string_view text) {
    std::map<std::string, PlotConfig> plots;
    std::vector<std::string_view> lines = PlotSplit(text, '\n');
    for (size_t i = 2; i < lines.size(); ++i) {
        std::string line(lines[i]);
        std::erase(line, '\r');
        if (line.empty()) continue;
        std::vector<std::string_view> fields = PlotSplit(line, ',');
        if (fields.size() < 2) continue;
        // Lines that repeat an id append to the same plot, so a miracle's paragraphs keep file
        // order even when other ids stand between them.
        PlotConfig& plot = plots[std::string(fields[0])];
        plot.miracleId = std::string(fields[0]);
        plot.plotWord.emplace_back(fields[1]);
    }
    return plots;
}

void PlotManager::onGetInstance() {
    auto text = engine::Resources::Load<engine::TextAsset>(TablePath);
    if (!text) {
        Fennick::LogMgr::LogError(std::string(TablePath) + ": 剧情表不存在");
        return;
    }
    plotConfig = ParseTable(text->text());
}

const PlotConfig* PlotManager::GetPlot(const std::string& miracleId) const {
    auto it = plotConfig.find(miracleId);
    return it == plotConfig.end() ? nullptr : &it->second;
}

void PlotManager::ShowPlot(const std::string& miracleId, bool review, std::function<void()> finish) {
    if (!GetPlot(miracleId)) {
        if (finish) finish();
        return;
    }
    callback = std::move(finish);
    UIMgr::TryAsyncOpen<UI_Plot>("", [miracleId, review](UI_Plot* ui) {
        if (ui) ui->SetPlot(miracleId, review);
    });
}

void PlotManager::FinishPlot(const std::string& miracleId, bool review) {
    GameManager* root = GameManager::Instance();
    if (root && root->PlotData) root->PlotData->AddWatchedPlot(miracleId);
    UIMgr::Instance()->DisposeUI("UI_Plot");
    if (review) return;
    // The callback is moved out and cleared before it runs, so a continuation that calls ShowPlot
    // can store a new one without having it wiped here.
    std::function<void()> done = std::move(callback);
    callback = nullptr;
    if (done) done();
}

std::string PlotHelper::GetWord(const std::string& miracleId, int paragraphIndex) {
    const PlotConfig* plot = PlotManager::Instance()->GetPlot(miracleId);
    if (!plot || paragraphIndex < 0 || static_cast<size_t>(paragraphIndex) >= plot->plotWord.size())
        return "";
    return LocalizationHelper::GetWord(plot->plotWord[static_cast<size_t>(paragraphIndex)]);
}
