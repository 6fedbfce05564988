// The fold-out of an industry row: the giant cards whose effect adds to the industry's revolution
// contribution, at most four, each with its portrait and share.
#pragma once

#include <string>
#include <vector>

#include "cards/TindelHeader.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

struct AdditionData;

class ObjectItem_TindelItem : public engine::MonoBehaviour {
public:
    engine::Ref<TindelHeader> header;
    engine::Ref<engine::Text> text;

    // The card's portrait and "+" its first coefficient in percent.
    void ShowAddition(const AdditionData& entry);

    ENGINE_COMPONENT_FIELDS(ObjectItem_TindelItem, engine::MonoBehaviour, header, text)
};

class ObjectItem_TindelPreview : public engine::MonoBehaviour {
public:
    static constexpr int kRows = 4;
    static constexpr int kEffectType = 64;

    engine::Ref<engine::GameObject> root;        ///< the fold-out panel
    engine::Ref<engine::GameObject> tindelRoot;  ///< its first four children are the rows
    engine::Ref<engine::Button> openBtn, openBtn2, openBtn3;
    bool isShow = false;
    bool canClick = true;
    int ObjId = 0;

    void Awake() override;
    void OnOpenBtnClick();
    void Open();
    void Close();
    // The rows in order; those beyond the entries are hidden.
    std::vector<ObjectItem_TindelItem*> Rows() const;

    ENGINE_COMPONENT_FIELDS(ObjectItem_TindelPreview, engine::MonoBehaviour, root, tindelRoot, openBtn,
                            openBtn2, openBtn3)

private:
    // The button's turn and the panel's scale; presses count again when the scale ends.
    void Fold(bool open);
};
