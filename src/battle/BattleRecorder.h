// The debug recorder of battles: 20 times a second, on the fixed step, the position, facing,
// target and animator state of every living soldier, kept with both armies; a recording plays
// back in a fresh battle scene (key H) frame by frame. No shipped scene holds one.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/BattleCamp.h"
#include "battle/GroupSerializeData.h"
#include "core/MonoSingleton.h"
#include "engine/base/Json.h"
#include "engine/base/Reflect.h"

class BaseSoldier;

// One soldier in one frame.
struct SoldierRecords {
    int32_t selfIndex = -1;  ///< among the children of its group object
    std::string postion;     ///< world position, "x,y,z"
    std::string toward;      ///< facing, "x,y,z"
    std::string state;       ///< the animator's current state name
    std::string target;      ///< "{parent index}_{own index}" of the target, or "null"
    ENGINE_FIELDS(selfIndex, postion, toward, state, target)
};

struct BattleFrame {
    int32_t FrameIndex = -1;  ///< from 1
    std::vector<SoldierRecords> pcRecords;
    std::vector<SoldierRecords> aiRecords;
    ENGINE_FIELDS(FrameIndex, pcRecords, aiRecords)
};

// One recording: the two armies and the frames in order.
struct ReplyData {
    GroupSerializeData pcGroupSizeData;
    GroupSerializeData aiGroupSizeData;
    std::vector<BattleFrame> frames;

    int GetFrameCount() const { return static_cast<int>(frames.size()); }
    // Frame i, or none past the end.
    const BattleFrame* GetFrame(int i) const;
    std::string ToJson() const;
    // A malformed text fails; each army goes through the army JSON's reader.
    static engine::JsonResult FromJson(std::string_view text, ReplyData& out);

    ENGINE_FIELDS(pcGroupSizeData, aiGroupSizeData, frames)
};

class BattleRecorder : public MonoSingleton<BattleRecorder> {
public:
    static constexpr const char* kTypeName = "BattleRecorder";

    float SAMPLE_RATE = 20;  ///< samples a second
    double SampleHeap() const { return 1.0 / SAMPLE_RATE; }

    std::map<int32_t, BattleFrame> curRecordFrameDatas;
    GroupSerializeData curPC_GSData;
    GroupSerializeData curAI_GSData;
    bool isSampling = false;
    int32_t FrameCounter = 0;
    double sampleTimer = 0;
    std::optional<ReplyData> curRe;  ///< the last finished recording
    ReplyData curReplayData;
    bool isReplay = false;
    double replayTimer = 0;
    int32_t replayFrameIndex = 0;

    // Starts a recording when none runs: the player's army now, the enemy's stored army.
    void BeginSample();
    // One last sample, then the recording ends and is kept; sampling stops.
    ReplyData EndSample();
    // The recording's scene (only a battle scene) loads in the replay mode; once loaded both
    // armies stand and the replay starts. Nothing while a replay runs or without a record.
    void BeginReply(const std::optional<ReplyData>& record);
    void RealBeginReplay(const ReplyData& record);
    void ReplayEnd();

    // The key H replays the last recording.
    void Update() override;
    // Sampling, then the replay step.
    void FixedUpdate() override;

private:
    void SampleFrame();
    SoldierRecords Record(BaseSoldier* soldier) const;
    void ApplyFrame(const BattleFrame& frame);
    void ApplyRecord(const SoldierRecords& record, BattleCamp camp);
};
