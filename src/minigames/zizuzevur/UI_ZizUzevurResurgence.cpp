/*
 * Shows the reached level and offers two ways on. Yes plays a rewarded video and, once rewarded,
 * dispatches the revive event with the stored level; No leaves for the level screen, through a
 * message when the card award is still open. SetLevel must run before a button is used, because
 * both answers rest on the level and distance it stores.
 */
#include "minigames/zizuzevur/UI_ZizUzevurResurgence.h"

#include "cards/CardUtils.h"
#include "cards/GodCard.h"
#include "core/CustomFennickUtil.h"
#include "core/EventManager.h"
#include "core/LogMgr.h"
#include "engine/base/NetFormat.h"
#include "minigames/zizuzevur/EDEvent.h"
#include "minigames/zizuzevur/EDGame.h"
#include "minigames/zizuzevur/EDGameCtrl.h"
#include "minigames/zizuzevur/EDUtil.h"
#include "platform/ADHelper.h"
#include "platform/SdkMgr.h"
#include "ui/UI_Message.h"

void UI_ZizUzevurResurgence::SetLevel(int playerLevel) {
    const auto& game = Fennick::SdkMgr::Instance()->RemoteCfg().gameCfg;
    level = playerLevel;
    // A set level of 30 and a player at 27 leave 3; zero or less means the award is reached.
    // Without a game configuration the set level counts as 0.
    distLevel = (game ? game->zizUzevurLevel : 0) - playerLevel;
    LoadTexture(imgPlayer.get(), EDUtil::EntityPath(playerLevel));
    LoadTexture(imgFrame.get(), EDUtil::FramePath(playerLevel));
    LoadTexture(imgDi.get(), EDUtil::DiPath(playerLevel));
    if (textLevel) textLevel->text("Lv." + std::to_string(playerLevel));
}

void UI_ZizUzevurResurgence::OnView() {
    UIBase::OnView();
    engine::Ref<UI_ZizUzevurResurgence> self(this);
    if (btnNo) {
        // OnView can run again on the same buttons; without the removal one click would be
        // answered several times.
        btnNo->onClick().RemoveAllListeners();
        btnNo->onClick().AddListener([self] {
            if (self) self->OnBtnNo();
        });
    }
    if (btnYes) {
        btnYes->onClick().RemoveAllListeners();
        btnYes->onClick().AddListener([self] {
            if (self) self->OnBtnYes();
        });
    }
}

void UI_ZizUzevurResurgence::OnBtnNo() {
    Fennick::LogMgr::Log("btnNo");
    // With the award already taken there is nothing to announce or lose, so no message is shown.
    if (EDGame::AwardTaken()) {
        BackToLevelUI();
        return;
    }
    engine::Ref<UI_ZizUzevurResurgence> self(this);
    if (distLevel < 1) {
        // A card the settings do not name is offered nowhere.
        const std::string cardId = EDGame::AwardCardId();
        const GodCard* card = cardId.empty() ? nullptr : CardUtils::Instance()->GetCardByID(cardId, false);
        if (!card) {
            BackToLevelUI();
            return;
        }
        UI_Message::Show(
            Fennick::CustomFennickUtil::GetWord("满足等级条件恭喜获得<color=#D23EE1>" + card->name +
                                                "</color>卡片一张"),
            [cardId](bool) {
                // The answer is ignored: the card is granted whichever way the message reports
                // back. Only the card id is captured, so the grant does not depend on this screen
                // still existing.
                EDGame::GrantCardAward(cardId);
                EDGameCtrl::Instance()->BackToLevelUI();
            },
            false);
        return;
    }
    UI_Message::Show(
        Fennick::CustomFennickUtil::GetWord(
            engine::NetFormat::Format("还差<color=red>{0}</color>级就可领取奖励!确定退出吗?", distLevel)),
        [self](bool confirmed) {
            if (confirmed && self) self->BackToLevelUI();
        },
        false);
}

void UI_ZizUzevurResurgence::OnBtnYes() {
    Fennick::LogMgr::Log("btnYes");
    engine::Ref<UI_ZizUzevurResurgence> self(this);
    ADHelper::showReward(kAdPosition, ADHelper::AdFinish([self](bool rewarded) {
                             Fennick::LogMgr::Log("couldReward", rewarded);
                             // Without a reward the screen stays as it is, and the player can
                             // still choose either button.
                             if (!rewarded || !self) return;
                             Fennick::EventManager::Instance()->DispatchEvent(EDEvent::GameResurgence,
                                                                              self->level);
                             self->Close(false);
                         }),
                         kAdReport, 1);
}

void UI_ZizUzevurResurgence::LoadTexture(engine::Image* image, const std::string& path) {
    EDGameCtrl::Instance()->SetImageSprite(image, path);
}

void UI_ZizUzevurResurgence::BackToLevelUI() {
    EDGameCtrl::Instance()->BackToLevelUI();
}

void UI_ZizUzevurResurgence::BackToMain() {
    EDGameCtrl::Instance()->BackToMain();
}
