#pragma once

#include "engine/core/Color.h"
#include "engine/core/ObjectRef.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/MetaRewards/RangeBasedRewards.h"
#include "game/Leaderboard/LeaderboarRewardsPanel.h"

#include <memory>

namespace Scripts::Runtime::Leaderboard
{
    // One place range of the league's rewards: "1st - 3rd" and what it pays; the range that holds
    // first place stands out.
    class RangeRewardRow : public Engine::Behaviour<RangeRewardRow>
    {
    public:
        Engine::ObjectRef<Engine::UI::Image> Background;
        Engine::Color FirstColor{1.0f, 0.84f, 0.0f, 1.0f};
        // Optional.
        std::shared_ptr<Engine::Render::Sprite> FirstSprite;
        Engine::ObjectRef<LeaderboarRewardsPanel> ReweardsPanel;
        Engine::ObjectRef<Engine::UI::Text> RangeText;

        void SetRewards(const Korvel::Framework::MetaRewards::RangeRewardDefinition& def, int index);
    };
} // namespace Scripts::Runtime::Leaderboard
