#pragma once

#include "InputFakes.h"

#include "engine/input/InputInjector.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "game/Combat/CombatStateMachine.h"
#include "game/Combat/CombatTimingSettings.h"
#include "game/Combat/Grid/CellGrid.h"
#include "game/Combat/Grid/GridGenerators.h"

#include <gtest/gtest.h>

namespace PlayerInputTests
{
    // The brain's battle over a generated grid of five by three cells that take real taps: a
    // screen to inject them on, and the combat controller relaying every cell's tap, as the
    // set-up phase has it.
    class GridTapsFixture : public ::testing::Test
    {
    protected:
        GridTapsFixture()
            : pipeline(battle.runtime.Get(),
                       std::make_unique<Engine::Render::NullRenderer>(Engine::Render::SizeI{540, 960}))
        {
        }
        ~GridTapsFixture() override { Engine::Screen::Reset(); }

        // Copies of the cell template laid out under the object, which becomes the battle's grid.
        void Generate(Engine::SceneObject* gridObject, Engine::SceneObject* hexagon, Engine::Vector2 offset = {})
        {
            auto* generator =
                Engine::SceneObject::Create("generator")->AddComponent<Grid::RectangularHexGridGenerator>();
            generator->CellsParent = gridObject->GetTransform();
            generator->HexagonPrefab = hexagon;
            generator->Settings = {3, 5};
            generator->GridOffset = offset;
            generator->GenerateGrid();
            grid = gridObject->AddComponent<Grid::CellGrid>();
            grid->SetupCells();
            battle.context.Grid = grid;
            for (Cell* each : grid->Cells())
                controller.RegisterCell(each);
            battle.runtime.RunFrames(2);
        }

        // A press and a release at the screen point, the brain ticking every frame.
        void TapAt(Engine::Vector2 point)
        {
            input.PressAt(point);
            battle.Frames(1);
            input.ReleaseMouse();
            battle.Frames(3);
        }

        InputBattle battle;
        Engine::Render::RenderPipeline pipeline;
        Engine::Input::InputInjector input;
        Grid::CellGrid* grid = nullptr;
        CombatStateMachine controller{nullptr, nullptr, nullptr, CombatTimingSettings{}};
    };
} // namespace PlayerInputTests
