// A named shader the renderer knows. Only names registered as supported are found; the window
// renderer may draw their materials plainly.
#pragma once

#include <memory>
#include <string>

namespace engine {

class Shader {
public:
    // Drawn by the renderer from the channels their mesh effects write: an outline around the
    // glyphs of a text, and an image clipped by the "_MaskTex" picture of its material.
    static constexpr const char* kTextOutline = "UI/TextOutline";
    static constexpr const char* kImageWithMask = "UI/ImageWithMask";
    // A picture that dissolves where its "_NoiseTex" is darker than "_dissolve" (0 whole, 1 gone),
    // and one that fades out towards its edges ("_AlphaLX", "_AlphaRX", "_AlphaTY", "_AlphaBY":
    // where the fade ends from each side, 0..1 across; "_AlphaPower" the curve).
    static constexpr const char* kDissolve = "UIEffect/Dissolve";
    static constexpr const char* kFade = "UIEffect/Fade";
    // A figure tinted by its material's "_Color" (a camp's colours).
    static constexpr const char* kTint = "Custom/Tint";
    // The god cards' frame, drawn plainly here.
    static constexpr const char* kSuperCard = "UI/SuperCard";

    explicit Shader(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    bool isSupported() const { return supported_; }

    // The shader of that name; null when none is registered.
    static std::shared_ptr<Shader> Find(const std::string& name);
    // Makes a name findable ("Custom/Sprites-Filled", "Custom/Distortion" and the ones above are
    // built in).
    static void Register(const std::string& name, bool supported = true);

private:
    std::string name_;
    bool supported_ = true;
};

}  // namespace engine
