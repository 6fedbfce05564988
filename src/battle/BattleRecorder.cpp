/*
 * Samples the living soldiers into numbered frames and later moves the soldiers of a newly entered
 * scene through them. FixedUpdate is the clock for both: between BeginSample and EndSample it
 * stores frames, and during a replay it applies one per interval until none is left. BeginReply
 * enters the scene and generates both armies, then RealBeginReplay starts the clock a frame later.
 * Soldiers are matched only by camp and sibling index, so the generated groups must have the same
 * child order as the recorded ones.
 */
#include "battle/BattleRecorder.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "battle/BaseSoldier.h"
#include "battle/BattleManager.h"
#include "core/LogMgr.h"
#include "core/Utils.h"
#include "engine/anim/Animator.h"
#include "engine/base/JsonReflect.h"
#include "engine/core/Input.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {

// "{a}_{b}": the target's own index b.
std::optional<int> RecorderTargetIndex(const std::string& target) {
    // "1_3" gives 3; the part before the underscore is not read.
    const size_t sep = target.find('_');
    if (sep == std::string::npos) return std::nullopt;
    int index = 0;
    const char* begin = target.data() + sep + 1;
    const char* end = target.data() + target.size();
    auto [at, error] = std::from_chars(begin, end, index);
    // from_chars stops at the first character that is not a digit, so the end test refuses "1_3x",
    // and "1_" fails as an empty number.
    if (error != std::errc() || at != end) return std::nullopt;
    return index;
}

// The spawned soldiers take their first frame's start before the replay moves them.
engine::Routine RecorderBeginNextFrame(engine::Ref<BattleRecorder> recorder, ReplyData record) {
    // The parameters are taken by value because the coroutine outlives the call that started it; a
    // reference to the record could dangle by the time it resumes.
    co_yield nullptr;
    if (recorder) recorder->RealBeginReplay(record);
}

}  // namespace

const BattleFrame* ReplyData::GetFrame(int i) const {
    // The sign is tested before the cast, which would turn -1 into a huge index. FixedUpdate takes
    // the null as the end of the replay.
    return i >= 0 && i < GetFrameCount() ? &frames[static_cast<size_t>(i)] : nullptr;
}

std::string ReplyData::ToJson() const {
    return engine::ToJson(*this);
}

engine::JsonResult ReplyData::FromJson(std::string_view text, ReplyData& out) {
    nlohmann::ordered_json doc;
    if (engine::JsonResult r = engine::ParseJson(text, doc); !r) return r;
    if (!doc.is_object()) return engine::JsonResult::Fail("a recording is an object");
    // Everything is read into a local first, so a failure at any step leaves the caller's
    // recording as it was. A missing key is no failure: that army or the frame list keeps its
    // default.
    ReplyData read;
    for (auto [key, army] : {std::pair{"pcGroupSizeData", &read.pcGroupSizeData},
                             std::pair{"aiGroupSizeData", &read.aiGroupSizeData}}) {
        auto it = doc.find(key);
        if (it == doc.end()) continue;
        // The army reader takes text, so the parsed part is written out again for it.
        if (engine::JsonResult r = GroupSerializeData::FromJson(it->dump(), *army); !r) return r;
    }
    if (auto it = doc.find("frames"); it != doc.end())
        if (engine::JsonResult r = engine::json::Read(*it, read.frames, "frames"); !r) return r;
    out = std::move(read);
    return engine::JsonResult::Ok();
}

void BattleRecorder::BeginSample() {
    // A second call during a recording changes nothing; the frames taken so far stay.
    if (isSampling) return;
    isSampling = true;
    FrameCounter = 0;
    sampleTimer = 0;
    curRecordFrameDatas.clear();
    BattleManager* mgr = BattleManager::Instance();
    // Both armies are copied at the start, before losses in the battle can change what the replay
    // has to generate. With no current player army an empty one is stored.
    curPC_GSData = mgr->GetCurPC_GSData().value_or(GroupSerializeData{});
    curAI_GSData = mgr->CurPVPEnemyData;
    Fennick::LogMgr::LogNormal("BattleRecorder enemy army: " + curAI_GSData.ToJson());
}

ReplyData BattleRecorder::EndSample() {
    // The end seldom falls on a sampling tick, so the closing state is taken here.
    SampleFrame();
    isSampling = false;  // a finished recording stops, so the next BeginSample starts afresh
    ReplyData record;
    record.pcGroupSizeData = curPC_GSData;
    record.aiGroupSizeData = curAI_GSData;
    // The map iterates by ascending frame number, which puts the vector in playing order.
    for (const auto& [index, frame] : curRecordFrameDatas) record.frames.push_back(frame);
    curRe = record;
    return record;
}

void BattleRecorder::BeginReply(const std::optional<ReplyData>& record) {
    if (isReplay || !record) return;
    engine::Ref<BattleRecorder> self(this);
    // The callback runs after this call has returned, and Update passes curRe itself, so the
    // lambda holds its own copy of the recording.
    const ReplyData data = *record;
    BattleManager::Instance()->EnterReplay(data.aiGroupSizeData.hostScene, [self, data] {
        BattleManager* mgr = BattleManager::Instance();
        mgr->onLoadBattleScene({});  // the side groups the armies stand in
        mgr->GenerateSoldiersByGroupData(BattleCamp::AI, data.aiGroupSizeData);
        mgr->GenerateSoldiersByGroupData(BattleCamp::PC, data.pcGroupSizeData);
        if (self) self->StartCoroutine(RecorderBeginNextFrame(self, data));
    });
}

void BattleRecorder::RealBeginReplay(const ReplyData& record) {
    isReplay = true;
    // Starting from zero, the first frame is applied one full interval after the start, not at
    // once.
    replayTimer = 0;
    replayFrameIndex = 0;
    curReplayData = record;
}

void BattleRecorder::ReplayEnd() {
    isReplay = false;
    Fennick::LogMgr::LogNormal("回放结束");
}

void BattleRecorder::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::H)) BeginReply(curRe);
}

void BattleRecorder::FixedUpdate() {
    const double step = engine::Time::fixedDeltaTime();
    if (isSampling) {
        sampleTimer += step;
        if (sampleTimer >= SampleHeap()) {
            // Subtracting the interval instead of zeroing the timer carries the remainder over and
            // keeps the average rate. With a step of 0.02 and an interval of 0.05 the first sample
            // falls at 0.06 and leaves 0.01. At most one sample is taken per step, so the step
            // must not exceed the interval.
            sampleTimer -= SampleHeap();
            SampleFrame();
        }
    }
    if (isReplay) {
        replayTimer += step;
        if (replayTimer >= SampleHeap()) {
            replayTimer -= SampleHeap();
            // With three frames, ticks one to three apply them and the fourth ends the replay; an
            // empty recording ends on its first tick.
            if (const BattleFrame* frame = curReplayData.GetFrame(replayFrameIndex)) {
                ++replayFrameIndex;
                ApplyFrame(*frame);
            } else {
                ReplayEnd();
            }
        }
    }
}

void BattleRecorder::SampleFrame() {
    BattleManager* mgr = BattleManager::Instance();
    BattleFrame frame;
    frame.FrameIndex = ++FrameCounter;
    auto collect = [this](SoldierRegistry& registry, std::vector<SoldierRecords>& out) {
        registry.ForEach([&](BaseSoldier* soldier) {
            // The dead get no record, so from that frame on the replay leaves them alone.
            if (!soldier->isDead()) out.push_back(Record(soldier));
        });
        // Sorting by sibling index makes the stored order independent of the registry's.
        std::sort(out.begin(), out.end(),
                  [](const SoldierRecords& a, const SoldierRecords& b) { return a.selfIndex < b.selfIndex; });
    };
    collect(mgr->pcTotalSoldiers, frame.pcRecords);
    collect(mgr->aiTotalSoldiers, frame.aiRecords);
    // The key is read before the frame is moved from: std::move is only a cast, and the assignment
    // runs last.
    curRecordFrameDatas[frame.FrameIndex] = std::move(frame);
}

SoldierRecords BattleRecorder::Record(BaseSoldier* soldier) const {
    SoldierRecords r;
    engine::Transform* t = soldier->transform();
    r.selfIndex = t->GetSiblingIndex();
    r.postion = Utils::Vector3ToString(t->position());
    r.toward = Utils::Vector3ToString(t->forward());
    // Without an animator the state stays empty, which ApplyRecord takes as leaving the animation
    // alone.
    if (engine::Animator* animator = soldier->modelAnimator.get())
        r.state = animator->GetCurrentAnimatorStateInfo(0).name;
    BaseSoldier* target = soldier->curTarget.get();
    engine::Transform* parent = target ? target->transform()->parent() : nullptr;
    // A target that is child 3 of a group at index 1 is written "1_3"; one without a parent is
    // written "null".
    r.target = target && parent ? std::to_string(parent->GetSiblingIndex()) + "_" +
                                      std::to_string(target->transform()->GetSiblingIndex())
                                : "null";
    return r;
}

void BattleRecorder::ApplyFrame(const BattleFrame& frame) {
    for (const SoldierRecords& r : frame.pcRecords) ApplyRecord(r, BattleCamp::PC);
    for (const SoldierRecords& r : frame.aiRecords) ApplyRecord(r, BattleCamp::AI);
}

void BattleRecorder::ApplyRecord(const SoldierRecords& record, BattleCamp camp) {
    BattleManager* mgr = BattleManager::Instance();
    BaseSoldier* soldier = mgr->FindSoldierByGroupIndex(camp, record.selfIndex);
    if (!soldier) return;
    if (auto at = Utils::StringToVector3(record.postion)) soldier->transform()->position(*at);
    // A zero vector has no direction to look along, so the soldier keeps its rotation.
    if (auto dir = Utils::StringToVector3(record.toward); dir && dir->sqrMagnitude() > 0)
        soldier->transform()->rotation(engine::Quaternion::LookRotation(*dir));
    if (record.target != "null")
        if (std::optional<int> index = RecorderTargetIndex(record.target)) {
            // The record does not name the target's side: it is the soldier's hostile one.
            const BattleCamp hostile = camp == BattleCamp::PC ? BattleCamp::AI : BattleCamp::PC;
            soldier->curTarget = mgr->FindSoldierByGroupIndex(hostile, *index);
        }
    engine::Animator* animator = soldier->modelAnimator.get();
    if (!animator || record.state.empty()) return;
    // Only a change of state starts a cross-fade. Doing it on every frame would throw a running
    // animation back to its beginning at each sample.
    if (animator->GetCurrentAnimatorStateInfo(0).name != record.state) {
        Fennick::LogMgr::LogNormal(record.state);
        soldier->ResetAnimaTrigger();  // a trigger left from the spawn would take the state back
        animator->CrossFade(record.state, 0, 0, 0);
    }
}
