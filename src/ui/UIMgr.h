// The screen manager: the persistent canvas "Canvas" under which every screen lives, the cache of
// screens by key, opening (from the templates "Prefabs/UI/" + key, asynchronously where the
// asset-load table lists the template), hiding, destroying and clearing, the top screen and the
// touch block. Layering is the order of the canvas's children; there is no stack.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeName.h"
#include "ui/UIBase.h"

namespace engine {
class Button;
class Camera;
class RectTransform;
class Transform;
}  // namespace engine

class UIMgr : public MonoSingleton<UIMgr> {
public:
    // Makes the game's screen components buildable from templates (once; also the asset checks).
    static void RegisterComponents();
    static constexpr const char* kTypeName = "UIMgr";
    static constexpr const char* UI_Root_Path = "Prefabs/UI/";

    using TemplateCallback = std::function<void(std::shared_ptr<engine::GameObject>)>;

    float canvasWidth = 750;  ///< the canvas's size in canvas units, read before the first frame
    float canvasHeight = 1334;
    engine::Ref<engine::GameObject> UIRoot;  ///< "Canvas"; every top-level screen is its child
    engine::Ref<engine::RectTransform> UIRoot_Rect;
    engine::Ref<UIBase> TopUI;                            ///< the front-most active direct canvas child
    engine::Ref<engine::Camera> uiCamera;                 ///< the canvas's world camera
    std::map<std::string, engine::Ref<UIBase>> UICaches;  ///< key -> screen, shown or hidden
    bool disposeDirty = false;  ///< a screen was destroyed at once; unused assets unload after the updates
    std::vector<std::string> ignoreView{"EventSystem", "Ref", "VersionPlatform"};  ///< kept by ClearAllUI
    bool blockTouch = false;

    // The key of a screen class: its name without any namespace.
    template <class T>
    static std::string GetUIName() {
        std::string name = engine::TypeName<T>();
        size_t dot = name.rfind('.');
        return dot == std::string::npos ? name : name.substr(dot + 1);
    }

    template <class T>
    static void TryAsyncOpen(const std::string& uiName = "", std::function<void(T*)> callBack = nullptr) {
        Instance()->TryAsyncOpenUI<T>(uiName, true, std::move(callBack));
    }

    template <class T>
    void TryAsyncOpenUI(const std::string& uiName = "", bool inRoot = true,
                        std::function<void(T*)> callBack = nullptr) {
        engine::Transform* parent = GetParentTF(inRoot);
        engine::Ref<UIMgr> self(this);
        TryAsyncGetUI<T>(uiName, parent, [self, uiName, inRoot, callBack](T*) {
            if (!self) return;
            T* ui = self->OpenUI<T>(uiName, inRoot);
            if (callBack) callBack(ui);
        });
    }

    // Resumes each frame until the open has called back, then hands the screen to callBack.
    template <class T>
    engine::Routine TryAsyncOpenUIEnumerator(std::string uiName = "", bool inRoot = true,
                                             std::function<void(T*)> callBack = nullptr) {
        auto done = std::make_shared<bool>(false);
        auto result = std::make_shared<engine::Ref<T>>();
        TryAsyncOpenUI<T>(uiName, inRoot, [done, result](T* ui) {
            *result = ui;
            *done = true;
        });
        while (!*done) co_yield nullptr;
        if (callBack) callBack(result->get());
    }

    template <class T>
    T* OpenUI(const std::string& uiName = "", bool inRoot = true) {
        return dynamic_cast<T*>(OpenScreen(KeyOf<T>(uiName), inRoot, Typed<T>()));
    }

    template <class T>
    void TryAsyncGetUI(const std::string& uiName = "", engine::Transform* parent = nullptr,
                       std::function<void(T*)> callBack = nullptr) {
        GetScreenAsync(KeyOf<T>(uiName), parent, Typed<T>(), [callBack](UIBase* ui) {
            if (callBack) callBack(dynamic_cast<T*>(ui));
        });
    }

    template <class T>
    T* OpenUI2(const std::string& uiName = "", const std::string& uiParentName = "",
               engine::Transform* cParent = nullptr) {
        return dynamic_cast<T*>(OpenChild(KeyOf<T>(uiName), uiParentName, cParent));
    }

    template <class T>
    void TryAsyncOpenUI2(const std::string& uiName = "", const std::string& uiParentName = "",
                         engine::Transform* cParent = nullptr, std::function<void(T*)> callBack = nullptr) {
        std::string key = KeyOf<T>(uiName);
        if (ContainUI(key)) {
            T* ui = OpenUI2<T>(key, uiParentName, cParent);
            if (callBack) callBack(ui);
            return;
        }
        engine::Ref<UIMgr> self(this);
        engine::Ref<engine::Transform> parentRef(cParent);
        TryAsyncCreateUI(key, uiParentName, cParent, [self, key, uiParentName, parentRef, callBack](bool) {
            if (!self) return;
            T* ui = self->OpenUI2<T>(key, uiParentName, parentRef.get());
            if (callBack) callBack(ui);
        });
    }

    template <class T>
    T* FindUI() const {
        return dynamic_cast<T*>(Cached(GetUIName<T>()));
    }
    // Under the name, else under the guide key "Guide/UI_" + name.
    template <class T>
    T* FindUI(const std::string& _uiName) const {
        if (UIBase* ui = Cached(_uiName)) return dynamic_cast<T*>(ui);
        return dynamic_cast<T*>(Cached("Guide/UI_" + _uiName));
    }
    template <class T>
    static T* Find(const std::string& uiName = "") {
        return uiName.empty() ? Instance()->FindUI<T>() : Instance()->FindUI<T>(uiName);
    }

    template <class T>
    void CloseUI(const std::string& uiName = "", bool Destroy = false) {
        CloseUI(KeyOf<T>(uiName), Destroy);
    }
    template <class T>
    void DisposeUI() {
        DisposeUI(GetUIName<T>());
    }
    // By the screen's class key, not its Identity.
    void DisposeUI(UIBase* uibase);

    // 1 when A's screen isn't cached; 0 when B's isn't or A lies above B among siblings; else -1.
    template <class A, class B>
    int ComparerIndex() const;

    engine::Transform* GetParentTF(bool inRoot);
    void TryAsyncLoadGO(const std::string& uiName, TemplateCallback callBack);
    bool CreateUI(const std::string& uiName, const std::string& uiParentName, engine::Transform* cParent);
    void TryAsyncCreateUI(const std::string& uiName, const std::string& uiParentName,
                          engine::Transform* cParent, std::function<void(bool)> cb);
    bool ContainUI(const std::string& uiName) const { return Cached(uiName) != nullptr; }
    void FindTopUI();
    std::vector<std::string> FindChild(const std::string& uiName) const;
    void CloseUI(const std::string& uiName, bool Destroy = false);
    void CloseGuideUI(const std::string& uiName, bool Destroy = false) {
        CloseUI("Guide/" + uiName, Destroy);
    }
    void DisposeUI(const std::string& uiName);
    void DisposeSingle(const std::string& uiName);
    void ClearAllUI();
    void SetBlockTouch(bool block);
    // While a guide's screen is up, a screen that its step did not ask for opens above the guide
    // and stays above it until it closes, so that its own close and its outside click work. A
    // screen is the step's when the guide points into it, or raises itself (RaiseGuide with
    // `claimOpened`) in the frame the screen opened, as a step does after calling the real handler.
    void RaiseGuide(UIBase* guide, bool claimOpened = true);
    // The guide's step works in the screen that holds `part`: it lies under the guide again.
    void ClaimForGuide(engine::Transform* part);
    // The shown screen of a guide, if any.
    UIBase* ShownGuide() const;
    // Draws `part` (a child of `home`) inside `screen` until that screen is hidden or destroyed
    // through this manager, which first gives the part back to `home`: a screen never takes
    // another screen's part with it. Lending to `home` itself just takes it back.
    void LendPart(engine::Transform* part, engine::Transform* home, engine::Transform* screen);
    // The back key (Escape on the desktop, the phone's back): presses, as a click would, the way
    // back of the front-most screen above the shown main screen that has one a click reaches. The
    // main screen and its page keep the key (the main screen answers it), a guide and the screens
    // of its step stop it, and without the main screen (a battle, a mini-game) nothing answers.
    // At most one screen per press. Answers whether a way back was pressed.
    bool PressBack();
    // The screen's buttons that look like its way back, active and interactable: those named as a
    // close or back first, then its background closers (a mask or bg, a PopupsClose, its root).
    static std::vector<engine::Button*> WaysBack(UIBase* screen);
    // Whether a click at the screen point presses that very button: the front-most hit there has
    // it as its click handler.
    static bool ClickReaches(engine::Button* button, engine::Vector2 at);
    // The first of the screen's ways back that a click reaches where it is drawn, and that point.
    engine::Button* ReachableWayBack(UIBase* screen, engine::Vector2* at = nullptr) const;
    engine::Vector2 WorldToScreenPoint(const engine::Camera* camera, engine::Vector3 transformPosition) const;
    engine::Vector2 WorldToUIPoint(const engine::Camera* camera, engine::Vector3 transformPosition,
                                   engine::RectTransform* rectTransform) const;

    void Start() override;
    void LateUpdate() override;

protected:
    void onGetInstance() override;

private:
    // Hides the screen's child screens, then the screen (while it lives); answers the children.
    std::vector<std::string> DisViewWithChildren(const std::string& uiName, const engine::Ref<UIBase>& ui);
    // Which component of a copy is the screen, and whether a cached screen is of the asked class.
    struct Typing {
        std::function<UIBase*(engine::GameObject*)> component;
        std::function<bool(UIBase*)> is;
    };
    template <class T>
    static Typing Typed() {
        return {[](engine::GameObject* go) -> UIBase* { return go->GetComponent<T>(); },
                [](UIBase* ui) { return dynamic_cast<T*>(ui) != nullptr; }};
    }
    template <class T>
    static std::string KeyOf(const std::string& uiName) {
        return uiName.empty() ? GetUIName<T>() : uiName;
    }

    UIBase* Cached(const std::string& key) const;
    // Gives every lent part inside the screen back to its home.
    void ReturnLentParts(UIBase* screen);
    struct LentPart {
        engine::Ref<engine::Transform> part;
        engine::Ref<engine::Transform> home;
        int index = -1;  ///< its sibling index under home; -1 when unknown
    };
    std::vector<LentPart> lentParts_;
    struct OverGuide {
        engine::Ref<UIBase> screen;
        long frame = 0;  ///< the frame it opened in
    };
    std::vector<OverGuide> overGuide_;  ///< screens a guide's step did not ask for, in open order
    void NoteOverGuide(UIBase* ui);
    UIBase* OpenScreen(const std::string& key, bool inRoot, const Typing& typing);
    void GetScreenAsync(const std::string& key, engine::Transform* parent, Typing typing,
                        std::function<void(UIBase*)> callBack);
    UIBase* OpenChild(const std::string& key, const std::string& uiParentName, engine::Transform* cParent);
    bool MakeChild(const std::shared_ptr<engine::GameObject>& tpl, const std::string& uiName,
                   const std::string& uiParentName, engine::Transform* cParent);
    int SiblingIndexOf(const std::string& key) const;
};

template <class A, class B>
int UIMgr::ComparerIndex() const {
    if (!ContainUI(GetUIName<A>())) return 1;
    if (!ContainUI(GetUIName<B>())) return 0;
    return SiblingIndexOf(GetUIName<A>()) > SiblingIndexOf(GetUIName<B>()) ? 0 : -1;
}
