#pragma once

#include "framework/ScriptableAssets/KeyValueObject.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine::Render
{
    class Sprite;
}

namespace Scripts::Runtime::Units
{
    enum class TileState : int32_t
    {
        Walkable = 0,
        Target = 1,
        Friendly = 2,
    };

    struct TileStateGraphic
        : Korvel::Framework::ScriptableAssets::SerializedModels::KeyValueObject<TileState,
                                                                                std::shared_ptr<Engine::Render::Sprite>>
    {
    };

    // Designer record: a picture per tile state, with a default. Nothing in the battle reads it
    // yet.
    struct TileStateBasedGraphic
    {
        std::shared_ptr<Engine::Render::Sprite> m_Default;
        std::vector<TileStateGraphic> m_IdRepository;

        // The picture of the first pair with the state, else the default.
        const std::shared_ptr<Engine::Render::Sprite>& GetObject(TileState state) const
        {
            for (const auto& pair : m_IdRepository)
                if (pair.Key == state)
                    return pair.Value;
            return m_Default;
        }
    };
} // namespace Scripts::Runtime::Units
