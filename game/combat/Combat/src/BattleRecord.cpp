/*
 * Keeps a record of a battle: its units, the decisions taken for them and the state they end in,
 * so that a replay can be compared with it. A recorder hooks the controller's events when built
 * and unhooks them when destroyed, so the event source must outlive it. Units are numbered from 1
 * in the order they are first seen, and decisions name them by number, with 0 for an unknown or
 * absent unit. Finish fills in the winner and the units still standing; FirstDifference then sets
 * two records side by side.
 */
#include "game/Combat/BattleRecord.h"

#include "engine/core/MathCs.h"
#include "game/Combat/AttackResult.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/GameResult.h"
#include "game/Combat/Grid/Cell.h"
#include "game/Combat/ICombatController.h"
#include "game/Combat/IUnit.h"
#include "game/Combat/IZelvanPlayer.h"
#include "game/Spells/DynamicHeroSpell.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core
{
    namespace
    {
        using Moved = Engine::Delegate<void(IUnit*, const MovementEventArgs&)>;

        // The recorders alive, with the battle each follows; a cast's aim goes to its
        // battle's.
        std::vector<std::pair<const BattleContext*, BattleRecorder*>>& Recorders()
        {
            // Holds plain pointers: a recorder enters in its constructor and leaves in its
            // destructor, so no entry outlives its recorder.
            static std::vector<std::pair<const BattleContext*, BattleRecorder*>> recorders;
            return recorders;
        }

        const char* KindName(BattleDecision::Kind kind)
        {
            switch (kind)
            {
            case BattleDecision::Kind::Move:
                return "move";
            case BattleDecision::Kind::Attack:
                return "attack";
            case BattleDecision::Kind::Pass:
                return "wait";
            case BattleDecision::Kind::Skip:
                return "skip";
            case BattleDecision::Kind::Cast:
                return "cast";
            }
            return "?";
        }

        UnitFinalState StateOf(int number, IUnit& unit, bool alive)
        {
            UnitFinalState state;
            state.Unit = number;
            state.Name = unit.Name();
            state.Side = unit.PlayerNumber();
            // A unit may have no front cell or no stack; it is then recorded as "nowhere" or with
            // 0 creatures.
            state.Cell = unit.FrontCell() != nullptr ? unit.FrontCell()->ToString() : std::string("nowhere");
            state.Count = unit.Stack() != nullptr ? unit.Stack()->Count() : 0;
            state.Health = unit.CurrentHealth();
            // With false the unit is recorded as dead whatever it says of itself; with true its
            // own Alive decides.
            state.Alive = alive && unit.Alive();
            return state;
        }
    } // namespace

    std::string BattleDecision::ToString() const
    {
        // A move of unit 2 in play 3 to column 4, row 1 reads "play 3: unit 2 move to (4, 1)". The
        // coordinates are kept as they came and rounded for the text alone.
        std::string text = "play " + std::to_string(Play) + ": unit " + std::to_string(Unit) + " " + KindName(What);
        if (What == Kind::Move)
            text += " to (" + std::to_string(Engine::MathCs::RoundToInt(CellX)) + ", " +
                    std::to_string(Engine::MathCs::RoundToInt(CellY)) + ")";
        else if (What == Kind::Attack)
            text += " unit " + std::to_string(Target);
        else if (What == Kind::Cast)
        {
            text += " spell " + std::to_string(Spell);
            // The cell goes before the unit: a cast that has both names the cell, and one that has
            // neither ends after the spell number.
            if (AtCell)
                text += " at (" + std::to_string(Engine::MathCs::RoundToInt(CellX)) + ", " +
                        std::to_string(Engine::MathCs::RoundToInt(CellY)) + ")";
            else if (Target != 0)
                text += " on unit " + std::to_string(Target);
        }
        return text;
    }

    std::string UnitFinalState::ToString() const
    {
        return "unit " + std::to_string(Unit) + " " + Name + " of player " + std::to_string(Side) + " at " + Cell +
               ", " + std::to_string(Count) + " creatures, health " + std::to_string(Health) +
               (Alive ? ", alive" : ", dead");
    }

    std::string FirstDifference(const BattleRecord& played, const BattleRecord& replayed)
    {
        // Units are compared by position, which is also their number, so both records must have
        // met their units in the same order. The first mismatch is the one reported: unit states
        // first, then the number of units, then the winner.
        const size_t common = std::min(played.Units.size(), replayed.Units.size());
        for (size_t i = 0; i < common; ++i)
            if (!(played.Units[i] == replayed.Units[i]))
                return "The replay left " + replayed.Units[i].ToString() + "; the battle left " +
                       played.Units[i].ToString();
        // At most one list is longer here, and its first extra unit sits at index common. With 5
        // units played and 4 replayed, that is index 4, unit number 5.
        if (played.Units.size() > common)
            return "The replay never had " + played.Units[common].ToString();
        if (replayed.Units.size() > common)
            return "The replay had a unit more: " + replayed.Units[common].ToString();
        if (played.Winner != replayed.Winner)
            return "The replay was won by side " + std::to_string(replayed.Winner) + ", the battle by side " +
                   std::to_string(played.Winner);
        // Empty means the same end. Seeds, play counts and decisions are not compared, so two
        // records may agree here and still have got there differently.
        return {};
    }

    // Has to be called before the battle's spell-cast event, because OnSpellCast picks up the aim
    // stored last. Without a recorder for this battle the aim is dropped.
    void TellCastAim(const BattleContext& battle, const CastAim& aim)
    {
        for (const auto& [followed, recorder] : Recorders())
            if (followed == &battle)
                recorder->OnCastAimed(aim);
    }

    BattleRecorder::BattleRecorder(ICombatEvents& events, BattleContext& battle) : m_Events(&events), m_Battle(&battle)
    {
        Recorders().emplace_back(&battle, this);
        m_Record.Seed = battle.Seed;
        // Units already in the battle get the first numbers, in list order; later ones are
        // numbered as they are summoned.
        if (battle.Units != nullptr)
            for (IUnit* unit : battle.Units->Items())
                Track(unit);
        events.UnitChanged() += {this, &BattleRecorder::OnUnitChanged};
        events.UnitSummoned() += {this, &BattleRecorder::OnUnitSummoned};
        events.UnitDied() += {this, &BattleRecorder::OnUnitDied};
        events.UnitAttacked() += {this, &BattleRecorder::OnUnitAttacked};
        events.UnitPassed() += {this, &BattleRecorder::OnUnitPassed};
        events.UnitSkipped() += {this, &BattleRecorder::OnUnitSkipped};
        events.SpellCast() += {this, &BattleRecorder::OnSpellCast};
    }

    BattleRecorder::~BattleRecorder()
    {
        // Were the entry left behind, TellCastAim would call a destroyed recorder.
        auto& recorders = Recorders();
        recorders.erase(std::remove_if(recorders.begin(), recorders.end(),
                                       [this](const auto& entry) { return entry.second == this; }),
                        recorders.end());
        m_Events->UnitChanged() -= {this, &BattleRecorder::OnUnitChanged};
        m_Events->UnitSummoned() -= {this, &BattleRecorder::OnUnitSummoned};
        m_Events->UnitDied() -= {this, &BattleRecorder::OnUnitDied};
        m_Events->UnitAttacked() -= {this, &BattleRecorder::OnUnitAttacked};
        m_Events->UnitPassed() -= {this, &BattleRecorder::OnUnitPassed};
        m_Events->UnitSkipped() -= {this, &BattleRecorder::OnUnitSkipped};
        m_Events->SpellCast() -= {this, &BattleRecorder::OnSpellCast};
        // Get gives null for a unit whose object has gone, so such a unit is passed over and not
        // touched.
        for (const Seen& seen : m_Units)
            if (IUnit* unit = seen.Unit.Get())
                unit->UnitMoved() -= Moved(this, &BattleRecorder::OnUnitMoved);
    }

    IUnit* BattleRecorder::UnitOf(int number) const
    {
        // Number 1 is index 0; 0, negative numbers and numbers past the last unit give null.
        if (number < 1 || number > static_cast<int>(m_Units.size()))
            return nullptr;
        const Seen& seen = m_Units[static_cast<size_t>(number - 1)];
        // A dead unit keeps its number, so the numbers after it do not shift, but it is not handed
        // out again.
        return seen.Dead ? nullptr : seen.Unit.Get();
    }

    int BattleRecorder::NumberOf(const IUnit* unit) const
    {
        // Compares pointers without looking into the unit, so units that have died are found as
        // well.
        for (size_t i = 0; i < m_Units.size(); ++i)
            if (m_Units[i].Unit.Is(unit))
                return static_cast<int>(i) + 1;
        return 0;
    }

    const BattleRecord& BattleRecorder::Finish()
    {
        // Set anew at each call, with -1 for no winner. The winner is an index into the result
        // list; if several entries are marked as won, the last one counts.
        m_Record.Winner = -1;
        m_Record.Plays = m_Play;
        const auto& results = m_Battle->Result.Result;
        for (size_t side = 0; side < results.size(); ++side)
            if (results[side] != nullptr && results[side]->Win)
                m_Record.Winner = static_cast<int>(side);
        for (size_t i = 0; i < m_Units.size(); ++i)
        {
            IUnit* unit = m_Units[i].Unit.Get();
            // A dead unit keeps the state taken at its death, and one whose object has gone keeps
            // what was last recorded. The others are read afresh, as their cell, count and health
            // may have changed since they were tracked.
            if (m_Units[i].Dead || unit == nullptr)
                continue;
            m_Record.Units[i] = StateOf(static_cast<int>(i) + 1, *unit, true);
        }
        return m_Record;
    }

    void BattleRecorder::Track(IUnit* unit)
    {
        // A unit met twice, say in the starting list and again as summoned, keeps its first
        // number. A second entry would shift the numbering and hook its moves again.
        if (unit == nullptr || NumberOf(unit) != 0)
            return;
        // Both lists grow together, so index i in either one belongs to unit i + 1. The size is
        // read after the push and is therefore already the new unit's number.
        m_Units.push_back({WatchedUnit(unit), false});
        m_Record.Units.push_back(StateOf(static_cast<int>(m_Units.size()), *unit, true));
        unit->UnitMoved() += Moved(this, &BattleRecorder::OnUnitMoved);
    }

    void BattleRecorder::Add(BattleDecision decision)
    {
        // The play number is stamped here, so the handlers leave it unset.
        decision.Play = m_Play;
        m_Record.Decisions.push_back(decision);
    }

    void BattleRecorder::OnUnitChanged(IUnit*)
    {
        // Decisions from here to the next unit change share this number.
        ++m_Play;
    }

    void BattleRecorder::OnUnitSummoned(IUnit* unit, bool)
    {
        Track(unit);
    }

    void BattleRecorder::OnUnitDied(IUnit* unit)
    {
        const int number = NumberOf(unit);
        if (number == 0)
            return;
        Seen& seen = m_Units[static_cast<size_t>(number - 1)];
        // A repeated death must not overwrite the state taken at the first one.
        if (seen.Dead)
            return;
        // Its object may go right after; this is the last look at it.
        m_Record.Units[static_cast<size_t>(number - 1)] = StateOf(number, *unit, false);
        unit->UnitMoved() -= Moved(this, &BattleRecorder::OnUnitMoved);
        seen.Dead = true;
    }

    void BattleRecorder::OnUnitAttacked(const AttackEventArgs& args)
    {
        // Counterattacks and blows by units that are not playing follow from a decision and are
        // none themselves. A blow without damage data is not taken for a counter.
        if (args.Attacker == nullptr || args.Attacker != m_Battle->CurrentPlayingUnit ||
            (args.Damage != nullptr && args.Damage->IsCounter))
            return;
        const int attacker = NumberOf(args.Attacker);
        // One blow that hits several units was still one decision.
        if (!m_Record.Decisions.empty())
        {
            // If unit 3 hits units 5 and 6 with one blow, two events arrive; the first stores an
            // attack on 5, the second matches it and is dropped. Looking at the last decision is
            // enough, as such events follow each other.
            const BattleDecision& last = m_Record.Decisions.back();
            if (last.Play == m_Play && last.Unit == attacker && last.What == BattleDecision::Kind::Attack)
                return;
        }
        BattleDecision decision;
        decision.What = BattleDecision::Kind::Attack;
        decision.Unit = attacker;
        decision.Target = NumberOf(args.Defender);
        Add(decision);
    }

    void BattleRecorder::OnUnitPassed(const UnitPassedParams& args)
    {
        BattleDecision decision;
        decision.What = BattleDecision::Kind::Pass;
        decision.Unit = NumberOf(args.Unit);
        Add(decision);
    }

    void BattleRecorder::OnUnitSkipped(IUnit* unit)
    {
        BattleDecision decision;
        decision.What = BattleDecision::Kind::Skip;
        decision.Unit = NumberOf(unit);
        Add(decision);
    }

    void BattleRecorder::OnCastAimed(const CastAim& aim)
    {
        // Starts from a blank decision so that nothing of an earlier aim, such as its cell, is
        // left in it. A second aim before the cast replaces the first.
        m_Aim = BattleDecision();
        m_Aim.Target = NumberOf(aim.Unit);
        m_Aim.Resistance = aim.Resistance;
        if (aim.Cell != nullptr)
        {
            m_Aim.AtCell = true;
            m_Aim.CellX = aim.Cell->OffsetCoord().x;
            m_Aim.CellY = aim.Cell->OffsetCoord().y;
        }
        m_Aimed = true;
    }

    void BattleRecorder::OnSpellCast(const HeroSpellCastArgs& args)
    {
        // An aim serves one cast. Clearing the flag keeps a later cast that came without an aim
        // from taking over this target.
        BattleDecision decision = m_Aimed ? m_Aim : BattleDecision();
        m_Aimed = false;
        decision.What = BattleDecision::Kind::Cast;
        decision.Unit = NumberOf(m_Battle->CurrentPlayingUnit);
        // A cast without spell data is still recorded, with 0 for the spell.
        decision.Spell = args.Spell != nullptr ? args.Spell->CardId() : 0;
        Add(decision);
    }

    void BattleRecorder::OnUnitMoved(IUnit* unit, const MovementEventArgs& args)
    {
        // Steps on the way, and units pushed about while another plays, are no decision.
        if (args.StillMoving || unit != m_Battle->CurrentPlayingUnit || args.DestinationCell == nullptr)
            return;
        BattleDecision decision;
        decision.What = BattleDecision::Kind::Move;
        decision.Unit = NumberOf(unit);
        decision.CellX = args.DestinationCell->OffsetCoord().x;
        decision.CellY = args.DestinationCell->OffsetCoord().y;
        Add(decision);
    }
} // namespace External_Assets::HexCombat::Scripts::Core
