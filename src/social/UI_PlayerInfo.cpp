/*
 * Shows one player's figures and show cards, and lets the viewer like them, copy their id or ask
 * to be friends. OnView blanks the texts and locks the buttons, then the reply to GetPlayerInfo
 * stores the data and Refresh draws it, so the reply has to land after OnView. playerInfo is the
 * gate: until it holds a value, Refresh, ShowCards and OnLike have nothing to work on. A like is
 * drawn at once, before its report is answered, and is passed on to the open rank list.
 */
#include "social/UI_PlayerInfo.h"

#include <cstdlib>
#include <map>

#include <nlohmann/json.hpp>

#include "cards/SCard_New.h"
#include "core/CustomExtension.h"
#include "core/Utils.h"
#include "data/LocalizationHelper.h"
#include "engine/base/NetFormat.h"
#include "engine/core/Transform.h"
#include "hub/UI_ShowGiantItem.h"
#include "net/ApiService.h"
#include "net/Http.h"
#include "social/CommonRankItem.h"
#include "social/LikeReardEffect.h"
#include "social/TFService.h"
#include "social/UI_BattleRankList.h"
#include "social/UI_RookieRankList.h"
#include "social/UI_TindelRankList.h"
#include "ui/TipManager.h"
#include "ui/UIEventListener.h"
#include "ui/UIMgr.h"

namespace {

// Replaces earlier listeners; Refresh relies on this, as it binds the friend button on each call.
void InfoBind(const engine::Ref<engine::Button>& button, std::function<void()> action) {
    if (!button) return;
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener(std::move(action));
}

struct InfoShowCard {
    int cardType = 0;  ///< 1 giant, 2 god
    std::string cardId;
    int starLevel = 0;
};

// The show-card text by slot number; a text that does not parse shows no card.
std::map<int, InfoShowCard> InfoParseShowCards(const std::string& text) {
    std::map<int, InfoShowCard> cards;
    // With exceptions turned off, a bad text yields a discarded value, which is not an object and
    // so gives the empty map.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) return cards;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (!it.value().is_object()) continue;
        InfoShowCard card;
        // A key that is absent takes the default: type 0, an empty id or star level 0.
        card.cardType = it.value().value("cardType", 0);
        card.cardId = it.value().value("cardId", std::string());
        card.starLevel = it.value().value("starLevel", 0);
        // The key text is the slot number: {"2": {"cardType": 1, "cardId": "a", "starLevel": 3}}
        // puts giant a with 3 stars in slot 2.
        cards[std::atoi(it.key().c_str())] = card;
    }
    return cards;
}

}  // namespace

void UI_PlayerInfo::Awake() {
    engine::Ref<UI_PlayerInfo> self(this);
    InfoBind(Like_btn, [self] {
        if (self) self->OnLike();
    });
    InfoBind(CopyID_btn, [self] {
        if (self) Utils::AddCopyInfo(self->playerId);
    });
    InfoBind(Close_btn, [self] {
        if (self) self->CloseSelf();
    });
    if (Like_btn)
        UIEventListener::Get(Like_btn->gameObject())->onPointerDown = [self](engine::PointerEventData&) {
            if (self) self->OnLikeBtnDown();
        };
}

// The texts OnView blanks. likeNum_txt, with a small l, is a separate field that is not among
// them; Refresh fills both.
std::vector<engine::Ref<engine::Text>> UI_PlayerInfo::Texts() const {
    return {Name_txt,      LikeNum_txt,        LevelProgress_txt, ArenaWinNum_txt,
            TindelNum_txt, TindelHighStar_txt, ExpeditionNum_txt, DifficultExpeditionNum_txt};
}

void UI_PlayerInfo::OnView() {
    UIBase::OnView();
    // Locked until Refresh, since the id these buttons act on is only stored with the reply.
    if (Like_btn) Like_btn->interactable(false);
    if (CopyID_btn) CopyID_btn->interactable(false);
    for (const engine::Ref<engine::Text>& text : Texts())
        if (text) text->text("");
}

void UI_PlayerInfo::GetPlayerInfo(const std::string& playerId_, const std::string& playerName_,
                                  RankListType likeType, const std::string& avatar_,
                                  const std::string& avatarFrame_) {
    avatar = avatar_;
    avatarFrame = avatarFrame_;
    engine::Ref<UI_PlayerInfo> self(this);
    RankListManager::Instance()->GetRankPlayerInfo(
        playerId_, [self, playerId_, playerName_, likeType](const RankUserBody& body) {
            if (!self) return;
            self->playerInfo = body;
            self->playerId = playerId_;
            self->playerName = playerName_;
            self->rankListType = likeType;
            self->Refresh();
        });
}

void UI_PlayerInfo::ShowLikeRedPoint(bool shown) {
    if (!Like_btn) return;
    if (engine::Transform* dot = Like_btn->transform()->Find("RedPoint_img"))
        dot->gameObject()->SetActive(shown);
}

void UI_PlayerInfo::Refresh() {
    if (!playerInfo) return;
    if (CopyID_btn) CopyID_btn->interactable(true);
    // One answer drives the button, its background and the red dot, so the three cannot disagree.
    const bool canLike = RankListManager::Instance()->CheckCanLikeActionByType(rankListType);
    if (Like_btn) Like_btn->interactable(canLike);
    if (LikeBg) LikeBg->enabled(canLike);
    ShowLikeRedPoint(canLike);
    if (Avatar_img) CustomExtension::SetAvatar(Avatar_img.get(), avatar, -1);
    if (AvatarFrame_img) CustomExtension::SetAvatarFrame(AvatarFrame_img.get(), avatarFrame);
    if (Name_txt) Name_txt->text(playerName);
    const RankUserBody& p = *playerInfo;
    if (LikeNum_txt) LikeNum_txt->text(std::to_string(p.likeNum));
    if (likeNum_txt) likeNum_txt->text(std::to_string(p.likeNum));
    // The value is printed as it comes, without scaling: 45 reads "45%".
    if (LevelProgress_txt) LevelProgress_txt->text(engine::NetFormat::Format("{0}%", p.levelProgress));
    if (ArenaWinNum_txt) ArenaWinNum_txt->text(std::to_string(p.arenaWinNum));
    if (TindelNum_txt) TindelNum_txt->text(std::to_string(p.tindelNum));
    if (TindelHighStar_txt) TindelHighStar_txt->text(std::to_string(p.tindelHighStar));
    if (ExpeditionNum_txt) ExpeditionNum_txt->text(std::to_string(p.expeditionNum));
    if (DifficultExpeditionNum_txt)
        DifficultExpeditionNum_txt->text(std::to_string(p.difficultExpeditionNum));
    if (btnFriend) {
        // The button is hidden on the viewer's own page and for anyone already in the friend list
        // held by RankListManager.
        bool friendAlready = false;
        for (const FriendItemData& f : RankListManager::Instance()->FriendItemDatas)
            friendAlready |= f.friendId == playerId;
        btnFriend->gameObject()->SetActive(!CommonRankItem::IsOwnId(playerId) && !friendAlready);
        btnFriend->interactable(true);
        engine::Ref<UI_PlayerInfo> self(this);
        InfoBind(btnFriend, [self] {
            if (self) self->OnFriendRequest();
        });
    }
    ShowCards();
}

void UI_PlayerInfo::ShowCards() {
    // All slots are hidden first, or cards of a player shown earlier would stay in slots the new
    // one leaves empty.
    for (const engine::Ref<engine::GameObject>& slot : GiantShowList)
        if (slot) slot->SetActive(false);
    if (!playerInfo || playerInfo->showCards.empty()) return;
    for (const auto& [index, card] : InfoParseShowCards(playerInfo->showCards)) {
        // Slot numbers come from the data, so they are checked against the list: with 3 slots, 0
        // to 2 are drawn and 3 is dropped.
        if (index < 0 || index >= static_cast<int>(GiantShowList.size())) continue;
        engine::GameObject* slot = GiantShowList[static_cast<size_t>(index)].get();
        UI_ShowGiantItem* item = slot ? slot->GetComponent<UI_ShowGiantItem>() : nullptr;
        if (!item) continue;
        slot->SetActive(true);
        // Type 1 is a giant; every other value, including the default 0, is drawn as a god card.
        if (card.cardType == 1)
            item->SetGiantCard(card.cardId, CardShowType::PlayerInfoSlot, card.starLevel);
        else
            item->SetGodCard(SCard_New(card.cardId, card.starLevel), CardShowType::PlayerInfoSlot);
    }
}

void UI_PlayerInfo::OnFriendRequest() {
    if (!btnFriend) return;
    btnFriend->interactable(false);
    engine::Ref<UI_PlayerInfo> self(this);
    TFService::ApplyToAddFriend(this, playerId, [self](const HttpEnvelope& e) {
        if (!self) return;
        // Enabled again whatever the outcome, so the request can be repeated; only a success shows
        // the popup.
        if (self->btnFriend) self->btnFriend->interactable(true);
        if (e.code == ResultCode::Success)
            Utils::ShowPopups(LocalizationHelper::GetWord("好友申请已发出"), 2, false);
    });
}

void UI_PlayerInfo::OnLike() {
    if (!playerInfo) return;
    if (CommonRankItem::IsOwnId(playerId)) {
        TipManager::ShowNotification(LocalizationHelper::GetWord("不能给自己点赞"), 2.5f);
        return;
    }
    // The screen changes before the report is sent, which also stops a second tap from liking
    // twice.
    if (Like_btn) Like_btn->interactable(false);
    ShowLikeRedPoint(false);
    if (LikeBg) LikeBg->enabled(false);
    // Only the display is raised: a likeNum of 41 shows 42 while playerInfo keeps 41.
    if (likeNum_txt) likeNum_txt->text(std::to_string(playerInfo->likeNum + 1));
    if (Like_btn) CustomExtension::ShowScaleEffect(Like_btn->transform());
    engine::Ref<UI_PlayerInfo> self(this);
    RankListManager::Instance()->ReportLikeAction(playerId, rankListType, [self] {
        if (self && self->LikeReardEffect && self->Like_btn)
            self->LikeReardEffect->PlayLikeRewardEffect(self->Like_btn->transform()->position());
    });
    UI_CommonRankList* list = nullptr;
    // Picks the list that matches the like type; any type other than the first two falls to the
    // rookie list.
    if (rankListType == RankListType::TindelRank)
        list = UIMgr::Instance()->FindUI<UI_TindelRankList>();
    else if (rankListType == RankListType::BattleRank)
        list = UIMgr::Instance()->FindUI<UI_BattleRankList>();
    else
        list = UIMgr::Instance()->FindUI<UI_RookieRankList>();
    // Its like buttons are turned off as well, so the like just given here cannot be repeated from
    // a row.
    if (list && list->gameObject()->activeInHierarchy()) list->DisableAllLikeBtn();
}

void UI_PlayerInfo::OnLikeBtnDown() {
    // An enabled button is left to OnLike. For a disabled one, the viewer's own page is tested
    // first, so there the message is about self-likes, not the daily limit.
    if (!Like_btn || Like_btn->interactable()) return;
    const char* word = CommonRankItem::IsOwnId(playerId) ? "不能给自己点赞" : "今日点赞次数已用完";
    TipManager::ShowNotification(LocalizationHelper::GetWord(word), 2.5f);
}
