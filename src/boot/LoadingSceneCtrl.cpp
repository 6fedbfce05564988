#include "boot/LoadingSceneCtrl.h"

#include <memory>

#include "boot/AssetsLoaderMgr.h"
#include "core/LogMgr.h"
#include "economy/GameManager.h"
#include "engine/base/JsonReflect.h"
#include "engine/core/Runtime.h"
#include "net/HttpMgr.h"
#include "platform/AppCfg.h"
#include "platform/SdkMgr.h"

void LoadingSceneCtrl::RestartInPlace() {
    Fennick::LogMgr::LogNormal("LoadingSceneCtrl RestartInPlace");
    engine::Runtime::Current().Post([] { GameManager::StartGameFromPullData(); });
}

engine::Routine LoadingSceneCtrl::LoadABCompareInfo() {
    abCompareInfoOk = false;
    auto answer = std::make_shared<std::optional<std::string>>();
    engine::Routine get = Fennick::HttpMgr::Instance()->GetJsonNotCacheEnumerator(
        Fennick::AppCfg::CdnURL + "/ABCompareInfo.conf",
        [answer](const std::optional<std::string>& text) { *answer = text; });
    co_yield std::move(get);
    std::vector<ABInfo> rows;
    engine::JsonResult read = *answer ? engine::FromJson(**answer, rows, "ABCompareInfo.conf")
                                      : engine::JsonResult::Fail("no answer");
    if (!read) {
        Fennick::LogMgr::LogError("LoadABCompareInfo: the bundle list cannot be read: ", read.error);
        co_return;
    }
    for (const ABInfo& row : rows) AssetsLoaderMgr::Instance()->AddABInfo(row);
    abCompareInfoOk = true;
}

engine::Routine LoadingSceneCtrl::PreloadBundles() {
    failedBundles.clear();
    if (Fennick::SdkMgr::Instance()->canWaitForCompletion()) co_return;
    std::vector<std::string> names;
    std::string joined;
    for (const auto& [name, row] : AssetsLoaderMgr::Instance()->remoteABInfoDict)
        if (row.First) {
            names.push_back(name);
            joined += (joined.empty() ? "" : ",") + name;
        }
    Fennick::LogMgr::LogNormal("PreloadBundles bundleNameList: " + joined);
    if (names.empty()) co_return;
    struct Done {
        bool done = false;
        std::vector<std::string> failed;
    };
    auto state = std::make_shared<Done>();
    AssetsLoaderMgr::Instance()->PreLoadAssetBundleList(
        names,
        [state](const std::vector<std::string>& failed) {
            state->failed = failed;
            state->done = true;
        },
        [](int, const std::string& name) { Fennick::LogMgr::LogNormal("PreloadBundles respath: " + name); });
    while (!state->done) co_yield nullptr;
    failedBundles = state->failed;
}
