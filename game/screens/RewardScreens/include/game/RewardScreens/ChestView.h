#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "framework/MetaRewards/RewardChest/RewardChest.h"

namespace Scripts::Runtime::Screens::Rewards
{
    // A plain chest picture (the battle rewards and the chest slots show chests this way).
    class ChestView : public Engine::Behaviour<ChestView>
    {
    public:
        Engine::ObjectRef<Engine::UI::Image> ChestImage;

        void SetChest(const Korvel::Framework::MetaRewards::RewardChest::RewardChest& chest);
    };
} // namespace Scripts::Runtime::Screens::Rewards
