/*
 * Passes completions on in the game's own handle type and logs results of the wrong kind.
 */
#include "boot/AssetOperationHandle.h"

#include "core/LogMgr.h"

int AssetOperationHandle::Completed(std::function<void(AssetOperationHandle&)> handler) {
    // An empty handler subscribes nothing and returns 0.
    if (!handler) return 0;
    // Copied, because this wrapper may be gone when the load completes.
    std::string address = address_;
    return handle.Completed([handler = std::move(handler), address](engine::AsyncOperationHandle& h) {
        AssetOperationHandle self(h, address);
        handler(self);
    });
}

void AssetOperationHandle::LogWrongKind(const std::string& wanted) const {
    Fennick::LogMgr::LogError("GetAssetObject 错误: ", address_, " holds ", engine::TypeNameOf(AssetType()),
                              ", not ", wanted);
}
