#pragma once

#include "engine/core/Color.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Vector3.h"

#include <functional>
#include <memory>
#include <optional>

namespace Engine::Render
{
    class Sprite;
}

namespace Scripts::Runtime::Screens
{
    class ZelvanScreenHolder;
}

namespace Scripts::UI::Rewards
{
    // Small icons flying from where something was gained to its counter on screen.
    class RewardHelper
    {
    public:
        // The load key of the icon template.
        static constexpr const char* PoolablePointGraphic = "Assets/_Prefab/Rewards/PoolablePointGraphic.prefab";
        static constexpr float IconSize = 60.0f;
        static constexpr float Scatter = 10.0f;

        // Starts the flight of count icons and returns at once; onFinished runs when the first
        // lands. From and to are world positions.
        static void SpawnRewardGraphics(Engine::Vector3 from, Engine::Vector3 to,
                                        std::shared_ptr<Engine::Render::Sprite> icon, std::function<void()> onFinished,
                                        float acceleration, int count, std::optional<Engine::Color> color = {});

        // The built-in icon template under its key: a 60-unit image that flies along a curve.
        static void RegisterTemplate();

        // The screen stack whose root hosts the icons; looked up again once destroyed.
        static Engine::ObjectRef<Scripts::Runtime::Screens::ZelvanScreenHolder>& ScreenManager();
    };
} // namespace Scripts::UI::Rewards
