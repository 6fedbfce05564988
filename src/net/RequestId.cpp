/*
 * Takes a fresh GUID from the engine for each call.
 */
#include "net/RequestId.h"

#include "engine/base/Guid.h"

std::string RequestId::New() {
    return engine::Guid::NewGuid().ToString("N");
}
