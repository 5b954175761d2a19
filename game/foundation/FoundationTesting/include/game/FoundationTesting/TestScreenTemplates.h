#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/TypeInfo.h"
#include "framework/Screens/Core/IScreenSettingsAssetProvider.h"

#include <map>

namespace Scripts::Testing
{
    // The screens' templates as a test lists them: a screen without a row has no template.
    class TestScreenTemplates final : public Korvel::Framework::Screens::Core::IScreenSettingsAssetProvider
    {
    public:
        std::map<const Engine::TypeInfo*, Engine::AssetRef> References;

        const Engine::AssetRef* GetScreenAsset(const Engine::TypeInfo& type) override
        {
            auto found = References.find(&type);
            return found != References.end() ? &found->second : nullptr;
        }
    };
} // namespace Scripts::Testing
