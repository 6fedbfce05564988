// Behaviours: components with an enabled flag, and the scripted MonoBehaviour with the
// engine's hooks and routines. The order and moments of the hooks are in engine/README.md.
#pragma once

#include "engine/core/BehaviourHooks.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace engine {

class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void enabled(bool value);
    bool isActiveAndEnabled() const { return enabled_ && !IsDestroyed() && objectActive_; }

    template <class V>
    void VisitFields(V&& v) {
        v("enabled", enabled_);
    }
    template <class V>
    void VisitFields(V&& v) const {
        v("enabled", enabled_);
    }
    void CopyFieldsFrom(const Component& src, CloneMap& map) override;

protected:
    friend class World;
    // For non-scripted behaviours (UI graphics, renderers) that react to enabling.
    virtual void OnEnabledChanged() {}
    bool enabled_ = true;
};

class MonoBehaviour : public Behaviour {
public:
    ~MonoBehaviour() override;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    // Contacts of a collider on this object or below its body, each fixed step after FixedUpdate
    // (engine/physics): a trigger contact begins, goes on, ends; a solid contact begins.
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerStay(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    // The same for 2D colliders (engine/physics2d), where a solid contact also ends.
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}

    // Runs the routine eagerly up to its first wait. On an inactive object: logs an error and
    // answers a null handle. Routines stop when this behaviour is destroyed or its object is
    // deactivated; disabling the behaviour does not stop them.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& c);
    void StopAllCoroutines();

    bool started() const { return started_; }
    bool awakened() const { return awakened_; }
    // The hooks (hooks::k...) its class defines, of those asked.
    uint32_t DefinedHooks(uint32_t asked) const { return hooks_ & asked; }

private:
    friend class World;
    bool awakened_ = false;
    bool started_ = false;
    bool destroyedHooked_ = false;
    uint32_t hooks_ = hooks::kAll;  ///< the hooks its class defines, set when it is added
    int routineCount_ = 0;
};

}  // namespace engine
