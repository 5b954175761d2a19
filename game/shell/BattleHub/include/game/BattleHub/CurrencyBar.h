#pragma once

#include "engine/core/Vector2.h"

namespace Engine
{
    class SceneObject;
}

namespace Scripts::Runtime::Screens
{
    // The wallet's gold and gems counters, each with its currency's icon, in a bar
    // stretched between the anchors under `parent`.
    void BuildCurrencyBar(Engine::SceneObject* parent, Engine::Vector2 anchorMin, Engine::Vector2 anchorMax);
} // namespace Scripts::Runtime::Screens
