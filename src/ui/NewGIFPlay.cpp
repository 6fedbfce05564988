/*
 * Plays a sequence of numbered pictures on a renderer that it adds to its own object. A new path
 * leads through OnPathChange and LoadGifConfig to ReloadImageList, which asks for the pictures and
 * starts playback once the last request has reported. From then on Update drives Tick, which moves
 * currentIndex_ on and draws through SetFrame, or calls EndCycle past the last step. A step is not
 * a picture: PictureOf maps one to the other through the config. isOnPathChanging, isUnload and
 * assetType link the loading callbacks with unloading and drawing.
 */
#include "ui/NewGIFPlay.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "boot/AssetsLoaderMgr.h"
#include "boot/AssetsManager.h"
#include "data/LocalizationHelper.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "ui/GIFResHelper.h"

using CM_GIF::AssetType;
using CM_GIF::MethodType;

namespace {

// Shows one still picture in place of the animation. The arguments are taken by value because the
// routine goes on after its caller has returned, and the player is tested again after the wait
// since it may be destroyed meanwhile.
engine::Routine StillAfterDelay(engine::Ref<NewGIFPlay> self, std::string path) {
    co_yield engine::WaitForSecondsRealtime(0.05f);
    NewGIFPlay* gif = self.get();
    if (!gif) co_return;
    auto* raw = gif->GetComponent<engine::RawImage>();
    if (!raw) raw = gif->gameObject()->AddComponent<engine::RawImage>();
    // The lower-case copy serves to find the folder in any letter case, while name keeps the real
    // spelling. Both lose the same 7 characters at the same place, so their positions stay in
    // step: "NewGIF/Hero/run" becomes "Hero/run" and is loaded as "StaticFrame/Hero/run".
    std::string lower = path;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    std::string name = path;
    for (size_t at; (at = lower.find("newgif/")) != std::string::npos;) {
        lower.erase(at, 7);
        name.erase(at, 7);
    }
    engine::Ref<engine::RawImage> target(raw);
    AssetsManager::Instance()->GetStaticFrame("StaticFrame/" + name,
                                              [target, path](std::shared_ptr<engine::Texture2D> texture) {
                                                  if (!texture) {
                                                      engine::Debug::LogWarning("Can't Find " + path);
                                                      return;
                                                  }
                                                  if (engine::RawImage* image = target.get())
                                                      image->texture(texture);
                                              });
}

}  // namespace

void NewGIFPlay::Awake() {
    // Renderers already on the object are removed, and _lastRender is set to match, so the next
    // SetRenderer call adds a fresh one.
    DestroyRenderers();
    _lastRender = RenderType::NoRenderer;
}

void NewGIFPlay::OnEnable() {
    // The path set on the component is loaded at the first enable only. GIFPath sets the same
    // mark, so a path given before that is not localized and loaded a second time here.
    if (pathChangedOnce_) return;
    pathChangedOnce_ = true;
    if (_gif_path.empty()) return;
    _gif_path = LocalizationHelper::GetLocalizeGif(_gif_path);
    OnPathChange();
}

void NewGIFPlay::Update() {
    Tick(engine::Time::deltaTime());
}

void NewGIFPlay::OnDestroy() {
    UnloadAsset();
}

void NewGIFPlay::GIFPath(const std::string& value) {
    // The comparison is with the stored path, which is already localized.
    if (value == _gif_path) return;
    if (!value.empty()) _gif_path = LocalizationHelper::GetLocalizeGif(value);
    pathChangedOnce_ = true;
    OnPathChange();
}

void NewGIFPlay::OnPathChange() {
    // One load runs at a time. Changes that come meanwhile are only counted, and the callback
    // below then starts a single reload with the newest path: three changes during a load give one
    // more load, not three.
    if (isOnPathChanging) {
        ++onPathChangeCount;
        return;
    }
    isOnPathChanging = true;
    engine::Ref<NewGIFPlay> self(this);
    LoadGifConfig([self](bool) {
        NewGIFPlay* gif = self.get();
        if (!gif) return;
        // Cleared before the nested OnPathChange, which would otherwise just count itself and
        // return.
        gif->isOnPathChanging = false;
        if (gif->onPathChangeCount > 0) {
            gif->onPathChangeCount = 0;
            gif->OnPathChange();
        }
    });
}

void NewGIFPlay::LoadGifConfig(std::function<void(bool)> done) {
    try {
        if (_gif_path.empty()) return done(false);
        if (auto text =
                AssetsLoaderMgr::Instance()->LoadAssetFromResources<engine::TextAsset>(_gif_path + "_config"))
            gifConfig = std::make_shared<CM_GIF::GifConfigData>(GIFResHelper::LoadGifConfig(*text));
        if (!gifConfig) return done(false);
        // The config's renderer wins over the one set on the component, which is the fallback.
        // With neither there is nothing to draw on, and the load ends as failed.
        if (gifConfig->renderType != RenderType::NoRenderer) {
            renderType = gifConfig->renderType;
        } else if (renderType == RenderType::NoRenderer) {
            assetType = AssetType::NoAssets;
            return done(false);
        }
        // With no pictures the request loop in ReloadImageList would not run, done would not be
        // called, and isOnPathChanging would stay set.
        if (gifConfig->TotalPictureCount < 1) {
            assetType = AssetType::NoAssets;
            return done(false);
        }
        ReloadImageList(std::move(done));
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("onAsyncPathChange:") + e.what());
        done(false);
    }
}

void NewGIFPlay::ReloadImageList(std::function<void(bool)> done) {
    isUnload = false;
    methodType = gifConfig->methodType;
    frameSprite.clear();
    frameTextures.clear();
    // Reset before the requests start: a NoAssets left by an earlier failure would make the loop
    // below skip them all.
    assetType = AssetType::SingleSprite;
    SetRenderer(renderType);

    const int count = gifConfig->TotalPictureCount;
    const bool raw = renderType == RenderType::RawImage;
    // The slots are created up front, so pictures may arrive in any order and each goes to its own
    // index.
    if (raw)
        frameTextures.assign(count, nullptr);
    else
        frameSprite.assign(count, nullptr);

    // Every picture reports exactly once, even a missing one or one never asked for, so the
    // load always finishes and the running-load mark is always cleared.
    auto state = std::make_shared<int>(0);
    engine::Ref<NewGIFPlay> self(this);
    auto finish = [self, count, state, done = std::move(done)]() {
        // Only the last report goes on: with 3 pictures the first two return here.
        if (++*state != count) return;
        NewGIFPlay* gif = self.get();
        if (!gif) return;
        gif->currentIndex_ = 0;
        gif->timer = 0;
        if (gif->autoPlay && gif->renderType != RenderType::NoRenderer) {
            gif->isPlaying_ = true;
            gif->isPause_ = false;
            gif->isUnload = false;
        }
        // The renderer starts hidden: a sequence nobody plays yet (a copy of a playing one, whose
        // owner never starts it) shows its first picture instead of nothing.
        if (gif->assetType != AssetType::NoAssets && !gif->isUnload) gif->SetFrame(0);
        done(true);
    };
    // One missing picture, or an unload during the load, marks the whole sequence as NoAssets, and
    // PictureOf then returns -1 for every step. The raw flag must match the type requested below,
    // because the asset arrives here without its type.
    auto fill = [self, raw](int slot, std::shared_ptr<void> asset) {
        NewGIFPlay* gif = self.get();
        if (!gif) return;
        size_t size = raw ? gif->frameTextures.size() : gif->frameSprite.size();
        if (!asset || gif->isUnload || size == 0 || static_cast<size_t>(slot) >= size) {
            gif->assetType = AssetType::NoAssets;
            return;
        }
        if (raw)
            gif->frameTextures[slot] = std::static_pointer_cast<engine::Texture2D>(asset);
        else
            gif->frameSprite[slot] = std::static_pointer_cast<engine::Sprite>(asset);
    };

    for (int a = 1; a <= count; ++a) {
        // A callback that runs during this loop can already have marked the load as failed; the
        // remaining pictures are then just reported, not requested.
        if (assetType == AssetType::NoAssets || isUnload) {
            finish();
            continue;
        }
        // Files count from 1 and slots from 0, so "f-1" goes into slot 0.
        std::string path = _gif_path + "/f-" + std::to_string(a);
        AssetsLoaderMgr* loader = AssetsLoaderMgr::Instance();
        if (raw) {
            loader->LoadAssetAsyncFromResources<engine::Texture2D>(
                path, [fill, finish, a](std::shared_ptr<engine::Texture2D> t) {
                    fill(a - 1, std::move(t));
                    finish();
                });
        } else {
            loader->LoadAssetAsyncFromResources<engine::Sprite>(
                path, [fill, finish, a](std::shared_ptr<engine::Sprite> t) {
                    fill(a - 1, std::move(t));
                    finish();
                });
        }
    }
}

// Removed immediately, because SetRenderer adds the new component in the same call and the old one
// must be gone by then. The references are cleared along with the components.
void NewGIFPlay::DestroyRenderers() {
    if (auto* c = GetComponent<engine::Image>()) engine::Object::DestroyImmediate(c);
    if (auto* c = GetComponent<engine::RawImage>()) engine::Object::DestroyImmediate(c);
    if (auto* c = GetComponent<engine::SpriteRenderer>()) engine::Object::DestroyImmediate(c);
    image.reset();
    rawImage.reset();
    spriteRenderer.reset();
}

void NewGIFPlay::ResetRenderType() {
    // Has an effect only when renderType differs from the renderer last created.
    SetRenderer(renderType);
}

void NewGIFPlay::SetRenderer(RenderType kind) {
    // A renderer of the same kind is kept, with its current picture. A new one starts disabled and
    // is enabled by SetFrame, so no empty rectangle shows while pictures load; the two UI kinds
    // also let touches pass through.
    if (kind == _lastRender) return;
    DestroyRenderers();
    _lastRender = kind;
    switch (kind) {
        case RenderType::Image: {
            auto* c = gameObject()->AddComponent<engine::Image>();
            c->raycastTarget(false);
            c->enabled(false);
            image.reset(c);
            break;
        }
        case RenderType::RawImage: {
            auto* c = gameObject()->AddComponent<engine::RawImage>();
            c->raycastTarget(false);
            c->enabled(false);
            rawImage.reset(c);
            break;
        }
        case RenderType::SpriteRenderer: {
            auto* c = gameObject()->AddComponent<engine::SpriteRenderer>();
            c->enabled(false);
            spriteRenderer.reset(c);
            break;
        }
        case RenderType::NoRenderer:
            break;
    }
}

// Rewinds to step 0 whatever the argument is, and lifts a pause. It draws nothing itself; Tick
// does that as time passes.
void NewGIFPlay::Play(bool /*reset*/) {
    if (renderType == RenderType::NoRenderer) return;
    isPlaying_ = true;
    isPause_ = false;
    isUnload = false;
    currentIndex_ = 0;
    timer = 0;
}

void NewGIFPlay::JumpTo(int step) {
    // Valid steps run from 0 to totalFrame() - 1; others are ignored. The timer is left alone, so
    // the new step lasts for the rest of the current wait.
    if (step < 0 || step >= totalFrame()) return;
    currentIndex_ = step;
    SetFrame(step);
}

void NewGIFPlay::EndCycle() {
    // Called at the end of each cycle, looping or not. An exception from the callback is logged
    // here, so the code below still stops or rewinds the sequence.
    if (playFinish) {
        try {
            playFinish();
        } catch (const std::exception& e) {
            engine::Debug::LogException(e);
        }
    }
    if (!loop) {
        // The last picture stays on the renderer.
        isPlaying_ = false;
        engine::Debug::Log(_gif_path + "  => Stop");
    } else {
        currentIndex_ = 0;
        SetFrame(0);
    }
}

void NewGIFPlay::Tick(float delta) {
    if (renderType == RenderType::NoRenderer || !isPlaying_ || isPause_ || !gifConfig) return;
    if (methodType == MethodType::ByFrame) {
        timer += delta;
        // At a TargetFPS of 20 a step lasts 0.05 s. When the timer reaches 0.06 one step is taken
        // and 0.01 is kept, so the average pace holds. A call takes at most one step, and a long
        // delta is made up over the following calls.
        const float step = 1.0f / static_cast<float>(TargetFPS);
        if (timer < step) return;
        timer -= step;
        ++currentIndex_;
        if (currentIndex_ != gifConfig->TotalFrameCount())
            SetFrame(currentIndex_);
        else
            EndCycle();
    } else {
        if (currentIndex_ < 0 || currentIndex_ >= static_cast<int>(gifConfig->delayDatas.size())) return;
        // In this mode each step has its own delay, and playSpeed shortens or stretches it: 0.2 at
        // speed 2 waits 0.1. The branch above does not use playSpeed.
        const float wait = gifConfig->delayDatas[currentIndex_].dalay / playSpeed;
        timer += delta;
        if (timer < wait) return;
        timer -= wait;
        ++currentIndex_;
        // One delay entry stands for one picture here, so the end is the picture count, while the
        // branch above ends at the frame count.
        if (currentIndex_ == gifConfig->TotalPictureCount)
            EndCycle();
        else
            SetFrame(currentIndex_);
    }
}

// Several steps may share a picture: if steps 0 to 2 all have realIndex 0, they show slot 0. The
// result is -1 without a config, without assets or for a step outside the list, and GetSprite and
// GetTexture turn that into null.
int NewGIFPlay::PictureOf(int step) const {
    if (!gifConfig || assetType == AssetType::NoAssets || step < 0) return -1;
    const auto& list = methodType == MethodType::ByDelay ? gifConfig->delayDatas : gifConfig->frameDatas;
    if (static_cast<size_t>(step) >= list.size()) return -1;
    return list[step].realIndex;
}

std::shared_ptr<engine::Sprite> NewGIFPlay::GetSprite(int step) const {
    int pic = PictureOf(step);
    if (pic < 0 || static_cast<size_t>(pic) >= frameSprite.size()) return nullptr;
    return frameSprite[pic];
}

std::shared_ptr<engine::Texture2D> NewGIFPlay::GetTexture(int step) const {
    int pic = PictureOf(step);
    if (pic < 0 || static_cast<size_t>(pic) >= frameTextures.size()) return nullptr;
    return frameTextures[pic];
}

engine::Vector3 NewGIFPlay::GetOffset(int step) const {
    // A step outside frameDatas has no offset and gives zero.
    if (!gifConfig || step < 0 || static_cast<size_t>(step) >= gifConfig->frameDatas.size()) return {0, 0, 0};
    return gifConfig->frameDatas[step].offest;
}

std::string NewGIFPlay::getSpriteName(int step) const {
    if (!gifConfig) return "Null";
    const auto& list = methodType == MethodType::ByDelay ? gifConfig->delayDatas : gifConfig->frameDatas;
    if (step < 0 || static_cast<size_t>(step) >= list.size()) return "Null";
    // Matches the file names used for loading: realIndex 4 is "f-5".
    return "f-" + std::to_string(list[step].realIndex + 1);
}

void NewGIFPlay::SetFrame(int step) {
    // Null on an object with a plain transform; sizing and placing are then skipped.
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    auto place = [&] {
        if (applyOffset && rect) {
            engine::Vector3 o = GetOffset(step);
            rect->anchoredPosition({o.x, o.y});
        }
    };
    // _lastRender names the component that exists. Each case also compares it with renderType, so
    // nothing is drawn after renderType has been changed without SetRenderer.
    switch (_lastRender) {
        case RenderType::SpriteRenderer:
            if (auto* r = spriteRenderer.get(); r && renderType == RenderType::SpriteRenderer) {
                r->enabled(true);
                if (auto s = GetSprite(step)) r->sprite(s);
            }
            break;
        case RenderType::RawImage:
            if (auto* r = rawImage.get(); r && renderType == RenderType::RawImage) {
                r->enabled(true);
                // Without a picture the previous one stays on the renderer.
                if (auto t = GetTexture(step)) r->texture(t);
                if (rect) {
                    // A forced size wins over the native one. The native size comes from the
                    // config here, but from the sprite itself in the Image case.
                    if (openForceSize)
                        rect->sizeDelta(forcesize);
                    else if (keepNativeRatio && gifConfig && !(gifConfig->rawSize == engine::Vector2{0, 0}))
                        rect->sizeDelta(gifConfig->rawSize);
                }
                place();
            }
            break;
        case RenderType::Image:
            if (auto* r = image.get(); r && renderType == RenderType::Image) {
                r->enabled(true);
                auto s = GetSprite(step);
                if (s) r->sprite(s);
                if (rect) {
                    if (openForceSize)
                        rect->sizeDelta(forcesize);
                    else if (keepNativeRatio && s)
                        rect->sizeDelta({s->rect().width, s->rect().height});
                }
                place();
            }
            break;
        case RenderType::NoRenderer:
            break;
    }
}

void NewGIFPlay::UnloadAsset() {
    if (assetType == AssetType::NoAssets) return;
    // Set before the lists are touched: during a load the slots are kept, and this mark makes fill
    // drop the pictures that still arrive.
    isUnload = true;
    if (!isOnPathChanging) {
        frameSprite.clear();
        frameTextures.clear();
    }
    GIFResHelper::UnloadAsset();
    engine::Debug::Log("Unload GIF Asset => path at " + _gif_path);
}

// Swaps the animation for a still picture. Renderers are removed and _lastRender reset together,
// as in Awake, and the routine then adds its own RawImage, which SetFrame does not know of.
void NewGIFPlay::AdaptLowQualityMark() {
    Pause();
    UnloadAsset();
    enabled(false);
    DestroyRenderers();
    _lastRender = RenderType::NoRenderer;
    StartCoroutine(StillAfterDelay(engine::Ref<NewGIFPlay>(this), _gif_path));
}
