/*
 * Implements the whole battle unit interface with fixed answers, so a test can subclass it and
 * replace a few methods. The state that really changes is small: the cells, the facing and the
 * player number; other setters drop their argument. Some answers are built from other virtual
 * methods: Stack decides Alive and Template, and Alive in turn decides CanMove and CanAttack.
 * Overriding Stack alone therefore switches on a consistent living unit, while the untouched stub
 * has no stack and counts as dead.
 */
#pragma once

#include "engine/core/Event.h"
#include "game/Combat/AttackResult.h"
#include "game/Combat/IUnit.h"
#include "game/Combat/IUnitTemplate.h"
#include "game/Combat/UnitEventArgs.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace Scripts::Testing
{
    namespace HexCore = External_Assets::HexCombat::Scripts::Core;

    // A battle unit of a name and a side that stands on Cells facing as it was told, may do
    // anything while it lives and does nothing: every question has a plain answer, every action
    // is done at once, and no stack stands behind it. A test derives from it and answers only
    // what it looks at.
    class UnitStub : public HexCore::IUnit
    {
    public:
        UnitStub(std::string name, int playerNumber) : m_Name(std::move(name)), m_PlayerNumber(playerNumber)
        {
            // One counter serves all stubs in the program and is not reset between tests. Two
            // stubs built in a row get different ids, but the numbers depend on what was built
            // before, so compare ids rather than expect a fixed value.
            static int s_NextId = 1;
            m_InstanceId = s_NextId++;
        }

        // Public so a test can place the unit directly, including on several cells. The first
        // entry is taken as the front cell.
        HexCore::CellList Cells;
        HexCore::UnitOrientation Facing = HexCore::UnitOrientation::RightFacing;

        // IUnitController
        bool CanMove() const override { return Alive(); }
        // Does not depend on Alive, unlike CanMove and CanAttack: a unit without a stack can still
        // pass.
        bool CanPass() const override { return true; }
        bool IsMoving() const override { return false; }
        void SetIsMoving(bool) override {}
        HexCore::CellList GetAvailableDestinations(HexCore::BattleContext&) override { return {}; }
        HexCore::CellList FindPath(HexCore::Grid::Cell*) override { return {}; }
        // Replaces whatever was in Cells, so a unit laid over three cells covers one afterwards. A
        // null cell leaves a list of one null entry, not an empty list, though FrontCell returns
        // null in both cases.
        void SetFrontCell(const HexCore::CellList&, HexCore::Grid::Cell* cell) override { Cells = {cell}; }
        HexCore::CellList GetCellsToOccupy(const HexCore::CellList&, HexCore::Grid::Cell* cell) override
        {
            // Agrees with SetFrontCell: the footprint is the one cell asked for, and the list of
            // all cells is not consulted.
            return {cell};
        }
        void SetUnitOrientation(HexCore::UnitOrientation orientation) override { Facing = orientation; }
        bool IsUnitReachableForAttack(HexCore::IUnit*, const HexCore::CellList&, HexCore::Grid::Cell*) override
        {
            return true;
        }
        bool IsCellMovableTo(HexCore::Grid::Cell*) override { return true; }
        // Leaves Cells as they were and raises no UnitMoved event. A test that needs the unit
        // elsewhere afterwards calls SetFrontCell or overrides this.
        Engine::Task<void> Move(HexCore::Grid::Cell*, HexCore::CellList, Engine::CancellationToken) override
        {
            return {};
        }
        void OnUnitMoved(HexCore::Grid::Cell*, HexCore::Grid::Cell*, const HexCore::CellList&, bool) override {}

        // IUnitCombat
        bool CanAttack() const override { return Alive(); }
        bool IsAttacking() const override { return false; }
        void SetIsAttacking(bool) override {}
        bool CanAttackTargetFrom(HexCore::IUnit*, HexCore::Grid::Cell*) override { return true; }
        // Empty although CanAttackTarget and CanAttackTargetFrom say yes, so code that picks a
        // position from this list finds none until a test overrides it.
        HexCore::CellList GetAttackPositions(HexCore::IUnit*, const HexCore::CellList&) override { return {}; }
        bool CanAttackTarget(HexCore::IUnit*) override { return true; }
        Engine::Task<void> Defend(HexCore::IUnit*, HexCore::AttackResultPtr, Engine::CancellationToken) override
        {
            return {};
        }
        Engine::Task<HexCore::AttackResultPtr> DealDamage(HexCore::IUnit*, Engine::CancellationToken) override
        {
            // A fresh, default-made result on every call, not null, so callers may read its
            // fields. This differs from UnitAttackStub, whose attacks yield null.
            return Engine::Task<HexCore::AttackResultPtr>::FromResult(std::make_shared<HexCore::AttackResult>());
        }
        Engine::Task<void> Die(HexCore::AttackResultPtr) override { return {}; }
        // No health or creatures are lost: CurrentHealth stays 10 and Alive does not change,
        // however many hits arrive. Die likewise leaves the unit as it was and raises no
        // UnitDestroyed.
        void Hit(HexCore::IUnit*, HexCore::AttackResultPtr) override {}
        void TargetUnit(const HexCore::AttackPreview&) override {}
        void UnTargetUnit() override {}
        void SetAsPossibleTarget(HexCore::TargetType) override {}

        // IUnitEvents
        Engine::Event<HexCore::IUnit*>& UnitClicked() override { return m_UnitClicked; }
        Engine::Event<HexCore::IUnit*, const HexCore::AttackEventArgs&>& UnitHit() override { return m_UnitHit; }
        Engine::Event<HexCore::IUnit*, const HexCore::UnitDiedEventArgs&>& UnitDestroyed() override
        {
            return m_UnitDestroyed;
        }
        Engine::Event<HexCore::IUnit*, const HexCore::MovementEventArgs&>& UnitMoved() override { return m_UnitMoved; }
        Engine::Event<HexCore::IUnit*, const HexCore::TargetPreviewArgs&>& UnitTargeted() override
        {
            return m_UnitTargeted;
        }
        Engine::Event<HexCore::IUnit*, const HexCore::UnitCombatEffectEventArgs&>& CombatEffectTriggered() override
        {
            return m_CombatEffect;
        }
        Engine::Event<HexCore::IUnit*>& UnitUnTargeted() override { return m_UnitUnTargeted; }

        // IUnitDetails
        std::string Name() const override { return m_Name; }
        int CurrentHealth() const override { return 10; }
        int MaxHealth() const override { return 10; }
        // Constant, as are MovementPoints and DefensePoints. After SetActionPoints(0) this still
        // returns 1, so code that loops until the points run out needs an override that stores
        // them.
        int ActionPoints() const override { return 1; }
        void SetActionPoints(int) override {}
        int MovementPoints() const override { return 1; }
        void SetMovementPoints(int) override {}
        int DefensePoints() const override { return 1; }
        void SetDefensePoints(int) override {}
        // Checks for an empty list first, because front() on an empty one is undefined.
        HexCore::Grid::Cell* FrontCell() const override { return Cells.empty() ? nullptr : Cells.front(); }
        const HexCore::CellList& OccupiedCells() const override { return Cells; }
        int PlayerNumber() const override { return m_PlayerNumber; }
        // Takes effect at once in PlayerNumber and Identification, but leaves Facing alone.
        void SetPlayerNumber(int playerNumber) override { m_PlayerNumber = playerNumber; }
        // Alive while its stack has creatures.
        bool Alive() const override { return Stack() != nullptr && Stack()->Count() > 0; }
        bool Passed() const override { return false; }
        bool PlayedThisTurn() const override { return false; }
        HexCore::UnitOrientation Orientation() const override { return Facing; }
        // Built from the current player number: a stub named "wolf" on side 1 reads "wolf player
        // 1", and the text changes if the side does.
        std::string Identification() const override { return m_Name + " player " + std::to_string(m_PlayerNumber); }

        // IUnitActions
        void OnTurnStart(bool) override {}
        void OnTurnEnd() override {}
        Engine::Task<void> OnUnitStartedPlay(Engine::CancellationToken) override { return {}; }
        void OnUnitSelected() override {}
        void OnUnitDeselected() override {}
        Engine::Task<void> OnUnitFinishedPlay(bool, Engine::CancellationToken) override { return {}; }
        void OnUnitPassed() override {}
        void OnUnitAttacking(HexCore::IUnit*) override {}
        void OnUnitAttackFinished(HexCore::IUnit*) override {}
        void OnUnitFinishAfter() override {}

        // IMonoUnit
        Engine::Component* MonoObject() const override { return nullptr; }
        Engine::Transform* UnitGraphicRoot() const override { return nullptr; }
        Engine::Component* UnitGraphic() const override { return nullptr; }

        // ICurrentState
        std::shared_ptr<Scripts::Runtime::Units::UnitState> State() const override { return nullptr; }
        void SetState(std::shared_ptr<Scripts::Runtime::Units::UnitState>) override {}

        // IUnit
        int InstanceUniqueId() const override { return m_InstanceId; }
        // The return type is a reference, so there is no null to give back. Throwing makes a test
        // that reaches the stats fail with a clear message until it overrides this.
        Scripts::Runtime::Units::UnitStats& UnitStats() override { throw std::logic_error("no stats in this fake"); }
        int UnitLevel() const override { return 1; }
        const Scripts::Runtime::Units::UnitType* UnitType() const override { return nullptr; }
        std::shared_ptr<HexCore::IUnitTemplate> Template() const override
        {
            // Follows Stack, so a test supplies the template by way of its stack and does not have
            // to override both. Without a stack the template is null.
            return Stack() != nullptr ? Stack()->UnitTemplate() : nullptr;
        }
        HexCore::IUnitStack* Stack() const override { return nullptr; }
        const Scripts::Runtime::Heroes::Fraction* Fraction() const override { return nullptr; }
        Scripts::Runtime::Units::UnitBuffsCollection* BuffsCollection() const override { return nullptr; }
        float Initiative() const override { return 1.0f; }
        // Null, as are Movement and Defense, so the unit's own CanAttack can be true while there
        // is no attack object to ask.
        Scripts::Runtime::Units::IUnitAttack* Attack() const override { return nullptr; }
        Scripts::Runtime::Units::IUnitMovement* Movement() const override { return nullptr; }
        Scripts::Runtime::Units::IUnitDefense* Defense() const override { return nullptr; }
        Engine::Task<void> InitializeAsync(HexCore::BattleContext&, Engine::CancellationToken) override { return {}; }
        Engine::Task<void> BattleStarted(HexCore::BattleContext&, Engine::CancellationToken) override { return {}; }
        void BattleFinished(HexCore::BattleContext&) override {}
        // Reports success but keeps nothing: BuffsCollection stays null and RemoveBuff has nothing
        // to undo.
        bool AddBuff(std::shared_ptr<HexCore::IUnitBuff>, bool) override { return true; }
        void RemoveBuff(HexCore::IUnitBuff*) override {}
        void OnUnitCombatEffect(const std::string&, Engine::Color) override {}
        float SpellResistance(const Scripts::Runtime::Spells::ISpell*) const override { return 0.0f; }
        HexCore::UnitCombat* GetCasualties() const override { return nullptr; }
        void Resurrect(int) override {}
        void Heal(int) override {}
        void SetHealth(int) override {}
        bool IsLookingAt(HexCore::Grid::Cell*) const override { return true; }

    private:
        std::string m_Name;
        // Starts as the constructor's side and can be replaced later, while m_InstanceId is set
        // once and has no setter.
        int m_PlayerNumber;
        int m_InstanceId;
        Engine::Event<HexCore::IUnit*> m_UnitClicked;
        Engine::Event<HexCore::IUnit*, const HexCore::AttackEventArgs&> m_UnitHit;
        Engine::Event<HexCore::IUnit*, const HexCore::UnitDiedEventArgs&> m_UnitDestroyed;
        Engine::Event<HexCore::IUnit*, const HexCore::MovementEventArgs&> m_UnitMoved;
        Engine::Event<HexCore::IUnit*, const HexCore::TargetPreviewArgs&> m_UnitTargeted;
        Engine::Event<HexCore::IUnit*, const HexCore::UnitCombatEffectEventArgs&> m_CombatEffect;
        Engine::Event<HexCore::IUnit*> m_UnitUnTargeted;
    };
} // namespace Scripts::Testing
