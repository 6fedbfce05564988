/*
 * Plays the opening of a treasure chest and reveals its contents tap by tap. ShowTreasureAnim
 * opens the panel and passes the data to PlayTreasureAnim, which groups the cards, flies the chest
 * in and triggers the first reveal itself. From then on cardIndex says which step comes next: the
 * cards, the experience points, the grid of all items, then closing. canClick is the gate between
 * steps: a step shuts it, and the end of its animation opens it again, so a path that plays no
 * animation has to open it by hand.
 */
#include "events/goblins/UI_Goblins_OpenTreasurePanel.h"

#include <algorithm>
#include <string>

#include "boot/AssetsLoaderMgr.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ShortcutExtensions.h"
#include "engine/ui/TweenUi.h"
#include "ui/UIMgr.h"

namespace {

constexpr float kRevealCardMove = 0.3f;
constexpr float kRevealGridFade = 0.3f;

void RevealShown(engine::Component* part, bool on) {
    if (part) part->gameObject()->SetActive(on);
}

// The file name is the chest type plus a suffix: type 2 gives 2 for the closed chest and 2_open
// for the open one.
std::shared_ptr<engine::Sprite> RevealChestSprite(int k, const char* suffix) {
    return AssetsLoaderMgr::Instance()->LoadSpriteOrPlaceholder(
        std::string(UI_Goblins_OpenTreasurePanel::kSpriteFolder) + std::to_string(k) + suffix);
}

}  // namespace

void UI_Goblins_OpenTreasurePanel::ShowTreasureAnim(int treasureType, engine::Vector3 start,
                                                    const std::vector<int>& cards, int expPoint) {
    UIMgr::TryAsyncOpen<UI_Goblins_OpenTreasurePanel>(
        kUIName, [treasureType, start, cards, expPoint](UI_Goblins_OpenTreasurePanel* ui) {
            if (ui) ui->PlayTreasureAnim(treasureType, start, cards, expPoint);
        });
}

void UI_Goblins_OpenTreasurePanel::Awake() {
    drawCardItems.clear();
    engine::Ref<UI_Goblins_OpenTreasurePanel> self(this);
    if (clickArea)
        clickArea->onClick().AddListener([self] {
            if (self) self->ClickToContinue();
        });
    if (skipBtn)
        skipBtn->onClick().AddListener([self] {
            if (self) self->ClickToSkip();
        });
    // The template itself stays hidden; MakeItem activates the clones.
    if (cardItem) cardItem->gameObject()->SetActive(false);
}

void UI_Goblins_OpenTreasurePanel::PlayTreasureAnim(int treasureType, engine::Vector3 start,
                                                    const std::vector<int>& cards, int expPoint) {
    cardIndex = 0;
    canClick = false;
    expPointCount = expPoint;
    if (cardsLayoutGroup) cardsLayoutGroup->alpha(0);
    curCardDict.clear();
    for (int id : cards) {
        // Groups duplicates in order of first appearance, which is also the order of reveal: 5, 7,
        // 5 becomes 5 twice, then 7 once.
        auto it = std::find_if(curCardDict.begin(), curCardDict.end(),
                               [id](const auto& e) { return e.first == id; });
        if (it == curCardDict.end())
            curCardDict.emplace_back(id, 1);
        else
            ++it->second;
    }
    drawCardItems.clear();
    if (treasureOpen) {
        treasureOpen->sprite(RevealChestSprite(treasureType, "_open"));
        RevealShown(treasureOpen.get(), false);
    }
    if (treasureClose) {
        treasureClose->sprite(RevealChestSprite(treasureType, ""));
        RevealShown(treasureClose.get(), true);
    }
    engine::Ref<UI_Goblins_OpenTreasurePanel> self(this);
    // Opens the gate first, because ClickToContinue returns while canClick is false. It then
    // reveals the first item without waiting for a tap.
    auto ready = [self] {
        if (!self) return;
        self->canClick = true;
        self->ClickToContinue();
    };
    // Without a chest or a landing point there is no flight, and the reveal starts directly.
    if (!treasure || !pos1) return ready();
    engine::Transform* chest = treasure.get();
    // The start is a world position, so it is applied before the local one is read for the flight.
    chest->position(start);
    const engine::Vector3 from = chest->localPosition();
    // Used as the target of the chest's local move, so pos1 has to share the chest's parent for
    // the landing to match.
    const engine::Vector3 land = pos1->localPosition();
    // The peak lies halfway across and 100 above the higher end: from (0, 0) to (200, -300) it is
    // (100, 100).
    const engine::Vector3 top{(from.x + land.x) / 2, std::max(from.y, land.y) + 100, from.z};
    // A speed of zero or less would break the divisions below, so 1000 replaces it.
    const float speed = moveSpeed > 0 ? moveSpeed : 1000;
    auto seq = engine::Sequence::Create();
    if (bg) {
        bg->localScale(engine::Vector3{0, 0, 0});
        seq->Append(engine::DOScale(bg.get(), 1.0f, 0.1f));
    }
    seq->Append(engine::DOScale(chest, engine::Vector3{1.1f, 0.9f, 1}, 0.2f));
    seq->Append(engine::DOScale(chest, engine::Vector3{0.9f, 1.1f, 1}, 0.1f));
    seq->Append(
        engine::DOLocalMove(chest, top, (top - from).magnitude() / speed)->SetEase(engine::Ease::OutCubic));
    // The extra division by 2 makes the fall twice as fast as the rise: 400 units at speed 1000
    // take 0.2 s.
    seq->Append(engine::DOLocalMove(chest, land, (land - top).magnitude() / speed / 2)
                    ->SetEase(engine::Ease::InCubic));
    seq->Append(engine::DOScale(chest, engine::Vector3{1.1f, 0.9f, 1}, 0.1f));
    seq->Append(engine::DOScale(chest, engine::Vector3{0.9f, 1.1f, 1}, 0.2f)->OnComplete([self] {
        if (!self) return;
        RevealShown(self->treasureOpen.get(), true);
        RevealShown(self->treasureClose.get(), false);
    }));
    seq->Append(engine::DOScale(chest, 1.0f, 0.1f));
    seq->SetTarget(gameObject());
    seq->OnComplete(ready);
}

// With two different cards, cardIndex 0 and 1 reveal them, 2 shows the experience, 3 the grid, and
// 4 closes the panel.
void UI_Goblins_OpenTreasurePanel::ClickToContinue() {
    if (!canClick) return;
    canClick = false;
    const int d = static_cast<int>(curCardDict.size());
    if (cardIndex < d) {
        const auto [id, copies] = curCardDict[static_cast<size_t>(cardIndex)];
        PlayCardAnim(id, copies);
        ++cardIndex;
    } else if (cardIndex == d) {
        ++cardIndex;
        // Without points no animation would reopen the gate, so it is opened here.
        if (expPointCount >= 1)
            PlayCardAnim(GoblinsDrawCardItem::kExperienceId, expPointCount);
        else
            canClick = true;
    } else if (cardIndex == d + 1) {
        ++cardIndex;
        ShowGrid();
    } else {
        Close(true);
    }
}

void UI_Goblins_OpenTreasurePanel::ClickToSkip() {
    if (!canClick) return;
    RevealShown(skipBtn.get(), false);
    canClick = false;
    const int d = static_cast<int>(curCardDict.size());
    // Creates the cards not yet revealed, without animation: with three cards and cardIndex 1,
    // those at 1 and 2.
    for (int i = std::max(cardIndex, 0); i < d; ++i)
        MakeItem(curCardDict[static_cast<size_t>(i)].first, curCardDict[static_cast<size_t>(i)].second);
    // At d + 1 the experience step has already run, so no second item is made.
    if (cardIndex < d + 1) MakeItem(GoblinsDrawCardItem::kExperienceId, expPointCount);
    // Sends the next ClickToContinue to its last branch, which closes the panel and doesn't
    // increment the index.
    cardIndex = INT_MAX;
    ShowGrid();
}

GoblinsDrawCardItem* UI_Goblins_OpenTreasurePanel::MakeItem(int id, int count) {
    if (!cardItem) return nullptr;
    GoblinsDrawCardItem* item = engine::Instantiate(cardItem.get(), transform(), false);
    if (startPos) item->transform()->position(startPos->position());
    item->Show(id, count);
    // Recorded so that ShowGrid can later move the item into the layout.
    drawCardItems.emplace_back(item);
    item->gameObject()->SetActive(true);
    return item;
}

void UI_Goblins_OpenTreasurePanel::PlayCardAnim(int id, int count) {
    GoblinsDrawCardItem* item = MakeItem(id, count);
    engine::Ref<UI_Goblins_OpenTreasurePanel> self(this);
    // No move will run to reopen the gate, so it is reopened here; otherwise the panel would stop
    // responding to taps.
    if (!item || !centerPos) {
        canClick = true;
        return;
    }
    engine::Ref<GoblinsDrawCardItem> held(item);
    engine::DOLocalMove(item->transform(), centerPos->localPosition(), kRevealCardMove)
        ->SetEase(engine::Ease::OutBack)
        ->SetDelay(0.1f)
        ->OnComplete([self, held] {
            if (!self) return;
            // Set on arrival, so while this card travels curCard is still the previous one, which
            // the move below sends to endPos. The first card has no predecessor to move.
            self->curCard = held;
            self->canClick = true;
        });
    if (curCard && endPos)
        engine::DOLocalMove(curCard->transform(), endPos->localPosition(), kRevealCardMove)
            ->SetEase(engine::Ease::InBack);
}

void UI_Goblins_OpenTreasurePanel::ShowGrid() {
    RevealShown(skipBtn.get(), false);
    engine::Ref<UI_Goblins_OpenTreasurePanel> self(this);
    // Every way out of ShowGrid ends here, since the closing tap needs the gate open.
    auto done = [self] {
        if (self) self->canClick = true;
    };
    if (!cardsLayout) return done();
    for (const auto& item : drawCardItems)
        if (item) {
            // A move still running would keep writing the item's position after the layout has
            // taken it over.
            engine::DOKill(item->transform());
            item->transform()->SetParent(cardsLayout.get(), false);
            item->transform()->localScale(engine::Vector3{1, 1, 1});
        }
    cardsLayout->gameObject()->SetActive(true);
    if (!cardsLayoutGroup) return done();
    // PlayTreasureAnim set the group's alpha to 0, so the grid is invisible until this fade.
    engine::DOFade(cardsLayoutGroup.get(), 1.0f, kRevealGridFade)->OnComplete(done);
}
