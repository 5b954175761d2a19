/*
 * Declares a component that holds an image reference and takes a reward chest to show.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "framework/MetaRewards/RewardChest/RewardChest.h"

namespace Scripts::Runtime::ChestSlots
{
    // A plain chest picture.
    class ChestView : public Engine::Behaviour<ChestView>
    {
    public:
        Engine::ObjectRef<Engine::UI::Image> ChestImage;

        // The chest is taken by const reference, so the call cannot modify it through this
        // parameter.
        void SetChest(const Korvel::Framework::MetaRewards::RewardChest::RewardChest& chest);
    };
} // namespace Scripts::Runtime::ChestSlots
