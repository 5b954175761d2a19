#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/async/Task.h"

namespace Scripts::Runtime::Map
{
    // The map screen's campaign info button; the campaigns, above the map, build it.
    class IMapInfoButton
    {
    public:
        virtual ~IMapInfoButton() = default;
        // Loads the campaign's icon into the button.
        virtual Engine::Task<> Setup(const Engine::AssetRef& reference) = 0;
    };
} // namespace Scripts::Runtime::Map
