/*
 * Turns a card stack into a unit ready for battle. SpawnUnit checks the card, gets its attack,
 * loads the template for its prefab address, draws a copy from the pool and has SetupUnit dress it
 * for the card and side. Loaded templates stay cached by address, and an address that fails to
 * load falls back to one shared placeholder. Init must run before spawning, since it builds the
 * canvas rows and starts the unit numbering. DestroyUnit closes the cycle by handing the unit back
 * to the pool.
 */
#include "game/Players/UnitGenerator.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Catalog.h"
#include "engine/core/SceneObject.h"
#include "game/Players/PlaceholderUnitAnimation.h"
#include "game/Players/PlaceholderUnitLook.h"
#include "game/UnitCards/ZelvanUnitTemplate.h"
#include "game/Units/Unit.h"

#include <stdexcept>

namespace External_Assets::HexCombat::Scripts::Core
{
    using ::Scripts::Runtime::Cards::Units::ZelvanUnitTemplate;
    using ::Scripts::Runtime::Units::CardUnitStack;
    using ::Scripts::Runtime::Units::IUnitAttack;
    using ::Scripts::Runtime::Units::Unit;
    using ::Scripts::Runtime::Units::UnitStats;

    // Only the address of the context is kept, so the context must outlive its use here. Both
    // factories may be absent at this point: a missing attack factory makes AttackOf throw at the
    // first spawn, while a missing defense factory just skips SetDefense.
    void UnitGenerator::Initialize(::Scripts::Runtime::Boothstrap::IZelvanGameContext& context)
    {
        m_Context = &context;
        if (AttackFactory != nullptr)
            AttackFactory->Initialize(context);
        if (DefenseTypeFactory != nullptr)
            DefenseTypeFactory->Initialize(context);
    }

    // Sets a selector that follows the configured layouts instead of the purely default one of
    // UnitGeneratorRows. Running it again restarts the unit ids at 1.
    void UnitGenerator::Init(ICellHolder& grid)
    {
        m_PositionSelector = std::make_shared<StaticGenerationUnitPositionSelector>(UnitGenerationSettings);
        GenerateCanvasRows(grid);
        m_UnitId = 1;
    }

    // Blocks until the load is done, so callers get a usable template at once. A successful handle
    // stays in m_Templates and serves later spawns from the same address; a failed one is removed,
    // so the next spawn tries the load again.
    Unit* UnitGenerator::LoadTemplate(const std::string& address)
    {
        auto found = m_Templates.find(address);
        if (found == m_Templates.end())
            found =
                m_Templates.emplace(address, Engine::Catalog::Current().LoadAsync<Engine::SceneObject>(address)).first;
        const auto loaded = found->second.WaitForCompletion();
        if (loaded == nullptr)
        {
            // Art that is not there yet: the unit fights with a plain body and a placeholder look.
            if (m_MissingTemplates->insert(address).second)
                Log().Warning("The unit object template '{}' did not load ({}); its units get a placeholder", address,
                              found->second.Error());
            // Erased only after the warning has read the error through this iterator, which is
            // invalid from here on.
            m_Templates.erase(found);
            return PlaceholderTemplate();
        }
        Unit* unit = loaded->GetComponent<Unit>();
        if (unit == nullptr)
        {
            m_Templates.erase(found);
            throw std::invalid_argument("The unit object template '" + address + "' did not load as a battle unit");
        }
        return unit;
    }

    // The placeholder is built on first need and rebuilt only if its handle no longer resolves. A
    // failed animation load is not fatal: the template is already stored and is returned without
    // it.
    Unit* UnitGenerator::PlaceholderTemplate()
    {
        if (Unit* made = m_PlaceholderTemplate.Get())
            return made;
        Engine::SceneObject* object = Engine::SceneObject::CreateTemplate("PlaceholderUnit");
        m_PlaceholderTemplate = object->AddComponent<Unit>();
        std::string error;
        if (!PlaceholderUnitAnimation::Give(*object, error))
            Log().Warning("The unit controller '{}' did not load ({}); placeholder units stand still",
                          PlaceholderUnitAnimation::ControllerAddress, error);
        return m_PlaceholderTemplate.Get();
    }

    IUnit* UnitGenerator::SpawnUnit(Engine::Transform* parent, int playerNumber, std::shared_ptr<CardUnitStack> stack)
    {
        // Held as its own shared pointer, because stack is moved into SetupUnit further down while
        // the template is still in use.
        const auto unitTemplate = stack->UnitTemplate();
        if (unitTemplate == nullptr)
            throw std::invalid_argument("A stack without a unit template cannot be spawned");
        if (!CarUnitPrefabPool)
            throw std::logic_error("The unit generator has no unit pool");
        // The cast gives null for any template that is not a card unit, and the check below turns
        // that into an exception.
        const auto card = std::dynamic_pointer_cast<ZelvanUnitTemplate>(unitTemplate);
        if (card == nullptr)
            throw std::invalid_argument("A spawned unit needs a card unit template");
        const UnitStats& stats = card->Card().GetLevelAttributes(card->Level());
        // Before a unit is taken from the pool, so a unit that cannot be made leaves none behind.
        std::shared_ptr<IUnitAttack> attack = AttackOf(*card, stats);
        Unit* prefab = LoadTemplate(unitTemplate->UnitPrefab());
        Unit* unit = CarUnitPrefabPool->GetEffect(prefab, parent);
        if (unit == nullptr)
            throw std::logic_error("The unit pool gave no unit for '" + unitTemplate->UnitPrefab() + "'");
        SetupUnit(*unit, *card, stats, std::move(attack), std::move(stack), playerNumber, m_UnitId);
        // Advanced only after setup succeeded: the first unit after Init gets 1 and the second 2,
        // and a setup that throws does not use up a number.
        ++m_UnitId;
        return unit;
    }

    // Returns a non-null attack or throws, so SpawnUnit needs no check of its own.
    std::shared_ptr<IUnitAttack> UnitGenerator::AttackOf(const ZelvanUnitTemplate& card, const UnitStats& stats) const
    {
        // Every unit of the game fights: one without an attack would stand in the battle as a
        // target only, which is broken content, not a design.
        if (AttackFactory == nullptr)
            throw std::invalid_argument("The unit " + card.Name() + " cannot be made: the unit generator '" +
                                        Owner()->Name() + "' has no attack factory");
        std::shared_ptr<IUnitAttack> attack = AttackFactory->GetAttack(card.Card(), stats);
        if (attack == nullptr)
            throw std::invalid_argument("The unit " + card.Name() + " cannot be made: the attack factory '" +
                                        AttackFactory->Name() + "' has no " +
                                        (card.Card().Ranged() ? "ranged" : "melee") + " attack for it");
        return attack;
    }

    void UnitGenerator::SetupUnit(Unit& unit, const ZelvanUnitTemplate& card, const UnitStats& stats,
                                  std::shared_ptr<IUnitAttack> attack, std::shared_ptr<CardUnitStack> stack,
                                  int playerNumber, int32_t uniqueId)
    {
        unit.Owner()->SetName(card.Name() + " player  " + std::to_string(playerNumber));
        unit.SetUnit(std::move(stack), uniqueId);
        unit.SetAttack(std::move(attack));
        if (DefenseTypeFactory != nullptr)
            unit.SetDefense(DefenseTypeFactory->GetDefense(card.Card(), stats));
        // A unit without a movement of its own would stand where it spawned all battle.
        const auto* movement = card.Definition() != nullptr ? card.Definition()->Movement.Get() : nullptr;
        // Null when the card has no definition or the definition names no movement. That is
        // logged, not thrown, so the unit still joins the battle.
        if (movement != nullptr)
            unit.SetMovement(movement->Create());
        else
            Log().Error("The unit definition of {} has no movement; its units cannot move", card.Name());
        unit.SetPlayerNumber(playerNumber);
        // A unit back from the pool may have fallen in its last battle.
        if (auto* animator = unit.Owner()->GetComponent<Engine::Animator>())
            animator->SetController(animator->Controller());
        // A pooled unit may have worn the placeholder look of another side or card.
        if (PlaceholderUnitLook::FigureOf(*unit.Owner()) != nullptr || !PlaceholderUnitLook::HasLook(*unit.Owner()))
            PlaceholderUnitLook::Give(*unit.Owner(), card.Name(), playerNumber, card.UnitSize(), card.Icon());
    }

    // The base call drops the UnitMoved subscription before the unit goes back to the pool;
    // otherwise a reused unit would still carry it when SpawnUnit subscribes again. A null unit,
    // one of another type or a missing pool ends after that step.
    void UnitGenerator::DestroyUnit(IUnit* unit)
    {
        UnitGeneratorRows::DestroyUnit(unit);
        auto* battleUnit = dynamic_cast<Unit*>(unit);
        if (battleUnit != nullptr && CarUnitPrefabPool)
            CarUnitPrefabPool->Release(battleUnit);
    }
} // namespace External_Assets::HexCombat::Scripts::Core
