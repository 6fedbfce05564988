/*
 * Sets up and tears down the object that owns the world, modules and clock, and keeps the hook
 * lists run around each frame. Constructing a runtime makes it the current one and remembers its
 * predecessor, so runtimes can nest. A frame takes its delta from the clock or directly from the
 * caller and hands it to the world. All five hook lists draw ids from one counter, so a single
 * removal call serves them all.
 */
#include "engine/core/Runtime.h"
#include "BuildPaths.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "engine/base/Debug.h"
#include "engine/base/Random.h"
#include "engine/core/World.h"

namespace engine {
namespace {

Runtime* current = nullptr;

double WallSeconds() {
    using namespace std::chrono;
    // steady_clock is monotonic, so a change of the system time cannot make a frame delta
    // negative.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

std::string DefaultAssetsRoot() {
    namespace fs = std::filesystem;
    if (const char* env = std::getenv("TINDELS_ASSETS"); env && *env) return env;
    std::error_code ec;
    // The error_code overloads report failure without throwing, so an unreadable link falls
    // through to the last choice.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        fs::path beside = exe.parent_path() / "assets";
        if (fs::is_directory(beside, ec)) return beside.string();
    }
#ifdef TINDELS_SOURCE_ASSETS
    return TINDELS_SOURCE_ASSETS;
#else
    return "assets";
#endif
}

std::string DefaultGeneratedRoot() {
    namespace fs = std::filesystem;
    // Unlike the assets variable, one that is set but empty counts: it gives an empty root,
    // meaning no generated pictures.
    if (const char* env = std::getenv("TINDELS_GENERATED_ASSETS"); env) return env;
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        fs::path beside = exe.parent_path() / "generated-assets";
        if (fs::is_directory(beside, ec)) return beside.string();
    }
#ifdef TINDELS_GENERATED_ASSETS
    return TINDELS_GENERATED_ASSETS;
#else
    return "";
#endif
}

// Measuring starts here, so the first delta covers the time since construction.
RealClock::RealClock() : last_(WallSeconds()) {}

double RealClock::NextDelta() {
    double now = WallSeconds();
    double d = now - last_;
    last_ = now;
    return d;
}

Runtime::Runtime(RuntimeOptions options) : options_(std::move(options)) {
    assetsRoot_ = options_.assetsRoot.empty() ? DefaultAssetsRoot() : options_.assetsRoot;
    if (!options_.generatedRoot.empty())
        generatedRoot_ = options_.generatedRoot;
    else if (options_.assetsRoot.empty())
        generatedRoot_ = DefaultGeneratedRoot();
    clock_ = std::make_unique<ManualClock>();
    previous_ = current;
    current = this;
    Debug::ClearCapture();
    std::random_device seed;
    Random::InitState(static_cast<int>(seed()));  // tests that need a fixed sequence set their own seed
    // Built last, so the world receives a runtime whose roots, clock and current pointer are
    // already set.
    world_ = std::make_unique<World>(*this);
}

Runtime::~Runtime() {
    // The fresh serial stops every cached module slot from matching, so lookups during teardown go
    // through modules_ again.
    serial_ = NewSerial();
    world_.reset();
    // Modules go in reverse order of creation (a later module may use an earlier one).
    modules_.clear();
    while (!moduleOrder_.empty()) moduleOrder_.pop_back();
    // A runtime destroyed while a newer one is current leaves the newer one in place.
    if (current == this) current = previous_;
}

std::uint64_t Runtime::NewSerial() {
    // Serials start at 1, so the 0 of an unused ModuleSlot never matches a runtime.
    static std::uint64_t last = 0;
    return ++last;
}

Runtime& Runtime::Current() {
    if (!current) {
        Debug::LogError("engine::Runtime::Current() called with no runtime");
        std::abort();
    }
    return *current;
}

bool Runtime::HasCurrent() {
    return current != nullptr;
}

int Runtime::AddFrameStartHook(std::function<void()> hook) {
    int id = nextHookId_++;
    startHooks_.emplace_back(id, std::move(hook));
    return id;
}

int Runtime::AddFrameEndHook(std::function<void()> hook) {
    int id = nextHookId_++;
    endHooks_.emplace_back(id, std::move(hook));
    return id;
}

int Runtime::AddUpdateHook(std::function<void()> hook) {
    int id = nextHookId_++;
    updateHooks_.emplace_back(id, std::move(hook));
    return id;
}

int Runtime::AddFixedUpdateHook(std::function<void()> hook) {
    int id = nextHookId_++;
    fixedHooks_.emplace_back(id, std::move(hook));
    return id;
}

int Runtime::AddLateUpdateHook(std::function<void()> hook) {
    int id = nextHookId_++;
    lateHooks_.emplace_back(id, std::move(hook));
    return id;
}

// Only empties the function; RunHooks erases the entry after its loop. An unknown id changes
// nothing.
void Runtime::RemoveHook(int id) {
    // Cleared in place: a hook may remove itself (or another) while hooks run.
    for (auto* list : {&startHooks_, &endHooks_, &updateHooks_, &fixedHooks_, &lateHooks_})
        for (auto& h : *list)
            if (h.first == id) h.second = nullptr;
}

void Runtime::RunHooks(std::vector<std::pair<int, std::function<void()>>>& hooks) {
    // Indexing, with the size read again each turn, copes with a hook that adds another to this
    // list: the vector may reallocate, and the new hook still runs in this pass.
    for (size_t i = 0; i < hooks.size(); ++i) {
        if (!hooks[i].second) continue;
        auto fn = hooks[i].second;  // a copy: the hook may change the list
        try {
            fn();
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
    }
    std::erase_if(hooks, [](auto& h) { return !h.second; });
}

void Runtime::Post(std::function<void()> fn) {
    posted_.push_back(std::move(fn));
}

void Runtime::SetClock(std::unique_ptr<Clock> clock) {
    clock_ = std::move(clock);
}

ManualClock* Runtime::GetManualClock() {
    return dynamic_cast<ManualClock*>(clock_.get());
}

void Runtime::Frame() {
    world_->Frame(clock_->NextDelta());
}

// Gives delta straight to the world, so the clock is not asked.
void Runtime::RunFrames(int n, double delta) {
    for (int i = 0; i < n; ++i) world_->Frame(delta);
}

void Runtime::RunSeconds(double seconds, double delta) {
    // The small allowance absorbs rounding: ten steps of 0.1 add up to 0.9999999999999999, which
    // would otherwise cost an eleventh frame to cover one second.
    double end = world_->time().unscaledTime + seconds - 1e-9;
    while (world_->time().unscaledTime < end) world_->Frame(delta);
}

}  // namespace engine
