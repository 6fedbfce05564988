/*
 * Keeps the config of the latest Init in a module of the current runtime; Init succeeds at once
 * without an answer to wait for, and before it LastConfig gives the default config.
 */
#include "engine/sdk/StoreSdk.h"

#include "engine/base/Debug.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {
struct StoreSdkState {
    bool initialized = false;
    StoreSdk::Config config;
};
StoreSdkState& Store() {
    return Runtime::Current().Module<StoreSdkState>();
}
}  // namespace

void StoreSdk::Init(const Config& config) {
    Store().initialized = true;
    Store().config = config;
    Debug::Log("StoreSdk: initialised");
}

bool StoreSdk::Initialized() {
    return Store().initialized;
}

const StoreSdk::Config& StoreSdk::LastConfig() {
    return Store().config;
}

}  // namespace engine
