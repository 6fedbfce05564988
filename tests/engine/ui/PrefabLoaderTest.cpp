// Template text to hidden originals: defaults, anchor presets, properties, references by path,
// nesting; bad input logs a line naming the template and node, and the rest still builds.
#include "engine/ui/PrefabLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "UiTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Light.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/Resources.h"
#include "engine/core/TrailRenderer.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/CameraShake.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace prefab_loader_test {

namespace {

using namespace engine;

// The fixture hides the loader's name, so the tests call it as engine::PrefabLoader.
class PrefabLoader : public uitest::UiTest {
protected:
    // The second argument is no file to read but the source name. It gives the root its default
    // name, T, and appears in the logged messages.
    GameObject* Parse(const char* text) { return engine::PrefabLoader::Parse(text, "Prefabs/UI/T.json"); }
    static bool Logged(const std::string& what) { return Debug::CaptureContains(what); }
};

TEST_F(PrefabLoader, NodesHaveDefaultsAndAnchorPresets) {
    GameObject* t = Parse(R"({
      "children": [
        { "name": "Plain" },
        { "name": "Corner", "rect": { "anchor": "top-left", "pos": [10, -20], "size": [50, 60] } },
        { "name": "Fill", "rect": { "anchor": "stretch", "margin": [1, 2, 3, 4] } },
        { "name": "Bar", "active": false, "tag": "ClickEffect", "layer": 5, "rect": { "anchor": "bottom-stretch", "size": [0, 30], "scale": 2, "rotation": 90 } }
      ] })");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->name(), "T");             // named after the file
    EXPECT_FALSE(t->activeInHierarchy());  // an original: no hooks, found by no search
    // The result of Find is used unchecked, so a path passed here has to exist in the template.
    auto rt = [&](const char* p) {
        return t->transform()->Find(p)->gameObject()->transformAs<RectTransform>();
    };
    // A node without a rect gets a 100 x 100 box anchored at its parent's centre.
    EXPECT_EQ(rt("Plain")->sizeDelta(), (Vector2{100, 100}));
    EXPECT_EQ(rt("Plain")->anchorMin(), (Vector2{0.5f, 0.5f}));
    // The preset sets the pivot along with the anchors, so pos [10, -20] puts the node's own
    // corner 10 right of and 20 below the parent's.
    EXPECT_EQ(rt("Corner")->pivot(), (Vector2{0, 1}));
    EXPECT_EQ(rt("Corner")->anchoredPosition(), (Vector2{10, -20}));
    // The margin is read as left, top, right, bottom. offsetMin takes left and bottom, (1, 4);
    // offsetMax takes right and top, negated because they point inwards: (-3, -2).
    EXPECT_EQ(rt("Fill")->offsetMin(), (Vector2{1, 4}));
    EXPECT_EQ(rt("Fill")->offsetMax(), (Vector2{-3, -2}));
    GameObject* bar = rt("Bar")->gameObject();
    EXPECT_FALSE(bar->activeSelf());
    EXPECT_EQ(bar->tag(), "ClickEffect");
    EXPECT_EQ(bar->layer(), 5);
    // The bar's anchors span the parent's width along its bottom edge, which is why a width of 0
    // in size means as wide as the parent.
    EXPECT_EQ(rt("Bar")->anchorMax(), (Vector2{1, 0}));
    // A single number scales all three axes.
    EXPECT_EQ(rt("Bar")->localScale(), (Vector3{2, 2, 2}));
    EXPECT_NEAR(rt("Bar")->localEulerAngles().z, 90, 1e-3f);
    // With no warning logged, the loader has understood the keys used above.
    EXPECT_EQ(Debug::CaptureCount(LogType::Warning), 0u);
}

TEST_F(PrefabLoader, PropertiesReferencesAndEnumerationsByName) {
    // Shows both ways to write components: an object keyed by type name, and an array whose
    // entries name their type in "component". The root's references come before the children in
    // the text, yet must find them.
    GameObject* t = Parse(R"({
      "components": { "ScrollRect": { "content": "View/Content", "viewport": "View", "movementType": "Clamped", "horizontal": false } },
      "children": [
        { "name": "View", "children": [ { "name": "Content", "components": [
            { "component": "VerticalLayoutGroup", "padding": [1, 2, 3, 4], "spacing": 6, "childAlignment": "MiddleCenter" } ] } ] },
        { "name": "Label", "components": { "Text": { "text": "你好<b>世界</b>", "fontSize": 32, "color": "#FF000080",
                                                     "alignment": 4, "fontStyle": "bold" } } }
      ] })");
    ASSERT_NE(t, nullptr);
    auto* s = t->GetComponent<ScrollRect>();
    // The path starts at the node that has the component, and the property receives the Transform
    // found there.
    EXPECT_EQ(s->content(), t->transform()->Find("View/Content"));
    EXPECT_EQ(s->viewport(), t->transform()->Find("View"));
    EXPECT_EQ(s->movementType(), ScrollRect::MovementType::Clamped);
    EXPECT_FALSE(s->horizontal());
    auto* v = t->transform()->Find("View/Content")->gameObject()->GetComponent<VerticalLayoutGroup>();
    EXPECT_EQ(v->padding(), (RectOffset{1, 2, 3, 4}));
    EXPECT_EQ(v->childAlignment(), TextAnchor::MiddleCenter);
    auto* text = t->transform()->Find("Label")->gameObject()->GetComponent<Text>();
    EXPECT_EQ(text->text(), "你好<b>世界</b>");
    EXPECT_EQ(text->fontSize(), 32);
    // The last two hex digits are the alpha: 0x80 is 128, so 128 / 255.
    EXPECT_EQ(text->color(), (Color{1, 0, 0, 128 / 255.0f}));
    // An enumeration can be given by number too: 4 is the same value as the "MiddleCenter" used
    // above.
    EXPECT_EQ(text->alignment(), TextAnchor::MiddleCenter);
    EXPECT_EQ(text->fontStyle(), FontStyle::Bold);  // names match without regard to case

    // Copies point into themselves.
    GameObject* copy = Instantiate(t, canvas());
    // A reference inside the tree must be moved to the copy's own child; copied as it was, it
    // would scroll the original's content.
    EXPECT_EQ(copy->GetComponent<ScrollRect>()->content(), copy->transform()->Find("View/Content"));
}

TEST_F(PrefabLoader, BadInputLogsTheTemplateAndNodeAndTheRestBuilds) {
    struct Case {
        const char* what;
        const char* text;
        const char* logged;
    };
    // Beside the bad entry, node A has a good Text with "ok", which shows that one fault doesn't
    // stop the rest of the node. The expected strings are parts of the message; only the first
    // includes the template's name.
    const Case cases[] = {
        {"unknown component",
         R"({"children": [{"name": "A", "components": {"Nope": {}, "Text": {"text": "ok"}}}]})",
         "Prefabs/UI/T.json: node 'T/A': unknown component 'Nope'"},
        {"unknown property",
         R"({"children": [{"name": "A", "components": {"Text": {"txet": "x", "text": "ok"}}}]})",
         "node 'T/A': engine.UI.Text has no property 'txet'"},
        {"wrong type",
         R"({"children": [{"name": "A", "components": {"Text": {"fontSize": "big", "text": "ok"}}}]})",
         "node 'T/A': property 'fontSize' should be an integer"},
        {"missing child path",
         R"({"children": [{"name": "A", "components": {"Text": {"text": "ok"}, "ScrollRect": {"content": "Nope/Deeper"}}}]})",
         "node 'T/A': property 'content': no object at 'Nope/Deeper'"},
        {"sprite without picture",
         R"({"children": [{"name": "A", "components": {"Text": {"text": "ok"}, "Image": {"sprite": "Sprites/None/x"}}}]})",
         "node 'T/A': property 'sprite': sprite 'Sprites/None/x' has no picture"},
        {"missing nested template",
         R"({"children": [{"name": "A", "template": "Nope", "components": {"Text": {"text": "ok"}}}]})",
         "node 'T/A': no template 'Prefabs/UI/Nope'"},
        {"unknown anchor",
         R"({"children": [{"name": "A", "rect": {"anchor": "upper"}, "components": {"Text": {"text": "ok"}}}]})",
         "node 'T/A': unknown anchor preset \"upper\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, a message from an earlier case could satisfy the check.
        Debug::ClearCapture();
        GameObject* t = Parse(c.text);
        ASSERT_NE(t, nullptr);
        // On failure this prints the last captured message, and nothing if none was logged, since
        // back() on an empty list is undefined.
        EXPECT_TRUE(Logged(c.logged)) << (Debug::Captured().empty() ? "" : Debug::Captured().back().message);
        Transform* a = t->transform()->Find("A");
        // Stops the test here, as the next line would dereference a null.
        ASSERT_NE(a, nullptr);
        ASSERT_NE(a->gameObject()->GetComponent<Text>(), nullptr);
        EXPECT_EQ(a->gameObject()->GetComponent<Text>()->text(), "ok");
    }
    // Text that isn't a template builds nothing.
    Debug::ClearCapture();
    // The first text isn't valid JSON; the second is, but its top level is an array rather than an
    // object. Both return null and log one error apiece.
    EXPECT_EQ(Parse("{ not json"), nullptr);
    EXPECT_EQ(Parse("[1, 2]"), nullptr);
    EXPECT_EQ(Debug::CaptureCount(LogType::Error), 2u);
}

TEST_F(PrefabLoader, TemplatesLoadThroughResourcesNestAndAreShared) {
    auto a = engine::PrefabLoader::Load("Prefabs/UI/UI_TestScreen");
    // The same template through the general loader and in other letter case: both must give the
    // same shared object, not a second build.
    auto b = Resources::Load<GameObject>("prefabs/ui/ui_testscreen");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    // This path and the names below come from the UI_TestScreen template itself, so renaming its
    // nodes means changing them here as well.
    Transform* row = a->transform()->Find("List/Viewport/Content/Row3");
    ASSERT_NE(row, nullptr);
    EXPECT_NE(row->Find("BtnGet/Label"), nullptr);  // the nested template's own children
    EXPECT_EQ(engine::PrefabLoader::Load("Prefabs/UI/Missing"), nullptr);

    // Makes a live copy: active in the hierarchy, unlike the shared original, and with "(Clone)"
    // added to its name.
    GameObject* screen = engine::PrefabLoader::Instantiate("Prefabs/UI/UI_TestScreen", canvas());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->name(), "UI_TestScreen(Clone)");
    EXPECT_TRUE(screen->activeInHierarchy());
    EXPECT_EQ(UITemplate::Find<Text>(screen, "Title")->text(), "文明崛起 · 界面测试");
    Debug::ClearCapture();
    // A missing child and a child without the wanted component both return null, but log different
    // messages, so the cause can be told from the log.
    EXPECT_EQ(UITemplate::Find<Text>(screen, "No/Such"), nullptr);
    EXPECT_TRUE(Debug::CaptureContains("UI_TestScreen(Clone): no child 'No/Such'", LogType::Warning));
    EXPECT_EQ(UITemplate::Find<Button>(screen, "Title"), nullptr);
    EXPECT_TRUE(Debug::CaptureContains("child 'Title' has no engine.UI.Button"));
}

TEST_F(PrefabLoader, ATemplateThatIncludesItselfIsRefused) {
    // Declared before the runtime that reads from it, so it is destroyed after it.
    testsupport::TempDir dir;
    // An ofstream creates the file but not its folders.
    std::filesystem::create_directories(dir.path() / "Prefabs/UI");
    // The stream is a temporary and closes at the end of this statement, so the whole text is on
    // disk before the load.
    std::ofstream(dir.path() / "Prefabs/UI/Loop.json")
        << R"({"children": [{"name": "Again", "template": "Loop"}]})";
    // A second runtime, pointed at the temporary directory, so that the path Prefabs/UI/Loop is
    // found there.
    Runtime rt({"", dir.str()});
    Debug::ClearCapture();
    auto loop = engine::PrefabLoader::Load("Prefabs/UI/Loop");
    // Only the inner use of the template is refused; the outer one still loads, and the recursion
    // ends.
    ASSERT_NE(loop, nullptr);
    EXPECT_TRUE(Debug::CaptureContains("the template includes itself"));
    EXPECT_NE(loop->transform()->Find("Again"), nullptr);  // an empty stand-in
}

// Templates build the battle components by their names with their settings: colliders, bodies,
// navigation, the animator with its controller by path, renderers, light and camera shake, and
// layers by name.
TEST_F(PrefabLoader, BuildsBattleComponentsByTheirNames) {
    // The check after the parse counts all warnings and errors, so the capture has to start empty.
    Debug::ClearCapture();
    // The name given in the text wins over one taken from the source, which here is just the label
    // "test unit".
    GameObject* unit = engine::PrefabLoader::Parse(R"({
      "name": "C11", "tag": "Soldier", "layer": "BattleGround",
      "components": {
        "Rigidbody": { "isKinematic": false, "constraints": "FreezeAll" },
        "CapsuleCollider": { "radius": 0.4, "height": 1.8, "center": [0, 0.9, 0] },
        "NavMeshAgent": { "speed": 3, "radius": 0.4 },
        "NavMeshObstacle": { "shape": "Box", "size": [1, 2, 1], "carving": true, "enabled": false }
      },
      "children": [
        { "name": "Model", "components": {
            "Animator": { "runtimeAnimatorController": "Animators/Soldier", "speed": 2 },
            "MeshRenderer": { "materials": ["Custom/Distortion"], "receiveShadows": false,
                              "localBounds": { "center": [0, 0.9, 0], "extents": [0.4, 0.9, 0.4] } } } },
        { "name": "Weapon", "components": {
            "BoxCollider": { "isTrigger": true, "size": [0.2, 0.2, 1.2], "enabled": false },
            "TrailRenderer": { "time": 0.3 } } },
        { "name": "Camera", "components": { "CameraShake": { "duration": 0.5 }, "Light": { "shadows": "None" } } }
      ]
    })",
                                                   "test unit");
    ASSERT_NE(unit, nullptr);
    // A misspelt component, property or value would be logged, so zero messages mean that all
    // these settings were accepted.
    EXPECT_EQ(Debug::CaptureCount(LogType::Warning) + Debug::CaptureCount(LogType::Error), 0u);
    // The checks use a live copy, since the original is inactive and runs no hooks. They also show
    // that the settings survive copying.
    GameObject* copy = Instantiate(unit);
    // The layer's name has been turned into its number.
    EXPECT_EQ(copy->layer(), LayerMask::NameToLayer("BattleGround"));
    EXPECT_EQ(copy->GetComponent<Rigidbody>()->constraints(), RigidbodyConstraints::FreezeAll);
    EXPECT_FLOAT_EQ(copy->GetComponent<CapsuleCollider>()->height(), 1.8f);
    EXPECT_FLOAT_EQ(copy->GetComponent<engine::NavMeshAgent>()->speed(), 3);
    EXPECT_TRUE(copy->GetComponent<NavMeshObstacle>()->carving());
    EXPECT_FALSE(copy->GetComponent<NavMeshObstacle>()->enabled());
    auto* animator = copy->transform()->Find("Model")->gameObject()->GetComponent<engine::Animator>();
    // Has to hold before the state is read below. The animator is in "Idle" as soon as the copy
    // exists, without a frame.
    ASSERT_NE(animator->runtimeAnimatorController(), nullptr);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_FLOAT_EQ(animator->speed(), 2);
    auto* mesh = copy->transform()->Find("Model")->gameObject()->GetComponent<engine::MeshRenderer>();
    // An assertion on the count: the path in the list has given one material entry.
    ASSERT_EQ(mesh->materials().size(), 1u);
    EXPECT_FALSE(mesh->receiveShadows());
    // Extents are half sizes, so [0.4, 0.9, 0.4] gives 0.8 x 1.8 x 0.8. The node has no scale or
    // rotation that would change the world bounds, and the comparison allows for rounding.
    EXPECT_TRUE(Approximately(mesh->bounds().size(), {0.8f, 1.8f, 0.8f}));
    auto* weapon = copy->transform()->Find("Weapon")->gameObject();
    EXPECT_TRUE(weapon->GetComponent<BoxCollider>()->isTrigger());
    EXPECT_FALSE(weapon->GetComponent<BoxCollider>()->enabled());
    // The weapon has no body of its own; its collider belongs to the one on the root, even while
    // disabled.
    EXPECT_EQ(weapon->GetComponent<BoxCollider>()->attachedRigidbody(), copy->GetComponent<Rigidbody>());
    EXPECT_FLOAT_EQ(weapon->GetComponent<engine::TrailRenderer>()->time(), 0.3f);
    auto* camera = copy->transform()->Find("Camera")->gameObject();
    EXPECT_FLOAT_EQ(camera->GetComponent<engine::CameraShake>()->duration(), 0.5f);
    // "None" is a value of the enumeration here, not a missing setting.
    EXPECT_EQ(camera->GetComponent<Light>()->shadows(), LightShadows::None);

    // Three unknown names in one text: a layer, a controller and a shader. The result isn't used,
    // only the log. The capture needn't be cleared first, as it was shown to hold no warnings or
    // errors after the good template was parsed.
    engine::PrefabLoader::Parse(R"({ "layer": "NoSuchLayer",
      "components": { "Animator": { "runtimeAnimatorController": "Animators/None" },
                      "MeshRenderer": { "materials": ["Custom/Unknown"] } } })",
                                "bad unit");
    // All three messages must be there, so the first bad name doesn't end the build.
    EXPECT_TRUE(Debug::CaptureContains("no layer named 'NoSuchLayer'"));
    EXPECT_TRUE(Debug::CaptureContains("no asset at 'Animators/None'"));
    EXPECT_TRUE(Debug::CaptureContains("no shader 'Custom/Unknown'"));
}

}  // namespace

}  // namespace prefab_loader_test
