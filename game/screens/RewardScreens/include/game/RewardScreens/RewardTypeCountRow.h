#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/MetaRewards/Interfaces/IRewardPreview.h"

namespace Scripts::Runtime::Screens::Rewards
{
    // One line of a chest's content summary: the reward type's icon and its possible amounts.
    class RewardTypeCountRow : public Engine::Behaviour<RewardTypeCountRow>
    {
    public:
        Engine::ObjectRef<Engine::UI::Image> TypeIcon;
        Engine::ObjectRef<Engine::UI::Text> Label;

        // "4", or "3 - 5" for a range.
        void SetRewardCount(const Korvel::Framework::MetaRewards::Interfaces::IRewardPreview& preview);
    };
} // namespace Scripts::Runtime::Screens::Rewards
