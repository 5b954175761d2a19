#pragma once

#include "engine/core/Event.h"
#include "game/Combat/ForeignTypes.h"
#include "game/Combat/GameResult.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace Korvel::Framework::Core::Randomization
{
    class SeedRandom;
}

namespace External_Assets::HexCombat::Scripts::Core
{
    class ICellHolder;
    class IModifyBattleAction;
    class IUnit;
    class IUnitCombatEffect;
    class IZelvanPlayer;
    struct CombatSetup;

    namespace Grid
    {
        class ObstaclePrefab;
    }

    // The per-battle registry of the combat controller (any object, by its bases).
    using AnyObjectLocator = Korvel::Framework::Core::ILocator<Engine::RootType>;

    // One turn.
    class TurnContext
    {
    public:
        // 0 before the first turn; the first turn is 1.
        int Number = 0;
        // Still to play this turn, in order; the playing unit has already left it.
        std::vector<IUnit*> TurnQueue;
        // Finished (or skipped) this turn.
        int UnitsAlreadyPlayed = 0;
        // The order computed for the next turn, for display.
        std::vector<IUnit*> NextTurnQueue;

        // A unit may wait only if it would move behind at least one unit that has not waited.
        bool CanPass() const;
    };

    // What a side's brain asks for the current unit, and the queued battle actions.
    class ActionContext
    {
    public:
        // Wait: be moved later in the turn. Read and cleared by the play phase.
        bool Pass = false;
        // Give up the rest of the play. Read and cleared by the play phase.
        bool Skip = false;
        // The player's touch input is ignored while set.
        bool Suppressed = false;
        // First in, first out; run by the action phase.
        std::deque<std::shared_ptr<IModifyBattleAction>> ModifyBattleActions;
    };

    // Every unit on the grid, of all sides, in the order added. Only Add and Remove notify.
    class BattleUnitsCollection
    {
    public:
        Engine::Event<IUnit*, bool> OnAdded;
        Engine::Event<IUnit*> OnRemoved;

        // Appends, then raises OnAdded(unit, playsThisTurn).
        void Add(IUnit* unit, bool playsThisTurn);
        // Removes the first occurrence (if any), then raises OnRemoved(unit) in either case.
        void Remove(IUnit* unit);

        int Count() const { return static_cast<int>(m_Units.size()); }
        IUnit* operator[](int index) const { return m_Units.at(static_cast<size_t>(index)); }
        bool Contains(const IUnit* unit) const;
        int IndexOf(const IUnit* unit) const;
        void Clear() { m_Units.clear(); }
        auto begin() const { return m_Units.begin(); }
        auto end() const { return m_Units.end(); }
        const std::vector<IUnit*>& Items() const { return m_Units; }

    private:
        std::vector<IUnit*> m_Units;
    };

    // The live state of one battle; replaced when the next battle is prepared.
    class BattleContext
    {
    public:
        // The living units of the other sides than the current player's, worked out anew
        // each time it is walked.
        class EnemySequence
        {
        public:
            explicit EnemySequence(const BattleContext& context) : m_Context(&context) {}

            std::vector<IUnit*> ToList() const;

            class Iterator
            {
            public:
                using value_type = IUnit*;
                using difference_type = std::ptrdiff_t;

                Iterator() = default;
                Iterator(std::shared_ptr<const std::vector<IUnit*>> items, size_t index)
                    : m_Items(std::move(items)), m_Index(index)
                {
                }
                IUnit* operator*() const { return (*m_Items)[m_Index]; }
                Iterator& operator++()
                {
                    ++m_Index;
                    return *this;
                }
                Iterator operator++(int)
                {
                    Iterator before = *this;
                    ++m_Index;
                    return before;
                }
                bool operator==(const Iterator& other) const { return Remaining() == other.Remaining(); }

            private:
                size_t Remaining() const { return m_Items ? m_Items->size() - m_Index : 0; }
                std::shared_ptr<const std::vector<IUnit*>> m_Items;
                size_t m_Index = 0;
            };

            Iterator begin() const { return Iterator(std::make_shared<const std::vector<IUnit*>>(ToList()), 0); }
            Iterator end() const { return Iterator(); }

        private:
            const BattleContext* m_Context;
        };

        std::shared_ptr<CombatSetup> Setup;
        ICellHolder* Grid = nullptr;
        // None after the clean-up.
        std::unique_ptr<BattleUnitsCollection> Units;
        // One per side, in the order of Setup.PlayersSetup.
        std::vector<std::shared_ptr<IZelvanPlayer>> Players;
        std::optional<std::vector<Grid::ObstaclePrefab*>> Obstacles;
        IUnit* CurrentPlayingUnit = nullptr;
        IZelvanPlayer* CurrentPlayingPlayer = nullptr;
        // None until the battle starts.
        std::unique_ptr<TurnContext> Turn;
        // One result per side, in the order of Setup.PlayersSetup.
        GameResult Result;
        std::shared_ptr<ActionContext> Action;
        std::vector<std::shared_ptr<IUnitCombatEffect>> ActiveCombatModificators;
        AnyObjectLocator* CombatLocator = nullptr;
        // The battle's own stream, from Seed: draws made elsewhere (one per frame, say) cannot
        // shift it, so the same seed and inputs give the same battle at any frame rate.
        int32_t Seed = 0;
        std::shared_ptr<Korvel::Framework::Core::Randomization::SeedRandom> Random;

        EnemySequence Enemies() const { return EnemySequence(*this); }
        // The spell origin of the current side's set-up; fails when no set-up has its number.
        Engine::Transform* SpellOrigin() const;
        // At most one side still has units on the grid (or there is no unit list at all).
        bool GameFinished() const;
        // The first side with the unit's player number, or none.
        IZelvanPlayer* UnitPlayer(const IUnit* unit) const;
    };
} // namespace External_Assets::HexCombat::Scripts::Core
