#pragma once

#include "engine/core/SceneObject.h"
#include "engine/core/Vector2.h"
#include "game/Settings/DungeonClass.h"

namespace Scripts::Runtime::Screens
{
    class DungeonEntryButtonWidget;
    class DungeonsPanelWidget;

    // The dungeon hub: a back button, a tab per dungeon class in two rows and, per tab, the class's
    // dungeons over its promotion gates.
    Engine::SceneObject* BuildDungeonMainScreen();
    // One class's dungeon list with its tile template, stretched over the parent.
    DungeonsPanelWidget* BuildDungeonsPanel(Engine::SceneObject* parent, Map::DungeonClass dungeonClass);
    // The battle hub's button to the dungeon hub, between the anchors.
    DungeonEntryButtonWidget* BuildDungeonEntryButton(Engine::SceneObject* parent, Engine::Vector2 anchorMin,
                                                      Engine::Vector2 anchorMax);
    // Files the templates of the dungeon hub, the dungeon entry screen and the claim screen.
    void RegisterDungeonScreenTemplates();
} // namespace Scripts::Runtime::Screens
