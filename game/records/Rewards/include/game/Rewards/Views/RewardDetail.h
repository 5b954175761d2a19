#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace Scripts::Runtime::Rewards::Views
{
    // The name, value and icon row of a reward view. The icon is required; the texts may be
    // absent.
    class RewardDetail : public Engine::Behaviour<RewardDetail>
    {
    public:
        Engine::ObjectRef<Engine::UI::Text> RewardName;
        Engine::ObjectRef<Engine::UI::Text> RewardValue;
        Engine::ObjectRef<Engine::UI::Image> RewardIcon;

        void SetDetails(const std::string& rewardName, const std::string& rewardValue,
                        std::shared_ptr<Engine::Render::Sprite> rewardIcon);
        void RefreshValue(const std::string& rewardValue);
        void SetCount(const std::string& count);
    };
} // namespace Scripts::Runtime::Rewards::Views
