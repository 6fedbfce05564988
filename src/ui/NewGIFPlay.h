// Plays a frame sequence on a UI object. A sequence at path P has its description at
// P + "_config" and its pictures at P + "/f-1", "/f-2", ...; pictures load asynchronously on
// every path change, and path changes during a load collapse into one more load.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture2D.h"
#include "ui/GifConfigData.h"

class NewGIFPlay : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "CM_GIF.NewGIFPlay";
    using RenderType = CM_GIF::GifRenderType;

    std::string _gif_path;
    std::shared_ptr<CM_GIF::GifConfigData> gifConfig;
    CM_GIF::AssetType assetType = CM_GIF::AssetType::SingleSprite;
    CM_GIF::MethodType methodType = CM_GIF::MethodType::ByFrame;
    std::vector<std::shared_ptr<engine::Sprite>> frameSprite;
    std::vector<std::shared_ptr<engine::Texture2D>> frameTextures;
    int TargetFPS = 24;
    float playSpeed = 1;
    bool autoPlay = false;
    bool loop = false;
    bool keepNativeRatio = true;
    bool applyOffset = true;
    bool openForceSize = false;
    engine::Vector2 forcesize{0, 0};
    float timer = 0;
    std::function<void()> playFinish;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::RawImage> rawImage;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    RenderType renderType = RenderType::Image;
    RenderType _lastRender = RenderType::NoRenderer;
    bool isUnload = false;
    bool isOnPathChanging = false;
    int onPathChangeCount = 0;

    bool isPlaying() const { return isPlaying_; }
    bool isPause() const { return isPause_; }
    int currentIndex() const { return currentIndex_; }

    const std::string& GIFPath() const { return _gif_path; }
    // Stores the path localized and loads it; an empty value reloads the stored path.
    void GIFPath(const std::string& value);
    int totalFrame() const { return gifConfig ? gifConfig->TotalFrameCount() : 0; }
    int totalPictureCount() const { return gifConfig ? gifConfig->TotalPictureCount : 0; }

    void Play(bool reset = true);
    void Pause() { isPause_ = true; }
    void JumpTo(int step);
    void UnloadAsset();
    // Low quality: a still picture from "StaticFrame/" instead of the sequence.
    void AdaptLowQualityMark();
    void Tick(float delta);
    void SetFrame(int step);
    std::shared_ptr<engine::Sprite> GetSprite(int step) const;
    std::shared_ptr<engine::Texture2D> GetTexture(int step) const;
    engine::Vector3 GetOffset(int step) const;
    std::string getSpriteName(int step) const;
    void ResetRenderType();
    void SetRenderer(RenderType kind);
    // Loads the description and then the pictures; `done` gets whether the load succeeded.
    void LoadGifConfig(std::function<void(bool)> done);
    void ReloadImageList(std::function<void(bool)> done);

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    ENGINE_COMPONENT_FIELDS(NewGIFPlay, engine::MonoBehaviour, _gif_path, TargetFPS, playSpeed, autoPlay,
                            loop, keepNativeRatio, applyOffset, openForceSize, forcesize)

private:
    void OnPathChange();
    void EndCycle();
    int PictureOf(int step) const;
    void DestroyRenderers();

    bool isPlaying_ = false;
    bool isPause_ = false;
    int currentIndex_ = 0;
    bool pathChangedOnce_ = false;
};
