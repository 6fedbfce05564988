// The record button of the main screen's row: shown while recording is offered, labelled with
// the recorder's next action (start, stop, share), and a click that starts, or stops and shares.
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

class RecordBtn : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Button> btnRecord;

    void Start() override;
    void OnDestroy() override;

    ENGINE_COMPONENT_FIELDS(RecordBtn, engine::MonoBehaviour, btnRecord)

private:
    void RefreshLabel();
    void OnClick();

    int recordListener_ = 0;
    int shareListener_ = 0;
};
