// One load of the bundle facility as the game sees it: the facility's handle and the address it
// was started with (a location's primary key; empty for batches).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/assets/AsyncOperationHandle.h"
#include "engine/core/TypeName.h"

class AssetOperationHandle {
public:
    AssetOperationHandle() = default;
    AssetOperationHandle(engine::AsyncOperationHandle handle, std::string address)
        : handle(std::move(handle)), address_(std::move(address)) {}

    engine::AsyncOperationHandle handle;  ///< the facility's operation (untyped)
    const std::string& address() const { return address_; }

    // The operation's result, erased; null while loading, after a failure and once released.
    const std::shared_ptr<void>& AssetObject() const { return handle.Result(); }
    const std::type_info& AssetType() const { return handle.ResultType(); }
    // The result as a T; nothing when there is none, and a logged "GetAssetObject 错误: " when it
    // is of another kind.
    template <class T>
    std::shared_ptr<T> GetAssetObject() const {
        if (!AssetObject()) return nullptr;
        if (AssetType() != typeid(T)) {
            LogWrongKind(engine::TypeName<T>());
            return nullptr;
        }
        return std::static_pointer_cast<T>(AssetObject());
    }

    // Subscribes to the completion (called at once when done); an id for the removal.
    int Completed(std::function<void(AssetOperationHandle&)> handler);
    void RemoveCompleted(int id) { handle.RemoveCompleted(id); }

    bool IsValid() const { return handle.IsValid(); }
    bool IsDone() const { return handle.IsDone(); }
    float progress() const { return handle.PercentComplete(); }
    engine::AsyncOperationStatus Status() const { return handle.Status(); }
    void Release() { handle.Release(); }
    std::shared_ptr<void> WaitForCompletion() { return handle.WaitForCompletion(); }

    // A routine waits on the handle (co_yield handle) until the load is done.
    operator engine::Yield() const { return handle; }
    bool operator==(const AssetOperationHandle& o) const { return handle == o.handle; }

private:
    void LogWrongKind(const std::string& wanted) const;
    std::string address_;
};
