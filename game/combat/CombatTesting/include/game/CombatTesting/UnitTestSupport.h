/*
 * Builds a small working battle for tests: a hex grid, a context with units and two player
 * results, and real Unit components fitted with recording attack, defense and effects parts. A
 * test makes a Battle, adds units through AddUnit, drives them, then reads counters and call lists
 * from the handles it got back. Attack and defense of one unit write to the same call list, so
 * their relative order can be checked. Scene objects need the runtime, which Battle therefore
 * declares ahead of its grid.
 */
#pragma once

#include "game/Units/DamageCalcualtions.h"
#include "game/Units/IUnitAttack.h"
#include "game/Units/IUnitDefense.h"
#include "game/Units/IUnitEffects.h"
#include "game/Units/Unit.h"
#include "game/Units/UnitBuffTemplate.h"
#include "game/Units/UnitBuffsCollection.h"
#include "game/Units/UnitGraphicsConfiguration.h"
#include "game/Units/UnitStack.h"
#include "game/Units/UnitsCalculations.h"

#include "framework/Testing/ScriptedRandom.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/GameResult.h"
#include "game/Combat/Grid/Hexagon.h"
#include "game/Combat/ICellHolder.h"
#include "game/CombatTesting/UnitAttackStub.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/HeadlessRuntime.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace UnitsTests
{
    using namespace Scripts::Runtime::Units;
    namespace Grid = External_Assets::HexCombat::Scripts::Core::Grid;

    // A hexagon without a look.
    class TestHexagon : public Engine::Behaviour<TestHexagon, Grid::Hexagon>
    {
    public:
        // A fixed size of one by one, which fits the one-unit spacing TestGrid uses between
        // neighbours in a row.
        Engine::Vector3 GetCellDimensions() override { return {1.0f, 1.0f, 0.0f}; }
        void MarkAsReachable() override {}
        void MarkAsPath() override {}
        void MarkAsHighlighted() override {}
        void UnMark() override {}
    };

    // A width x height grid of even_r hexagons at offsets (column, row), in row order, on
    // scene objects placed one world unit apart (even rows shoved right by half a cell).
    class TestGrid final : public HexCore::ICellHolder
    {
    public:
        TestGrid(int width, int height)
        {
            // Rows are the outer loop, so a cell's index is row * width + column. On a grid 8
            // wide, column 2 of row 1 is index 10.
            for (int row = 0; row < height; ++row)
                for (int column = 0; column < width; ++column)
                {
                    auto* object = Engine::SceneObject::Create("cell");
                    auto* cell = object->AddComponent<TestHexagon>();
                    // The grid type and the shove below must agree: both move even rows to the
                    // right. Changing one alone would make the coordinates disagree with the
                    // positions in the scene.
                    cell->HexGridType = Grid::HexGridType::even_r;
                    cell->SetOffsetCoord({static_cast<float>(column), static_cast<float>(row)});
                    cell->MovementCost = 1;
                    // For example, the cell at (2, 0) is placed at x 2.5 and the cell at (2, 1) at
                    // x 2.
                    const float shove = row % 2 == 0 ? 0.5f : 0.0f;
                    object->GetTransform()->SetPosition(
                        {static_cast<float>(column) + shove, static_cast<float>(row), 0});
                    m_Cells.push_back(cell);
                }
        }

        const std::vector<Cell*>& Cells() override { return m_Cells; }
        Engine::SceneObject* GridRoot() override { return nullptr; }
        // The whole numbers become floats just as they did when the cells were made, so the values
        // compare exactly for any grid of test size.
        Cell* GetByOffset(int x, int y) override { return Grid::FindByOffset(m_Cells, {float(x), float(y)}); }
        Cell* At(int x, int y) { return GetByOffset(x, y); }

    private:
        // Borrowed pointers to components of the scene objects; the grid has no destructor that
        // removes them.
        std::vector<Cell*> m_Cells;
    };

    // A template whose size and stats a test sets.
    class TestTemplate final : public IUnitTemplate
    {
    public:
        TestTemplate(std::string name, UnitStats stats, int size = 1)
            : m_Name(std::move(name)), Stats(std::move(stats)), Size(size)
        {
        }

        // Derived from the name, so templates of one name share an id, in step with Equals. The
        // mask keeps the low 31 bits so that the int is not negative: a hash ending in 0x80000005
        // gives 5. The standard fixes no hash value, so do not write an expected id into a test.
        int Id() const override { return static_cast<int>(std::hash<std::string>{}(m_Name)&0x7fffffff); }
        std::string Name() const override { return m_Name; }
        std::string Label() const override { return m_Name; }
        int UnitSize() const override { return Size; }
        int Rarity() const override { return RarityValue; }
        std::shared_ptr<Engine::Render::Sprite> Icon() const override { return nullptr; }
        const Scripts::Runtime::Units::UnitSkin* UnitSkin() const override { return nullptr; }
        const Scripts::Runtime::Units::UnitType* UnitType() const override { return Type; }
        const Scripts::Runtime::Heroes::Fraction* UnitFraction() const override { return FractionValue; }
        float UnitHeight() const override { return 250.0f; }
        const UnitStats& CurrentStats() const override { return Stats; }
        std::string UnitPrefab() const override { return {}; }
        int Level() const override { return LevelValue; }
        // Matches by name alone: two templates called "wolf" are equal even if size and stats
        // differ. Null is never equal.
        bool Equals(const IUnitTemplate* other) const override { return other != nullptr && other->Name() == m_Name; }

        std::string m_Name;
        // Public, and CurrentStats returns it by reference, so an edit made after the unit exists
        // shows in the next read through the template.
        UnitStats Stats;
        int Size;
        int RarityValue = 1;
        int LevelValue = 1;
        const Scripts::Runtime::Units::UnitType* Type = nullptr;
        const Scripts::Runtime::Heroes::Fraction* FractionValue = nullptr;
    };

    // Counts the tints and keeps what the visual states set.
    class TestEffects final : public Engine::Behaviour<TestEffects>, public IUnitEffects
    {
    public:
        void ColorizeUnit(Engine::Color color) override
        {
            ++Colorized;
            // Keeps the latest tint. UnColorize counts itself but does not clear this, so use the
            // two counters to tell whether a tint was taken off.
            LastColor = color;
        }
        void UnColorize() override { ++UnColorized; }
        void OnUnitDied() override { ++Died; }

        IUnitAnimator* Animator() const override { return UnitAnimator; }
        const UnitGraphicsConfiguration* GraphicsSource() const override { return Graphics.get(); }
        void OnStart(IUnit*) override { ++Started; }
        Engine::Color GetTileColor() const override { return Tile; }
        void SetTileColor(Engine::Color color) override { Tile = color; }
        std::shared_ptr<Engine::Render::Sprite> GetTargetGraphic() const override { return Target; }
        void SetTargetGraphic(std::shared_ptr<Engine::Render::Sprite> sprite) override { Target = std::move(sprite); }
        void ActivateTargetGraphic(bool active) override { TargetShown = active; }
        void ActivateSelectedGraphic(bool active) override { SelectedShown = active; }
        void ClearEffectImpacts() override { ++Cleared; }
        void MarkAsTarget() override { Targetable = true; }
        void UnMarkAsTarget() override { Targetable = false; }
        // An ordinary function, not a coroutine: the count and the tile colour change during the
        // call, before the returned routine has to run. Frames are counted separately by Beat. The
        // colour lands in the same field as SetTileColor, and the float argument is dropped.
        Engine::Routine Glow(Engine::Color color, float) override
        {
            ++Glows;
            Tile = color;
            return Beat(&GlowBeats);
        }
        Engine::Routine Pulse(float breakTime, float duration, float scaleFactor) override
        {
            ++Pulses;
            // Replaced by each call, in the order break time, duration, scale factor. Empty until
            // the first Pulse.
            PulseArguments = {breakTime, duration, scaleFactor};
            return Beat(&PulseBeats);
        }

        int Colorized = 0;
        int UnColorized = 0;
        int Died = 0;
        Engine::Color LastColor{};

        IUnitAnimator* UnitAnimator = nullptr;
        std::shared_ptr<UnitGraphicsConfiguration> Graphics;
        Engine::Color Tile{};
        std::shared_ptr<Engine::Render::Sprite> Target;
        // Starts true, unlike SelectedShown, so finding it false shows that the graphic was
        // switched off.
        bool TargetShown = true;
        bool SelectedShown = false;
        int Pulses = 0;
        int Started = 0;
        int Cleared = 0;
        bool Targetable = false;
        int Glows = 0;
        int GlowBeats = 0;
        std::vector<float> PulseArguments;
        int PulseBeats = 0;

    private:
        // Counts frames until stopped.
        static Engine::Routine Beat(int* beats)
        {
            for (;;)
            {
                // Counted before the yield, so the first run of the body already adds one; after
                // two more resumes the count is 3. A count that stands still over later frames
                // shows the routine was stopped.
                ++*beats;
                co_yield nullptr;
            }
        }
    };

    // An attack that records the calls and can be switched off.
    class TestAttack final : public Scripts::Testing::UnitAttackStub
    {
    public:
        std::string Name() const override { return "test attack"; }
        IDamageCalculator* DamageCalculator() const override { return Calculator.get(); }
        bool IsInAttackRange(BattleContext&, IUnit*, IUnit*, Cell*) override { return true; }
        bool CanAttack(BattleContext&, IUnit*) override { return Enabled; }
        // Does not look at Enabled; that is left to whoever asks CanAttack first. The count goes
        // up before NextAttack runs, so the callback already sees this attack included.
        Engine::Task<AttackResultPtr> Attack(BattleContext&, IUnit*, IUnit*, Engine::CancellationToken) override
        {
            ++Attacks;
            // A set NextAttack is used for this and all later attacks until the test clears it. It
            // lets a test return a task that finishes later or carries a chosen result.
            if (NextAttack)
                return NextAttack();
            // Without a callback the result is an empty but non-null one, unlike the base class.
            return Engine::Task<AttackResultPtr>::FromResult(std::make_shared<AttackResult>());
        }
        void UnitMoved(BattleContext&, IUnit*, const CellList&) override { ++MovesReported; }
        Engine::Task<void> OnUnitEnteredBattle(BattleContext&, IUnit*) override
        {
            Calls->push_back("attack entered");
            return Engine::Task<void>::CompletedTask();
        }
        Engine::Task<void> OnUnitStartToPlay(BattleContext&, IUnit*, Engine::CancellationToken) override
        {
            Calls->push_back("attack start");
            return Engine::Task<void>::CompletedTask();
        }
        void SetEnabled(bool enabled) override { Enabled = enabled; }

        // Owned here and handed out as a raw pointer by DamageCalculator, so replacing it may free
        // the calculator that someone still holds.
        std::shared_ptr<IDamageCalculator> Calculator = std::make_shared<DamageCalcualtions>();
        std::function<Engine::Task<AttackResultPtr>()> NextAttack;
        bool Enabled = true;
        int Attacks = 0;
        int MovesReported = 0;
        // Attacks and moves are counted in their own fields; this list takes just the entry and
        // start notices. AddUnit gives the same list to the unit's defense.
        std::shared_ptr<std::vector<std::string>> Calls = std::make_shared<std::vector<std::string>>();
    };

    // A defense that applies the blow through the unit and lets it die, holding the
    // resistance lists the effects fill.
    class TestDefense final : public IUnitDefense, public IHaveDefenseEffects
    {
    public:
        Engine::Task<void> OnUnitEnteredBattle(BattleContext&, IUnit*) override
        {
            Calls->push_back("defense entered");
            return Engine::Task<void>::CompletedTask();
        }
        Engine::Task<void> OnUnitStartToPlay(BattleContext&, IUnit*, Engine::CancellationToken) override
        {
            Calls->push_back("defense start");
            return Engine::Task<void>::CompletedTask();
        }
        Engine::Task<void> OnUnitFinished(BattleContext&, IUnit*, Engine::CancellationToken) override
        {
            Calls->push_back("defense finished");
            return Engine::Task<void>::CompletedTask();
        }
        Engine::Task<void> Defend(BattleContext&, AttackResultPtr result, IUnit* myself, IUnit* attacker,
                                  Engine::CancellationToken) override
        {
            Calls->push_back("defend");
            // The hit comes before the check, since it is what may empty the stack. Asking Alive
            // first would miss a unit killed by this very blow.
            myself->Hit(attacker, result);
            if (!myself->Alive())
                return myself->Die(result);
            return Engine::Task<void>::CompletedTask();
        }
        float GetMagicResistance(const Scripts::Runtime::Spells::ISpell* spell) override
        {
            // Plain sum with no upper limit: entries of 0.25 and 0.5 give 0.75, and an empty list
            // gives 0. Entries must not be null.
            float sum = 0.0f;
            for (const auto& resistance : m_Spell)
                sum += resistance->GetResistance(spell);
            return sum;
        }
        bool IsDebuffResistant(const IUnitBuff* buff) override
        {
            // Decided by the one template in Resisted, not by the DebuffResistance list. With
            // Resisted unset the answer is false and the buff is not touched.
            return Resisted != nullptr && SameTemplate(Resisted, buff->Template());
        }
        const std::vector<std::shared_ptr<IDamageResistance>>* GetDamageResistance(DamageSource) override
        {
            // Null even when the DamageResistance list has entries; that list is there for effects
            // to fill and tests to inspect.
            return nullptr;
        }
        // Returned by mutable reference, so effects add to and remove from the defense's own list,
        // and GetMagicResistance sees the change on its next call.
        std::vector<std::shared_ptr<ISpellResistance>>& SpellResistance() override { return m_Spell; }
        std::vector<std::shared_ptr<IDamageResistance>>& DamageResistance() override { return m_Damage; }
        std::vector<std::shared_ptr<IDebuffResistance>>& DebuffResistance() override { return m_Debuff; }
        std::vector<UnitDefenseEffectPtr>& Effects() override { return m_Effects; }

        // Borrowed. Templates from MakeTemplate suit it, as they are kept until the run ends.
        const UnitBuffTemplate* Resisted = nullptr;
        std::shared_ptr<std::vector<std::string>> Calls = std::make_shared<std::vector<std::string>>();

    private:
        std::vector<std::shared_ptr<ISpellResistance>> m_Spell;
        std::vector<std::shared_ptr<IDamageResistance>> m_Damage;
        std::vector<std::shared_ptr<IDebuffResistance>> m_Debuff;
        std::vector<UnitDefenseEffectPtr> m_Effects;
    };

    using Korvel::Framework::Testing::ScriptedRandom;

    // The combat tests' random: the chances a test lines up in Floats, then even ones.
    inline ScriptedRandom EvenOddsRandom()
    {
        ScriptedRandom random;
        // Applies once the lined-up values are used up, so a test needs to script just the draws
        // it cares about.
        random.ValueWhenEmpty = 0.5f;
        return random;
    }

    // A stack over any template, so tests choose the unit's size.
    class PlainStack final : public IUnitStack
    {
    public:
        // Sets the current count alone. A stack made with 5 has Count 5 and StartingCount 0 until
        // SetStartingCount is called.
        PlainStack(std::shared_ptr<IUnitTemplate> unitTemplate, int count)
            : m_Template(std::move(unitTemplate)), m_Count(count)
        {
        }
        std::shared_ptr<IUnitTemplate> UnitTemplate() const override { return m_Template; }
        void SetUnitTemplate(std::shared_ptr<IUnitTemplate> value) override { m_Template = std::move(value); }
        int Count() const override { return m_Count; }
        void SetCount(int value) override { m_Count = value; }
        int StartingCount() const override { return m_StartingCount; }
        void SetStartingCount(int value) override { m_StartingCount = value; }
        // The copy has its own counts but shares the template, so losses in one stack do not touch
        // the other while an edit to the template reaches both.
        std::shared_ptr<IUnitStack> Clone() const override { return std::make_shared<PlainStack>(*this); }

    private:
        std::shared_ptr<IUnitTemplate> m_Template;
        int m_Count = 0;
        int m_StartingCount = 0;
    };

    // Fills the stats the tests usually set and leaves the rest at their defaults. MakeStats(10)
    // gives health 10, movement 3, attack and defense 10, damage (2, 3) and one action and one
    // defense point.
    inline UnitStats MakeStats(float health, int movement = 3, float attack = 10, float defense = 10,
                               Engine::Vector2 damage = {2, 3})
    {
        UnitStats stats;
        stats.Health = health;
        stats.Movement = movement;
        stats.Attack = attack;
        stats.Defense = defense;
        stats.Damage = damage;
        stats.ActionPoints = 1;
        stats.DefensePoints = 1;
        return stats;
    }

    // A battle on a small grid with units on scene objects, on the test clock.
    class Battle
    {
    public:
        explicit Battle(int width = 8, int height = 5) : Grid(width, height)
        {
            // Points at this object's own member, so a Battle has to stay where it was built for
            // as long as the context is in use.
            Context.Grid = &Grid;
            Context.Units = std::make_unique<HexCore::BattleUnitsCollection>();
            // One result for each side, found by player number: index 0 for player 0 and 1 for
            // player 1. RecordCasualties relies on both being there.
            for (int side = 0; side < 2; ++side)
                Context.Result.Result.push_back(std::make_shared<HexCore::PlayerResult>());
        }

        // The handles to one unit's parts. Self and Effects are borrowed from the scene object;
        // the others share ownership, so a test can still read them after the unit lets go.
        struct Made
        {
            Unit* Self = nullptr;
            std::shared_ptr<TestTemplate> Template;
            std::shared_ptr<PlainStack> Stack;
            std::shared_ptr<TestAttack> Attack;
            std::shared_ptr<TestDefense> Defense;
            TestEffects* Effects = nullptr;
        };

        // A unit of `count` creatures on the cell, joined to the battle.
        Made AddUnit(const std::string& name, UnitStats stats, int count, Cell* front, int size = 1, int player = 0)
        {
            Made made;
            made.Template = std::make_shared<TestTemplate>(name, stats, size);
            made.Stack = std::make_shared<PlainStack>(made.Template, count);
            auto* object = Engine::SceneObject::Create(name);
            made.Self = object->AddComponent<Unit>();
            made.Effects = object->AddComponent<TestEffects>();
            made.Attack = std::make_shared<TestAttack>();
            made.Defense = std::make_shared<TestDefense>();
            // Joined before any call can be logged, so entry notices made during initialisation
            // land in one list in the order they happened.
            made.Defense->Calls = made.Attack->Calls;
            // Counts up before use, so the first unit of a battle gets id 1, the second 2. Each
            // Battle starts again from 1.
            made.Self->SetUnit(made.Stack, ++m_NextId);
            made.Self->SetAttack(made.Attack);
            made.Self->SetDefense(made.Defense);
            made.Self->SetPlayerNumber(player);
            made.Self->SetUnitOrientation(player == 0 ? UnitOrientation::RightFacing : UnitOrientation::LeftFacing);
            // With no front cell the unit still joins and is initialised, but stands nowhere and
            // takes no cell.
            if (front != nullptr)
            {
                made.Self->SetFrontCell(Grid.Cells(), front);
                for (Cell* cell : made.Self->OccupiedCells())
                    if (cell != nullptr)
                        cell->IsTaken = true;
            }
            Context.Units->Add(made.Self, false);
            Runtime.Await(made.Self->InitializeAsync(Context, {}));
            // Comes after initialisation, so the unit is handed back with its turn already
            // started.
            made.Self->OnTurnStart(false);
            return made;
        }

        // A casualty record for the unit, as the set-up makes one.
        std::shared_ptr<UnitCombat> RecordCasualties(Unit* unit)
        {
            auto record = std::make_shared<UnitCombat>();
            record->InstanceId = unit->InstanceUniqueId();
            record->SetUnitTemplate(unit->Template());
            // Takes the count at the moment of the call, so record before any losses: a stack of
            // 10 that later falls to 7 still has 10 here.
            record->SetStartingCount(unit->Stack()->Count());
            Context.Result.Result[static_cast<size_t>(unit->PlayerNumber())]->UnitState.push_back(record);
            return record;
        }

        // Must stay first. Members are built in the order declared and destroyed in reverse, so
        // the runtime exists before the grid creates its scene objects and goes away after the
        // grid and context.
        Engine::Testing::HeadlessRuntime Runtime;
        TestGrid Grid;
        BattleContext Context;

    private:
        int m_NextId = 0;
    };

    // A buff template of the named class. Templates are settings that outlive every buff
    // made from them, so the tests keep each one until the run ends.
    inline std::shared_ptr<UnitBuffTemplate> MakeTemplate(const std::string& name, const std::string& buffClass,
                                                          Engine::Color color = {1.0f, 0.0f, 0.0f, 1.0f})
    {
        // A single list for the whole program, growing by one with each call. Repeating a name
        // makes another template and does not return the earlier one.
        static std::vector<std::shared_ptr<UnitBuffTemplate>> settings;
        // Takes a copy of the shared pointer, so a later growth of the list cannot leave it
        // dangling.
        auto buffTemplate = settings.emplace_back(std::make_shared<UnitBuffTemplate>());
        buffTemplate->Name = name;
        buffTemplate->m_BuffTypeReference = buffClass;
        buffTemplate->Color = color;
        // Keeps a placeholder in the text: the name "Poison" gives the caption "Poison {0}".
        buffTemplate->m_Caption = name + " {0}";
        return buffTemplate;
    }
} // namespace UnitsTests
