#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "game/Combat/AttackResult.h"
#include "game/Combat/ForeignTypes.h"
#include "game/Combat/IUnitTemplate.h"
#include "game/Combat/UnitEventArgs.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{
    class Component;
}

namespace External_Assets::HexCombat::Scripts::Core
{
    class BattleContext;
    class IUnit;
    class IUnitBuff;
    class UnitCombat;

    namespace Grid
    {
        class Cell;
    }

    using CellList = std::vector<Grid::Cell*>;

    // How a unit is shown as a possible target.
    enum class TargetType : int32_t
    {
        None = 0,
        Friendly = 1,
        Enemy = 2,
    };

    // Used as the horizontal scale of the unit's graphic and as the step sign of its footprint.
    enum class UnitOrientation : int32_t
    {
        RightFacing = 1,
        LeftFacing = -1,
    };

    // The unit-template side extends it and the generic buffs accept it.
    class IUnitBase
    {
    public:
        virtual ~IUnitBase() = default;
    };

    template <typename T> class ICurrentState
    {
    public:
        virtual ~ICurrentState() = default;
        virtual T State() const = 0;
        virtual void SetState(T state) = 0;
    };

    // Movement.
    class IUnitController
    {
    public:
        virtual ~IUnitController() = default;
        virtual bool CanMove() const = 0;
        // Not moved yet this play (movement points full) and not waited already.
        virtual bool CanPass() const = 0;
        virtual bool IsMoving() const = 0;
        virtual void SetIsMoving(bool moving) = 0;
        // The cells the unit can reach with its movement points left and may stop on, each
        // once, in the order found; empty when it cannot move.
        virtual CellList GetAvailableDestinations(BattleContext& context) = 0;
        // Destination first, the unit's own cell not included.
        virtual CellList FindPath(Grid::Cell* destination) = 0;
        virtual void SetFrontCell(const CellList& grid, Grid::Cell* cell) = 0;
        virtual CellList GetCellsToOccupy(const CellList& grid, Grid::Cell* cell) = 0;
        virtual void SetUnitOrientation(UnitOrientation orientation) = 0;
        // sourceCell may be none.
        virtual bool IsUnitReachableForAttack(IUnit* other, const CellList& reachableCells, Grid::Cell* sourceCell) = 0;
        virtual bool IsCellMovableTo(Grid::Cell* cell) = 0;
        virtual Engine::Task<void> Move(Grid::Cell* destination, CellList path, Engine::CancellationToken token) = 0;
        virtual void OnUnitMoved(Grid::Cell* origin, Grid::Cell* destination, const CellList& path,
                                 bool stillMoving) = 0;
    };

    // Fighting.
    class IUnitCombat
    {
    public:
        virtual ~IUnitCombat() = default;
        virtual bool CanAttack() const = 0;
        virtual bool IsAttacking() const = 0;
        virtual void SetIsAttacking(bool attacking) = 0;
        virtual bool CanAttackTargetFrom(IUnit* other, Grid::Cell* sourceCell) = 0;
        virtual CellList GetAttackPositions(IUnit* other, const CellList& movableCells) = 0;
        virtual bool CanAttackTarget(IUnit* target) = 0;
        virtual Engine::Task<void> Defend(IUnit* attacker, AttackResultPtr damage, Engine::CancellationToken token) = 0;
        virtual Engine::Task<AttackResultPtr> DealDamage(IUnit* other, Engine::CancellationToken token) = 0;
        // Marks the result as a kill, frees the cells, tells the buffs, raises UnitDestroyed.
        virtual Engine::Task<void> Die(AttackResultPtr result) = 0;
        // Removes StackDead creatures, lowers the top creature's health, raises UnitHit.
        virtual void Hit(IUnit* attacker, AttackResultPtr result) = 0;
        virtual void TargetUnit(const AttackPreview& preview) = 0;
        virtual void UnTargetUnit() = 0;
        virtual void SetAsPossibleTarget(TargetType type) = 0;
    };

    // Notifications; every handler receives the unit as sender.
    class IUnitEvents
    {
    public:
        virtual ~IUnitEvents() = default;
        virtual Engine::Event<IUnit*>& UnitClicked() = 0;
        virtual Engine::Event<IUnit*, const AttackEventArgs&>& UnitHit() = 0;
        virtual Engine::Event<IUnit*, const UnitDiedEventArgs&>& UnitDestroyed() = 0;
        virtual Engine::Event<IUnit*, const MovementEventArgs&>& UnitMoved() = 0;
        virtual Engine::Event<IUnit*, const TargetPreviewArgs&>& UnitTargeted() = 0;
        virtual Engine::Event<IUnit*, const UnitCombatEffectEventArgs&>& CombatEffectTriggered() = 0;
        virtual Engine::Event<IUnit*>& UnitUnTargeted() = 0;
    };

    // Read-mostly data.
    class IUnitDetails
    {
    public:
        virtual ~IUnitDetails() = default;
        virtual std::string Name() const = 0;
        // Health of the top creature of the stack.
        virtual int CurrentHealth() const = 0;
        // Health per creature.
        virtual int MaxHealth() const = 0;
        virtual int ActionPoints() const = 0;
        virtual void SetActionPoints(int points) = 0;
        virtual int MovementPoints() const = 0;
        virtual void SetMovementPoints(int points) = 0;
        virtual int DefensePoints() const = 0;
        virtual void SetDefensePoints(int points) = 0;
        virtual Grid::Cell* FrontCell() const = 0;
        virtual const CellList& OccupiedCells() const = 0;
        // 0 .. number of sides - 1.
        virtual int PlayerNumber() const = 0;
        virtual void SetPlayerNumber(int playerNumber) = 0;
        virtual bool Alive() const = 0;
        virtual bool Passed() const = 0;
        virtual bool PlayedThisTurn() const = 0;
        virtual UnitOrientation Orientation() const = 0;
        // "{0} player {1}" with the template name and the player number.
        virtual std::string Identification() const = 0;
    };

    // The turn callbacks the combat phases call.
    class IUnitActions
    {
    public:
        virtual ~IUnitActions() = default;
        virtual void OnTurnStart(bool extraTurn) = 0;
        virtual void OnTurnEnd() = 0;
        virtual Engine::Task<void> OnUnitStartedPlay(Engine::CancellationToken token) = 0;
        virtual void OnUnitSelected() = 0;
        virtual void OnUnitDeselected() = 0;
        virtual Engine::Task<void> OnUnitFinishedPlay(bool turnEnd, Engine::CancellationToken token) = 0;
        virtual void OnUnitPassed() = 0;
        virtual void OnUnitAttacking(IUnit* other) = 0;
        virtual void OnUnitAttackFinished(IUnit* other) = 0;
        virtual void OnUnitFinishAfter() = 0;
    };

    // The scene object behind an object.
    class IMonoInstance
    {
    public:
        virtual ~IMonoInstance() = default;
        virtual Engine::Component* MonoObject() const = 0;
    };

    class IMonoUnit : public IMonoInstance
    {
    public:
        // The scene node of the unit's graphic (mirrored by the orientation).
        virtual Engine::Transform* UnitGraphicRoot() const = 0;
        // The component showing the unit's image.
        virtual Engine::Component* UnitGraphic() const = 0;
    };

    // The battle unit as the combat core sees it.
    class IUnit : public IUnitController,
                  public IUnitCombat,
                  public IUnitEvents,
                  public IUnitDetails,
                  public IUnitActions,
                  public IMonoUnit,
                  public ICurrentState<std::shared_ptr<::Scripts::Runtime::Units::UnitState>>
    {
    public:
        // Identity within the battle; casualty records and death positions are keyed by it.
        virtual int InstanceUniqueId() const = 0;
        // The unit's own copy of its level's statistics (buffs change it).
        virtual ::Scripts::Runtime::Units::UnitStats& UnitStats() = 0;
        virtual int UnitLevel() const = 0;
        virtual const ::Scripts::Runtime::Units::UnitType* UnitType() const = 0;
        virtual std::shared_ptr<IUnitTemplate> Template() const = 0;
        virtual IUnitStack* Stack() const = 0;
        virtual const ::Scripts::Runtime::Heroes::Fraction* Fraction() const = 0;
        virtual ::Scripts::Runtime::Units::UnitBuffsCollection* BuffsCollection() const = 0;
        // Turn-order key: higher plays earlier; read once per turn.
        virtual float Initiative() const = 0;
        virtual ::Scripts::Runtime::Units::IUnitAttack* Attack() const = 0;
        virtual ::Scripts::Runtime::Units::IUnitMovement* Movement() const = 0;
        virtual ::Scripts::Runtime::Units::IUnitDefense* Defense() const = 0;
        // Fails with "Unit not set" or "Something wrong trying to use uncleared unit".
        virtual Engine::Task<void> InitializeAsync(BattleContext& context, Engine::CancellationToken token) = 0;
        virtual Engine::Task<void> BattleStarted(BattleContext& context, Engine::CancellationToken token) = 0;
        virtual void BattleFinished(BattleContext& context) = 0;
        // True when added; unless silent, a combat text with the buff's caption is raised.
        virtual bool AddBuff(std::shared_ptr<IUnitBuff> buff, bool silent) = 0;
        virtual void RemoveBuff(IUnitBuff* buff) = 0;
        virtual void OnUnitCombatEffect(const std::string& caption, Engine::Color color) = 0;
        // Percent; 100 for a dead unit.
        virtual float SpellResistance(const ::Scripts::Runtime::Spells::ISpell* spell) const = 0;
        // The unit's record in the battle result, or none.
        virtual UnitCombat* GetCasualties() const = 0;
        virtual void Resurrect(int count) = 0;
        virtual void Heal(int amount) = 0;
        virtual void SetHealth(int amount) = 0;
        virtual bool IsLookingAt(Grid::Cell* cell) const = 0;
    };
} // namespace External_Assets::HexCombat::Scripts::Core
