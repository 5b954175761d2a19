/*
 * Answers questions about the shared battle state: whether the front unit may pass, which units
 * are enemies, which player owns a unit, whether fewer than two sides are left. Units enter and
 * leave through the collection, whose events let listeners follow along. BattleDraws chooses the
 * source of a roll: the battle's own random source if it has one, otherwise the caller's fallback
 * or the engine's global stream.
 */
#include "game/Combat/BattleContext.h"

#include "engine/core/Random.h"
#include "framework/Core/Randomization/SeedRandom.h"
#include "game/Combat/BattleDraws.h"
#include "game/Combat/CombatSetup.h"
#include "game/Combat/IPlayerSetup.h"
#include "game/Combat/IUnit.h"
#include "game/Combat/IZelvanPlayer.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <utility>

namespace External_Assets::HexCombat::Scripts::Core
{
    bool TurnContext::CanPass() const
    {
        // Looks at the front of the queue alone: an empty queue, or a front unit that has passed
        // already, gives false.
        return !TurnQueue.empty() && !TurnQueue.front()->Passed();
    }

    void BattleUnitsCollection::Add(IUnit* unit, bool playsThisTurn)
    {
        // The unit is in the list before listeners hear of it, so they can look it up.
        m_Units.push_back(unit);
        OnAdded.Invoke(unit, playsThisTurn);
    }

    void BattleUnitsCollection::Remove(IUnit* unit)
    {
        auto found = std::find(m_Units.begin(), m_Units.end(), unit);
        if (found != m_Units.end())
            m_Units.erase(found);
        // Raised even if the unit was not in the list, so listeners must cope with a unit they do
        // not know.
        OnRemoved.Invoke(unit);
    }

    bool BattleUnitsCollection::Contains(const IUnit* unit) const
    {
        return std::find(m_Units.begin(), m_Units.end(), unit) != m_Units.end();
    }

    int BattleUnitsCollection::IndexOf(const IUnit* unit) const
    {
        auto found = std::find(m_Units.begin(), m_Units.end(), unit);
        return found == m_Units.end() ? -1 : static_cast<int>(found - m_Units.begin());
    }

    std::vector<IUnit*> BattleContext::EnemySequence::ToList() const
    {
        std::vector<IUnit*> enemies;
        if (!m_Context->Units)
            return enemies;
        // Without a playing player the number is -1, so the living units of all real sides count
        // as enemies.
        const int current =
            m_Context->CurrentPlayingPlayer != nullptr ? m_Context->CurrentPlayingPlayer->PlayerNumber() : -1;
        for (IUnit* unit : *m_Context->Units)
            if (unit->PlayerNumber() != current && unit->Alive())
                enemies.push_back(unit);
        return enemies;
    }

    Engine::Transform* BattleContext::SpellOrigin() const
    {
        if (Setup != nullptr && CurrentPlayingPlayer != nullptr)
        {
            const int current = CurrentPlayingPlayer->PlayerNumber();
            for (const auto& setup : Setup->PlayersSetup)
                if (setup != nullptr && setup->PlayerNumber() == current)
                    return setup->SpellOrigin();
        }
        throw std::logic_error("Sequence contains no matching element");
    }

    bool BattleContext::GameFinished() const
    {
        if (!Units)
            return true;
        std::set<int> sides;
        for (IUnit* unit : *Units)
        {
            // Counts the sides of listed units without asking Alive: a dead unit keeps its side in
            // the game until it is removed.
            sides.insert(unit->PlayerNumber());
            if (sides.size() >= 2)
                return false;
        }
        return true;
    }

    IZelvanPlayer* BattleContext::UnitPlayer(const IUnit* unit) const
    {
        for (const auto& player : Players)
            if (player != nullptr && player->PlayerNumber() == unit->PlayerNumber())
                return player.get();
        return nullptr;
    }

    namespace BattleDraws
    {
        float Value(const BattleContext& battle)
        {
            return battle.Random != nullptr ? battle.Random->Value() : Engine::Random::Value();
        }

        int32_t Range(const BattleContext& battle, int32_t from, int32_t to)
        {
            if (battle.Random == nullptr)
                return Engine::Random::Range(from, to);
            // The battle's source gets its bounds in rising order: 5 and 2 are drawn as 2 and 5.
            if (to < from)
                std::swap(from, to);
            return battle.Random->Range(from, to);
        }

        float Range(const BattleContext& battle, float from, float to)
        {
            // Linear between the bounds: a Value of 0.25 from 10 to 20 gives 12.5.
            return from + (to - from) * Value(battle);
        }

        float Value(const BattleContext& battle, Korvel::Framework::Core::Randomization::IRandom* fallback)
        {
            // The battle's source goes before the fallback, so rolls in a seeded battle follow
            // from its seed.
            if (battle.Random != nullptr || fallback == nullptr)
                return Value(battle);
            return fallback->Value();
        }

        int32_t Range(const BattleContext& battle, Korvel::Framework::Core::Randomization::IRandom* fallback,
                      int32_t from, int32_t to)
        {
            if (battle.Random != nullptr || fallback == nullptr)
                return Range(battle, from, to);
            return fallback->Range(from, to);
        }
    } // namespace BattleDraws
} // namespace External_Assets::HexCombat::Scripts::Core
