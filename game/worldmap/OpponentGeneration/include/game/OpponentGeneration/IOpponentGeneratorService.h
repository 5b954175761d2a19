#pragma once

#include "engine/core/TypeInfo.h"
#include "engine/core/Vector2Int.h"
#include "framework/Core/IInitializable.h"
#include "framework/Core/IService.h"
#include "framework/Core/Randomization/IRandom.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Combat/BattleEnvironmentSetup.h"
#include "game/Interaction/BattleSetup.h"
#include "game/Interaction/HeroSetup.h"
#include "game/OpponentGeneration/GeneratedOpponent.h"
#include "game/OpponentGeneration/OpponentArchetype.h"

#include <cstdint>
#include <memory>

namespace Scripts::AI::Opponents
{
    using Runtime::Interaction::BattleSetup;
    using Runtime::Interaction::HeroSetup;
    using Runtime::Interaction::UnitSetup;

    // A request for a timed-event opponent.
    struct OpponentGenerationSetup
    {
        float ArmyPower = 0.0f;
        int32_t ArmySlots = 0;
        // The lowest (x) and highest (y) hero level.
        Engine::Vector2Int HeroLevel{0, 0};
        // None for the generator's default archetype.
        std::shared_ptr<OpponentArchetype> Archetype;
    };

    class IOpponentGeneratorService
        // Virtual bases: one object may serve both the power scores and opponent generation.
        : public virtual Korvel::Framework::Core::IService,
          public virtual Korvel::Framework::Core::IInitializable<Runtime::Boothstrap::IZelvanGameContext>
    {
    public:
        ENGINE_DECLARE_BASES(IOpponentGeneratorService, Korvel::Framework::Core::IService,
                             Korvel::Framework::Core::IInitializable<Runtime::Boothstrap::IZelvanGameContext>);
        // An arena opponent for the player's current rank; a null random means the service's own.
        virtual GeneratedOpponent GetMeOpponent(Korvel::Framework::Core::Randomization::IRandom* random) = 0;
        // An opponent of the requested power and slot count; the environment may be null.
        virtual GeneratedOpponent GetMeOpponent(
            const OpponentGenerationSetup& setup, Korvel::Framework::Core::Randomization::IRandom* random,
            const External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup* enviroment) = 0;
        // The enemy of a map battle.
        virtual GeneratedOpponent CreateArmyOpponent(const BattleSetup& battleSetup, const HeroSetup& heroSetup) = 0;
    };
} // namespace Scripts::AI::Opponents

#include "engine/reflect/Describe.h"
#include "engine/reflect/VectorJson.h"

// A designer file writes the hero levels as {"x", "y"} and the archetype in place, as the
// generator's own archetypes are written.
template <> constexpr auto Engine::Reflect::Describe<Scripts::AI::Opponents::OpponentGenerationSetup>()
{
    using T = Scripts::AI::Opponents::OpponentGenerationSetup;
    return Record<T>("OpponentGenerationSetup")
        .Field("ArmyPower", &T::ArmyPower)
        .Field("ArmySlots", &T::ArmySlots)
        .Field("HeroLevel", &T::HeroLevel)
        .Field("Archetype", &T::Archetype);
}
