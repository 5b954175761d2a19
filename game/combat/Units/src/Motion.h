#pragma once

#include "game/Units/CombatTypes.h"

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

#include <functional>

namespace Engine
{
    class Component;
}

namespace Scripts::Runtime::Units
{
    class IUnitAnimator;
}

// The timed movements of units on the frame loop.
namespace Scripts::Runtime::Units::Motion
{
    // Moves the component's object to the cell over `seconds` of scaled time, eased by the
    // curve (linear when empty); ends at the update of the frame at which that much time
    // has passed, or at the first update after the object is gone.
    Engine::Task<void> MoveTo(Engine::Component* component, const Cell* cell, float seconds,
                              std::function<float(float)> curve);

    // seconds / time scale of real time; cancelling ends the wait early and normally.
    Engine::Task<void> DelayScaled(float seconds, Engine::CancellationToken token);

    // The animator on the unit's scene object; none when it has none or the object is gone.
    IUnitAnimator* AnimatorOf(IUnit* unit);
} // namespace Scripts::Runtime::Units::Motion
