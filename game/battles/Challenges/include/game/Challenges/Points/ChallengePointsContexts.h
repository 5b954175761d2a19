/*
 * Carries the facts of one counted event from a challenge module to its calculator, with one
 * record type per kind of event. The record type is also the template argument that ties a module,
 * a settings record and a calculator together, so mismatched ones do not compile. The asset
 * pointers own nothing and start out null.
 */
#pragma once

#include "game/Map/Interactables/MapInetractableType.h"
#include "game/Settings/DungeonClass.h"

#include <cstdint>
#include <optional>

namespace Korvel::Framework::MetaCards
{
    class GameCardRarity;
}

namespace Korvel::Framework::Currencies
{
    class GameCurrency;
}

namespace Korvel::Framework::MetaRewards::RewardChest
{
    class RewardChest;
}

namespace External_Assets::HexCombat::Scripts::Core::Players
{
    class HeroAbilitySetup;
}

namespace Scripts::Runtime::Challenges
{
    // The kinds of card a card challenge counts.
    enum class CardType : int32_t
    {
        Unit = 0,
        Hero = 1,
        Spell = 2,
    };

    // What one counted game event is worth points for; each calculator reads one of these plain
    // records.
    struct CardCountChallengePointsContext
    {
        const Korvel::Framework::MetaCards::GameCardRarity* Rarity = nullptr;
        int32_t Count = 0;
    };

    struct CardLevelChallengePointsContext
    {
        // Decides how the level is read: units and spells have it raised by rarity, heroes do not.
        // The default is Unit, so a module for another kind must set it.
        CardType Card = CardType::Unit;
        const Korvel::Framework::MetaCards::GameCardRarity* Rarity = nullptr;
        int32_t Level = 0;
    };

    struct CurrencyObtainedChallengePointsContext
    {
        const Korvel::Framework::Currencies::GameCurrency* Currency = nullptr;
        int32_t Count = 0;
    };

    struct DungeonClassChallengePointsContext
    {
        Map::DungeonClass Class = Map::DungeonClass::Bronze;
    };

    struct ArenaFightChallengePointsContext
    {
        bool Win = false;
        int32_t Arena = 0;
    };

    struct ChestChallengePointsContext
    {
        const Korvel::Framework::MetaRewards::RewardChest::RewardChest* Chest = nullptr;
    };

    struct MapInteractableTypePointsContext
    {
        Map::Interactables::MapInetractableType ObjectType = Map::Interactables::MapInetractableType::Other;
        // Empty for an object without a building type, which leaves ObjectType to decide the
        // points.
        std::optional<Map::Interactables::InteractableBuildingType> BuildingType;
    };

    struct HeroAbilityLevelChallengePointsContext
    {
        const External_Assets::HexCombat::Scripts::Core::Players::HeroAbilitySetup* Ability = nullptr;
        int32_t Level = 0;
    };
} // namespace Scripts::Runtime::Challenges
