/*
 * Supplies the fakes from which AI tests build a small battle without the real game. Battle ties a
 * hex grid, two FakeSides and a BattleContext together, and its Add and Play put FakeUnits on the
 * grid and choose whose turn it is. Most fakes answer from public fields or callbacks that a test
 * sets beforehand, and record what the AI did, such as casts, moves and blows, for the test to
 * read afterwards. CardFactory and MakeSpell build the cards, stacks and spells that heroes hold.
 */
#pragma once

#include "game/CombatTesting/BattleSideStub.h"
#include "game/CombatTesting/GamePlayHeroStub.h"
#include "game/CombatTesting/GridTestSupport.h"
#include "game/CombatTesting/UnitAttackStub.h"
#include "game/CombatTesting/UnitStub.h"
#include "game/SidesTesting/FakePowerCalculator.h"

#include "framework/MetaCards/GameCardType.h"
#include "game/AI/Harness/HarnessGameContext.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Combat/AttackResult.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/CombatSetup.h"
#include "game/Combat/ICellHolder.h"
#include "game/Combat/IPlayerHero.h"
#include "game/Combat/IUnit.h"
#include "game/Combat/IZelvanPlayer.h"
#include "game/Combat/Players/HeroProperties.h"
#include "game/Players/ZelvanPlayer.h"
#include "game/Spells/DynamicHeroSpell.h"
#include "game/Spells/IBuffSpell.h"
#include "game/Spells/ILastingSpellEffect.h"
#include "game/Spells/ISpell.h"
#include "game/Spells/SpellContext.h"
#include "game/UnitCards/UnitCard.h"
#include "game/UnitCards/ZelvanUnitTemplate.h"
#include "game/Units/CardUnitStack.h"
#include "game/Units/IUnitAttack.h"
#include "game/Units/IUnitMovement.h"
#include "game/Units/UnitArmy.h"
#include "game/Units/UnitBuffTemplate.h"
#include "game/Units/UnitConditions.h"
#include "game/Units/UnitStats.h"
#include "game/Units/UnitType.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace AiTests
{
    namespace Core = External_Assets::HexCombat::Scripts::Core;
    namespace Units = Scripts::Runtime::Units;
    namespace Spells = Scripts::Runtime::Spells;
    using Core::BattleContext;
    using Core::CellList;
    using Core::IUnit;
    using Core::Grid::Cell;

    // ---- cards -------------------------------------------------------------------------

    // The unit type is the unit cards' card type.
    using TestUnitKind = Units::UnitType;

    class TestUnitCard final : public Scripts::Cards::UnitCard
    {
    public:
        // Writes the inherited card type directly, so a test card gets its kind from an object in
        // memory. The cast to the base type is static because a unit type is a GameCardType.
        void SetKind(const std::shared_ptr<TestUnitKind>& kind)
        {
            m_CardType = Engine::AssetLink<GameCardType>(std::static_pointer_cast<GameCardType>(kind));
        }
    };

    // Unit cards with one level of stats, and templates and stacks of them.
    struct CardFactory
    {
        // The factory keeps a share of every kind it makes, so kinds live at least as long as the
        // factory.
        std::vector<std::shared_ptr<TestUnitKind>> Kinds;
        // Each card takes the next number, starting at 1, so two cards of one factory differ in id
        // even when their names are equal.
        int NextId = 1;

        // Builds a new kind and a new card on every call. For the name "wolf" the card is called
        // "wolf" and its kind has the id "wolf kind"; asking twice gives two separate cards that
        // share neither id nor kind object.
        Scripts::Cards::UnitCardReference Make(const std::string& name, const Units::UnitStats& stats, bool ranged,
                                               bool flying)
        {
            auto kind = std::make_shared<TestUnitKind>();
            kind->m_ID = name + " kind";
            kind->Ranged = ranged;
            kind->Flying = flying;
            Kinds.push_back(kind);
            auto card = std::make_shared<TestUnitCard>();
            card->SetId(NextId++);
            card->SetName(name);
            // A list with a single entry, so the card has stats for one level and no more.
            card->SetLevelAtributes({stats});
            card->SetKind(kind);
            return Scripts::Cards::UnitCardReference(std::shared_ptr<Scripts::Cards::UnitCard>(card));
        }

        // Wraps a fresh card from Make in a template with a default definition. Without the two
        // flags the unit is neither ranged nor flying.
        std::shared_ptr<Scripts::Runtime::Cards::Units::ZelvanUnitTemplate> Template(const std::string& name,
                                                                                     const Units::UnitStats& stats,
                                                                                     bool ranged = false,
                                                                                     bool flying = false)
        {
            auto definition = std::make_shared<Scripts::Runtime::Cards::Units::UnitDefinition>();
            return std::make_shared<Scripts::Runtime::Cards::Units::ZelvanUnitTemplate>(
                definition, Make(name, stats, ranged, flying), 1);
        }

        // Makes a stack at full strength: with a count of 5, the current, starting and maximum
        // counts are all 5. The template is always that of a walking melee unit, because the flags
        // are left at their defaults.
        std::shared_ptr<Units::CardUnitStack> Stack(const std::string& name, const Units::UnitStats& stats, int count)
        {
            auto stack = std::make_shared<Units::CardUnitStack>();
            stack->SetUnitTemplate(Template(name, stats));
            stack->SetCount(count);
            stack->SetStartingCount(count);
            stack->SetMaxCount(count);
            return stack;
        }
    };

    // A constraint that excludes every template or none.
    class FakeConstraint final : public Units::UnitTemplateConstrain
    {
    public:
        explicit FakeConstraint(bool excludes) : m_Excludes(excludes) {}
        using Units::UnitTemplateConstrain::IsConditionMet;
        // A met condition means that the template is excluded, so true keeps every template out.
        // The argument is never looked at and may be null. The using line above keeps the base
        // class overloads visible, which this override would otherwise hide.
        bool IsConditionMet(const Core::IUnitTemplate*) const override { return m_Excludes; }
        std::string Name() const override { return "constraint"; }
        bool Bonus() const override { return false; }
        void FillViewContext(Scripts::Runtime::Presentation::CombatModificatorViewContext&) override {}

    private:
        bool m_Excludes;
    };

    // ---- spells ------------------------------------------------------------------------

    // A spell of a type that aims at nothing in particular.
    class PlainSpell : public virtual Spells::ISpell
    {
    public:
        explicit PlainSpell(Spells::SpellType type) : Type(type) {}
        Spells::SpellType Type;
        // Every cast: its casting side and its target (none for a spell without one).
        std::vector<std::pair<int, const IUnit*>> Casts;
        // The same for every plain spell, so tests tell spells apart by the card id given to
        // MakeSpell or by the spell object itself.
        int32_t Id() const override { return 0; }
        const Spells::HeroSpell* Definition() const override { return nullptr; }
        Spells::SpellType SpellType() const override { return Type; }
        Engine::Task<void> CastAsync(const Spells::SpellContext& context, Engine::CancellationToken, bool) override
        {
            // The kind of context decides whether there is a target: any context that is not a
            // TargetedSpellContext is recorded with a null one. Side and pointer are copied, so
            // the record does not depend on the context staying alive.
            const auto* targeted = dynamic_cast<const Spells::TargetedSpellContext*>(&context);
            Casts.emplace_back(context.CastingPlayer, targeted != nullptr ? targeted->Target.Target : nullptr);
            return {};
        }
    };

    // A spell aimed at units: it offers the candidates a test gives it and records the side
    // it was asked for.
    template <typename TBase> class AimedSpell : public PlainSpell, public TBase
    {
    public:
        explicit AimedSpell(Spells::SpellType type) : PlainSpell(type) {}
        std::vector<Spells::SpellTarget> Candidates;
        // Stays at -1 until GetAvailableTargets is called, which lets a test see that the spell
        // was never asked.
        int AskedForSide = -1;

        // Returns a copy of Candidates whatever the battle looks like. A repeated call overwrites
        // AskedForSide, so the latest asker is the one seen.
        std::vector<Spells::SpellTarget> GetAvailableTargets(BattleContext&, int playerNumber) override
        {
            AskedForSide = playerNumber;
            return Candidates;
        }
    };

    using TargetedSpell = AimedSpell<Spells::ITargetedSpell>;
    using SingleBuffSpell = AimedSpell<Spells::IBuffSpell>;
    using SeveralBuffsSpell = AimedSpell<Spells::IMultipleBuffSpell>;

    // A targeted spell whose effect already lasts on some units.
    class LastingSpell final : public AimedSpell<Spells::ITargetedSpell>, public Spells::ILastingSpellEffect
    {
    public:
        using AimedSpell::AimedSpell;
        // Filled by the test; casting the spell adds nothing here.
        std::set<const IUnit*> AffectedUnits;
        bool IsAffected(const IUnit* unit) const override { return AffectedUnits.count(unit) > 0; }
    };

    // Puts a spell into the form a spell book holds, with a card carrying the id, a mana cost and
    // default stats. The spell pointer is moved in, so a test that wants to read Casts later
    // passes a copy and keeps its own.
    inline std::shared_ptr<Spells::DynamicHeroSpell> MakeSpell(int cardId, int manaCost,
                                                               std::shared_ptr<Spells::ISpell> spell)
    {
        auto held = std::make_shared<Spells::DynamicHeroSpell>(1);
        held->Card = std::make_shared<Scripts::Cards::Spells::SpellCard>();
        held->Card->SetId(cardId);
        held->SetManaCost(manaCost);
        held->SetStats(Scripts::Cards::Spells::SpellCardStats{});
        held->Spell = std::move(spell);
        return held;
    }

    // ---- sides -------------------------------------------------------------------------

    // A battle hero with a card army, a spell book and mana.
    class FakeHero final : public Scripts::Testing::GamePlayHeroStub
    {
    public:
        // The hero owns its army and book, and the two getters below lend plain pointers to them.
        // Those pointers are good for as long as the hero lives.
        std::shared_ptr<Units::UnitCardArmy> Army = std::make_shared<Units::UnitCardArmy>();
        Spells::SpellBook Book;

        Spells::SpellBook* Spells() override { return &Book; }
        Core::IUnitArmyBase* Units() override { return Army.get(); }
    };

    class FakeSide final : public Scripts::Testing::BattleSideStub
    {
    public:
        explicit FakeSide(int number) : BattleSideStub(number) {}
        FakeHero Hero;
        // Independent of CastThisTurn: after a cast CanCast still gives this value. A test that
        // wants casting refused sets it to false itself.
        bool CastAllowed = true;
        bool CastThisTurn = false;
        // Spells in the order they were reported through SpellCast. The pointers do not own, so
        // the spells must outlive the checks on this list.
        std::vector<const Spells::DynamicHeroSpell*> Spent;

        // The getter is const but callers need a hero they can change, hence the cast. It is sound
        // as long as the FakeSide itself was not created const.
        Core::IGamePlayHero* PlayerHero() const override { return const_cast<FakeHero*>(&Hero); }
        bool SpellCastThisTurn() const override { return CastThisTurn; }
        bool CanCast() const override { return CastAllowed; }
        // Notes the spell and marks the turn as used. Nothing here takes mana or resets
        // CastThisTurn, so a test playing several turns clears the flag between them.
        void SpellCast(const Spells::DynamicHeroSpell* spell) override
        {
            Spent.push_back(spell);
            CastThisTurn = true;
        }
    };

    // ---- units -------------------------------------------------------------------------

    // An attack whose reach and preview a test decides.
    class FakeAttack final : public Scripts::Testing::UnitAttackStub
    {
    public:
        using ReachTest = std::function<bool(IUnit* attacker, IUnit* target, Cell* attackerCell, Cell* defenderCell,
                                             const CellList& reachable)>;
        // Out of reach unless a test supplies its own rule, so a fresh FakeAttack can hit nobody.
        ReachTest Reach = [](IUnit*, IUnit*, Cell*, Cell*, const CellList&) { return false; };
        // Has no default. It must be set before GetAttackPreview is called, since calling an empty
        // std::function throws std::bad_function_call.
        std::function<Core::AttackPreview(IUnit* target)> Preview;
        bool IsRanged = false;

        // The opposite of Ranged by construction: a melee attack needs a position, a ranged one
        // does not. Setting IsRanged changes both answers together.
        bool NeedPositioning() const override { return !IsRanged; }
        bool Ranged() const override { return IsRanged; }
        bool IsUnitReachableForAttack(BattleContext&, IUnit* myself, IUnit* target, Cell* attackerCell,
                                      Cell* defenderCell, const CellList& reachable) override
        {
            return Reach(myself, target, attackerCell, defenderCell, reachable);
        }
        bool IsUnitReachableForAttack(BattleContext&, IUnit* myself, IUnit* target, const CellList& reachable) override
        {
            // The shorter overload fills in the front cells of both units and asks the same Reach,
            // so one rule serves both. Both units are dereferenced here and must not be null.
            return Reach(myself, target, myself->FrontCell(), target->FrontCell(), reachable);
        }
        Core::AttackPreview GetAttackPreview(BattleContext&, IUnit*, IUnit* target) override { return Preview(target); }
    };

    // Lets the fake movement place the fake unit it moves.
    class FakeUnitBase : public Scripts::Testing::UnitStub
    {
    public:
        using UnitStub::UnitStub;
        // Exists so that FakeMovement, which is defined before FakeUnit, can place a unit without
        // knowing its full type.
        virtual void PlaceOn(Cell* cell) = 0;
    };

    // A movement whose path search a test decides; it records whether the destination was
    // free while it searched.
    class FakeMovement final : public Units::IUnitMovement
    {
    public:
        // Finds no path by default. It is separate from FakeUnit::PathTo, which answers when the
        // unit itself is asked for a path.
        std::function<CellList(Cell* destination)> Path = [](Cell*) { return CellList{}; };
        // One entry for each FindPath call, in call order.
        std::vector<bool> DestinationTakenDuringSearch;

        bool CanMove(BattleContext&, IUnit*) override { return true; }
        bool IsCellMovableTo(BattleContext&, IUnit*, Cell*) override { return true; }
        Engine::Task<void> MoveAnimation(BattleContext&, IUnit*, CellList&, Engine::CancellationToken, bool) override
        {
            return {};
        }
        std::vector<Cell*> MovedTo;
        // How long a move takes; at once without one.
        std::function<Engine::Task<void>(Engine::CancellationToken)> Walk;
        Engine::Task<void> MoveAsync(BattleContext&, IUnit* myself, Cell* destination, CellList,
                                     Engine::CancellationToken ct) override
        {
            // The destination is recorded and the unit placed before Walk is started. During a
            // walk that waits, the grid therefore already shows the unit on its new cell.
            MovedTo.push_back(destination);
            // A unit that is not a FakeUnitBase gives null here: its move is recorded, but its
            // position stays as it was.
            if (auto* unit = dynamic_cast<FakeUnitBase*>(myself))
                unit->PlaceOn(destination);
            return Walk ? Walk(ct) : Engine::Task<void>{};
        }
        CellList FindPath(BattleContext&, Cell* destination, IUnit*) override
        {
            // Read before Path runs, so the entry shows the cell as the caller left it, even if
            // the callback changes the grid. The destination must not be null.
            DestinationTakenDuringSearch.push_back(destination->IsTaken);
            return Path(destination);
        }
        Units::PathCache CachePaths(BattleContext&, IUnit*, int) override { return {}; }
        void SetEnabled(bool) override {}
    };

    // A stack with plain counts.
    class PlainStack final : public Core::IUnitStack
    {
    public:
        std::shared_ptr<Core::IUnitTemplate> Template;
        // Independent of Starting: setting one count leaves the other alone, so a test that wants
        // losses sets them apart, for example 3 left of 5.
        int Creatures = 1;
        int Starting = 1;
        std::shared_ptr<Core::IUnitTemplate> UnitTemplate() const override { return Template; }
        void SetUnitTemplate(std::shared_ptr<Core::IUnitTemplate> unitTemplate) override { Template = unitTemplate; }
        int Count() const override { return Creatures; }
        void SetCount(int count) override { Creatures = count; }
        int StartingCount() const override { return Starting; }
        void SetStartingCount(int count) override { Starting = count; }
        // The copy has counts of its own but shares the template object with the original.
        std::shared_ptr<Core::IUnitStack> Clone() const override { return std::make_shared<PlainStack>(*this); }
    };

    // A battle unit whose position, kind, health and abilities a test sets.
    class FakeUnit final : public FakeUnitBase
    {
    public:
        using FakeUnitBase::FakeUnitBase;

        // Not owned. A kind made with KindOf must be kept in a shared pointer by the test for as
        // long as the unit uses it.
        const Units::UnitType* Kind = nullptr;
        PlainStack StackState;
        // A plain number with no link to the stack: SetHealth neither limits it to FullHealth nor
        // lowers the creature count.
        int Health = 10;
        int FullHealth = 10;
        int Points = 1;
        int Level = 1;
        bool PassAllowed = true;
        CellList Destinations;
        // Targets that can be attacked wherever the unit stands. AttackFrom is the alternative
        // that takes the cell into account.
        std::set<const IUnit*> AttackableNow;
        // Both parts are null until a test attaches them, and they are not owned, so the
        // FakeAttack or FakeMovement has to outlive its use by the unit.
        Units::IUnitAttack* AttackPart = nullptr;
        Units::IUnitMovement* MovementPart = nullptr;
        // May stay empty: IsUnitReachableForAttack checks for that and then answers false.
        std::function<bool(IUnit* target, const CellList& reachable)> ReachableForAttack;
        // What the brains and actions do with the unit.
        bool Movable = true;
        bool AttackAllowed = true;
        std::function<CellList(Cell* destination)> PathTo = [](Cell*) { return CellList{}; };
        std::function<bool(IUnit* target, Cell* from)> AttackFrom = [](IUnit*, Cell*) { return false; };
        CellList AttackPositions;
        // Destinations of moves made through this unit's own Move. Moves through FakeMovement are
        // recorded in that object's list instead.
        std::vector<Cell*> MovedTo;
        std::vector<IUnit*> Struck;
        // Runs at the blow (a test may kill the attacker there).
        std::function<void(IUnit* target)> OnStrike;
        // When set, the attack is this task (one that waits, or fails).
        std::function<Engine::Task<Core::AttackResultPtr>(IUnit* target)> Strike;

        void PlaceOn(Cell* cell) override { StandOn({cell}); }

        // Keeps the grid's taken flags in step with the unit's cells, so positions are changed
        // through here rather than by writing Cells. Old cells are freed before new ones are
        // taken: going from cells A and B to B and C leaves A free and both B and C taken, whereas
        // the reverse order would leave B marked free. An empty list takes the unit off the grid.
        void StandOn(CellList cells)
        {
            for (Cell* cell : Cells)
                cell->IsTaken = false;
            Cells = std::move(cells);
            for (Cell* cell : Cells)
                cell->IsTaken = true;
        }

        // IUnitController
        bool CanMove() const override { return Movable; }
        bool CanPass() const override { return PassAllowed; }
        CellList GetAvailableDestinations(BattleContext&) override { return Destinations; }
        CellList FindPath(Cell* destination) override { return PathTo(destination); }
        // The cell argument is ignored; the callback sees just the target and the reachable cells.
        bool IsUnitReachableForAttack(IUnit* other, const CellList& reachable, Cell*) override
        {
            return ReachableForAttack && ReachableForAttack(other, reachable);
        }
        // Ignores the path and the token: the unit stands on the destination at once, and no
        // movement points are spent.
        Engine::Task<void> Move(Cell* destination, CellList, Engine::CancellationToken) override
        {
            MovedTo.push_back(destination);
            StandOn({destination});
            return {};
        }

        // IUnitCombat
        bool CanAttack() const override { return AttackAllowed; }
        bool CanAttackTargetFrom(IUnit* target, Cell* from) override { return AttackFrom(target, from); }
        CellList GetAttackPositions(IUnit*, const CellList&) override { return AttackPositions; }
        bool CanAttackTarget(IUnit* target) override
        {
            // A target listed in AttackableNow is accepted without calling AttackFrom. Otherwise
            // the question is whether the unit could attack it from its present front cell.
            return AttackableNow.count(target) > 0 || AttackFrom(target, FrontCell());
        }
        Engine::Task<Core::AttackResultPtr> DealDamage(IUnit* target, Engine::CancellationToken) override
        {
            // Recorded first, so the blow is counted even when OnStrike kills the attacker or
            // Strike returns a task that fails. OnStrike then runs before Strike is asked for its
            // task. No health is changed here; a test wanting damage applies it in one of the
            // callbacks.
            Struck.push_back(target);
            if (OnStrike)
                OnStrike(target);
            if (Strike)
                return Strike(target);
            // Without a Strike callback the attack is already finished and yields a default
            // result, never a null pointer.
            return Engine::Task<Core::AttackResultPtr>::FromResult(std::make_shared<Core::AttackResult>());
        }

        // IUnitDetails
        int CurrentHealth() const override { return Health; }
        int MaxHealth() const override { return FullHealth; }
        int MovementPoints() const override { return Points; }
        void SetMovementPoints(int points) override { Points = points; }

        // IUnit
        Units::UnitStats& UnitStats() override { return m_Stats; }
        int UnitLevel() const override { return Level; }
        const Units::UnitType* UnitType() const override { return Kind; }
        // Const getter, changeable stack: the cast lets callers alter StackState, which remains
        // part of the unit and is not owned by them.
        Core::IUnitStack* Stack() const override { return const_cast<PlainStack*>(&StackState); }
        Units::IUnitAttack* Attack() const override { return AttackPart; }
        Units::IUnitMovement* Movement() const override { return MovementPart; }
        void SetHealth(int amount) override { Health = amount; }

    private:
        Units::UnitStats m_Stats;
    };

    // ---- services and the battle ---------------------------------------------------------

    using FakePowerService = Scripts::Testing::FakePowerCalculator;

    // The game context with a container a test may fill.
    using FakeGameContext = Scripts::AI::Harness::HarnessGameContext;

    class GridHolder final : public Core::ICellHolder
    {
    public:
        // Keeps the address of the grid without owning it, so the grid must outlive the holder.
        explicit GridHolder(CombatTests::HexGrid& grid) : m_Grid(&grid) {}
        const std::vector<Cell*>& Cells() override { return m_Grid->Cells; }
        // There is no scene behind the test grid, so code under test has to manage without a root
        // object.
        Engine::SceneObject* GridRoot() override { return nullptr; }
        Cell* GetByOffset(int x, int y) override { return m_Grid->At(x, y); }

    private:
        CombatTests::HexGrid* m_Grid;
    };

    // A battle of two sides on a hex grid; side 0 plays unless a test says otherwise.
    class Battle
    {
    public:
        // Builds a battle at turn 1 with both sides present, no units yet and side 0 to play.
        // Context stores the address of Holder, and Holder that of Grid, so a Battle has to stay
        // where it was created.
        Battle(int width = 8, int height = 6) : Grid(width, height), Holder(Grid)
        {
            Context.Grid = &Holder;
            Context.Units = std::make_unique<Core::BattleUnitsCollection>();
            Context.Turn = std::make_unique<Core::TurnContext>();
            Context.Turn->Number = 1;
            Context.Players = {Sides[0], Sides[1]};
            Context.CurrentPlayingPlayer = Sides[0].get();
            Context.Action = std::make_shared<Core::ActionContext>();
            // The sides' set-ups answer where spells come from.
            Context.Setup = std::make_shared<Core::CombatSetup>();
            // Set-ups are appended in side order, so the entry at index 0 belongs to side 0 and
            // the one at index 1 to side 1.
            for (const auto& side : Sides)
            {
                auto setup = std::make_shared<Core::Players::ZelvanPlayerSetup>();
                setup->SetPlayer(side);
                Context.Setup->PlayersSetup.push_back(setup);
            }
        }

        // Creates a unit, stands it on the cell and enters it in the battle. The returned
        // reference stays valid when more units are added, because growing the vector moves the
        // owning pointers and not the units. The coordinates must lie on the grid, since StandOn
        // writes to the cell.
        FakeUnit& Add(const std::string& name, int side, int column, int row)
        {
            m_Units.push_back(std::make_unique<FakeUnit>(name, side));
            FakeUnit& unit = *m_Units.back();
            // Placed before it joins the collection, so the battle never lists a unit without a
            // cell.
            unit.StandOn({Grid.At(column, row)});
            Context.Units->Add(&unit, true);
            return unit;
        }

        // Sets unit and side together so that they always agree. The unit's player number indexes
        // Sides and must be 0 or 1.
        void Play(FakeUnit& unit)
        {
            Context.CurrentPlayingUnit = &unit;
            Context.CurrentPlayingPlayer = Sides[static_cast<size_t>(unit.PlayerNumber())].get();
        }

        Cell* At(int column, int row) const { return Grid.At(column, row); }

        // Declared before Holder because members are built in declaration order and Holder is
        // constructed from the grid.
        CombatTests::HexGrid Grid;
        GridHolder Holder;
        std::shared_ptr<FakeSide> Sides[2] = {std::make_shared<FakeSide>(0), std::make_shared<FakeSide>(1)};
        BattleContext Context;

    private:
        // Owns the units; the battle context is given plain pointers to them.
        std::vector<std::unique_ptr<FakeUnit>> m_Units;
    };

    // Makes a unit type for FakeUnit::Kind without a card. That field is a plain pointer, so the
    // caller keeps the returned share alive while the unit is in use.
    inline std::shared_ptr<Units::UnitType> KindOf(const std::string& id, bool ranged)
    {
        auto kind = std::make_shared<Units::UnitType>();
        kind->m_ID = id;
        kind->Ranged = ranged;
        return kind;
    }
} // namespace AiTests
