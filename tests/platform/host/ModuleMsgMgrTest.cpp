/*
 * Checks that text checks sent through ModuleMsgMgr are stored under one empty id and stay
 * unanswered, even when CheckMsgCallback receives a success for that id. The stored callbacks stay
 * connected to the caller's action, which the test shows by invoking one by hand.
 */
#include "platform/ModuleMsgMgr.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "platform/host/PlatformFixture.h"

namespace platformtest {
namespace {

class ModuleMsgMgr : public PlatformTest {};

TEST_F(ModuleMsgMgr, KeepsEachCheckUnderTheEmptyIdAndNeverAnswers) {
    // Adding the component is what sets Instance. CheckMsgList stays unset until the first
    // SendMsg.
    auto* mgr = engine::GameObject::Create("ModuleMsgMgr")->AddComponent<Fennick::ModuleMsgMgr>();
    EXPECT_EQ(Fennick::ModuleMsgMgr::Instance.get(), mgr);
    EXPECT_FALSE(mgr->CheckMsgList);
    int answers = 0;
    mgr->SendMsg({"checkText", "你好"}, [&](bool, const std::string&) { ++answers; });
    mgr->SendMsg({"checkText", "second"}, [&](bool, const std::string&) { ++answers; });
    ASSERT_TRUE(mgr->CheckMsgList);
    ASSERT_EQ(mgr->CheckMsgList->size(), 1u);  // one id for every check: the later one stays
    const Fennick::CheckMsgOption& kept = mgr->CheckMsgList->at("");
    EXPECT_TRUE(kept.text.empty());
    ASSERT_TRUE(kept.success && kept.fail && kept.complete);
    EXPECT_TRUE(engine::Debug::CaptureContains(
        R"(ModuleMsgMgr CheckMsg 11111 text: {"eventName":"checkText","eventParam":"你好"})"));
    EXPECT_TRUE(engine::Debug::CaptureContains("ModuleMsgMgr CheckMsg 22222 id: "));
    EXPECT_TRUE(engine::Debug::CaptureContains(
        R"(ModuleMsgMgr CheckMsg 333333 conf: {"text":"{\"eventName\":\"checkText\",\"eventParam\":\"second\"}"})"));
    // The callbackId equals the key of the kept entry, yet the caller's action is not run, not
    // even three frames later.
    mgr->CheckMsgCallback(R"({"callbackId":"","type":"success","res":"ok"})");
    Frames(3);
    EXPECT_EQ(answers, 0);
    EXPECT_TRUE(engine::Debug::CaptureContains("ModuleMsgMgr CheckMsgCallback msg: "));
    EXPECT_FALSE(mgr->GetJSCallback("anything"));
    EXPECT_EQ(Fennick::JSCallback({"7", "fail", "no"}).ToLog(), "callbackId:7 type:fail res:no");
    // The kept callbacks still reach the caller's action, should a host ever answer.
    kept.success("yes");
    EXPECT_EQ(answers, 1);
}

}  // namespace
}  // namespace platformtest
