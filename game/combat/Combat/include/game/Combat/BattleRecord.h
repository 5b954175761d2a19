#pragma once

#include "game/Combat/CastAim.h"
#include "game/Combat/CombatEventArgs.h"
#include "game/Combat/UnitEventArgs.h"
#include "game/Combat/WatchedUnit.h"

#include <cstdint>
#include <string>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core
{
    class BattleContext;
    class ICombatEvents;
    class IUnit;

    // One thing a side's brain made the playing unit do. Units are numbered in the order the
    // battle first showed them, from 1, so a battle built again names them alike.
    struct BattleDecision
    {
        enum class Kind
        {
            Move,
            Attack,
            Pass,
            Skip,
            Cast
        };

        Kind What = Kind::Move;
        // The play it was made in: the n-th time a unit was handed its turn, from 1.
        int Play = 0;
        int Unit = 0;
        // The attacked unit, or the unit a spell was cast on.
        int Target = 0;
        // The offset coordinates of the cell moved to, or of the cell a spell was cast at.
        float CellX = 0.0f;
        float CellY = 0.0f;
        // The card of the spell cast.
        int32_t Spell = 0;
        // A cast at the cell above; the resistance the target unit had.
        bool AtCell = false;
        float Resistance = 0.0f;

        std::string ToString() const;
    };

    // A unit as the battle left it (or as it died).
    struct UnitFinalState
    {
        int Unit = 0;
        std::string Name;
        int Side = -1;
        std::string Cell;
        int Count = 0;
        int Health = 0;
        bool Alive = false;

        bool operator==(const UnitFinalState&) const = default;
        std::string ToString() const;
    };

    // A played battle: its own stream's seed, the decisions in the order they were made, and
    // how it ended.
    struct BattleRecord
    {
        int32_t Seed = 0;
        std::vector<BattleDecision> Decisions;
        // Times a unit was handed its turn.
        int Plays = 0;
        // The side that won; -1 when nobody did.
        int Winner = -1;
        // By unit number.
        std::vector<UnitFinalState> Units;
    };

    // The first way the second battle ended otherwise than the first (the winner, a unit's
    // state, a unit too many or too few), naming the unit; empty when they ended alike.
    std::string FirstDifference(const BattleRecord& played, const BattleRecord& replayed);

    // Writes down a battle as it is played, whoever plays its sides: the decisions as they
    // reach the units (a move or an attack of the playing unit, a wait, a skip, a cast) and,
    // at Finish, the result and every unit's state. Made after the battle is prepared and
    // dropped before its controller.
    class BattleRecorder
    {
    public:
        BattleRecorder(ICombatEvents& events, BattleContext& battle);
        ~BattleRecorder();
        BattleRecorder(const BattleRecorder&) = delete;
        BattleRecorder& operator=(const BattleRecorder&) = delete;

        // The play running now; 0 before the first.
        int Play() const { return m_Play; }
        // The unit of that number while it is in the battle, otherwise null.
        IUnit* UnitOf(int number) const;
        // 0 for a unit the battle never showed.
        int NumberOf(const IUnit* unit) const;
        const BattleRecord& Record() const { return m_Record; }
        // Takes the winner and the units' states; once the battle has finished, before its
        // clean-up.
        const BattleRecord& Finish();
        // Through TellCastAim: the aim of the cast the battle is about to report.
        void OnCastAimed(const CastAim& aim);

    private:
        struct Seen
        {
            WatchedUnit Unit;
            bool Dead = false;
        };

        void Track(IUnit* unit);
        void Add(BattleDecision decision);
        void OnUnitChanged(IUnit* unit);
        void OnUnitSummoned(IUnit* unit, bool playsThisTurn);
        void OnUnitDied(IUnit* unit);
        void OnUnitAttacked(const AttackEventArgs& args);
        void OnUnitPassed(const UnitPassedParams& args);
        void OnUnitSkipped(IUnit* unit);
        void OnSpellCast(const HeroSpellCastArgs& args);
        void OnUnitMoved(IUnit* unit, const MovementEventArgs& args);

        ICombatEvents* m_Events;
        BattleContext* m_Battle;
        std::vector<Seen> m_Units;
        BattleRecord m_Record;
        int m_Play = 0;
        // The aim told for the next cast, as a decision without its spell.
        BattleDecision m_Aim;
        bool m_Aimed = false;
    };
} // namespace External_Assets::HexCombat::Scripts::Core
