// The decoration catalogue: the decoration table with a cache of its records by id.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "data/DecorateConfig.h"

// One decoration as screens show it; iconPath is the full sprite path.
struct DecorateInfo {
    static constexpr const char* kIconFolder = "Sprites/Decorate/Icon/";
    int id = 0;
    std::string name;
    std::string iconPath;
    std::string gainWay;
};

class DecorateManager : public MonoSingleton<DecorateManager> {
public:
    static constexpr const char* kTypeName = "DecorateManager";

    std::shared_ptr<::DecorateConfig> DecorateConfig;  ///< loaded at creation
    std::map<int, DecorateInfo> infoDict;
    std::vector<DecorateInfo> DecorateInfos;  ///< every row, built on first request

    void Awake() override;
    // The record of that id, built and cached on first request; none (nothing cached) for an id
    // not in the table.
    std::optional<DecorateInfo> GetDecorateInfo(int id);
    // Every decoration in table order; built once while it is not empty.
    const std::vector<DecorateInfo>& GetAllDecorate();

private:
    DecorateInfo Row(int index) const;
};
