#pragma once

#include "game/Combat/BattleContext.h"
#include "game/Combat/CombatSetup.h"
#include "game/Combat/IHeroAbilityEffect.h"
#include "game/Combat/IPlayerSetup.h"
#include "game/Combat/Players/HeroAbility.h"

#include <memory>

// What the hero ability effects share in their sources.
namespace Scripts::Runtime::Heroes::HeroAbilityShared
{
    namespace Core = External_Assets::HexCombat::Scripts::Core;

    // The run-time effect of a definition, made with the definition itself.
    template <typename TEffect, typename TDefinition>
    std::shared_ptr<Core::IHeroAbilityEffect> Create(const TDefinition& definition,
                                                     std::shared_ptr<Core::Players::HeroAbilitySetup> ability,
                                                     int level, float value)
    {
        return std::make_shared<TEffect>(std::static_pointer_cast<const TDefinition>(definition.shared_from_this()),
                                         std::move(ability), level, value);
    }

    // The spell origin of the first set-up of the side; none without one.
    inline Engine::Transform* OriginOfFirstSetup(Core::BattleContext& battle, int playerNumber)
    {
        if (battle.Setup == nullptr)
            return nullptr;
        for (const auto& setup : battle.Setup->PlayersSetup)
            if (setup != nullptr && setup->PlayerNumber() == playerNumber)
                return setup->SpellOrigin();
        return nullptr;
    }
} // namespace Scripts::Runtime::Heroes::HeroAbilityShared
