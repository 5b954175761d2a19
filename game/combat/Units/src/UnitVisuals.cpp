/*
 * Reaches from a battle unit into the scene for its animator, transform and position. The animator
 * and transform lookups go through Owner, which gives null alike for a null unit, a missing
 * component and a destroyed one.
 */
#include "UnitVisuals.h"

#include "Placement.h"
#include "game/Units/IUnitAnimator.h"
#include "game/Units/IUnitEffects.h"

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace Scripts::Runtime::Units::UnitVisuals
{
    namespace
    {
        Engine::SceneObject* Owner(const IUnit* unit)
        {
            if (unit == nullptr)
                return nullptr;
            Engine::Component* component = unit->MonoObject();
            return component != nullptr && !component->IsDestroyed() ? component->Owner() : nullptr;
        }
    } // namespace

    IUnitAnimator* Animator(const IUnit* unit)
    {
        Engine::SceneObject* owner = Owner(unit);
        if (owner == nullptr)
            return nullptr;
        // The animator of the effects wins. The search below is the fallback both when there are
        // no effects and when they have no animator.
        if (auto* effects = owner->GetComponentInChildren<IUnitEffects>(true))
            if (IUnitAnimator* animator = effects->Animator())
                return animator;
        return owner->GetComponentInChildren<IUnitAnimator>(true);
    }

    Engine::Transform* UnitTransform(const IUnit* unit)
    {
        Engine::SceneObject* owner = Owner(unit);
        return owner != nullptr ? owner->GetTransform() : nullptr;
    }

    Engine::Vector3 Position(const IUnit* unit)
    {
        // A null unit gives a value-initialised vector rather than an error.
        return unit != nullptr ? Placement::WorldPosition(unit->MonoObject()) : Engine::Vector3{};
    }
} // namespace Scripts::Runtime::Units::UnitVisuals
