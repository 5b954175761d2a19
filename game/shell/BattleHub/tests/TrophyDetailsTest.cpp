/*
 * Builds a trophy details component by hand, passes it a player, battle progress and a kill count
 * in one SetDetails call, and reads each text back.
 */
#include "game/BattleHub/TrophyDetails.h"

#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "game/Arena/BattleProgressState.h"
#include "game/ProfileTesting/PlayerDetailsStub.h"

#include <gtest/gtest.h>

TEST(TrophyDetails, ShowsThePlayerAndTheBattleCounts)
{
    // Created before any scene object and, as the first local, destroyed last.
    Engine::Testing::HeadlessRuntime runtime;
    Engine::SceneObject* root = Engine::SceneObject::Create("TrophyDetails");
    auto* details = root->AddComponent<Scripts::Runtime::Screens::TrophyDetails>();
    // The name is shown by a nested panel with a text of its own, so both have to be wired up
    // before SetDetails runs.
    auto* panel = Engine::SceneObject::Create("Player", root)->AddComponent<Scripts::Runtime::Screens::PlayerPanel>();
    panel->PlayerNameText = Engine::SceneObject::Create("Name", root)->AddComponent<Engine::UI::Text>();
    details->PlayerUsername = panel;
    details->ScoreText = Engine::SceneObject::Create("Score", root)->AddComponent<Engine::UI::Text>();
    details->BattleFought = Engine::SceneObject::Create("Fought", root)->AddComponent<Engine::UI::Text>();
    details->BattleWon = Engine::SceneObject::Create("Won", root)->AddComponent<Engine::UI::Text>();
    details->BattleLost = Engine::SceneObject::Create("Lost", root)->AddComponent<Engine::UI::Text>();
    details->UnitsKilled = Engine::SceneObject::Create("Killed", root)->AddComponent<Engine::UI::Text>();

    Scripts::Testing::PlayerDetailsStub player;
    player.Name = "Veyra";
    // The score, the three battle counts and the kills all differ, so a number written to the
    // wrong text fails the test.
    player.PlayerScore = 1250;
    Scripts::Runtime::Arena::BattleProgressState progress;
    progress.BattlesFought = 12;
    progress.BattlesWon = 8;
    progress.BattlesLose = 4;
    // Kills are passed separately, as they do not come from the battle progress.
    details->SetDetails(player, progress, 57);

    EXPECT_EQ(panel->PlayerNameText->GetText(), "Veyra");
    EXPECT_EQ(details->ScoreText->GetText(), "1250");
    EXPECT_EQ(details->BattleFought->GetText(), "12");
    EXPECT_EQ(details->BattleWon->GetText(), "8");
    EXPECT_EQ(details->BattleLost->GetText(), "4");
    EXPECT_EQ(details->UnitsKilled->GetText(), "57");
}
