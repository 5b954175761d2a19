#pragma once

#include "game/BattleTesting/CombatScreenFixture.h"

#include "game/AI/Brains/SimpleAiBrains.h"
#include "game/AI/Harness/HarnessSides.h"
#include "game/Combat/Grid/CellGrid.h"
#include "game/Combat/Grid/GridGenerators.h"
#include "game/Players/UnitGeneratorSettings.h"
#include "game/Players/ZelvanPlayer.h"
#include "game/Units/BasicAttack.h"
#include "game/Units/BasicDefense.h"
#include "game/Units/UnitMovementType.h"
#include "game/Units/UnitStack.h"
#include "game/Units/UnitTemplate.h"
#include "game/Units/UnitType.h"

#include <memory>
#include <string>

// The pieces of a battle the combat screen shows over the real core: a grid of plain cells,
// the harness's stack generator with a side on each edge, and computer sides.
namespace CombatScreenTesting
{
    namespace OnScreenUnits = Scripts::Runtime::Units;

    // A width × height grid whose cells are copies of `hexagon`.
    inline Core::Grid::CellGrid* BuildGrid(int width, int height, Engine::SceneObject* hexagon)
    {
        auto* gridObject = Engine::SceneObject::Create("grid");
        auto* builder =
            Engine::SceneObject::Create("grid builder")->AddComponent<Core::Grid::RectangularHexGridGenerator>();
        builder->CellsParent = gridObject->GetTransform();
        builder->HexagonPrefab = hexagon;
        builder->Settings = {height, width};
        builder->GenerateGrid();
        auto* grid = gridObject->AddComponent<Core::Grid::CellGrid>();
        grid->SetupCells();
        return grid;
    }

    // The generator over plain stacks: side 0 spawns on the first two columns, side 1 on the last two.
    inline Scripts::AI::Harness::StackUnitGenerator* EdgeGenerator(int width, int height,
                                                                   std::shared_ptr<Core::UnitGeneratorSettings> layouts)
    {
        auto* parent = Engine::SceneObject::Create("units");
        auto* generator =
            Engine::SceneObject::Create("generator")->AddComponent<Scripts::AI::Harness::StackUnitGenerator>();
        generator->CanvasParent = parent->GetTransform();
        generator->Layouts = std::move(layouts);
        auto ranges = std::make_shared<Core::Grid::PlayerRanges>();
        const float lastRow = static_cast<float>(height - 1);
        ranges->Ranges.push_back({0, {{0.0f, 0.0f}, {1.0f, lastRow}}});
        ranges->Ranges.push_back(
            {1, {{static_cast<float>(width - 2), 0.0f}, {static_cast<float>(width - 1), lastRow}}});
        generator->PlayerRanges = ranges;
        return generator;
    }

    // A walking melee unit of one cell that strikes back.
    inline std::shared_ptr<OnScreenUnits::UnitTemplate> MeleeTemplate(const std::string& name,
                                                                      OnScreenUnits::UnitType* type, int health,
                                                                      int movement, int attack, float minDamage,
                                                                      float maxDamage)
    {
        auto made = std::make_shared<OnScreenUnits::UnitTemplate>(name);
        made->Type = type;
        made->Stats.Health = health;
        made->Stats.Movement = movement;
        made->Stats.Attack = attack;
        made->Stats.Defense = 2;
        made->Stats.Damage = {minDamage, maxDamage};
        made->Stats.AttackRange = 1;
        made->Stats.ActionPoints = 1;
        made->Stats.DefensePoints = 1;
        made->Attack = OnScreenUnits::BasicAttack().Create();
        made->Defense = OnScreenUnits::RetaliationDefense().Create();
        made->Movement = OnScreenUnits::BasicMovement().Create();
        return made;
    }

    // A side played by the simple computer brain, with a plain hero and up to five stacks.
    inline std::shared_ptr<Core::Players::ZelvanPlayerSetup> ComputerSide(
        int side, std::shared_ptr<Core::Players::ZelvanPlayerSetup::StackList> stacks)
    {
        auto brain = std::make_shared<Scripts::AI::Brains::ZelvanSimpleAiPlayerBrain>(nullptr, side);
        brain->SetPlayer(side);
        auto player = std::make_shared<Core::Players::ZelvanPlayer>(brain);
        player->SetPlayerNumber(side);
        player->ChangeHero(std::make_shared<Scripts::AI::Harness::PlainHero>());
        auto setup = std::make_shared<Core::Players::ZelvanPlayerSetup>();
        setup->SetPlayer(player);
        setup->SetMaxArmySize(5);
        setup->Units = std::move(stacks);
        return setup;
    }
} // namespace CombatScreenTesting
