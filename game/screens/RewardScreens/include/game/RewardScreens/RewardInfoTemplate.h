#pragma once

#include "engine/core/Color.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector2.h"
#include "game/RewardScreens/RewardInfoPanel.h"

namespace Scripts::Runtime::Screens::Rewards
{
    // What a chest may give, on a box of `background` between the anchors: the currency and
    // resource rows, the number of cards and their rarities, over the shipped reward types.
    RewardInfoPanel* BuildRewardInfoPanel(Engine::SceneObject* parent, Engine::Vector2 anchorMin,
                                          Engine::Vector2 anchorMax, Engine::Color background);
} // namespace Scripts::Runtime::Screens::Rewards
