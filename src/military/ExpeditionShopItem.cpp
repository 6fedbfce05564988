/*
 * Draws one row of the expedition shop and carries out its purchase. Refresh copies the row from
 * the shop table, and the button handlers work on that copy. A buy sends the price and any giant
 * points to the server as a claim; the handler registered here then applies the goods to the local
 * save, and ShopItemShown only displays the result. Because the claim entry can be settled on a
 * later start, the handler relies on the entry's own data and on no shop item or screen.
 */
#include "military/ExpeditionShopItem.h"

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>

#include "cards/CardData.h"
#include "cards/CardManager.h"
#include "cards/CardUtils.h"
#include "cards/GiantPropConfig.h"
#include "cards/GiantPropData.h"
#include "cards/GiantPropManager.h"
#include "cards/GodCard.h"
#include "cards/UI_CardPreview.h"
#include "core/EnumExtension.h"
#include "core/LogMgr.h"
#include "core/SaveDataMgr.h"
#include "core/Utils.h"
#include "data/LocalizationHelper.h"
#include "economy/GameManager.h"
#include "economy/RewardH.h"
#include "engine/base/NetFormat.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "military/CrusadeManager.h"
#include "military/UI_ExpeditionShop.h"
#include "net/AccountManager.h"
#include "net/ModifyUserInfoBody.h"
#include "platform/Counter.h"
#include "ui/ButtonClick.h"
#include "ui/UIMgr.h"

namespace {

std::string ShopItemRewardText(GameRewardType type, const std::string& coe) {
    return EnumExtension::GetName(type) + "-" + coe;
}

// The table reader keeps only giant-point rows whose coe is a whole number.
int ShopItemGiantPoints(const std::string& coe) {
    // Text that does not parse gives 0, which the claim handler takes as nothing to add.
    int64_t points = 0;
    return engine::NetFormat::TryParseInt(coe, points) ? static_cast<int>(points) : 0;
}

int ShopItemCoins() {
    const CrusadeSaveData* run = CrusadeManager::Instance()->GetCrusadeSaveData();
    // Without a run the balance reads 0, so a row with a price above 0 cannot be bought.
    return run ? run->expeditionCoin : 0;
}

constexpr const char* kShopClaim = "expeditionShop";

// What a buy's mark needs of its row, kept with the entry: the shop table may change before a
// later start settles it.
nlohmann::ordered_json ShopItemOf(const ExpeditionShopConfig& row) {
    // The claim handler reads these same keys back, possibly after a restart. The type is stored
    // as its number, so renumbering GameRewardType would settle a kept entry as another kind of
    // goods.
    return {{"id", row.id},
            {"type", static_cast<int>(row.rewardType)},
            {"coe", row.coe},
            {"price", row.needCoin}};
}

// The goods of a row the server paid for, in the commit that removes the entry, whether or not
// the shop is still open: the row's state, the run's points, the card or prop. A refusal took
// nothing.
[[maybe_unused]] const bool kShopClaimRegistered =
    RewardH::RegisterClaim(kShopClaim, [](const nlohmann::ordered_json& of, bool paid) {
        if (!paid) return true;
        CrusadeSaveData* run = CrusadeManager::Instance()->GetCrusadeSaveData();
        // All the data the goods may touch is checked before anything changes, so a false return
        // leaves no half-applied purchase behind.
        if (!run || !CardData::Current() || !GiantPropData::Current()) return false;
        if (!of.is_object()) return true;
        auto text = [&of](const char* key) {
            const auto it = of.find(key);
            return it != of.end() && it->is_string() ? it->get<std::string>() : std::string();
        };
        // A missing or mistyped field reads as 0, and as an empty string in the helper above,
        // instead of throwing.
        auto number = [&of](const char* key) {
            const auto it = of.find(key);
            return it != of.end() && it->is_number_integer() ? it->get<int>() : 0;
        };
        const auto type = static_cast<GameRewardType>(number("type"));
        const std::string coe = text("coe");
        switch (type) {
            case GameRewardType::Giant:
                // Only a state the run already holds is marked; an id without one is not inserted,
                // and the card is granted either way.
                if (auto state = run->shopItemState.find(text("id")); state != run->shopItemState.end()) {
                    state->second = true;
                    GameManager::Save(true);
                }
                CardManager::Instance()->GainNewCard(coe, "远征商店换取", true);
                break;
            case GameRewardType::GiantPoint:
                if (const int points = ShopItemGiantPoints(coe); points != 0)
                    Counter::OnHeroPointChange(points, true, "获取伟人点_远征商店");
                break;
            case GameRewardType::GiantProp:
                GiantPropManager::Instance()->AddProp(coe, 1, true);
                break;
            default:
                // Returns ahead of the deduction below, so an entry of another kind costs no
                // points.
                return true;
        }
        // Reached only after one of the three kinds was granted. For a giant-point entry with coe
        // "50" and price 200, a run holding 500 points gains 50 giant points and drops to 300.
        run->expeditionCoin -= number("price");
        CrusadeManager::Save();
        if (AccountManager* account = AccountManager::Instance())
            account->PushSaveData(true, nullptr, "远征商店");
        return true;
    });

// The buy made in this run: what the player sees of the goods, and the shop drawn again.
void ShopItemShown(const ExpeditionShopConfig& row) {
    switch (row.rewardType) {
        case GameRewardType::Giant:
            UI_CardPreview::Open(row.coe, false);
            break;
        case GameRewardType::GiantPoint:
            Utils::ShowPopups(LocalizationHelper::GetWord("获得伟Tindel点", ShopItemGiantPoints(row.coe)), 1,
                              false);
            break;
        case GameRewardType::GiantProp: {
            const std::string name = ExpeditionShopItem::GetRewardName(row.rewardType, row.coe);
            Utils::ShowPopups(LocalizationHelper::GetWord("获得道具{0}x{1}", name, 1), 1, false);
            break;
        }
        default:
            break;
    }
    // The redraw makes the rows read the reduced balance and the new card; a shop that is closed
    // or hidden is left alone.
    if (auto* shop = UIMgr::Instance()->FindUI<UI_ExpeditionShop>(); shop && shop->gameObject()->activeSelf())
        shop->Refresh();
    SaveDataMgr::Instance()->BackUp();
}

}  // namespace

void ExpeditionShopItem::Refresh(const std::string& id) {
    auto it = CrusadeManager::Instance()->shopConfig.find(id);
    // An unknown id returns early, leaving the previous row on display and in CurShopItemConfig.
    if (it == CrusadeManager::Instance()->shopConfig.end()) return;
    CurShopItemConfig = it->second;
    const GameRewardType type = CurShopItemConfig.rewardType;
    const std::string& coe = CurShopItemConfig.coe;
    SetRewardBg(type, coe);
    if (portrait_img) {
        // A missing icon leaves the earlier sprite in place, though the size below is still set
        // for the new row.
        if (std::shared_ptr<engine::Sprite> icon = GetRewardIcon(type, coe)) portrait_img->sprite(icon);
        if (auto* rect = dynamic_cast<engine::RectTransform*>(portrait_img->transform()))
            rect->sizeDelta(GetIconSize(type, coe));
    }
    if (name_txt) name_txt->text(GetRewardName(type, coe));
    if (des_txt) des_txt->text(GetRewardDes(type, coe));
    const bool bought = IsBuy();
    if (buy_btn) {
        // A balance equal to the price is enough: at a price of 200, 199 points keep the button
        // off and 200 turn it on. This also lifts the lock set by an earlier press.
        buy_btn->interactable(!bought && ShopItemCoins() >= CurShopItemConfig.needCoin);
        if (engine::Transform* finish = buy_btn->transform()->Find("FinishBuy"))
            finish->gameObject()->SetActive(bought);
        if (engine::Transform* unbuy = buy_btn->transform()->Find("UnBuy")) {
            unbuy->gameObject()->SetActive(!bought);
            if (engine::Transform* price = unbuy->Find("NeedExpeditionCoin_txt"))
                if (auto* text = price->gameObject()->GetComponent<engine::Text>())
                    text->text(std::to_string(CurShopItemConfig.needCoin));
        }
    }
    // The click handlers hold a reference they test first, so a click after the item is gone does
    // nothing.
    engine::Ref<ExpeditionShopItem> self(this);
    ReplaceClick(buy_btn.get(), [self] {
        if (self) self->OnBuyButtonDown();
    });
    ReplaceClick(portrait_btn.get(), [self] {
        if (self) self->OnPortraitButtonDown();
    });
}

bool ExpeditionShopItem::IsBuy() const {
    // Only giants can be sold out; giant points and props may be bought repeatedly.
    if (CurShopItemConfig.rewardType != GameRewardType::Giant) return false;
    std::shared_ptr<CardData> cards = CardData::Current();
    // Owning the card counts as bought, however it was gained, so the check reads the card
    // collection and not the shop's own state.
    return cards && cards->giantStar.contains(CurShopItemConfig.coe);
}

void ExpeditionShopItem::SetRewardBg(GameRewardType type, const std::string& coe) {
    if (!iconBg) return;
    const GodCard* card =
        type == GameRewardType::Giant ? CardUtils::Instance()->GetCardByID(coe, false) : nullptr;
    // The frame follows the card's maximum level. An unknown card keeps the old frame, yet the
    // background still shows because that depends on the type alone.
    if (card) iconBg->sprite(CardUtils::Instance()->GetCardFrame(card->maxLevel));
    iconBg->gameObject()->SetActive(type == GameRewardType::Giant);
}

std::shared_ptr<engine::Sprite> ExpeditionShopItem::GetRewardIcon(GameRewardType type,
                                                                  const std::string& coe) {
    switch (type) {
        case GameRewardType::Giant:
            return CardUtils::WholeSprite(CardUtils::Instance()->GetSprite(coe));
        case GameRewardType::GiantProp: {
            const GiantPropItem* prop = GiantPropManager::Instance()->GetPropInfo(coe);
            // An unknown prop yields null, which Refresh answers by keeping the current sprite.
            return prop ? prop->GetIconSprite() : nullptr;
        }
        case GameRewardType::GiantPoint:
            return engine::Sprite::LoadOrPlaceholder("Sprites/Arena/UI_Arena_Heropoint");
        default:
            Fennick::LogMgr::LogError("得到奖励icon出错：" + ShopItemRewardText(type, coe));
            return nullptr;
    }
}

std::string ExpeditionShopItem::GetRewardName(GameRewardType type, const std::string& coe) {
    switch (type) {
        case GameRewardType::Giant: {
            const GodCard* card = CardUtils::Instance()->GetCardByID(coe, false);
            return card ? card->GetCardName() : "";
        }
        case GameRewardType::GiantPoint:
            return LocalizationHelper::GetWord("伟Tindel点xx", coe);
        case GameRewardType::GiantProp: {
            const GiantPropItem* prop = GiantPropManager::Instance()->GetPropInfo(coe);
            return prop ? prop->LocalizationName() : "";
        }
        default:
            Fennick::LogMgr::LogError("得到奖励名字出错：" + ShopItemRewardText(type, coe));
            return "";
    }
}

std::string ExpeditionShopItem::GetRewardDes(GameRewardType type, const std::string& coe) {
    switch (type) {
        case GameRewardType::Giant: {
            const GodCard* card = CardUtils::Instance()->GetCardByID(coe, false);
            return card ? card->GetCardDes() : "";
        }
        case GameRewardType::GiantPoint:
            // Giant points have no description, so this is a regular result and is not logged,
            // unlike the default case.
            return "";
        case GameRewardType::GiantProp: {
            const GiantPropItem* prop = GiantPropManager::Instance()->GetPropInfo(coe);
            return prop ? prop->LocalizationDesc() : "";
        }
        default:
            Fennick::LogMgr::LogError("得到奖励描述出错：" + ShopItemRewardText(type, coe));
            return "";
    }
}

engine::Vector2 ExpeditionShopItem::GetIconSize(GameRewardType type, const std::string&) {
    return type == GameRewardType::GiantPoint ? engine::Vector2{137, 114} : engine::Vector2{104, 130};
}

bool ExpeditionShopItem::GetShowBg(GameRewardType type, const std::string&) {
    return type != GameRewardType::GiantPoint;
}

void ExpeditionShopItem::OnBuyButtonDown() {
    // Turned off before anything is sent, so a second tap cannot start another purchase while the
    // first awaits its answer.
    if (buy_btn) buy_btn->interactable(false);
    // The item may be refreshed to another row before the server answers, so the reply works on
    // this copy.
    const ExpeditionShopConfig row = CurShopItemConfig;
    // Stays 0 for giants and props, making the Gain line of the request below zero for them.
    int giantPoints = 0;
    switch (row.rewardType) {
        case GameRewardType::Giant:
        case GameRewardType::GiantProp:
            break;
        case GameRewardType::GiantPoint:
            giantPoints = ShopItemGiantPoints(row.coe);
            break;
        default:
            return;  // nothing to sell: the button stays off until the next refresh
    }
    // Open already: its first press is paid when the server answers.
    if (RewardH::ClaimOpen(kShopClaim, ShopItemOf(row))) return;
    engine::Ref<ExpeditionShopItem> self(this);
    // Price and points travel in one request: a row with needCoin 200 and coe "50" consumes 200
    // expedition points and gains 50 giant points. Cards and props are not listed in it; they come
    // from the claim handler alone.
    RewardH::ChangeClaim({{UserInfoType::ExpeditionPoint, row.needCoin, UpdateMode::Consume},
                          {UserInfoType::GiantPoint, giantPoints, UpdateMode::Gain}},
                         kBuyReason, kShopClaim, ShopItemOf(row), [self, row](bool made) {
                             // Needs only the copied row, so the goods are shown even when this
                             // item no longer exists.
                             if (made) return ShopItemShown(row);
                             // After a failed purchase the button comes back for another try,
                             // without comparing the balance again.
                             if (self && self->buy_btn) self->buy_btn->interactable(true);
                         });
}

void ExpeditionShopItem::OnPortraitButtonDown() {
    // Only giants have a card to preview; a tap on the portrait of points or a prop does nothing.
    if (CurShopItemConfig.rewardType == GameRewardType::Giant)
        UI_CardPreview::Open(CurShopItemConfig.coe, false);
}
