// A unit state that plays a timeline: a fresh one from GetSequence on every entry, ticked by the
// machine's delta; once it has ended, OnSequenceend runs every frame until the state switches.
#pragma once

#include <memory>
#include <typeinfo>

#include "battle/SoldierSequence.h"
#include "battle/SoldierState.h"

class SoldierAnimaState : public SoldierState {
public:
    std::shared_ptr<SoldierSequence> animaSequence;

    void Enter(FSMCore& machine) override;
    void Stay(FSMCore& machine, float timeHeap) override;

    // A new timeline from GetSequence, with the soldier as its custom data, initialised.
    virtual void InitSequence(BaseSoldier* soldier);
    // The base timeline has no events; unit states return their own.
    virtual std::shared_ptr<SoldierSequence> GetSequence() { return ReuseSequence<SoldierSequence>(); }
    // Makes the timeline of a state whose GetSequence takes no decision ahead, with its room, so
    // a unit's first entry takes none mid-battle (see PrepareAhead).
    virtual void PrepareSequence() {}
    // Unit states switch to their next state here.
    virtual void OnSequenceend() {}

protected:
    // For PrepareSequence: the T that ReuseSequence<T> then makes fresh again on the first entry.
    template <class T>
    void PrepareAhead() {
        if (animaSequence) return;
        auto made = std::make_shared<T>();
        made->Reserve(Sequence::kTypicalActions);
        animaSequence = std::move(made);
    }
    // For GetSequence: a fresh T. The last entry's timeline is made one again, keeping its
    // storage, when it is exactly a T held nowhere else (Stay holds the one it ticks).
    template <class T>
    std::shared_ptr<T> ReuseSequence() {
        SoldierSequence* last = animaSequence.get();
        if (!last || animaSequence.use_count() != 1 || typeid(*last) != typeid(T))
            return std::make_shared<T>();
        const T fresh{};                 // as make_shared<T>() makes it
        static_cast<T&>(*last) = fresh;  // copied, not moved: the vectors keep their storage
        return std::static_pointer_cast<T>(animaSequence);
    }
};
