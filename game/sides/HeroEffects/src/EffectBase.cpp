/*
 * Places a pooled visual effect on a unit and reports how long to wait for it. ShowOn gets the
 * effect from CreateUnitEffect and turns it into a time that the effects' Play coroutines await.
 * Whatever is missing on the way, the outcome is no effect and no wait, so the rules behind an
 * effect run without visuals too.
 */
#include "game/HeroEffects/EffectBase.h"

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/IPlayerHero.h"
#include "game/Combat/IUnit.h"
#include "game/Combat/Players/HeroProperties.h"
#include "game/Effects/EffectPools.h"
#include "game/Effects/UnitEffectPrefab.h"
#include "game/HeroEffects/CritticalEffect.h"
#include "game/HeroEffects/MoraleEffect.h"
#include "game/Units/ControlDebuffs.h"
#include "game/Units/UnitBuffsCollection.h"
#include "game/Utils/TaskHelper.h"

#include <algorithm>
#include <cmath>

namespace Scripts::Runtime::Heroes
{
    using External_Assets::HexCombat::Scripts::Core::AttackResultPtr;
    using External_Assets::HexCombat::Scripts::Core::BattleContext;
    using External_Assets::HexCombat::Scripts::Core::IPlayerHero;
    using External_Assets::HexCombat::Scripts::Core::IUnit;
    using External_Assets::HexCombat::Scripts::Core::Players::HeroPropertyType;

    Effects::UnitEffectPrefab* EffectBase::CreateUnitEffect(IUnit* unit, Effects::UnitEffectPrefabReference& reference)
    {
        Engine::Component* object = unit != nullptr ? unit->MonoObject() : nullptr;
        auto* pool = Effects::UnitEffectsPool::Instance();
        // Both the pool and the unit's scene object are needed, because the effect is requested
        // for that object's transform.
        if (pool == nullptr || object == nullptr || object->Owner() == nullptr)
            return nullptr;
        return pool->GetEffect(&reference, object->Owner()->GetTransform());
    }

    float EffectBase::ShowOn(IUnit* unit, Effects::UnitEffectPrefabReference& reference)
    {
        const Effects::UnitEffectPrefab* effect = CreateUnitEffect(unit, reference);
        // Zero when nothing was shown, so callers can hand the result straight to a delay.
        return effect != nullptr ? effect->WaitTime() : 0.0f;
    }
} // namespace Scripts::Runtime::Heroes
