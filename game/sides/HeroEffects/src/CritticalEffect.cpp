/*
 * Shows an icon over the attacker when an attack result is flagged as a critical hit, a critical
 * miss or both. Trigger answers whether there is anything to show; Play then puts the icons up
 * through ShowOn and waits out each one's time. A null result neither triggers nor plays.
 */
#include "game/HeroEffects/CritticalEffect.h"

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/IPlayerHero.h"
#include "game/Combat/IUnit.h"
#include "game/Combat/Players/HeroProperties.h"
#include "game/Effects/EffectPools.h"
#include "game/Effects/UnitEffectPrefab.h"
#include "game/HeroEffects/EffectBase.h"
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

    bool CritticalEffect::Trigger(IPlayerHero*, IUnit*, IUnit*, const AttackResultPtr& result)
    {
        return result != nullptr && (result->IsCriticalHit || result->IsCriticalMiss);
    }

    // The result is taken by value, so the coroutine holds its own pointer and can still read the
    // flags after the first wait.
    Engine::Task<void> CritticalEffect::Play(IPlayerHero*, IUnit* attacker, IUnit*, AttackResultPtr result)
    {
        if (result == nullptr)
            co_return;
        if (result->IsCriticalHit)
            co_await Utils::TaskHelper::DelayScaled(ShowOn(attacker, CriticalHitIconReference));
        // Not an else branch: with both flags set, the miss icon follows once the hit icon's wait
        // is over.
        if (result->IsCriticalMiss)
            co_await Utils::TaskHelper::DelayScaled(ShowOn(attacker, CriticalMissIconReference));
    }
} // namespace Scripts::Runtime::Heroes
