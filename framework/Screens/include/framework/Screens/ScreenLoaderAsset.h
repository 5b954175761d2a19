#pragma once

#include "framework/Screens/Core/IScreenLoader.h"
#include "framework/Screens/Core/IScreenSettingsAssetProvider.h"

namespace Korvel::Framework::Screens
{
    // Makes the single instance of a screen class from its template, loaded through the asset
    // catalogue by the reference the provider gives for the class. The template stays loaded for
    // the run; the copy is placed under the parent with its local placement and deactivated at
    // once, so that it stays invisible until its first show.
    class ScreenLoaderAsset final : public Core::IScreenLoader
    {
    public:
        // The provider must outlive the loader.
        explicit ScreenLoaderAsset(Core::IScreenSettingsAssetProvider& mScreenAssetProvider);

        using Core::IScreenLoader::LoadScreen;
        // Fails for a class the provider does not know, a template that does not load, or one
        // without a screen component.
        Engine::Task<Screen*> LoadScreen(const Engine::TypeInfo& screenType, Engine::UI::LayoutRect* parent) override;

    private:
        Core::IScreenSettingsAssetProvider* m_ScreenAssetProvider;
    };
} // namespace Korvel::Framework::Screens
