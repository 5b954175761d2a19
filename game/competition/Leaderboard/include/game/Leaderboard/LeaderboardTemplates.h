#pragma once

#include "engine/core/SceneObject.h"
#include "framework/ScriptableAssets/GraphicLookups.h"
#include "game/Leaderboard/LeaderboarRewardsPanel.h"
#include "game/Leaderboard/PlayerLeaderboardRowScript.h"
#include "game/Leaderboard/RangeRewardRow.h"

#include <memory>

namespace Scripts::Runtime::Leaderboard
{
    // The league widgets as the trophy screen and the league-ended popup place them: each built
    // under the parent, filling it.

    // Place, climb arrow, name and score on one line; the background picture tells the
    // player's own row.
    PlayerLeaderboardRowScript* BuildPlayerLeaderboardRow(
        Engine::SceneObject* parent,
        std::shared_ptr<const Korvel::Framework::ScriptableAssets::BoolBasedGraphic> background);

    // Reward views in a row between the anchors, filled by the panel from its hidden template.
    LeaderboarRewardsPanel* BuildLeaderboardRewardsPanel(Engine::SceneObject* parent, Engine::Vector2 anchorMin,
                                                         Engine::Vector2 anchorMax);

    // The range text on the left, its rewards in a row on the right.
    RangeRewardRow* BuildRangeRewardRow(Engine::SceneObject* parent);

    // The league ended and competition finished popups: the place, its rewards and the claim button.
    Engine::SceneObject* BuildLeagueEndedPopup();
    Engine::SceneObject* BuildCompetitionFinishedPopup();

    // The arena just reached: its header and decoration, what happened, the arena's rewards and
    // unlocked cards, and the OK button.
    Engine::SceneObject* BuildNewArenaPopup();
} // namespace Scripts::Runtime::Leaderboard
