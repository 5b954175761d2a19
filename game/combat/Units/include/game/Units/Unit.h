#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transform.h"
#include "engine/input/EventHandlers.h"
#include "engine/log/Logger.h"
#include "framework/Interfaces/IIdentificable.h"
#include "game/Units/CombatTypes.h"
#include "game/Units/IUnitMovement.h"
#include "game/Units/UnitStats.h"

#include <memory>
#include <string>

namespace Scripts::Runtime::Units
{
    class IBuffIconPanel;
    class IUnitEffects;
    class UnitBuffsCollection;

    // Both the engine's component and the combat contract have a Name(); the contract's
    // one is the template name, answered through UnitName.
    class UnitNameBridge : public IUnit
    {
    public:
        std::string Name() const final { return UnitName(); }

    protected:
        virtual std::string UnitName() const = 0;
    };

    // The battle unit: one stack of identical creatures of one template, owned by one side,
    // standing on one or more cells. It owns the stack's health, its per-turn points, its
    // buffs, its footprint and its visual state, and hands attacking, defending and moving
    // to the three behaviours the spawner gives it.
    //
    // The stack has Count creatures of UnitStats.Health each; all but the top one are
    // whole and CurrentHealth is the top one's health.
    class Unit : public Engine::Behaviour<Unit>,
                 public UnitNameBridge,
                 public Korvel::Framework::Core::Interfaces::IIdentificable,
                 public Engine::Input::IPointerDown
    {
    public:
        Unit();
        // A copy of the designer references; the battle state starts anew.
        Unit(const Unit& other);
        ~Unit() override;

        // What the unit shows; the battle screen draws these.
        struct Display
        {
            // Designer switches: whether the template has these elements at all.
            bool HasLevelText = false;
            bool HasUnitTypeImage = false;

            std::string StackCount;
            // Health fraction of the top creature.
            float HealthFill = 0.0f;
            std::string LevelText;
            std::shared_ptr<Engine::Render::Sprite> UnitImage;
            // The address loaded into the unit-type image; empty when released.
            std::string UnitTypeIcon;
            bool TypeIconHandle = false;
            // Scale of the graphic root along x and the layout pivot along x.
            float GraphicScaleX = 1.0f;
            float PivotX = 0.5f;
        };

        Display View;
        IBuffIconPanel* BuffsVisual = nullptr;
        // Root of the unit's picture; mirrored by the orientation.
        Engine::ObjectRef<Engine::Transform> m_GraphicRoot;

        // Set-up.
        void SetUnit(std::shared_ptr<IUnitStack> unitStack, int unitInstanceId);
        void SetAttack(std::shared_ptr<IUnitAttack> attack);
        void SetDefense(std::shared_ptr<IUnitDefense> defense);
        void SetMovement(std::shared_ptr<IUnitMovement> movement);
        // Back to the cleared state (battle end, return to the pool).
        void Clear();
        // The player tapped the unit.
        void OnPointerClick();
        // A press on the unit's collider (or a child's): a tap unless an interface element took
        // the pointer.
        void OnPointerDown(Engine::Input::PointerEvent& eventData) override;

        // IUnit
        int InstanceUniqueId() const override { return m_InstanceUniqueId; }
        Units::UnitStats& UnitStats() override { return m_UnitStats; }
        int UnitLevel() const override { return m_UnitLevel; }
        const Units::UnitType* UnitType() const override;
        std::shared_ptr<IUnitTemplate> Template() const override;
        IUnitStack* Stack() const override { return m_Stack.get(); }
        const Heroes::Fraction* Fraction() const override;
        UnitBuffsCollection* BuffsCollection() const override { return m_BuffsCollection.get(); }
        float Initiative() const override { return static_cast<float>(m_UnitStats.Movement); }
        IUnitAttack* Attack() const override { return m_UnitAttack.get(); }
        IUnitMovement* Movement() const override { return m_UnitMovement.get(); }
        IUnitDefense* Defense() const override { return m_UnitDefense.get(); }
        Engine::Task<void> InitializeAsync(BattleContext& context, Engine::CancellationToken token) override;
        Engine::Task<void> BattleStarted(BattleContext& context, Engine::CancellationToken token) override;
        void BattleFinished(BattleContext& context) override;
        bool AddBuff(std::shared_ptr<IUnitBuff> buff, bool silent) override;
        void RemoveBuff(IUnitBuff* buff) override;
        void OnUnitCombatEffect(const std::string& caption, Engine::Color color) override;
        float SpellResistance(const Spells::ISpell* spell) const override;
        UnitCombat* GetCasualties() const override;
        void Resurrect(int count) override;
        void Heal(int amount) override;
        void SetHealth(int amount) override;
        bool IsLookingAt(Cell* cell) const override;

        // IUnitController
        bool CanMove() const override;
        bool CanPass() const override;
        bool IsMoving() const override { return m_IsMoving; }
        void SetIsMoving(bool moving) override { m_IsMoving = moving; }
        CellList GetAvailableDestinations(BattleContext& context) override;
        CellList FindPath(Cell* destination) override;
        void SetFrontCell(const CellList& grid, Cell* cell) override;
        CellList GetCellsToOccupy(const CellList& grid, Cell* cell) override;
        void SetUnitOrientation(UnitOrientation orientation) override;
        bool IsUnitReachableForAttack(IUnit* other, const CellList& reachableCells, Cell* sourceCell) override;
        bool IsCellMovableTo(Cell* cell) override;
        Engine::Task<void> Move(Cell* destination, CellList path, Engine::CancellationToken token) override;
        void OnUnitMoved(Cell* origin, Cell* destination, const CellList& path, bool stillMoving) override;

        // IUnitCombat
        bool CanAttack() const override;
        bool IsAttacking() const override { return m_IsAttacking; }
        void SetIsAttacking(bool attacking) override { m_IsAttacking = attacking; }
        bool CanAttackTargetFrom(IUnit* other, Cell* sourceCell) override;
        CellList GetAttackPositions(IUnit* other, const CellList& movableCells) override;
        bool CanAttackTarget(IUnit* target) override;
        Engine::Task<void> Defend(IUnit* attacker, AttackResultPtr damage, Engine::CancellationToken token) override;
        Engine::Task<AttackResultPtr> DealDamage(IUnit* other, Engine::CancellationToken token) override;
        Engine::Task<void> Die(AttackResultPtr result) override;
        void Hit(IUnit* attacker, AttackResultPtr result) override;
        void TargetUnit(const AttackPreview& preview) override;
        void UnTargetUnit() override;
        void SetAsPossibleTarget(TargetType type) override;

        // IUnitEvents
        Engine::Event<IUnit*>& UnitClicked() override { return m_UnitClicked; }
        Engine::Event<IUnit*, const HexCore::AttackEventArgs&>& UnitHit() override { return m_UnitHit; }
        Engine::Event<IUnit*, const HexCore::UnitDiedEventArgs&>& UnitDestroyed() override { return m_UnitDestroyed; }
        Engine::Event<IUnit*, const HexCore::MovementEventArgs&>& UnitMoved() override { return m_UnitMoved; }
        Engine::Event<IUnit*, const HexCore::TargetPreviewArgs&>& UnitTargeted() override { return m_UnitTargeted; }
        Engine::Event<IUnit*, const HexCore::UnitCombatEffectEventArgs&>& CombatEffectTriggered() override
        {
            return m_CombatEffectTriggered;
        }
        Engine::Event<IUnit*>& UnitUnTargeted() override { return m_UnitUnTargeted; }

        // IUnitDetails
        std::string UnitName() const override;
        int CurrentHealth() const override { return m_CurrentHealth; }
        int MaxHealth() const override;
        int ActionPoints() const override { return m_ActionPoints; }
        void SetActionPoints(int points) override { m_ActionPoints = points; }
        int MovementPoints() const override { return m_MovementPoints; }
        void SetMovementPoints(int points) override { m_MovementPoints = points; }
        int DefensePoints() const override { return m_DefensePoints; }
        void SetDefensePoints(int points) override { m_DefensePoints = points; }
        Cell* FrontCell() const override;
        const CellList& OccupiedCells() const override { return m_OccupiedCells; }
        int PlayerNumber() const override { return m_PlayerNumber; }
        void SetPlayerNumber(int playerNumber) override { m_PlayerNumber = playerNumber; }
        bool Alive() const override;
        bool Passed() const override { return m_Passed; }
        bool PlayedThisTurn() const override;
        UnitOrientation Orientation() const override { return m_Orientation; }
        std::string Identification() const override;

        // IUnitActions
        void OnTurnStart(bool extraTurn) override;
        void OnTurnEnd() override;
        Engine::Task<void> OnUnitStartedPlay(Engine::CancellationToken token) override;
        void OnUnitSelected() override;
        void OnUnitDeselected() override;
        Engine::Task<void> OnUnitFinishedPlay(bool turnEnd, Engine::CancellationToken token) override;
        void OnUnitPassed() override;
        void OnUnitAttacking(IUnit* other) override;
        void OnUnitAttackFinished(IUnit* other) override;
        void OnUnitFinishAfter() override;
        // Counts the buffs down once per turn, like the end of OnUnitFinishAfter.
        void BuffTurnEnd();
        void OnUnitHitTarget() {}

        // IMonoUnit
        Engine::Component* MonoObject() const override { return const_cast<Unit*>(this); }
        Engine::Transform* UnitGraphicRoot() const override { return m_GraphicRoot.Get(); }
        Engine::Component* UnitGraphic() const override { return nullptr; }

        // ICurrentState
        std::shared_ptr<UnitState> State() const override { return m_State; }
        void SetState(std::shared_ptr<UnitState> state) override;

        bool ExtraTurn() const { return m_ExtraTurn; }
        // The cell the unit was last placed on.
        Cell* PlacedOn() const { return m_PlacedOn; }
        // Key of the object pool; the unit does not use it.
        int32_t Id() const override { return m_Id; }
        void SetId(int32_t id) override { m_Id = id; }

    private:
        bool SceneObjectActive() const;
        // The scene object exists, the unit is alive and not cleared.
        bool UnitActive() const;
        void RefreshHealthBar();
        void ShowStackCount();
        void CountBuffsDown();
        void RebuildBuffIcons();
        template <typename TState> void SwitchTo();
        void PlaceAt(Cell* cell);
        IUnitEffects* Effects() const;
        // Another living unit of the battle stands on the cell.
        bool StandsOnByAnotherLivingUnit(const Cell* cell) const;

        int32_t m_Id = 0;
        int m_InstanceUniqueId = 0;
        std::shared_ptr<IUnitStack> m_Stack;
        Units::UnitStats m_UnitStats;
        int m_CurrentHealth = 0;
        int m_ActionPoints = 0;
        int m_DefensePoints = 0;
        int m_MovementPoints = 0;
        int m_UnitLevel = 0;
        int m_PlayerNumber = 0;
        std::unique_ptr<UnitBuffsCollection> m_BuffsCollection;
        CellList m_OccupiedCells;
        bool m_IsMoving = false;
        bool m_IsAttacking = false;
        bool m_Passed = false;
        UnitOrientation m_Orientation = UnitOrientation::RightFacing;
        bool m_ExtraTurn = false;
        BattleContext* m_BattleContext = nullptr;
        std::shared_ptr<IUnitAttack> m_UnitAttack;
        std::shared_ptr<IUnitDefense> m_UnitDefense;
        std::shared_ptr<IUnitMovement> m_UnitMovement;
        PathCache m_CachedPaths;
        bool m_Destroyed = true;
        bool m_BuffsDecreased = false;
        bool m_ExtraTurnFinished = false;
        std::shared_ptr<UnitState> m_State;
        Cell* m_PlacedOn = nullptr;
        Engine::Logger m_Log;

        Engine::Event<IUnit*> m_UnitClicked;
        Engine::Event<IUnit*, const HexCore::AttackEventArgs&> m_UnitHit;
        Engine::Event<IUnit*, const HexCore::UnitDiedEventArgs&> m_UnitDestroyed;
        Engine::Event<IUnit*, const HexCore::MovementEventArgs&> m_UnitMoved;
        Engine::Event<IUnit*, const HexCore::TargetPreviewArgs&> m_UnitTargeted;
        Engine::Event<IUnit*, const HexCore::UnitCombatEffectEventArgs&> m_CombatEffectTriggered;
        Engine::Event<IUnit*> m_UnitUnTargeted;
    };
} // namespace Scripts::Runtime::Units
