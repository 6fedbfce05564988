// What the UI's kept draw list asks of the scene besides Transform::drawChanges, which counts the
// changes that rebuild it: moves of drawn transforms, which it follows by working out the moved
// placements again, and objects switched on or off, which rebuild it only when a switch was not
// undone before it looked (a screen that hides and shows its rows each second draws as before).
#pragma once

#include <cstdint>

namespace engine {

class GameObject;

// How many times the placement of a drawn transform (Transform::KeepDrawn) or of one above it
// changed.
std::uint64_t DrawnMoves();

// An object switched from `before`.
void NoteSwitch(GameObject* go, bool before);
// True when every object switched since the last call is as it was before its first switch; the
// switches are forgotten. Asked only while Transform::drawChanges has not grown (nothing was
// destroyed since the last call).
bool TakeSwitchesUndone();
// Forgets the switches without looking at the objects (some may be gone).
void ForgetSwitches();

}  // namespace engine
