#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"

#include <string>

namespace Scripts::Runtime::Screens::Rewards
{
    // Where rewards of an amount class fly to, kept by the chest reward popup for its designers.
    struct RewardAmountTarget
    {
        std::string RewardType;
        Engine::ObjectRef<Engine::SceneObject> Target;
    };
} // namespace Scripts::Runtime::Screens::Rewards
