#pragma once

#include "game/CombatTesting/BattleSideStub.h"
#include "game/CombatTesting/CombatFakes.h"
#include "game/CombatTesting/GamePlayHeroStub.h"
#include "game/CombatTesting/UnitAttackStub.h"
#include "game/CombatTesting/UnitStub.h"

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/log/Log.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Core/Messages.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/CombatMessageArgs.h"
#include "game/Combat/CombatSetup.h"
#include "game/Combat/IPlayerHero.h"
#include "game/Events/ChannelId.h"
#include "game/PlayerInput/PlayerInputStateMachineBrain.h"
#include "game/Units/IUnitAttack.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace PlayerInputTests
{
    using namespace External_Assets::HexCombat::Scripts::Core;
    using namespace External_Assets::HexCombat::Scripts::Core::PlayerInput;
    using CombatChannel = ::Scripts::Runtime::Events::ChannelId::Combat;
    using Grid::Cell;
    using Korvel::Framework::Core::Messages;

    // The captured log has this "level: message" line.
    inline bool HasLine(const Engine::Log::ScopedCapture& capture, const std::string& line)
    {
        const auto lines = capture.Lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    // A hexagon that remembers the last mark it was given ("" when unmarked).
    class MarkedHexagon : public Engine::Behaviour<MarkedHexagon, Grid::Hexagon>
    {
    public:
        Engine::Vector3 GetCellDimensions() override { return {1.0f, 1.0f, 0.0f}; }
        void MarkAsReachable() override { Mark = "reachable"; }
        void MarkAsPath() override { Mark = "path"; }
        void MarkAsHighlighted() override { Mark = "highlighted"; }
        void MarkAsDestination() override { Mark = "destination"; }
        void MarkAsTarget() override { Mark = "target"; }
        void MarkAsTargetArea() override { Mark = "area"; }
        void UnMark() override { Mark = ""; }

        std::string Mark;
    };

    // A width x height grid of marked hexagons at offsets (column, row).
    class MarkedGrid final : public ICellHolder
    {
    public:
        MarkedGrid(int width, int height)
        {
            for (int row = 0; row < height; ++row)
                for (int column = 0; column < width; ++column)
                {
                    auto cell = std::make_unique<MarkedHexagon>();
                    cell->SetOffsetCoord({float(column), float(row)});
                    cell->HexGridType = Grid::HexGridType::even_r;
                    cell->MovementCost = 1;
                    m_Cells.push_back(cell.get());
                    m_Owned.push_back(std::move(cell));
                }
        }

        const std::vector<Cell*>& Cells() override { return m_Cells; }
        Engine::SceneObject* GridRoot() override { return nullptr; }
        Cell* GetByOffset(int x, int y) override { return Grid::FindByOffset(m_Cells, {float(x), float(y)}); }
        MarkedHexagon* At(int x, int y) { return static_cast<MarkedHexagon*>(GetByOffset(x, y)); }

    private:
        std::vector<std::unique_ptr<MarkedHexagon>> m_Owned;
        std::vector<Cell*> m_Cells;
    };

    // The attack of an input unit: only what the input states ask of it.
    class FakeAttack final : public Scripts::Testing::UnitAttackStub
    {
    public:
        bool Positioning = true;
        int Previews = 0;

        std::string Name() const override { return "strike"; }
        bool NeedPositioning() const override { return Positioning; }
        bool Ranged() const override { return !Positioning; }
        AttackPreview GetAttackPreview(BattleContext&, IUnit*, IUnit*) override
        {
            ++Previews;
            AttackPreview preview;
            preview.Resistance = 0.5f;
            return preview;
        }
    };

    // A battle unit whose reach, targets and attack positions a test sets; it records what
    // the input states ask of it. A move or a strike can be held open or made to fail.
    class InputUnit final : public Scripts::Testing::UnitStub
    {
    public:
        InputUnit(std::string name, int playerNumber, Cell* front)
            : UnitStub(name, playerNumber),
              m_Stack(std::make_shared<CombatTests::FakeStack>(std::make_shared<CombatTests::FakeTemplate>(1, name), 3))
        {
            Cells = {front};
        }

        // Set up by the tests.
        bool Moves = true;
        bool Attacks = true;
        CellList Destinations;
        // Targets it can strike from where it stands, and ones it can reach to strike.
        std::set<IUnit*> InStrikeRange;
        std::set<IUnit*> Reachable;
        std::map<IUnit*, CellList> AttackPositions;
        std::shared_ptr<Engine::TaskCompletionSource<void>> HoldMove;
        std::shared_ptr<Engine::TaskCompletionSource<void>> HoldStrike;
        std::string FailMove;
        std::string FailStrike;
        mutable FakeAttack Strike;

        // Recorded.
        std::vector<Cell*> MovedTo;
        std::vector<IUnit*> Struck;
        TargetType PossibleTarget = TargetType::None;
        int Targeted = 0;
        int UnTargeted = 0;
        int Selected = 0;
        int Deselected = 0;
        // (destination, path) as the move was given.
        std::vector<std::pair<Cell*, CellList>> MoveCalls;

        bool CanMove() const override { return Moves; }
        CellList GetAvailableDestinations(BattleContext&) override { return Moves ? Destinations : CellList{}; }
        // A path of the destination alone.
        CellList FindPath(Cell* destination) override { return {destination}; }
        bool IsUnitReachableForAttack(IUnit* other, const CellList&, Cell*) override { return Reachable.count(other); }
        Engine::Task<void> Move(Cell* destination, CellList path, Engine::CancellationToken) override
        {
            MoveCalls.push_back({destination, path});
            if (!FailMove.empty())
                return Engine::Task<void>::FromException(std::make_exception_ptr(std::runtime_error(FailMove)));
            MovedTo.push_back(destination);
            Cells = {destination};
            return HoldMove != nullptr ? HoldMove->GetTask() : Engine::Task<void>{};
        }

        bool CanAttack() const override { return Attacks; }
        bool CanAttackTargetFrom(IUnit* other, Cell*) override { return InStrikeRange.count(other); }
        CellList GetAttackPositions(IUnit* other, const CellList&) override
        {
            const auto found = AttackPositions.find(other);
            return found != AttackPositions.end() ? found->second : CellList{};
        }
        bool CanAttackTarget(IUnit* target) override { return InStrikeRange.count(target); }
        Engine::Task<AttackResultPtr> DealDamage(IUnit* other, Engine::CancellationToken) override
        {
            Struck.push_back(other);
            if (!FailStrike.empty())
                return Engine::Task<AttackResultPtr>::FromException(
                    std::make_exception_ptr(std::runtime_error(FailStrike)));
            auto result = std::make_shared<AttackResult>();
            result->FullDamage = 7;
            if (HoldStrike == nullptr)
                return Engine::Task<AttackResultPtr>::FromResult(result);
            return After(HoldStrike, result);
        }
        void TargetUnit(const AttackPreview&) override { ++Targeted; }
        void UnTargetUnit() override { ++UnTargeted; }
        void SetAsPossibleTarget(TargetType type) override { PossibleTarget = type; }

        void OnUnitSelected() override { ++Selected; }
        void OnUnitDeselected() override { ++Deselected; }

        IUnitStack* Stack() const override { return m_Stack.get(); }
        ::Scripts::Runtime::Units::IUnitAttack* Attack() const override { return &Strike; }

        void Kill() { m_Stack->SetCount(0); }

    private:
        static Engine::Task<AttackResultPtr> After(std::shared_ptr<Engine::TaskCompletionSource<void>> hold,
                                                   AttackResultPtr result)
        {
            co_await hold->GetTask();
            co_return result;
        }

        std::shared_ptr<CombatTests::FakeStack> m_Stack;
    };

    // The hero of the playing side: only its mana counts here.
    class ManaHero final : public Scripts::Testing::GamePlayHeroStub
    {
    public:
        ManaHero()
        {
            Mana = 10;
            HeroRank = 1;
        }
    };

    // The human side: casting follows the once-per-turn rule and the hero's mana; a cast is
    // paid as the real side pays it.
    class InputSide final : public Scripts::Testing::BattleSideStub
    {
    public:
        explicit InputSide(int number) : BattleSideStub(number) {}

        ManaHero Hero;
        // The side's brain, as the battle finds it through the side.
        IPlayerBrain* Brain = nullptr;
        bool CastThisTurn = false;
        std::vector<const ::Scripts::Runtime::Spells::DynamicHeroSpell*> Casts;

        IGamePlayHero* PlayerHero() const override { return const_cast<ManaHero*>(&Hero); }
        IPlayerBrain* PlayerBrain() const override { return Brain; }
        std::string PlayerName() const override { return "Player " + std::to_string(Number); }
        bool SpellCastThisTurn() const override { return CastThisTurn; }
        void SetSpellCastThisTurn(bool cast) override { CastThisTurn = cast; }
        bool CanCast() const override { return !CastThisTurn && Hero.Mana > 0; }
        void SpellCast(const ::Scripts::Runtime::Spells::DynamicHeroSpell* spell) override;
    };

    // One battle for the brain: a 6 x 4 grid of marked cells, the human side 0 and side 1,
    // the brain initialized on it, and the channels' traffic recorded.
    class InputBattle
    {
    public:
        InputBattle();
        ~InputBattle();

        InputUnit* AddUnit(const std::string& name, int side, int column, int row);
        // Makes the unit the playing one and starts the brain's play.
        void Play(InputUnit* unit);
        // Runs frames, ticking the brain once per frame as the side's update does.
        void Frames(int count);

        void TapCell(int column, int row) { Messages::Publish(CombatChannel::CLICK_CELL, grid.At(column, row)); }
        void TapUnit(IUnit* unit) { Messages::Publish(CombatChannel::CLICK_UNIT, unit); }
        void TapSpell(const ::Scripts::Runtime::Spells::DynamicHeroSpell* spell)
        {
            Messages::Publish(CombatChannel::CLICK_SPELL, spell);
        }
        void Cancel() { Messages::Publish(CombatChannel::CANCEL_ACTION); }

        std::string StateName() const;
        bool PlayDone() const { return play.IsCompleted(); }
        std::string Mark(int column, int row) { return grid.At(column, row)->Mark; }

        Engine::Testing::HeadlessRuntime runtime;
        MarkedGrid grid{6, 4};
        BattleContext context;
        std::shared_ptr<InputSide> human = std::make_shared<InputSide>(0);
        std::shared_ptr<InputSide> other = std::make_shared<InputSide>(1);
        std::shared_ptr<PlayerInputStateMachineBrain> brain = std::make_shared<PlayerInputStateMachineBrain>();
        Engine::CancellationTokenSource cancellation;
        Engine::Task<void> play;
        std::vector<EnableInputArgs> enabled;
        int disabled = 0;

    private:
        void OnEnabled(EnableInputArgs args) { enabled.push_back(args); }
        void OnDisabled() { ++disabled; }

        std::vector<std::unique_ptr<InputUnit>> m_Units;
        Engine::SceneObject* m_Origin = nullptr;
    };
} // namespace PlayerInputTests
