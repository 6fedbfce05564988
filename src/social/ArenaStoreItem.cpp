/*
 * Shows one store row and carries out its purchase. SetUp fills the widgets by reward type and
 * binds the buy button to Buy, which submits the price, and any giant points gained, as one ledger
 * change. Applying the purchase is split in two: the action registered here takes the points off
 * the local record and grants the goods without needing the row, while OnBought updates just the
 * row and the screen. The two sides meet in the change's part, whose keys Buy writes and the
 * action reads. The points and bought marks are shared through the ArenaData record held by
 * GameManager.
 */
#include "social/ArenaStoreItem.h"

#include <algorithm>

#include "cards/CardManager.h"
#include "cards/CardUtils.h"
#include "cards/GiantPropConfig.h"
#include "cards/GiantPropManager.h"
#include "cards/GodCard.h"
#include "cards/UI_CardPreview.h"
#include "core/CustomExtension.h"
#include "core/Utils.h"
#include "data/LocalizationHelper.h"
#include "economy/GameManager.h"
#include "engine/base/JsonReflect.h"
#include "engine/ui/Sprite.h"
#include "net/AccountManager.h"
#include "net/ApiService.h"
#include "net/ChangeJournal.h"
#include "net/GlobalMgr.h"
#include "platform/Counter.h"
#include "social/ArenaData.h"
#include "social/UI_ArenaCardDetail.h"
#include "social/UI_ArenaStore.h"
#include "ui/ButtonClick.h"
#include "ui/UIMgr.h"

namespace {

constexpr const char* kPointSprite = "Sprites/Arena/UI_Arena_Heropoint";

// Null while there is no GameManager, so callers check the record before use.
std::shared_ptr<ArenaData> StoreItemRecord() {
    GameManager* root = GameManager::Instance();
    return root ? root->GetArenaData() : nullptr;
}

// A missing record counts as 0 points, which keeps a row with a positive price from being bought.
int StoreItemPoints() {
    std::shared_ptr<ArenaData> data = StoreItemRecord();
    return data ? data->CompetitivePoints : 0;
}

// Switches the component's whole game object, not just the component, so children go with it. This
// overload takes a raw pointer, hence the get() calls in SetUp.
void StoreItemShow(engine::Component* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}

void StoreItemShow(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

void StoreItemText(const engine::Ref<engine::Text>& t, const std::string& text) {
    if (t) t->text(text);
}

// Ties a submitted purchase to its handler and lets StoreRowPending pick out store changes. Buy,
// the registration and the pending check must all use the same name.
constexpr const char* kStoreAction = "arenaStore";

// A purchase the ledger took: the row's goods on the device (a giant and its bought mark, a
// prop; giant points came with the ledger change), whether or not the store is still open.
[[maybe_unused]] const bool kStoreRegistered = ChangeJournal::RegisterAction(
    kStoreAction, [](const PendingChange& change, const HttpEnvelope&, bool bought) {
        if (!bought) return true;  // the points were never spent
        std::shared_ptr<ArenaData> data = StoreItemRecord();
        // Without the record nothing has been applied yet, so false is answered before any goods
        // or points are touched.
        if (!data) return false;
        // The amounts come from the change, not from a row, because the row may be gone or show
        // other goods by now. For a part with cost 300 and giantPoints 50, the record loses 300
        // and 50 is counted as gained. A missing key reads as 0 or as empty text.
        const int cost = change.part.value("cost", 0), extra = change.part.value("giantPoints", 0);
        const std::string coe = change.part.value("coe", "");
        // The ledger's read-back brings the server's value; until then the store shows the spend.
        data->CompetitivePoints -= cost;
        data->SetDirty();
        // The reason is read back from the request's getType, so the counter and the server get
        // the same text.
        Counter::OnPointChange(cost, false, change.body.value("getType", ""));
        if (extra != 0) Counter::OnHeroPointChange(extra, true, "获取伟人点_竞技场商店");
        // Buy stored the type as an int, so renumbering GameRewardType would change what an
        // already submitted purchase grants. Giant points have no case: the ledger change itself
        // credits them.
        switch (static_cast<GameRewardType>(change.part.value("type", 0))) {
            case GameRewardType::Giant:
                CardManager::Instance()->GainNewCard(coe, ArenaStoreItem::kCardSource, true);
                data->GetArenaStore(change.part.value("id", 0));
                break;
            case GameRewardType::GiantProp:
                GiantPropManager::Instance()->AddProp(coe, change.part.value("number", 0), true);
                break;
            default:
                break;
        }
        // Pushed after the switch, so the save holds both the lower points and the new goods.
        if (AccountManager* account = AccountManager::Instance())
            account->PushSaveData(true, nullptr, ArenaStoreItem::kPushLabel);
        return true;
    });

// Whether a purchase of the row is open in the journal: a press then buys nothing.
bool StoreRowPending(int id) {
    // Matching is by row id rather than by object, so a row rebuilt while its purchase is open is
    // still blocked. SetUp does not look at the journal, and its button can be enabled in that
    // time.
    const std::vector<PendingChange> open = ChangeJournal::Instance()->Open();
    return std::any_of(open.begin(), open.end(), [id](const PendingChange& c) {
        return c.action == kStoreAction && c.part.value("id", 0) == id;
    });
}

}  // namespace

// Giants alone can be sold out; point and prop rows answer false and stay open to repeated
// purchases. Without a record a giant counts as not bought.
bool ArenaStoreItem::IsBoughtGiant() const {
    if (_store.rewardType != GameRewardType::Giant) return false;
    std::shared_ptr<ArenaData> data = StoreItemRecord();
    return data && std::find(data->boughtCache.begin(), data->boughtCache.end(), _store.id) !=
                       data->boughtCache.end();
}

// The two backgrounds exclude each other: one for giants, the other shared by points and props.
void ArenaStoreItem::ShowBackground(bool giant) {
    StoreItemShow(weituBg, giant);
    StoreItemShow(pointBg, !giant);
}

// Can be run again on the same row: each known type sets the icons it needs and hides the others,
// so nothing of an earlier type's icons remains. An unknown type changes just the stored row and
// the button state.
void ArenaStoreItem::SetUp(const ArenaStore& row) {
    _store = row;
    // Having exactly the price is enough: at cost 300, 300 points enable the button and 299 do
    // not. The giant case below may override this.
    if (btnBuy) btnBuy->interactable(StoreItemPoints() >= _store.cost);
    // The click handlers hold this reference and test it first, since the row can be destroyed
    // while a handler still exists.
    engine::Ref<ArenaStoreItem> self(this);
    switch (_store.rewardType) {
        case GameRewardType::GiantProp: {
            const GiantPropItem* prop = GiantPropManager::Instance()->GetPropInfo(_store.rewardCoe);
            ShowBackground(false);
            StoreItemShow(iconBg.get(), false);
            StoreItemShow(Avatar.get(), false);
            StoreItemShow(Avatar_point.get(), false);
            StoreItemShow(PropIcon.get(), true);
            // An unknown prop id gives null: the icon keeps its last sprite, while name and
            // description become empty.
            if (PropIcon && prop) {
                PropIcon->sprite(prop->GetIconSprite());
                PropIcon->preserveAspect(true);
            }
            StoreItemText(tvOnlyName, "");
            StoreItemText(tvName, prop ? prop->LocalizationName() : std::string());
            StoreItemText(tvDesc, prop ? prop->LocalizationDesc() : std::string());
            StoreItemText(tvCost, std::to_string(_store.cost));
            ReplaceClick(btnBuy.get(), [self] {
                // The extra is 0 because a prop is no ledger currency; the registered action adds
                // it on the device.
                if (self) self->Buy(kPropReason, 0);
            });
            break;
        }
        case GameRewardType::GiantPoint:
            ShowBackground(false);
            StoreItemShow(iconBg.get(), false);
            StoreItemShow(Avatar.get(), false);
            StoreItemShow(Avatar_point.get(), true);
            StoreItemShow(PropIcon.get(), false);
            if (Avatar_point) Avatar_point->sprite(engine::Sprite::LoadOrPlaceholder(kPointSprite));
            StoreItemText(tvOnlyName, LocalizationHelper::GetWord("伟Tindel点xx", _store.rewardNumber));
            StoreItemText(tvName, "");
            StoreItemText(tvDesc, "");
            StoreItemText(tvCost, std::to_string(_store.cost));
            ReplaceClick(btnBuy.get(), [self] {
                // The reward number is passed as ledger gain, so a row worth 50 giant points asks
                // for 50 in the same change that spends the price.
                if (self) self->Buy(kGiantPointReason, self->_store.rewardNumber);
            });
            break;
        case GameRewardType::Giant: {
            const std::string id = _store.rewardCoe;
            // The id is captured by value, so the preview does not depend on the row. It is bound
            // before the bought check and therefore works for a giant already owned.
            ReplaceClick(giant_btn.get(), [id] { UI_CardPreview::Open(id, false); });
            const GodCard* card = CardUtils::Instance()->GetCardByID(id, false);
            ShowBackground(true);
            StoreItemShow(iconBg.get(), true);
            StoreItemShow(Avatar.get(), true);
            StoreItemShow(Avatar_point.get(), false);
            StoreItemShow(PropIcon.get(), false);
            if (card) {
                if (iconBg) iconBg->sprite(CardUtils::Instance()->GetCardFrame(card->maxLevel));
                if (Avatar) Avatar->texture(card->GetAvatar());
            }
            StoreItemText(tvName, card ? card->GetCardName() : std::string());
            StoreItemText(tvDesc, card ? card->GetCardDes() : std::string());
            StoreItemText(tvOnlyName, "");
            // Leaves before a buy action is bound and undoes the enabling at the top of SetUp,
            // which looked at points alone.
            if (IsBoughtGiant()) {
                if (btnBuy) btnBuy->interactable(false);
                StoreItemShow(boughtPoint, true);
                StoreItemShow(tvCost.get(), false);
                break;
            }
            // Undoes the bought look that an earlier giant may have left on this row.
            StoreItemShow(boughtPoint, false);
            StoreItemShow(tvCost.get(), true);
            // Prefers the screen's own total when the row has a screen, and falls back to the
            // record otherwise. The store field must therefore be set before SetUp for the total
            // to count.
            if (btnBuy) btnBuy->interactable((store ? store->totalPoint : StoreItemPoints()) >= _store.cost);
            StoreItemText(tvCost, std::to_string(_store.cost));
            ReplaceClick(btnBuy.get(), [self] {
                if (self) self->Buy(kGiantReason, 0);
            });
            break;
        }
        default:
            break;
    }
}

// Starts the purchase and returns at once. No points or goods change here; that waits for the
// journal to report the change as made.
void ArenaStoreItem::Buy(const char* reason, int extraGiantPoints) {
    if (!btnBuy || StoreRowPending(_store.id)) return;
    // Disabled before the request goes out, so a second tap cannot submit the same row while the
    // first is on its way.
    btnBuy->interactable(false);
    CustomExtension::ShowScaleEffect(btnBuy->transform());
    engine::Ref<ArenaStoreItem> self(this);
    // A copy, because SetUp may replace _store before the answer comes. The part and the failure
    // path must keep to the price that was submitted.
    const ArenaStore row = _store;
    nlohmann::ordered_json body;
    // Spend and gain travel in one map, so they are one change. At cost 300 and 50 extra points
    // the map consumes 300 arena points and gains 50 giant points; for giants and props the gain
    // entry is there with 0.
    body["modifyMap"] = engine::json::Write(
        GlobalMgr::ModifyMap{{UserInfoType::ArenaPoint, row.cost, UpdateMode::Consume},
                             {UserInfoType::GiantPoint, extraGiantPoints, UpdateMode::Gain}});
    body["getType"] = reason;
    // These keys are the ones the registered action reads by name; a key renamed on one side would
    // silently read as its default there.
    ChangeJournal::Instance()->Submit(ApiService::UpdateUserInfo, std::move(body), kStoreAction,
                                      {{"id", row.id},
                                       {"type", static_cast<int>(row.rewardType)},
                                       {"coe", row.rewardCoe},
                                       {"number", row.rewardNumber},
                                       {"cost", row.cost},
                                       {"giantPoints", extraGiantPoints}},
                                      [self, row](bool made, const HttpEnvelope&) {
                                          // Losing the row skips the display alone, as the goods
                                          // are granted by the registered action.
                                          if (!self) return;
                                          if (made) {
                                              self->OnBought();
                                          } else if (self->btnBuy) {
                                              // Nothing was spent, so the button returns if the
                                              // current points still cover the submitted price.
                                              self->btnBuy->interactable(StoreItemPoints() >= row.cost);
                                          }
                                      });
}

// Display alone: points and goods belong to the registered action, and subtracting here as well
// would charge the record twice.
void ArenaStoreItem::OnBought() {
    std::shared_ptr<ArenaData> data = StoreItemRecord();
    if (!data) return;
    switch (_store.rewardType) {
        case GameRewardType::Giant: {
            // The button is not enabled again in this case, so it stays as Buy left it and the
            // giant cannot be bought twice from this row.
            StoreItemShow(boughtPoint, true);
            StoreItemShow(tvCost.get(), false);
            const std::string id = _store.rewardCoe;
            UIMgr::TryAsyncOpen<UI_ArenaCardDetail>("", [id](UI_ArenaCardDetail* detail) {
                if (detail) detail->Refresh(id);
            });
            if (store) store->RefreshPoint();
            break;
        }
        case GameRewardType::GiantPoint:
            // The row can be bought again while the points last: with 400 left and a price of 300
            // the button returns, with 200 left it stays disabled.
            if (btnBuy) btnBuy->interactable(data->CompetitivePoints >= _store.cost);
            if (store) store->RefreshPoint();
            Utils::ShowPopups(LocalizationHelper::GetWord("获得伟Tindel点xx", _store.rewardNumber), 2, false);
            break;
        case GameRewardType::GiantProp: {
            if (btnBuy) btnBuy->interactable(data->CompetitivePoints >= _store.cost);
            if (store) store->RefreshPoint();
            const GiantPropItem* prop = GiantPropManager::Instance()->GetPropInfo(_store.rewardCoe);
            // If the prop is not in the configuration, its raw id stands in for the name, so the
            // message still appears.
            Utils::ShowPopups(LocalizationHelper::GetWord("获得道具{0}x{1}",
                                                          prop ? prop->LocalizationName() : _store.rewardCoe,
                                                          _store.rewardNumber),
                              2, false);
            break;
        }
        default:
            break;
    }
}
