// The one owner of all engine state: time, the loop, scenes, objects, the asset cache, the
// preference store and other modules. A test creates a fresh Runtime; static accessors
// (Time, Player, Resources, PlayerPrefs, ...) forward to the current one.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class World;  // objects, behaviours, scenes and routines (engine/core/World.h)

// Supplies the unscaled delta of each frame; nothing else.
class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the previous frame, before clamping and scaling.
    virtual double NextDelta() = 0;
    // True when frames follow the wall clock (the program), false for a manual clock.
    virtual bool FollowsWallClock() const { return false; }
};

// Tests and --fast: every frame is `delta` seconds, instantly.
class ManualClock : public Clock {
public:
    explicit ManualClock(double delta = 1.0 / 60.0) : delta_(delta) {}
    double NextDelta() override { return delta_; }
    void SetDelta(double d) { delta_ = d; }
    double Delta() const { return delta_; }

private:
    double delta_;
};

// The program: measures the wall clock between frames and paces to the target frame rate.
class RealClock : public Clock {
public:
    RealClock();
    double NextDelta() override;
    bool FollowsWallClock() const override { return true; }

private:
    double last_;
};

// Where a runtime with default options finds the assets (TINDELS_ASSETS, assets/ beside the
// program, the source tree's) and the build's generated pictures (TINDELS_GENERATED_ASSETS,
// generated-assets/ beside the program, the build's; empty when none is known).
std::string DefaultAssetsRoot();
std::string DefaultGeneratedRoot();

struct RuntimeOptions {
    std::string profileDir;  ///< where the preference store lives; empty: a store in memory only
    std::string
        assetsRoot;  ///< empty: TINDELS_ASSETS, else assets/ beside the program, else the source tree's
    /// Pictures the build generates, searched after assetsRoot. Empty: with the default assets
    /// root, TINDELS_GENERATED_ASSETS, else generated-assets/ beside the program, else the build's;
    /// with an assetsRoot of a test's own, none.
    std::string generatedRoot = {};
    /// False: sound stays silent on the wall clock too (headless runs open no sound device).
    bool soundDevice = true;
};

class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool HasCurrent();

    const RuntimeOptions& Options() const { return options_; }
    const std::string& ProfileDir() const { return options_.profileDir; }
    const std::string& AssetsRoot() const { return assetsRoot_; }
    // The build's generated pictures, read after AssetsRoot(); empty when there are none.
    const std::string& GeneratedRoot() const { return generatedRoot_; }

    // State of an engine module (prefs, HTTP, asset cache, ...), created on first use and
    // destroyed with the runtime, after the scene objects, in reverse order of creation.
    template <class T>
    T& Module() {
        ModuleSlot& slot = SlotOf<T>();
        if (slot.runtime == serial_) return *static_cast<T*>(slot.module);
        auto it = modules_.find(typeid(T));
        if (it != modules_.end()) {
            slot = {serial_, it->second.get()};
            return *static_cast<T*>(it->second.get());
        }
        auto holder = std::shared_ptr<void>(new T(), [](void* p) { delete static_cast<T*>(p); });
        T* raw = static_cast<T*>(holder.get());
        modules_.emplace(typeid(T), holder);
        moduleOrder_.push_back(std::move(holder));
        slot = {serial_, raw};
        return *raw;
    }
    template <class T>
    T* FindModule() {
        ModuleSlot& slot = SlotOf<T>();
        if (slot.runtime == serial_) return static_cast<T*>(slot.module);
        auto it = modules_.find(typeid(T));
        if (it == modules_.end()) return nullptr;
        slot = {serial_, it->second.get()};
        return static_cast<T*>(it->second.get());
    }

    // Hooks run by the loop. Start hooks run first in each frame (input, polling HTTP and
    // asynchronous loads, posted callbacks); end hooks run last (committing the preference store).
    int AddFrameStartHook(std::function<void()> hook);
    int AddFrameEndHook(std::function<void()> hook);
    // Runs each frame right after every Update (the tween engine and the animators tick here).
    int AddUpdateHook(std::function<void()> hook);
    // Runs in each fixed step right after every FixedUpdate (the physics contacts).
    int AddFixedUpdateHook(std::function<void()> hook);
    // Runs each frame after the routines, before LateUpdate (the navigation agents move here).
    int AddLateUpdateHook(std::function<void()> hook);
    void RemoveHook(int id);
    // Runs once at the start of the next frame, in posting order.
    void Post(std::function<void()> fn);

    // While this answers true, a frame on a manual clock in fast mode waits on the wall clock
    // (for a network reply) before it runs. Set by the HTTP client.
    void SetBusyWaiter(std::function<bool(double maxSeconds)> waiter) { busyWaiter_ = std::move(waiter); }
    const std::function<bool(double)>& BusyWaiter() const { return busyWaiter_; }

    World& GetWorld() { return *world_; }
    Clock& GetClock() { return *clock_; }
    void SetClock(std::unique_ptr<Clock> clock);
    ManualClock* GetManualClock();  ///< null when the clock is not manual

    // Runs one frame (Player::Frame forwards here).
    void Frame();
    // Test helpers on a manual clock: run n frames of d seconds each.
    void RunFrames(int n, double delta = 1.0 / 60.0);
    // Runs frames of `delta` until `seconds` of unscaled time have passed.
    void RunSeconds(double seconds, double delta = 1.0 / 60.0);

private:
    friend class World;
    // The last runtime that looked a module type up, and its module: found again without
    // hashing the type's name. A runtime's serial is never reused.
    struct ModuleSlot {
        std::uint64_t runtime = 0;
        void* module = nullptr;
    };
    template <class T>
    static ModuleSlot& SlotOf() {
        static ModuleSlot slot;
        return slot;
    }
    static std::uint64_t NewSerial();
    void RunHooks(std::vector<std::pair<int, std::function<void()>>>& hooks);

    RuntimeOptions options_;
    std::string assetsRoot_;
    std::string generatedRoot_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<World> world_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> modules_;
    std::vector<std::shared_ptr<void>> moduleOrder_;
    std::vector<std::pair<int, std::function<void()>>> startHooks_, endHooks_, updateHooks_, fixedHooks_,
        lateHooks_;
    std::vector<std::function<void()>> posted_;
    std::function<bool(double)> busyWaiter_;
    int nextHookId_ = 1;
    Runtime* previous_ = nullptr;
    std::uint64_t serial_ = NewSerial();  ///< changes when teardown begins, so no slot matches
};

}  // namespace engine
