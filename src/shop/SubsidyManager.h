// The price subsidy of the one platform that has it ("ks"): the current subsidy record, refreshed
// at most every 60 s and on resume, one refresh at a time; the lookup of a product's offer by its
// price level, the booking of subsidised orders and their analytics. The subsidy source answers
// an empty record, so no price is subsidised until a real source answers.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/Singleton.h"
#include "shop/SubsidyData.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class SubsidyManager : public Singleton<SubsidyManager> {
public:
    static constexpr int _buyRate = 10;
    static constexpr int64_t kRefreshSeconds = 60;  ///< of server time between automatic refreshes
    static constexpr const char* LinePrefabPath = "assets/bundles/prefabs/delimageline";
    static constexpr const char* CfgPath = "config/shop/subsidycfg";

    using Answer = std::function<void(std::shared_ptr<SubsidyData>)>;
    using Source = std::function<void(Answer)>;

    // Tests stand in for the subsidy source (which answers an empty record at once).
    static inline Source sourceForTests;

    const SubsidyData& subsidyData() const { return *_cachSubsidyData; }
    bool enabled() const { return enabled_; }
    bool isRefreshing() const { return _isRefreshing; }
    const std::vector<SubsidyCfg>& subsidyCfgList() const { return _subsidyCfgList; }

    void RefreshSubsidy(bool force);
    void AutoRefresh();
    void GetSubsidy(Answer cb);
    // The product's offer: its price level exists and subsidises.
    std::optional<SubsidyData::SubsidyItemData> GetHasSubsidyByProductID(const std::string& productId) const;
    bool TryGetPrice(const std::string& productId, float& price) const;
    void OnPayStart(const std::string& productId);
    void OnNotifyBuy(const std::string& productId);
    void OnRefresh();
    void AddOrRefreshDelLine(engine::Text* text, const std::string& productId);
    void RemoveDelLine(engine::Text* text);

    std::string lastPayStart;  ///< the product of the last payment started

protected:
    // Decides whether subsidies are possible here, loads the table and the strike line, listens.
    void OnGetNewInstance() override;
    void OnDestroyInstance() override;

private:
    void OnPause(bool paused);
    void TrackSubsidy(const std::string& from, const std::string& productId,
                      const SubsidyData::SubsidyItemData& level) const;

    std::shared_ptr<SubsidyData> _cachSubsidyData = std::make_shared<SubsidyData>();
    int64_t _lastRefreshTimeS = 0;
    std::vector<SubsidyCfg> _subsidyCfgList;
    std::shared_ptr<engine::GameObject> _delLinePrefab;
    bool enabled_ = false;
    bool _isRefreshing = false;
    Fennick::EventHandle buyHandle_;
    Fennick::EventHandle pauseHandle_;
};
