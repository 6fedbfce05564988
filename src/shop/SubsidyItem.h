// The price component of a product's price text: while subsidies are possible it rewrites the text
// to the subsidised price with the normal price struck out in brackets, on every refresh of the
// subsidy record, until its screen turns the text into another wording.
#pragma once

#include <string>

#include "core/EventManager.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class SubsidyItem : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "SubsidyItem";

    // Right after a screen wrote the normal price; nothing where subsidies are not possible.
    static void AddOrRefreshComp(engine::Text* text, const std::string& productId);
    // When the screen writes another wording (such as "已购买") over the price.
    static void RemoveComp(engine::Text* text, const std::string& productId);

    void Awake() override;
    void OnDestroy() override;
    void AddOrRefresh(const std::string& productId);
    void Remove(const std::string& productId);
    void OnNotifySubsidy();

    bool canUpdatePrice() const { return _canUpdatePrice; }

    ENGINE_COMPONENT_FIELDS(SubsidyItem, engine::MonoBehaviour)

private:
    engine::Ref<engine::Text> _textPrice;
    std::string _productId;
    bool _canUpdatePrice = false;
    Fennick::EventHandle notifyHandle_;
};
