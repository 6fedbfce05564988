/*
 * SetComic copies a cached comic under this screen, starts its first storyboard and then its
 * music. From there Update moves on when a storyboard has ended, and a tap on the mask moves on by
 * force; both go through PlayNext, which restarts the skip clock. Once the comic has no storyboard
 * left, PlayNext calls FadeEnd, whose fadeEnd flag stops Update, and onEnd closes the screen after
 * the fade.
 */
#include "ui/UI_ComicsPlay.h"

#include "boot/AssetsManager.h"
#include "core/TimerManager.h"
#include "economy/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/TemplateFields.h"
#include "engine/ui/TweenUi.h"
#include "ui/SoundMgr.h"
#include "ui/UIMgr.h"

void UI_ComicsPlay::RegisterComponents() {
    engine::PrefabLoader::RegisterEnum<UI_ComicsItem::PlayType>(
        {{"Active", UI_ComicsItem::PlayType::Active},
         {"FadeOut", UI_ComicsItem::PlayType::FadeOut},
         {"TweenRotate", UI_ComicsItem::PlayType::TweenRotate}});
    engine::PrefabLoader::RegisterComponent<UI_ComicsItem>();
    engine::PrefabLoader::RegisterComponent<UI_ComicsStoryboard>();
    engine::PrefabLoader::RegisterComponent<UI_Comics>();
    engine::PrefabLoader::RegisterComponent<UI_ComicsPlay>();
}

void UI_ComicsPlay::Awake() {
    if (!clickMask) return;
    engine::Ref<UI_ComicsPlay> self(this);
    clickMask->onClick().AddListener([self] {
        // skip_timer grows only while ClickSkip is set. With canSkipTime 1, a tap 0.4 seconds into
        // a storyboard does nothing and one at 1.2 seconds skips it.
        if (self && self->ClickSkip && self->skip_timer >= self->canSkipTime) self->PlayNext(true);
    });
}

void UI_ComicsPlay::Update() {
    if (fadeEnd || !comicData) return;
    if (ClickSkip) skip_timer += engine::Time::deltaTime();
    if (comicData->isCurStoryEnd()) PlayNext(false);
}

void UI_ComicsPlay::SetComic(const std::string& comicName) {
    UI_Comics* source = AssetsManager::Instance()->ApplyComic(comicName);
    if (!source) {
        FadeEnd();
        return;
    }
    // A copy plays, so the comic held by AssetsManager isn't the one being run through.
    engine::GameObject* copy = engine::Instantiate(source->gameObject(), transform(), false);
    comicData = copy ? copy->GetComponent<UI_Comics>() : nullptr;
    if (!comicData) {
        FadeEnd();
        return;
    }
    copy->transform()->SetAsFirstSibling();  // beneath the click mask
    comicData->InitComics();
    PlayNext(false);
    SoundMgr::Instance()->PlayBGM(comicData->comicBgm, bgmVolume, true);
}

void UI_ComicsPlay::PlayNext(bool force) {
    if (!comicData) return;
    // The end is tested before advancing. This path leaves skip_timer as it was, so taps can still
    // get here during the fade, and fadeEnd keeps them from starting a second one.
    if (comicData->isEnd()) {
        if (!fadeEnd) FadeEnd();
        return;
    }
    comicData->PlayNext(force);
    skip_timer = 0;
}

void UI_ComicsPlay::FadeEnd() {
    fadeEnd = true;
    SoundMgr::Instance()->BGMFade(bgmVolume, 0, endFadeTime);
    // The next music starts half a second after the fade has run its length, at 1.5 seconds with
    // the default endFadeTime. The callback captures nothing of this screen, which may be closed
    // by then.
    TimerManager::Instance()->ApplyTimer(
        endFadeTime + 0.5f, [] { SoundMgr::Instance()->PlayBGM("bgm1", 0.5f, true); }, true);
    engine::Image* mask = clickMask ? clickMask->GetComponent<engine::Image>() : nullptr;
    if (!mask) return onEnd();  // nothing to fade: end at once
    engine::Ref<UI_ComicsPlay> self(this);
    engine::DOColor(mask, engine::Color(0, 0, 0, 1), endFadeTime)->OnComplete([self] {
        if (self) self->onEnd();
    });
}

void UI_ComicsPlay::onEnd() {
    UIMgr::Instance()->CloseUI<UI_ComicsPlay>("", true);
    GameManager* root = GameManager::Instance();
    if (!root) return;
    root->StartPower();
    // Set ahead of Save, so the record already carries the flag when it is saved.
    if (root->PlayerData) root->PlayerData->isFirstStart = true;
    GameManager::Save(true);
}
