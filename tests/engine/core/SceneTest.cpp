/*
 * Tests how objects are copied, kept as prefabs, replaced by scene loads, named and placed in a
 * hierarchy. Small components record what they saw in Awake, which shows whether the hooks ran and
 * whether the copied fields were in place by then. The placement tests compare the transforms'
 * answers with the Fresh functions below, which recompute them from local fields up the parent
 * chain on each call. One comparison is made after a series of changes above a transform, the
 * other bit by bit on unusual floats.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeName.h"
#include "support/EngineFixture.h"

namespace scene_test {

using namespace engine;

namespace {

class Target : public MonoBehaviour {
public:
    ENGINE_COMPONENT_FIELDS(Target, MonoBehaviour, hp)
    int hp = 1;
};

// A plain record, not a component. Its own field list is what lets copying reach the reference
// inside it.
struct Link {
    Ref<Target> to;
    int weight = 0;
    ENGINE_FIELDS(to, weight)
};

class Linker : public MonoBehaviour {
public:
    ENGINE_COMPONENT_FIELDS(Linker, MonoBehaviour, target, outside, label, links)
    Ref<Target> target;   // inside the copied tree: points into the copy
    Ref<Target> outside;  // outside it: kept
    std::string label;
    std::vector<Link> links;  // records holding references are remapped alike
    // Left out of the field list on purpose of the tests: -1 means Awake hasn't run, -2 that it
    // ran without a target, and other values are the target's hp at that moment.
    int awakeSawHp = -1;
    void Awake() override { awakeSawHp = target ? target->hp : -2; }
};

class Named : public MonoBehaviour {
public:
    // Replaces the name that would otherwise be built from the C++ type.
    static constexpr const char* kTypeName = "Fennick.TaskCoroutineManager";
};

using SceneTests = testsupport::EngineTest;

TEST_F(SceneTests, InstantiateCopiesFieldsAndRemapsReferencesBeforeAwake) {
    GameObject* outsider = GameObject::Create("outsider");
    Target* far = outsider->AddComponent<Target>();
    GameObject* proto = GameObject::Create("proto");
    GameObject* child = GameObject::Create("child", proto->transform());
    child->transform()->localPosition({1, 2, 3});
    Target* t = child->AddComponent<Target>();
    t->hp = 42;
    Linker* l = proto->AddComponent<Linker>();
    l->target = t;
    l->outside = far;
    l->label = "x";
    // One record points into the tree being copied and one out of it, so both outcomes are checked
    // within the same vector.
    l->links = {{t, 1}, {far, 2}};

    GameObject* copy = Instantiate(proto);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "proto(Clone)");
    auto* cl = copy->GetComponent<Linker>();
    auto* ct = copy->transform()->Find("child")->gameObject()->GetComponent<Target>();
    ASSERT_NE(cl, nullptr);
    ASSERT_NE(ct, nullptr);
    // A distinct component with equal fields; the next checks rely on ct being the copy's own
    // Target and not the prototype's.
    EXPECT_NE(ct, t);
    EXPECT_EQ(ct->hp, 42);
    EXPECT_EQ(cl->target.get(), ct);
    EXPECT_EQ(cl->outside.get(), far);
    EXPECT_EQ(cl->label, "x");
    ASSERT_EQ(cl->links.size(), 2u);
    EXPECT_EQ(cl->links[0].to.get(), ct);
    EXPECT_EQ(cl->links[0].weight, 1);
    EXPECT_EQ(cl->links[1].to.get(), far);
    // The prototype's Awake ran inside AddComponent, before its target was set, so 42 can only
    // come from the copy's own Awake.
    EXPECT_EQ(cl->awakeSawHp, 42);  // fields are in place when Awake runs
    EXPECT_EQ(copy->transform()->Find("child")->localPosition(), (Vector3{1, 2, 3}));
}

TEST_F(SceneTests, PrefabObjectsGetNoHooksAndAreNotFound) {
    GameObject* proto;
    {
        // Objects created while the scope lives are prefab objects. The inner block ends it, so
        // that the later Instantiate makes a live object.
        PrefabScope scope;
        proto = GameObject::Create("tpl");
        proto->AddComponent<Linker>();
    }
    EXPECT_EQ(proto->GetComponent<Linker>()->awakeSawHp, -1);
    EXPECT_EQ(GameObject::Find("tpl"), nullptr);
    EXPECT_EQ(FindObjectOfType<Linker>(), nullptr);
    GameObject* live = Instantiate(proto);
    // The copy's Awake did run, with no target set: -1 has become -2.
    EXPECT_EQ(live->GetComponent<Linker>()->awakeSawHp, -2);
    EXPECT_EQ(GameObject::Find("tpl(Clone)"), live);
}

TEST_F(SceneTests, LoadingASceneKeepsOnlyObjectsMarkedToSurvive) {
    std::vector<std::string> loaded;
    SceneManager::RegisterScene("Main", [] { GameObject::Create("fromMain"); });
    SceneManager::AddSceneLoaded([&](const std::string& n) { loaded.push_back(n); });
    // A Ref tests false once its object is destroyed, so it can be asked after the load, where a
    // raw pointer could not.
    Ref<GameObject> keep(GameObject::Create("keep"));
    Ref<GameObject> drop(GameObject::Create("drop"));
    Object::DontDestroyOnLoad(keep.get());
    auto op = SceneManager::LoadSceneAsync("Main");
    ASSERT_TRUE(op);
    EXPECT_FALSE(op->isDone());
    // The load was only requested so far. This frame destroys the unmarked object, runs the
    // registered builder and calls the loaded callback.
    Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_TRUE(keep);
    EXPECT_FALSE(drop);
    EXPECT_NE(GameObject::Find("fromMain"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Main");
    EXPECT_EQ(loaded, (std::vector<std::string>{"Main"}));
}

TEST_F(SceneTests, ActivationCanBeHeldBack) {
    SceneManager::RegisterScene("Battle", [] { GameObject::Create("battle"); });
    auto op = SceneManager::LoadSceneAsync("Battle");
    // Has to be set before the next frame, since a single frame is enough to finish a load that
    // isn't held back.
    op->allowSceneActivation(false);
    Frames(3);
    EXPECT_FALSE(op->isDone());
    // A held load stays at 0.9 however many frames pass, so code waiting for progress 1 before
    // allowing activation would wait forever.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_EQ(GameObject::Find("battle"), nullptr);
    op->allowSceneActivation(true);
    Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_NE(GameObject::Find("battle"), nullptr);
}

TEST_F(SceneTests, UnknownSceneLogsAndAnswersNull) {
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_TRUE(Debug::CaptureContains("Nowhere", LogType::Error));
}

TEST_F(SceneTests, TypeNamesComeFromTheClassOrItsCppName) {
    EXPECT_EQ(TypeName<Named>(), "Fennick.TaskCoroutineManager");
    EXPECT_EQ(TypeName<GameObject>(), "engine.GameObject");
    EXPECT_EQ(TypeName<Target>(), "scene_test.(anonymous namespace).Target");
    GameObject::Create("n")->AddComponent<Named>();
    // Builds a component from its name alone, without a game object; the cast proves that the name
    // led to the right class.
    auto made = TypeRegistry::CreateComponent("Fennick.TaskCoroutineManager");
    ASSERT_NE(made, nullptr);
    EXPECT_NE(dynamic_cast<Named*>(made.get()), nullptr);
    // The last part of the dotted name is enough to find the class.
    EXPECT_NE(TypeRegistry::CreateComponent("TaskCoroutineManager"), nullptr);
    EXPECT_EQ(TypeRegistry::CreateComponent("NoSuchThing"), nullptr);
}

TEST_F(SceneTests, TransformHierarchyMath) {
    GameObject* p = GameObject::Create("p");
    p->transform()->position({10, 0, 0});
    p->transform()->localEulerAngles({0, 90, 0});
    p->transform()->localScale({2, 2, 2});
    GameObject* c = GameObject::Create("c", p->transform());
    // Worked through the parent: (0, 0, 1) doubled is (0, 0, 2), turned to (2, 0, 0), and moved by
    // 10 gives (12, 0, 0).
    c->transform()->localPosition({0, 0, 1});
    // Y up, Z forward, left-handed: a 90° turn about Y maps forward to right.
    EXPECT_TRUE(Approximately(c->transform()->position(), Vector3{12, 0, 0}));
    // With true the world placement is kept, so the former parent's scale has to move into the
    // child's own: with no parent left, lossyScale still answers 2.
    c->transform()->SetParent(nullptr, true);
    EXPECT_TRUE(Approximately(c->transform()->position(), Vector3{12, 0, 0}));
    EXPECT_TRUE(Approximately(c->transform()->lossyScale(), Vector3{2, 2, 2}));
    struct Case {
        Vector3 euler;
    };
    // Angles are picked that come back as they went in: they lie between 0 and 360, as 270 would
    // not match an answer of -90, and the X turn stays clear of 90, where Y and Z can't be told
    // apart.
    for (Case k : {Case{{10, 20, 30}}, Case{{0, 270, 0}}, Case{{45, 0, 350}}}) {
        Vector3 back = Quaternion::Euler(k.euler).eulerAngles();
        EXPECT_TRUE(Approximately(back, k.euler, 1e-2f)) << k.euler.x << "," << k.euler.y << "," << k.euler.z;
    }
    // Z first, then X, then Y.
    Quaternion q = Quaternion::Euler(90, 90, 0);
    // X takes forward to down, and the Y turn leaves down alone. With Y first, forward would
    // become right, which the X turn leaves alone, giving (1, 0, 0).
    EXPECT_TRUE(Approximately(q * Vector3{0, 0, 1}, Vector3{0, -1, 0}, 1e-5f));
    Quaternion r = Quaternion::Euler(0, 90, 90);
    // Z takes right to up, which the Y turn keeps. With Y first the result would be (0, 0, -1).
    EXPECT_TRUE(Approximately(r * Vector3{1, 0, 0}, Vector3{0, 1, 0}, 1e-5f));
}

// The world placement worked out afresh from the local fields, the sums of the transform itself.
Vector3 FreshPoint(const Transform* t, Vector3 p) {
    // Past the root the point is in world space. Until then each step scales, turns and moves it,
    // in that order, and hands it to the parent.
    if (!t) return p;
    Vector3 local = t->localRotation() * Vector3::Scale(p, t->localScale()) + t->localPosition();
    return FreshPoint(t->parent(), local);
}
// The parent's rotation stands on the left, so the child's own turn is applied first.
Quaternion FreshRotation(const Transform* t) {
    return t->parent() ? FreshRotation(t->parent()) * t->localRotation() : t->localRotation();
}
// Multiplies the scales axis by axis up the chain and takes no account of turns in between.
Vector3 FreshScale(const Transform* t) {
    return t->parent() ? Vector3::Scale(FreshScale(t->parent()), t->localScale()) : t->localScale();
}

TEST_F(SceneTests, WorldPlacementFollowsEveryChangeAbove) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; they get the
        // four transforms and ignore those they don't need.
        void (*change)(Transform* g, Transform* p, Transform* c, Transform* other);
    };
    const Case cases[] = {
        {"grandparent moved",
         [](Transform* g, Transform*, Transform*, Transform*) {
             g->localPosition({3, 1, 2});
         }},
        {"grandparent turned",
         [](Transform* g, Transform*, Transform*, Transform*) {
             g->localEulerAngles({0, 30, 10});
         }},
        {"grandparent scaled",
         [](Transform* g, Transform*, Transform*, Transform*) {
             g->localScale({2, 3, 1});
         }},
        {"parent placed in the world",
         [](Transform*, Transform* p, Transform*, Transform*) {
             p->position({-4, 0, 9});
         }},
        {"parent turned in the world",
         [](Transform*, Transform* p, Transform*, Transform*) { p->rotation(Quaternion::Euler(5, 80, 0)); }},
        {"parent moved keeping the world placement",
         [](Transform*, Transform* p, Transform*, Transform* o) { p->SetParent(o, true); }},
        {"parent moved keeping the local placement",
         [](Transform*, Transform* p, Transform*, Transform* o) { p->SetParent(o, false); }},
        {"parent made a root",
         [](Transform*, Transform* p, Transform*, Transform*) { p->SetParent(nullptr, false); }},
        {"child moved", [](Transform*, Transform*, Transform* c, Transform* o) { c->SetParent(o, false); }},
        {"parent's fields copied",
         [](Transform* g, Transform* p, Transform*, Transform*) {
             // The copy only serves as a source of fields: its changed local position reaches p
             // through CopyFieldsFrom, without the test calling a setter on p.
             Transform* copy = Instantiate(p->gameObject(), g, false)->transform();
             copy->localPosition({7, 7, 7});
             CloneMap map;
             p->CopyFieldsFrom(*copy, map);
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Objects of earlier cases stay in the scene under the same names, so this loop keeps
        // pointers and doesn't look anything up by name.
        Transform* other = GameObject::Create("other")->transform();
        other->localPosition({0, 5, 0});
        other->localEulerAngles({0, 0, 45});
        Transform* g = GameObject::Create("g")->transform();
        g->localPosition({10, 0, 0});
        g->localEulerAngles({0, 90, 0});
        g->localScale({2, 2, 2});
        Transform* p = GameObject::Create("p", g)->transform();
        p->localPosition({0, 0, 1});
        p->localEulerAngles({20, 0, 0});
        Transform* c = GameObject::Create("c", p)->transform();
        c->localPosition({1, 2, 3});
        Transform* leaf = GameObject::Create("leaf", c)->transform();
        leaf->localPosition({0, 1, 0});
        // Asking before the change matters: an answer remembered from the first pass and not
        // renewed would differ from the fresh sums in the second.
        for (int pass = 0; pass < 2; ++pass) {  // before the change, then after it
            for (Transform* t : {p, c, leaf}) {
                // A transform's origin is its local position seen from its parent, so the sum
                // starts one level up; its own turn and scale don't move it.
                EXPECT_EQ(t->position(), FreshPoint(t->parent(), t->localPosition())) << t->name();
                EXPECT_EQ(t->rotation(), FreshRotation(t)) << t->name();
                EXPECT_EQ(t->lossyScale(), FreshScale(t)) << t->name();
            }
            // Changes only after the first pass; the second pass compares and leaves the hierarchy
            // as it is.
            if (pass == 0) k.change(g, p, c, other);
        }
    }
}

// The inverse worked out afresh: the parents' first, then the transform's own turn and scale.
Vector3 FreshInverse(const Transform* t, Vector3 p) {
    // Undoes FreshPoint in reverse: the recursion first brings the point into the parent's space,
    // then the move, the turn and the scale are taken back.
    if (!t) return p;
    Vector3 v = t->localRotation().Inverse() * (FreshInverse(t->parent(), p) - t->localPosition());
    const Vector3 s = t->localScale();
    // An axis with scale 0 can't be undone and answers 0 instead of dividing by zero.
    return {s.x != 0 ? v.x / s.x : 0, s.y != 0 ? v.y / s.y : 0, s.z != 0 ? v.z / s.z : 0};
}

// Compares bytes because == would be wrong both ways: it takes 0.0 and -0.0 as equal, and NaN as
// unequal to itself.
bool SameBits(Vector3 a, Vector3 b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Transforms with no turn and no scale skip the sums; what they answer keeps every bit, signed
// zeros, infinities and NaN among them, through chains that mix them with turned ones.
TEST_F(SceneTests, PlainTransformsAnswerTheBitsOfTheFullSums) {
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    Transform* root = GameObject::Create("root")->transform();
    Transform* zeroed = GameObject::Create("zeroed", root)->transform();
    // The signs matter: -0.0 + 0.0 is 0.0, while -0.0 + -0.0 stays -0.0. Leaving out the addition
    // of a zero position can thus change the sign bit, which the root, at 0, and this one, at -0,
    // both put to the test.
    zeroed->localPosition({-0.0f, 0.0f, -0.0f});
    Transform* turned = GameObject::Create("turned", zeroed)->transform();
    turned->localEulerAngles({0, 90, 0});
    turned->localPosition({1, -0.0f, 0});
    Transform* plain = GameObject::Create("plain", turned)->transform();
    plain->localPosition({0, 2, -0.0f});
    Transform* leaf = GameObject::Create("leaf", plain)->transform();
    // Infinity times 0 is NaN, so a full sum can spoil coordinates that a plain copy would leave
    // alone; a shortcut has to give the same result.
    const Vector3 points[] = {{0, 0, 0},    {-0.0f, 0, -0.0f}, {-0.0f, -0.0f, -0.0f}, {1.5f, -2, 0.25f},
                              {inf, 0, -1}, {-inf, -0.0f, 2},  {nan, 1, 1},           {3, nan, -0.0f}};
    for (Transform* t : {root, zeroed, turned, plain, leaf})
        for (Vector3 p : points) {
            SCOPED_TRACE(t->name() + " at " + std::to_string(p.x) + "," + std::to_string(p.y) + "," +
                         std::to_string(p.z));
            EXPECT_TRUE(SameBits(t->TransformPoint(p), FreshPoint(t, p)));
            EXPECT_TRUE(SameBits(t->InverseTransformPoint(p), FreshInverse(t, p)));
        }
}

TEST_F(SceneTests, AnglesBetweenDirections) {
    EXPECT_FLOAT_EQ(Vector3::Angle({1, 0, 0}, {0, 0, 1}), 90);
    // The lengths differ, 2 and 3, and must not affect the angle.
    EXPECT_FLOAT_EQ(Vector3::Angle({0, 0, 2}, {0, 0, -3}), 180);
    // Rounding can push the cosine of equal directions slightly above 1, where an unguarded arc
    // cosine would give NaN.
    EXPECT_FLOAT_EQ(Vector3::Angle({1, 0, 1}, {1, 0, 1}), 0);
    EXPECT_FLOAT_EQ(Vector3::Angle({0, 0, 0}, {0, 0, 1}), 0);  // a zero direction
    // 1e-4 radians are 0.0057296 degrees. The cosine of so small an angle rounds to 1 in a float,
    // so an arc cosine of it would answer 0 and miss the tolerance.
    EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {1, 1e-4f, 0}), 0.0057296f, 1e-5f);
    // Left-handed, Y up: forward to right is a clockwise turn seen from above.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle({0, 0, 1}, {1, 0, 0}, Vector3::up()), 90);
    // The same pair as before in the other order, so the sign flips.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle({1, 0, 0}, {0, 0, 1}, Vector3::up()), -90);
    // Opposite directions have a zero cross product and so no side to turn to; the answer is the
    // positive 180.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle({0, 0, 1}, {0, 0, -1}, Vector3::up()), 180);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle({0, 0, 0}, {0, 0, -1}, Vector3::up()), 0);
}

TEST_F(SceneTests, SiblingOrder) {
    GameObject* p = GameObject::Create("p");
    GameObject* a = GameObject::Create("a", p->transform());
    GameObject* b = GameObject::Create("b", p->transform());
    EXPECT_EQ(b->transform()->GetSiblingIndex(), 1);
    // Moving b to the front pushes a from index 0 to 1, though a itself wasn't touched.
    b->transform()->SetAsFirstSibling();
    EXPECT_EQ(p->transform()->GetChild(0), b->transform());
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
}

}  // namespace

}  // namespace scene_test
