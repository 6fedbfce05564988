/*
 * Fills two card lists, owned giants and the rest, in one of three sort orders remembered in the
 * record's sortType. Every sort, from a click or from Refresh, goes through SortAndFill, which
 * splits and sorts the ids and starts a coroutine for the owned list; the end of that one starts
 * the coroutine for the other. Card items are pooled in ownCardList and unOwnCardList: they are
 * reused by index, hidden when surplus and created only when a list outgrows its pool.
 */
#include "cards/UI_GiantList.h"

#include <algorithm>

#include "boot/AssetsLoaderMgr.h"
#include "cards/CardData.h"
#include "cards/CardUtils.h"
#include "cards/GiantPropManager.h"
#include "cards/ItemCard.h"
#include "cards/UI_CardAddition.h"
#include "cards/UI_GiantPropPackage.h"
#include "core/LogMgr.h"
#include "data/LocalizationHelper.h"
#include "economy/GameManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"
#include "ui/UIMgr.h"

namespace {

// An unknown id reads as 0, which puts it behind every giant with a positive maxLevel in the
// descending sorts.
int GiantListMaxLevel(const std::string& id) {
    const GodCard* row = CardUtils::Instance()->GetCardByID(id, false);
    return row ? row->maxLevel : 0;
}

int GiantListFuncType(const std::string& id) {
    const GodCard* row = CardUtils::Instance()->GetCardByID(id, false);
    return row ? row->funcType : 0;
}

void GiantListScrollTop(engine::Transform* content) {
    if (!content) return;
    if (auto* scroll = content->GetComponentInParent<engine::ScrollRect>())
        scroll->verticalNormalizedPosition(1);
}

void GiantListTint(engine::Button* button, engine::Color color) {
    if (!button) return;
    if (engine::Transform* label = button->transform()->Find("txt"))
        if (auto* text = label->gameObject()->GetComponent<engine::Text>()) text->color(color);
    if (engine::Transform* arrow = button->transform()->Find("Arrow_img"))
        if (auto* image = arrow->gameObject()->GetComponent<engine::Image>()) image->color(color);
}

}  // namespace

void UI_GiantList::Awake() {
    instance_ = this;
    engine::Ref<UI_GiantList> self(this);
    auto wire = [self](engine::Button* button, std::function<void(UI_GiantList&)> click) {
        if (!button) return;
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener([self, click] {
            if (self) click(*self);
        });
    };
    // The clicks pass false, so pressing the order already in use does nothing.
    wire(sortByRarity_btn.get(), [](UI_GiantList& list) { list.OnSortByRarityButtonDown(false); });
    wire(sortByStar_btn.get(), [](UI_GiantList& list) { list.OnSortByStarButtonDown(false); });
    wire(sortByFunc_btn.get(), [](UI_GiantList& list) { list.OnSortByFuncButtonDown(false); });
    wire(totalAddition_btn.get(), [](UI_GiantList& list) { list.OnTotalAdditionButtonDown(); });
    wire(propPackage_btn.get(), [](UI_GiantList& list) { list.OnPropPackageButtonDown(); });
}

void UI_GiantList::OnEnable() {
    if (propPackage_btn)
        propPackage_btn->gameObject()->SetActive(GiantPropManager::Instance()->GetPropCount() > 0);
    Refresh();
}

void UI_GiantList::OnDestroy() {
    // Cleared only if it still points here, so a list that registered itself later keeps its
    // place.
    if (instance_.get() == this) instance_ = nullptr;
}

void UI_GiantList::Refresh() {
    GiantListScrollTop(ownGiantList_Content.get());
    GiantListScrollTop(unOwnGiantList_Content.get());
    std::shared_ptr<CardData> data = CardData::Current();
    if (giantPoint_txt)
        giantPoint_txt->text(LocalizationHelper::GetWord("伟Tindel点") + "：" +
                             std::to_string(data ? data->giantPoint : 0));
    int type = data ? data->sortType : 1;
    if (type < 1 || type > 3) {
        // A hand-edited or foreign record: show the default order rather than an empty list.
        Fennick::LogMgr::LogWaring("UI_GiantList: sortType " + std::to_string(type) + " reads as 1");
        type = 1;
    }
    // The handlers are called with true, because the saved sortType equals the order asked for and
    // SortAndFill would otherwise return without filling.
    switch (type) {
        case 2:
            OnSortByStarButtonDown(true);
            break;
        case 3:
            OnSortByFuncButtonDown(true);
            break;
        default:
            OnSortByRarityButtonDown(true);
            break;
    }
}

void UI_GiantList::OnSortByRarityButtonDown(bool force) {
    SortAndFill(1, force, sortByRarity_btn.get(), &UI_GiantList::SortByRarity);
}

void UI_GiantList::OnSortByStarButtonDown(bool force) {
    SortAndFill(2, force, sortByStar_btn.get(), &UI_GiantList::SortByLevel);
}

void UI_GiantList::OnSortByFuncButtonDown(bool force) {
    SortAndFill(3, force, sortByFunc_btn.get(), &UI_GiantList::SortByFunc);
}

// Carries out one sort: marks the button, splits and sorts the ids, starts the fills and saves the
// choice. Without a record the lists are still processed, but the order is not remembered.
void UI_GiantList::SortAndFill(int type, bool force, engine::Button* button, SortFunc sort) {
    std::shared_ptr<CardData> data = CardData::Current();
    if (!force && data && data->sortType == type) return;
    SelectSortType(button);
    std::vector<std::string> own;
    std::vector<std::string> unOwn;
    GetTindelList(own, unOwn);
    own = sort(own);
    unOwn = sort(unOwn);
    engine::Ref<UI_GiantList> self(this);
    // The unowned ids are copied into the callback, since this call has returned by the time the
    // owned fill ends. That fill runs in its own coroutine slot, so starting it does not stop the
    // one that called it.
    BeginFill(std::move(own), true, [self, unOwn] {
        if (self) self->BeginFill(unOwn, false, nullptr);
    });
    if (data) {
        data->sortType = type;
        data->SetDirty();
    }
    GameManager::Save(true);
}

// Allows one fill per list. A running fill is stopped first, because two of them would write
// different orders into the same items.
void UI_GiantList::BeginFill(std::vector<std::string> ids, bool isOwn, std::function<void()> finish) {
    engine::Coroutine& running = isOwn ? ownFill_ : unOwnFill_;
    if (running) StopCoroutine(running);
    running = engine::Coroutine();
    // Nothing is started while the object is inactive, and finish is dropped, so the unowned list
    // waits too. OnEnable refreshes and starts both again.
    if (!gameObject()->activeInHierarchy()) return;
    running = StartCoroutine(SpawnTindelList(std::move(ids), isOwn, std::move(finish)));
}

// Splits the giants into owned and unowned ids and also hides the pooled items beyond each new
// length. If 12 unowned items exist and 10 ids remain, items 10 and 11 are hidden; the fill never
// visits them.
void UI_GiantList::GetTindelList(std::vector<std::string>& ownList, std::vector<std::string>& unOwnList) {
    ownList.clear();
    unOwnList.clear();
    if (std::shared_ptr<CardData> data = CardData::Current()) ownList = data->giants();
    for (size_t i = ownList.size(); i < ownCardList.size(); ++i)
        if (ownCardList[i]) ownCardList[i]->gameObject()->SetActive(false);
    CardUtils* cards = CardUtils::Instance();
    const size_t count = cards->GetGiantCards().size();
    for (size_t n = 1; n <= count; ++n) {
        std::string id = std::to_string(n);
        if (!cards->OwnGiant(id)) unOwnList.push_back(std::move(id));
    }
    for (size_t i = unOwnList.size(); i < unOwnCardList.size(); ++i)
        if (unOwnCardList[i]) unOwnCardList[i]->gameObject()->SetActive(false);
}

int UI_GiantList::GetTindelLevel(const std::string& tindelId) {
    std::shared_ptr<CardData> data = CardData::Current();
    if (!data) return 0;
    auto it = data->giantStar.find(tindelId);
    return it == data->giantStar.end() ? 0 : it->second;
}

// Higher maxLevel first, then more stars. A giant of maxLevel 6 with 1 star comes before one of
// maxLevel 5 with 4 stars, and full ties keep their incoming order.
std::vector<std::string> UI_GiantList::SortByRarity(const std::vector<std::string>& ids) {
    std::vector<std::string> sorted = ids;
    std::stable_sort(sorted.begin(), sorted.end(), [](const std::string& a, const std::string& b) {
        const int ra = GiantListMaxLevel(a), rb = GiantListMaxLevel(b);
        if (ra != rb) return ra > rb;
        return GetTindelLevel(a) > GetTindelLevel(b);
    });
    return sorted;
}

// The same two keys swapped: 3 stars with maxLevel 5 come before 2 stars with maxLevel 6.
std::vector<std::string> UI_GiantList::SortByLevel(const std::vector<std::string>& ids) {
    std::vector<std::string> sorted = ids;
    std::stable_sort(sorted.begin(), sorted.end(), [](const std::string& a, const std::string& b) {
        const int sa = GetTindelLevel(a), sb = GetTindelLevel(b);
        if (sa != sb) return sa > sb;
        return GiantListMaxLevel(a) > GiantListMaxLevel(b);
    });
    return sorted;
}

// The function type sorts upward, unlike the other keys, and stars sort downward within a type.
std::vector<std::string> UI_GiantList::SortByFunc(const std::vector<std::string>& ids) {
    std::vector<std::string> sorted = ids;
    std::stable_sort(sorted.begin(), sorted.end(), [](const std::string& a, const std::string& b) {
        const int fa = GiantListFuncType(a), fb = GiantListFuncType(b);
        if (fa != fb) return fa < fb;
        return GetTindelLevel(a) > GetTindelLevel(b);
    });
    return sorted;
}

void UI_GiantList::RebuildLayouts(engine::RectTransform* parent) {
    // The list goes first, so that the pass over cardContent works with the list's new size.
    if (parent) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(parent);
    if (cardContent) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(cardContent.get());
}

// Spreads the fill over several frames. The ids and the callback are taken by value, because the
// coroutine outlives the caller's arguments.
engine::Routine UI_GiantList::SpawnTindelList(std::vector<std::string> giantIdList, bool isOwn,
                                              std::function<void()> finish) {
    engine::Ref<engine::RectTransform> parent = isOwn ? ownGiantList_Content : unOwnGiantList_Content;
    std::vector<engine::Ref<ItemCard>>& items = isOwn ? ownCardList : unOwnCardList;
    const int count = static_cast<int>(giantIdList.size());
    std::shared_ptr<engine::GameObject> original;
    for (int i = 0; i < count; ++i) {
        // Only indices beyond the pool need a new item, and the prefab is loaded once, at the
        // first of them. With 8 pooled items and 10 ids, only items 8 and 9 are made.
        if (static_cast<size_t>(i) >= items.size()) {
            if (!original)
                original = AssetsLoaderMgr::Instance()->LoadAssetFromResources<engine::GameObject>(
                    ItemCard::kPrefabPath);
            if (!original || !parent) {
                Fennick::LogMgr::LogError("UI_GiantList: ", ItemCard::kPrefabPath, " does not load");
                // Leaves without calling finish, so a failure in the owned list also keeps the
                // unowned fill from starting.
                co_return;
            }
            engine::GameObject* made = engine::Instantiate(original.get(), parent.get(), false);
            // An entry is added even if the component is missing, which keeps pool index and id
            // index in step; the check below then skips it.
            items.emplace_back(made->GetComponent<ItemCard>());
        }
        if (ItemCard* item = items[static_cast<size_t>(i)].get()) {
            item->gameObject()->SetActive(true);
            const std::string& id = giantIdList[static_cast<size_t>(i)];
            if (isOwn)
                item->SetCard(id, true, false, true, true);
            else
                item->SetCardAsLock(id, 0.5f, true);
        }
        // Pauses after the first item, then after every second one, and also after the last but
        // one. With 5 ids it waits after indices 0, 2, 3 and 4.
        if (i % 2 == 0 || i == count - 2) {
            co_yield engine::WaitForEndOfFrame();
            RebuildLayouts(parent.get());
        }
    }
    // Runs for an empty list too, so a player who owns no giant still gets the layout pass and the
    // unowned list.
    co_yield engine::WaitForEndOfFrame();
    RebuildLayouts(parent.get());
    if (finish) finish();
}

void UI_GiantList::SelectSortType(engine::Button* button) {
    // The order must match sprites, since the chosen button's index also picks the sprite for its
    // parent's image.
    engine::Button* buttons[] = {sortByRarity_btn.get(), sortByStar_btn.get(), sortByFunc_btn.get()};
    for (size_t i = 0; i < 3; ++i) {
        if (buttons[i] != button) {
            GiantListTint(buttons[i], {0, 0, 0, 1});
            continue;
        }
        GiantListTint(button, {1, 1, 1, 1});
        engine::Transform* holder = button->transform()->parent();
        engine::Image* mark = holder ? holder->gameObject()->GetComponent<engine::Image>() : nullptr;
        if (mark && i < sprites.size()) mark->sprite(sprites[i]);
    }
}

void UI_GiantList::OnTotalAdditionButtonDown() {
    // The screen opens asynchronously, so its Refresh has to wait for the callback.
    UIMgr::TryAsyncOpen<UI_CardAddition>("", [](UI_CardAddition* screen) {
        if (screen) screen->Refresh(false);
    });
}

void UI_GiantList::OnPropPackageButtonDown() {
    UIMgr::TryAsyncOpen<UI_GiantPropPackage>();
}
