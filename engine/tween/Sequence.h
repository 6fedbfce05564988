// A timeline of tweens and callbacks played as one tween: appended one after another, joined
// to the last one added, or inserted at a time. Nested tweens are then controlled only
// through their sequence. A sequence's ease (Linear unless set) bends its whole timeline.
// Tweens and callbacks are added right after creation, before the sequence first plays.
// Restart loops rewind every nested tween; yo-yo loops play the timeline backwards, callbacks
// included; incremental loops replay like restart ones.
#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public TweenOf<Sequence> {
public:
    // An empty sequence owned by the current runtime's TweenManager (DOTween::Sequence()).
    static std::shared_ptr<Sequence> Create();

    Sequence();
    ~Sequence() override;

    // At the end of the timeline.
    std::shared_ptr<Sequence> Append(std::shared_ptr<Tween> tween);
    // At the start of the last tween added (or of its delay's end).
    std::shared_ptr<Sequence> Join(std::shared_ptr<Tween> tween);
    std::shared_ptr<Sequence> Insert(float atPosition, std::shared_ptr<Tween> tween);
    std::shared_ptr<Sequence> AppendInterval(float seconds);
    // Moves everything later by `seconds`.
    std::shared_ptr<Sequence> PrependInterval(float seconds);
    std::shared_ptr<Sequence> AppendCallback(TweenCallback callback);
    std::shared_ptr<Sequence> InsertCallback(float atPosition, TweenCallback callback);

protected:
    bool Startup() override;
    void ApplyAt(double prevPosition, int prevLoops, UpdateMode mode) override;
    void DespawnNested(bool callbacks) override;
    void ReleaseResources() override;

private:
    struct Item {
        std::shared_ptr<Tween> tween;  ///< or a callback
        TweenCallback callback;
        double start = 0, end = 0;  ///< on the timeline
    };
    bool CanAdd(const std::shared_ptr<Tween>& tween);
    void DoInsert(double at, std::shared_ptr<Tween> tween);
    // Plays one loop of the timeline from `from` to `to` (loop positions, before the ease).
    void RunCycle(int loopIndex, double from, double to, UpdateMode mode);
    void ApplyTimeline(double from, double to, UpdateMode mode);
    void StartLoop();
    void Rewind();

    std::vector<Item> items_;
    double lastInsert_ = 0;
    bool fresh_ = true;   ///< nothing of the current loop applied yet
    int playedLoop_ = 0;  ///< the loop the timeline was last applied in
    double playedPosition_ = 0;
};

}  // namespace engine
