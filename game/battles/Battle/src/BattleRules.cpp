/*
 * Stateless rules for a battle: when an army counts as injured, what statistics a skipped fight
 * reports, how trophies stop at a floor, what kills are worth in a competition and where a chest
 * came from. Inputs arrive as arguments, and the current map type comes as a callback that is
 * asked only when the battle was fought on a map. BattleService uses GetChestSource when it opens
 * a chest, and BattleStart takes its statistics from here when the fight is skipped. Kills that
 * earn nothing give zero or an empty list, while a battle source that cannot be mapped throws.
 */
#include "game/Battle/BattleRules.h"

#include "engine/reflect/TypeNames.h"
#include "framework/Core/Errors.h"
#include "game/Battle/BattleErrors.h"
#include "game/Combat/GameResult.h"
#include "game/Combat/IPlayerSetup.h"

#include <algorithm>
#include <string>
#include <typeinfo>

namespace Scripts::Runtime::Battle::BattleRules
{
    namespace Core = External_Assets::HexCombat::Scripts::Core;
    using Map::MapType;
    using ::Scripts::Events::ChestSource;

    namespace
    {
        // Names the dynamic type for error texts. Null is handled first because typeid on a
        // dereferenced null pointer throws std::bad_typeid.
        std::string TypeName(const Core::BattleSourceData* source)
        {
            if (source == nullptr)
                return "null";
            return Engine::Reflect::TypeNames::Simple(typeid(*source));
        }
    } // namespace

    // Losses are summed over the whole army, not judged per stack: one stack at 7 of 10 gives 3
    // and counts as injured, while two stacks short by one each give 2 and do not.
    bool HaveInjuredOrEmptyArmy(const PlayerSetup::CardZelvanPlayerSetup& player)
    {
        if (player.Units == nullptr || player.Units->empty())
            return true;
        int missing = 0;
        for (const auto& stack : *player.Units)
            if (stack != nullptr)
                missing += stack->MaxCount() - stack->Count();
        return missing > 2;
    }

    // Player one wins by definition, since no fight decides it. The opponent's stacks are copied
    // into new UnitCombat objects instead of being shared with the set-up, and a missing side
    // leaves its result without a player rather than null.
    std::shared_ptr<Analytics::BattleStatistics> SkippedFightStatistics(const Core::CombatSetup& setup)
    {
        auto stats = std::make_shared<Analytics::BattleStatistics>();
        stats->SkipFight = true;
        stats->PlayerOneResult = std::make_shared<Core::PlayerResult>();
        stats->PlayerOneResult->Win = true;
        stats->PlayerTwoResult = std::make_shared<Core::PlayerResult>();
        stats->PlayerTwoResult->Win = false;
        if (!setup.PlayersSetup.empty() && setup.PlayersSetup[0] != nullptr)
            stats->PlayerOneResult->Player = setup.PlayersSetup[0]->Player();
        if (setup.PlayersSetup.size() > 1 && setup.PlayersSetup[1] != nullptr)
        {
            const auto& opponent = *setup.PlayersSetup[1];
            stats->PlayerTwoResult->Player = opponent.Player();
            for (const auto& stack : opponent.GetArmy())
            {
                if (stack == nullptr)
                    continue;
                auto unit = std::make_shared<Core::UnitCombat>();
                unit->SetStartingCount(stack->StartingCount());
                unit->SetCount(stack->Count());
                unit->SetUnitTemplate(stack->UnitTemplate());
                stats->PlayerTwoResult->UnitState.push_back(std::move(unit));
            }
        }
        return stats;
    }

    // Cuts a loss so that the score lands on the floor. With score 1010, floor 1000 and change
    // -30, the result is -10; with score 990 the difference is +10, which std::min turns into 0.
    // Gains pass through unchanged.
    int ApplyTrophyFloor(int score, int floor, int change)
    {
        // A player already under the floor stays where he is: a lost battle never gives trophies.
        if (change < 0 && score + change < floor)
            return std::min(0, floor - score);
        return change;
    }

    // The cast drops the fraction: 0.5 per kill and 5 kills give 2, and 0.3 per kill and 3 kills
    // give 0.
    int KillPoints(float scorePerStackKill, int kills)
    {
        if (kills <= 0)
            return 0;
        return static_cast<int>(scorePerStackKill * static_cast<float>(kills));
    }

    // Returns at most one line, because a competition has a single type. An ambush on a map blocks
    // only the UnitsKilled type; the adventure type depends on isAdventureBattle alone. Products
    // below one whole point give no line.
    std::vector<int> AfterFightKillPoints(const Core::BattleSourceData* source, bool isAdventureBattle,
                                          const CompetitionState& competition, int kills)
    {
        std::vector<int> lines;
        if (kills <= 0 || !competition.ActiveAndAllowed)
            return lines;
        const int points = KillPoints(competition.ScorePerStackKill, kills);
        if (points <= 0)
            return lines;
        const auto* map = dynamic_cast<const Core::MapSourceData*>(source);
        const bool ambush = map != nullptr && map->IsAmbush;
        using Competitions::CompetitionType;
        if (!ambush && competition.Type == CompetitionType::UnitsKilled)
            lines.push_back(points);
        if (isAdventureBattle && competition.Type == CompetitionType::AdventureUnitsKilled)
            lines.push_back(points);
        return lines;
    }

    // Here both the general and the arena kill competitions count, and no battle source is needed
    // to tell them apart.
    int ArenaKillPoints(const CompetitionState& competition, int kills)
    {
        using Competitions::CompetitionType;
        if (kills <= 0 || !competition.ActiveAndAllowed)
            return 0;
        if (competition.Type != CompetitionType::UnitsKilled && competition.Type != CompetitionType::ArenaUnitsKilled)
            return 0;
        const int points = KillPoints(competition.ScorePerStackKill, kills);
        return points > 0 ? points : 0;
    }

    // The first matching type wins, so the order matters if one source type derives from another.
    // A null source matches no cast and ends in the last throw. For a map battle an empty callback
    // counts as MapType::None, which throws in GetChestSourceFromMapType.
    ChestSource GetChestSource(const Core::BattleSourceData* source, const std::function<MapType()>& currentMapType)
    {
        if (dynamic_cast<const Core::EventSourceData*>(source) != nullptr)
            return ChestSource::Events;
        if (dynamic_cast<const Core::AdventureSourceData*>(source) != nullptr)
            return ChestSource::Adventure;
        if (dynamic_cast<const Core::MapSourceData*>(source) != nullptr)
            return GetChestSourceFromMapType(currentMapType ? currentMapType() : MapType::None);
        if (dynamic_cast<const Core::DebugSourceData*>(source) != nullptr)
            return ChestSource::None;
        if (dynamic_cast<const Core::ArenaSourceData*>(source) != nullptr)
            throw Korvel::Framework::Core::InvalidOperationError(
                "Unexpected case: There should be no chests dropped from arena battles directly.");
        throw ArgumentOutOfRangeError("m_LastBattleSource", TypeName(source), "Unmapped switch case.");
    }

    ChestSource GetChestSourceFromMapType(MapType mapType)
    {
        switch (mapType)
        {
        case MapType::Campaign:
        case MapType::Dungeon:
            return ChestSource::Campaign;
        case MapType::Event:
            return ChestSource::Events;
        case MapType::Adventure:
            return ChestSource::Adventure;
        case MapType::None:
            throw Korvel::Framework::Core::InvalidOperationError("mapType should not be None.");
        }
        // Reached only by a value outside the listed cases, such as an integer cast to MapType.
        // With no default label, compilers can warn when a new enumerator is not handled.
        throw InvalidEnumArgumentError("mapType", static_cast<int>(mapType));
    }
} // namespace Scripts::Runtime::Battle::BattleRules
