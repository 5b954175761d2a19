/*
 * Supplies minimal cells, units and heroes with which a battle can be built in code. The generator
 * turns each stack into a scene object with a unit on it, taking the name and the combat parts
 * from the stack's template and the starting positions from the layouts it was given. The hero
 * fills the interface the combat code expects with empty spells and effects, so the outcome rests
 * on the stacks.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "game/Combat/Grid/Hexagon.h"
#include "game/Combat/IUnit.h"
#include "game/Combat/Players/BasePlayerHero.h"
#include "game/Combat/Players/Hero.h"
#include "game/Players/UnitGeneratorBase.h"
#include "game/Players/UnitGeneratorSettings.h"
#include "game/Spells/DynamicHeroSpell.h"
#include "game/Units/Unit.h"
#include "game/Units/UnitArmy.h"
#include "game/Units/UnitAttack.h"
#include "game/Units/UnitDefense.h"
#include "game/Units/UnitMovementType.h"
#include "game/Units/UnitStack.h"
#include "game/Units/UnitTemplate.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

// The plain battle pieces the harness fights with, for tests that build a battle of their own.
namespace Scripts::AI::Harness
{
    namespace HarnessCore = External_Assets::HexCombat::Scripts::Core;

    // A cell without a look.
    class PlainCell final : public Engine::Behaviour<PlainCell, HarnessCore::Grid::Hexagon>
    {
    public:
        // One by one and flat, so grid positions come out in whole-cell units without any artwork
        // to measure.
        Engine::Vector3 GetCellDimensions() override { return {1.0f, 1.0f, 0.0f}; }
        void MarkAsReachable() override {}
        void MarkAsPath() override {}
        void MarkAsHighlighted() override {}
        void UnMark() override {}
    };

    // The unit generator over plain stacks: a unit object per stack with copies of its
    // template's attack, defense and movement; instance ids count from 1 per battle.
    class StackUnitGenerator final
        : public Engine::Behaviour<StackUnitGenerator,
                                   HarnessCore::UnitGeneratorBase<Scripts::Runtime::Units::UnitStack>>
    {
    public:
        // Must be set before Init, which hands it to the position selector; setting it later does
        // not reach a selector already made.
        std::shared_ptr<const HarnessCore::UnitGeneratorSettings> Layouts;

        void Init(HarnessCore::ICellHolder& grid) override
        {
            m_PositionSelector = std::make_shared<HarnessCore::StaticGenerationUnitPositionSelector>(Layouts);
            GenerateCanvasRows(grid);
            // Numbering starts over with each Init, so a generator used for a second battle gives
            // its first unit id 1 again.
            m_NextId = 1;
        }

        // After the base class has dealt with the unit, its object is switched off and not
        // destroyed here. A unit of another type fails the cast and keeps its object as it is.
        void DestroyUnit(HarnessCore::IUnit* unit) override
        {
            UnitGeneratorRows::DestroyUnit(unit);
            if (auto* made = dynamic_cast<Scripts::Runtime::Units::Unit*>(unit))
                made->Owner()->SetActive(false);
        }

    protected:
        // Builds the unit in steps: object, parent, component, stack and id, then the combat parts
        // and the side. The caller gets a plain pointer to a component that belongs to the scene
        // object.
        HarnessCore::IUnit* SpawnUnit(Engine::Transform* parent, int playerNumber,
                                      std::shared_ptr<Scripts::Runtime::Units::UnitStack> stack) override
        {
            const auto unitTemplate =
                std::dynamic_pointer_cast<Scripts::Runtime::Units::UnitTemplate>(stack->UnitTemplate());
            // The cast gives null both for a stack without a template and for a template of
            // another type. The check comes before the object is created, so a refused stack
            // leaves nothing in the scene and uses up no id.
            if (unitTemplate == nullptr)
                throw std::invalid_argument("A harness stack needs a unit template");
            auto* object =
                Engine::SceneObject::Create(unitTemplate->Name() + " player " + std::to_string(playerNumber));
            object->GetTransform()->SetParent(parent, false);
            auto* unit = object->AddComponent<Scripts::Runtime::Units::Unit>();
            // The id is taken before the counter moves on: the first stack spawned gets 1, the
            // second 2. Ids therefore follow spawn order, across both sides.
            unit->SetUnit(stack, m_NextId++);
            // Create gives each unit its own attack, so changes in battle do not reach the
            // template or other stacks made from it; the same holds for defense and movement
            // below. These casts are unchecked, so the template must really hold the types named
            // here.
            unit->SetAttack(
                std::static_pointer_cast<Scripts::Runtime::Units::UnitAttack>(unitTemplate->Attack)->Create());
            unit->SetDefense(
                std::static_pointer_cast<Scripts::Runtime::Units::UnitDefense>(unitTemplate->Defense)->Create());
            unit->SetMovement(
                std::static_pointer_cast<Scripts::Runtime::Units::UnitMovementType>(unitTemplate->Movement)->Create());
            unit->SetPlayerNumber(playerNumber);
            return unit;
        }
        std::string StackTypeName() const override { return "UnitStack"; }

    private:
        int m_NextId = 1;
    };

    // A plain hero over the built player hero: no spells, no abilities.
    class PlainHero final : public HarnessCore::Players::BasePlayerHero<Scripts::Runtime::Units::UnitStack,
                                                                        Scripts::Runtime::Units::UnitArmy>,
                            public HarnessCore::IGamePlayHero
    {
    public:
        // The base class gets its hero at construction, so a plain hero can be used without a
        // separate set-up call.
        PlainHero() { SetHero(std::make_shared<HarnessCore::Players::Hero>()); }

        bool IsMaxLevel() const override { return false; }
        // Points at this hero's own book, which is empty but never null, and is valid as long as
        // the hero lives.
        Scripts::Runtime::Spells::SpellBook* Spells() override { return &m_Book; }
        // Returned by reference, so positions written by a caller are kept in this hero.
        std::unordered_map<int, int>& StackPositions() override { return m_Positions; }
        // The qualifier picks the army held by the base class, which this method's name hides. The
        // result is null until an army has been set, and the hero keeps ownership.
        HarnessCore::IUnitArmyBase* Units() override { return BasePlayerHero::Units.get(); }
        std::vector<std::shared_ptr<HarnessCore::IHeroAbilityEffect>>& AbilityEffects() override { return m_Effects; }
        std::vector<std::shared_ptr<HarnessCore::IHeroAbilityEffect>> CreateAbilityEffects() override { return {}; }
        void AddAbility(std::shared_ptr<HarnessCore::IHeroAbilityEffect>) override {}
        void RemoveAbility(HarnessCore::IHeroAbilityEffect*) override {}
        // Forwards the interface's call to the base class; without the qualifier it would call
        // itself without end.
        void RefreshMana() override { BasePlayerHero::RefreshMana(); }

    private:
        Scripts::Runtime::Spells::SpellBook m_Book;
        std::unordered_map<int, int> m_Positions;
        std::vector<std::shared_ptr<HarnessCore::IHeroAbilityEffect>> m_Effects;
    };
} // namespace Scripts::AI::Harness
