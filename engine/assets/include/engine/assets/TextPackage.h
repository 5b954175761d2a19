#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Font.h"

#include <memory>
#include <string>

namespace Engine
{
    // A typeface as the catalogue holds it: its two font files, found like the default font's.
    class FontAsset : public DataAssetOf<FontAsset>
    {
    public:
        std::string RegularFile;
        std::string BoldFile;

        // Made on first use.
        std::shared_ptr<Render::Font> GetFont();

    private:
        std::shared_ptr<Render::Font> m_Font;
    };

    // The text package's settings record: where its default font is.
    class TextSettings : public DataAssetOf<TextSettings>
    {
    public:
        // Packaged-resource path of the folder of the default font, ending in "/".
        std::string DefaultFontAssetPath = "Fonts/";
        std::string DefaultFontAsset = "DejaVuSans";
    };

    // The text rendering's assets. Its settings, fonts, font materials and sprite assets are
    // loaded by path through Resources, so a resources override decides where they come from.
    namespace TextPackage
    {
        // The settings record's path.
        inline constexpr const char* SettingsPath = "TextSettings";

        // Files FontAsset and TextSettings for "$type".
        void RegisterTypes();
        // The default font of the texts comes from the package settings' default font asset
        // (the DejaVu files when either cannot be loaded). Before the first text is made.
        void InstallDefaultFont();
    } // namespace TextPackage
} // namespace Engine

namespace Engine::Reflect
{
    template <> constexpr auto Describe<Engine::FontAsset>()
    {
        using T = Engine::FontAsset;
        return Record<T>("FontAsset").Field("RegularFile", &T::RegularFile).Field("BoldFile", &T::BoldFile);
    }

    template <> constexpr auto Describe<Engine::TextSettings>()
    {
        using T = Engine::TextSettings;
        return Record<T>("TextSettings")
            .Field("DefaultFontAssetPath", &T::DefaultFontAssetPath)
            .Field("DefaultFontAsset", &T::DefaultFontAsset);
    }
} // namespace Engine::Reflect
