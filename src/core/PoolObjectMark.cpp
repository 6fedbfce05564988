#include "core/PoolObjectMark.h"

#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace {
struct PoolRecycler {
    PoolObjectMark::Recycler recycle;
};
}  // namespace

void PoolObjectMark::SetRecycler(Recycler recycler) {
    engine::Runtime::Current().Module<PoolRecycler>().recycle = std::move(recycler);
}

void PoolObjectMark::EnableAutoRecyle(float time) {
    autoRecyleTime = time;
    autoRecyleTimer = 0;
    autoRecyle = true;
}

void PoolObjectMark::FixedUpdate() {
    if (!autoRecyle) return;
    autoRecyleTimer += engine::Time::deltaTime();
    if (autoRecyleTimer < autoRecyleTime) return;
    autoRecyle = false;
    const Recycler& recycle = engine::Runtime::Current().Module<PoolRecycler>().recycle;
    if (recycle)
        recycle(gameObject());
    else
        engine::Debug::LogWarning("PoolObjectMark: nothing to hand \"" + gameObject()->name() + "\" back to");
}
