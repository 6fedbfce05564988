/*
 * Turns key presses into bus events that the game handles like its own; keys pressed in the same
 * frame each take effect.
 */
#include "minigames/zizuzevur/EDGM.h"

#include "core/EventManager.h"
#include "engine/core/Input.h"
#include "minigames/zizuzevur/EDEvent.h"

void EDGM::Update() {
    using engine::Input;
    using engine::KeyCode;
    auto* bus = Fennick::EventManager::Instance();
    if (Input::GetKeyDown(KeyCode::J)) bus->DispatchEvent(EDEvent::GMLevelChange, 1);
    if (Input::GetKeyDown(KeyCode::K)) bus->DispatchEvent(EDEvent::GMLevelChange, -1);
    if (Input::GetKeyDown(KeyCode::U)) bus->DispatchEvent(EDEvent::GMLevelChange, 10);
    if (Input::GetKeyDown(KeyCode::I)) bus->DispatchEvent(EDEvent::GMLevelChange, -10);
    if (Input::GetKeyDown(KeyCode::Z)) bus->DispatchEvent(EDEvent::GMAddEnemy);
    if (Input::GetKeyDown(KeyCode::X)) bus->DispatchEvent(EDEvent::GameOver);
    if (Input::GetKeyDown(KeyCode::C)) {
        // Deaths come first, so the chain is emptied too; GameOver alone, as on X, recycles just
        // the enemies.
        bus->DispatchEvent(EDEvent::GMDie);
        bus->DispatchEvent(EDEvent::GameOver);
    }
}
