// Registration of the UI library with templates and assets.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Debug.h"
#include "engine/core/Light.h"
#include "engine/core/LineRenderer.h"
#include "engine/core/MeshFilter.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/ParticleSystem.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/TrailRenderer.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CameraShake.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HollowOutMask.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/TemplateFields.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Picture files already reported as unreadable. The set is fetched through Runtime::Current(), so
// it goes with the current runtime, unlike the `done` flag in RegisterUiComponents, which holds
// for the whole process.
struct ReportedPictures {
    std::set<std::string> files;
};

}  // namespace
namespace detail {
// Declared here by hand rather than through a header, so the name, the namespace and the empty
// parameter list have to match the definition for the program to link.
void RegisterTemplateKind();
}

// Makes component types, enum value names and picture formats known to the loaders. It has to run
// before a template or picture that depends on these entries is loaded. A new component needs its
// own line here, and a new enum used in template fields needs a list of its names.
void RegisterUiComponents() {
    // Set before the work starts, so a second call returns at once instead of registering
    // everything twice. It is a plain bool without a lock: the first call must not overlap with
    // one on another thread.
    static bool done = false;
    if (done) return;
    done = true;

    // Unlike the components below, this type is entered by name in TypeRegistry and not through
    // PrefabLoader::RegisterComponent.
    TypeRegistry::RegisterName<RectTransform>();
    // The types are template arguments, so a new component needs its header included above as well
    // as a line in this list. Some share a header: RectMask2D, Shadow, Outline, Selectable and the
    // horizontal and vertical layout groups have none under their own name among the includes.
    PrefabLoader::RegisterComponent<Camera>();
    PrefabLoader::RegisterComponent<Canvas>();
    PrefabLoader::RegisterComponent<CanvasScaler>();
    PrefabLoader::RegisterComponent<CanvasGroup>();
    PrefabLoader::RegisterComponent<GraphicRaycaster>();
    PrefabLoader::RegisterComponent<Image>();
    PrefabLoader::RegisterComponent<RawImage>();
    PrefabLoader::RegisterComponent<Text>();
    PrefabLoader::RegisterComponent<Mask>();
    PrefabLoader::RegisterComponent<HollowOutMask>();
    PrefabLoader::RegisterComponent<RectMask2D>();
    PrefabLoader::RegisterComponent<Shadow>();
    PrefabLoader::RegisterComponent<Outline>();
    PrefabLoader::RegisterComponent<Selectable>();
    PrefabLoader::RegisterComponent<Button>();
    PrefabLoader::RegisterComponent<Toggle>();
    PrefabLoader::RegisterComponent<ToggleGroup>();
    PrefabLoader::RegisterComponent<Slider>();
    PrefabLoader::RegisterComponent<ScrollRect>();
    PrefabLoader::RegisterComponent<InputField>();
    PrefabLoader::RegisterComponent<Dropdown>();
    PrefabLoader::RegisterComponent<HorizontalLayoutGroup>();
    PrefabLoader::RegisterComponent<VerticalLayoutGroup>();
    PrefabLoader::RegisterComponent<GridLayoutGroup>();
    PrefabLoader::RegisterComponent<ContentSizeFitter>();
    PrefabLoader::RegisterComponent<LayoutElement>();
    PrefabLoader::RegisterComponent<EventSystem>();
    PrefabLoader::RegisterComponent<StandaloneInputModule>();
    // World objects can be templates too.
    PrefabLoader::RegisterComponent<SpriteRenderer>();
    PrefabLoader::RegisterComponent<LineRenderer>();
    PrefabLoader::RegisterComponent<ParticleSystem>();
    PrefabLoader::RegisterComponent<MeshFilter>();
    PrefabLoader::RegisterComponent<MeshRenderer>();
    PrefabLoader::RegisterComponent<TrailRenderer>();
    PrefabLoader::RegisterComponent<Light>();
    // Each pair joins the text used in a template to the C++ value. The text is a data format:
    // when an enumerator is renamed in C++, its string has to stay, or templates written with the
    // old word no longer match. An enumerator added in C++ has no name for templates until it is
    // added to its list.
    PrefabLoader::RegisterEnum<LightShadows>(
        {{"None", LightShadows::None}, {"Hard", LightShadows::Hard}, {"Soft", LightShadows::Soft}});
    PrefabLoader::RegisterComponent<Animator>();
    PrefabLoader::RegisterComponent<SkeletonAnimation>();
    PrefabLoader::RegisterComponent<TextMesh>();
    // A separate enum from the nine-way TextAnchor further down: "Left" is a name here but not
    // there, where the nearest is "MiddleLeft".
    PrefabLoader::RegisterEnum<TextAlignment>(
        {{"Left", TextAlignment::Left}, {"Center", TextAlignment::Center}, {"Right", TextAlignment::Right}});
    PrefabLoader::RegisterComponent<Rigidbody2D>();
    PrefabLoader::RegisterEnum<RigidbodyType2D>({{"Dynamic", RigidbodyType2D::Dynamic},
                                                 {"Kinematic", RigidbodyType2D::Kinematic},
                                                 {"Static", RigidbodyType2D::Static}});
    PrefabLoader::RegisterComponent<CircleCollider2D>();
    PrefabLoader::RegisterComponent<BoxCollider2D>();
    PrefabLoader::RegisterComponent<PolygonCollider2D>();
    PrefabLoader::RegisterComponent<CameraShake>();
    PrefabLoader::RegisterComponent<NavMeshSurface>();
    PrefabLoader::RegisterComponent<NavMeshAgent>();
    PrefabLoader::RegisterComponent<NavMeshObstacle>();
    PrefabLoader::RegisterEnum<NavMeshObstacleShape>(
        {{"Capsule", NavMeshObstacleShape::Capsule}, {"Box", NavMeshObstacleShape::Box}});
    PrefabLoader::RegisterComponent<BoxCollider>();
    PrefabLoader::RegisterComponent<SphereCollider>();
    PrefabLoader::RegisterComponent<CapsuleCollider>();
    PrefabLoader::RegisterComponent<Rigidbody>();
    // FreezePosition, FreezeRotation and FreezeAll are names of their own beside the single axes.
    // Other mixtures, such as position X with rotation Z, have no name in this list.
    PrefabLoader::RegisterEnum<RigidbodyConstraints>(
        {{"None", RigidbodyConstraints::None},
         {"FreezePositionX", RigidbodyConstraints::FreezePositionX},
         {"FreezePositionY", RigidbodyConstraints::FreezePositionY},
         {"FreezePositionZ", RigidbodyConstraints::FreezePositionZ},
         {"FreezeRotationX", RigidbodyConstraints::FreezeRotationX},
         {"FreezeRotationY", RigidbodyConstraints::FreezeRotationY},
         {"FreezeRotationZ", RigidbodyConstraints::FreezeRotationZ},
         {"FreezePosition", RigidbodyConstraints::FreezePosition},
         {"FreezeRotation", RigidbodyConstraints::FreezeRotation},
         {"FreezeAll", RigidbodyConstraints::FreezeAll}});

    // The vertical part comes first in these names: "UpperLeft", not "LeftUpper".
    PrefabLoader::RegisterEnum<TextAnchor>({{"UpperLeft", TextAnchor::UpperLeft},
                                            {"UpperCenter", TextAnchor::UpperCenter},
                                            {"UpperRight", TextAnchor::UpperRight},
                                            {"MiddleLeft", TextAnchor::MiddleLeft},
                                            {"MiddleCenter", TextAnchor::MiddleCenter},
                                            {"MiddleRight", TextAnchor::MiddleRight},
                                            {"LowerLeft", TextAnchor::LowerLeft},
                                            {"LowerCenter", TextAnchor::LowerCenter},
                                            {"LowerRight", TextAnchor::LowerRight}});
    PrefabLoader::RegisterEnum<FontStyle>({{"Normal", FontStyle::Normal},
                                           {"Bold", FontStyle::Bold},
                                           {"Italic", FontStyle::Italic},
                                           {"BoldAndItalic", FontStyle::BoldAndItalic}});
    PrefabLoader::RegisterEnum<HorizontalWrapMode>(
        {{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}});
    // "Overflow" stands in both wrap lists. Each list is registered for its own enum type, so a
    // word can recur with a different value, as "None", "Horizontal" and "Vertical" do below.
    PrefabLoader::RegisterEnum<VerticalWrapMode>(
        {{"Truncate", VerticalWrapMode::Truncate}, {"Overflow", VerticalWrapMode::Overflow}});
    PrefabLoader::RegisterEnum<RenderMode>({{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                                            {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
                                            {"WorldSpace", RenderMode::WorldSpace}});
    PrefabLoader::RegisterEnum<CanvasScaler::ScaleMode>(
        {{"ConstantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize},
         {"ScaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize},
         {"ConstantPhysicalSize", CanvasScaler::ScaleMode::ConstantPhysicalSize}});
    PrefabLoader::RegisterEnum<CanvasScaler::ScreenMatchMode>(
        {{"MatchWidthOrHeight", CanvasScaler::ScreenMatchMode::MatchWidthOrHeight},
         {"Expand", CanvasScaler::ScreenMatchMode::Expand},
         {"Shrink", CanvasScaler::ScreenMatchMode::Shrink}});
    PrefabLoader::RegisterEnum<Image::Type>({{"Simple", Image::Type::Simple},
                                             {"Sliced", Image::Type::Sliced},
                                             {"Tiled", Image::Type::Tiled},
                                             {"Filled", Image::Type::Filled}});
    PrefabLoader::RegisterEnum<Image::FillMethod>({{"Horizontal", Image::FillMethod::Horizontal},
                                                   {"Vertical", Image::FillMethod::Vertical},
                                                   {"Radial90", Image::FillMethod::Radial90},
                                                   {"Radial180", Image::FillMethod::Radial180},
                                                   {"Radial360", Image::FillMethod::Radial360}});
    PrefabLoader::RegisterEnum<Selectable::Transition>({{"None", Selectable::Transition::None},
                                                        {"ColorTint", Selectable::Transition::ColorTint},
                                                        {"SpriteSwap", Selectable::Transition::SpriteSwap},
                                                        {"Animation", Selectable::Transition::Animation}});
    PrefabLoader::RegisterEnum<Selectable::NavigationMode>(
        {{"None", Selectable::NavigationMode::None},
         {"Horizontal", Selectable::NavigationMode::Horizontal},
         {"Vertical", Selectable::NavigationMode::Vertical},
         {"Automatic", Selectable::NavigationMode::Automatic},
         {"Explicit", Selectable::NavigationMode::Explicit}});
    PrefabLoader::RegisterEnum<Toggle::ToggleTransition>(
        {{"None", Toggle::ToggleTransition::None}, {"Fade", Toggle::ToggleTransition::Fade}});
    PrefabLoader::RegisterEnum<Slider::Direction>({{"LeftToRight", Slider::Direction::LeftToRight},
                                                   {"RightToLeft", Slider::Direction::RightToLeft},
                                                   {"BottomToTop", Slider::Direction::BottomToTop},
                                                   {"TopToBottom", Slider::Direction::TopToBottom}});
    PrefabLoader::RegisterEnum<ScrollRect::MovementType>(
        {{"Unrestricted", ScrollRect::MovementType::Unrestricted},
         {"Elastic", ScrollRect::MovementType::Elastic},
         {"Clamped", ScrollRect::MovementType::Clamped}});
    PrefabLoader::RegisterEnum<InputField::ContentType>(
        {{"Standard", InputField::ContentType::Standard},
         {"Autocorrected", InputField::ContentType::Autocorrected},
         {"IntegerNumber", InputField::ContentType::IntegerNumber},
         {"DecimalNumber", InputField::ContentType::DecimalNumber},
         {"Alphanumeric", InputField::ContentType::Alphanumeric},
         {"Name", InputField::ContentType::Name},
         {"EmailAddress", InputField::ContentType::EmailAddress},
         {"Password", InputField::ContentType::Password},
         {"Pin", InputField::ContentType::Pin},
         {"Custom", InputField::ContentType::Custom}});
    PrefabLoader::RegisterEnum<InputField::LineType>(
        {{"SingleLine", InputField::LineType::SingleLine},
         {"MultiLineSubmit", InputField::LineType::MultiLineSubmit},
         {"MultiLineNewline", InputField::LineType::MultiLineNewline}});
    // Shares its four names with TextAnchor but is a type of its own, so it needs its own list;
    // there are no middle or center entries here.
    PrefabLoader::RegisterEnum<GridLayoutGroup::Corner>(
        {{"UpperLeft", GridLayoutGroup::Corner::UpperLeft},
         {"UpperRight", GridLayoutGroup::Corner::UpperRight},
         {"LowerLeft", GridLayoutGroup::Corner::LowerLeft},
         {"LowerRight", GridLayoutGroup::Corner::LowerRight}});
    // Not RectTransform::Axis, which has the same two enumerators but isn't registered in this
    // function.
    PrefabLoader::RegisterEnum<GridLayoutGroup::Axis>(
        {{"Horizontal", GridLayoutGroup::Axis::Horizontal}, {"Vertical", GridLayoutGroup::Axis::Vertical}});
    PrefabLoader::RegisterEnum<GridLayoutGroup::Constraint>(
        {{"Flexible", GridLayoutGroup::Constraint::Flexible},
         {"FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount},
         {"FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount}});
    PrefabLoader::RegisterEnum<ContentSizeFitter::FitMode>(
        {{"Unconstrained", ContentSizeFitter::FitMode::Unconstrained},
         {"MinSize", ContentSizeFitter::FitMode::MinSize},
         {"PreferredSize", ContentSizeFitter::FitMode::PreferredSize}});
    PrefabLoader::RegisterEnum<Camera::ClearFlags>({{"Skybox", Camera::ClearFlags::Skybox},
                                                    {"SolidColor", Camera::ClearFlags::SolidColor},
                                                    {"Depth", Camera::ClearFlags::Depth},
                                                    {"Nothing", Camera::ClearFlags::Nothing}});
    // A C++ identifier can't start with a digit, hence "TwoD" and "ThreeD"; the template names
    // follow that spelling, and "2D" or "3D" is not among them.
    PrefabLoader::RegisterEnum<GraphicRaycaster::BlockingObjects>(
        {{"None", GraphicRaycaster::BlockingObjects::None},
         {"TwoD", GraphicRaycaster::BlockingObjects::TwoD},
         {"ThreeD", GraphicRaycaster::BlockingObjects::ThreeD},
         {"All", GraphicRaycaster::BlockingObjects::All}});

    // A picture that can't be read is reported once a run, however often it is asked for; the
    // caller then draws its placeholder.
    auto texture = [](std::string bytes, const std::string& file) {
        // The file name without folder and extension goes in first: "ui/star.png" gives "star".
        // The bytes are moved along, so nothing below may read them again.
        auto t = Texture2D::FromEncoded(std::filesystem::path(file).stem().string(), std::move(bytes));
        // insert().second is true only for a path not yet in the set, so the first failure logs
        // and repeats stay quiet. The test for a null texture has to come first: otherwise
        // pictures that load would enter the set too, and a later failure of theirs would go
        // unreported. Paths are compared as text, so two spellings of one path count as two files.
        if (!t && Runtime::Current().Module<ReportedPictures>().files.insert(file).second)
            Debug::LogError("Resources: \"" + file +
                            "\" is not a PNG, JPEG or SVG picture (an SVG needs a width and height or a "
                            "viewBox)");
        // Null for an unreadable picture, also when the log kept quiet this time.
        return t;
    };
    // One list serves both kinds below, so the same file can be asked for as a Texture2D or as a
    // Sprite. A format added here reaches both; the error text above names the formats separately
    // and has to be kept in step.
    const std::vector<std::string> pictures{".png", ".jpg", ".jpeg", ".svg"};
    Resources::RegisterKind<Texture2D>(pictures, texture, {"image"});
    // A sprite is built on the texture loader, so both kinds share its decoding and its record of
    // reported files: a broken picture asked for as both is logged once. `texture` is captured by
    // value because the registered function outlives this call, and a reference to the local would
    // dangle.
    Resources::RegisterKind<Sprite>(
        pictures,
        [texture](std::string bytes, const std::string& file) {
            auto t = texture(std::move(bytes), file);
            // Typed rather than a bare nullptr: the lambda's return type is deduced, so both
            // return statements must have the same type.
            if (!t) return std::shared_ptr<Sprite>();
            // The whole picture in pixels: one of 64 x 32 gives {0, 0, 64, 32}.
            Rect full{0, 0, static_cast<float>(t->width()), static_cast<float>(t->height())};
            // Only a vector picture can bring a border of its own. Other pictures, and an SVG
            // whose header can't be read, keep this default.
            Vector4 border;
            // `bytes` was moved into the texture loader, so the header is read from the data the
            // texture holds.
            if (t->isVector())
                if (auto svg = Texture2D::ReadSvgHeader(t->encoded())) border = svg->border;
            return Sprite::Create(t, full, {0.5f, 0.5f}, 100, border);
        },
        {"image"});
    // Under the same `done` guard as the rest, so the template kind too is registered once in the
    // process.
    detail::RegisterTemplateKind();
}

}  // namespace engine
