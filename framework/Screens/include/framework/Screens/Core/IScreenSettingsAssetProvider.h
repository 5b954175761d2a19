#pragma once

#include "engine/core/TypeInfo.h"

namespace Engine
{
    class AssetRef;
}

namespace Korvel::Framework::Screens::Core
{
    class IScreenSettingsAssetProvider
    {
    public:
        virtual ~IScreenSettingsAssetProvider() = default;
        // The reference of the screen class's template; null when the class is not registered.
        virtual const Engine::AssetRef* GetScreenAsset(const Engine::TypeInfo& type) = 0;
    };
} // namespace Korvel::Framework::Screens::Core
