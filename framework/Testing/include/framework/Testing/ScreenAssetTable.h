#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/TypeInfo.h"
#include "framework/Screens/Core/IScreenSettingsAssetProvider.h"

#include <map>

namespace Korvel::Framework::Testing
{
    // Answers each screen class's template reference from a table the test fills; a class
    // not in it has none.
    class ScreenAssetTable final : public Screens::Core::IScreenSettingsAssetProvider
    {
    public:
        const Engine::AssetRef* GetScreenAsset(const Engine::TypeInfo& type) override
        {
            auto found = References.find(&type);
            return found != References.end() ? &found->second : nullptr;
        }

        std::map<const Engine::TypeInfo*, Engine::AssetRef> References;
    };
} // namespace Korvel::Framework::Testing
