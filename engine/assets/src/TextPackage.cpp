/*
 * Connects the text package's data assets to the renderer's default font. The types have to be
 * registered before the settings and the font asset can be read; the installed callback then loads
 * the settings, the font asset they name and finally the font files. A null result at any of these
 * steps leaves the renderer with its built-in font.
 */
#include "engine/assets/TextPackage.h"

#include "engine/assets/DataAssetTypes.h"
#include "engine/assets/Resources.h"
#include "engine/log/Log.h"

#include <exception>

namespace Engine
{
    std::shared_ptr<Render::Font> FontAsset::GetFont()
    {
        // Loads the files on the first call and shares that font afterwards.
        if (!m_Font)
            m_Font = Render::Font::FromFiles(RegularFile, BoldFile);
        return m_Font;
    }

    namespace TextPackage
    {
        void RegisterTypes()
        {
            // The check lets this run again after the types are registered, and leaves an earlier
            // registration under the same name in place.
            if (!DataAssetTypes::IsRegistered("FontAsset"))
                DataAssetTypes::Register<FontAsset>("FontAsset");
            if (!DataAssetTypes::IsRegistered("TextSettings"))
                DataAssetTypes::Register<TextSettings>("TextSettings");
        }

        void InstallDefaultFont()
        {
            // Nothing is loaded here: the lambda does its work when the font source is asked.
            Render::Font::SetDefaultSource(
                []() -> std::shared_ptr<Render::Font>
                {
                    try
                    {
                        const auto settings = Resources::Load<TextSettings>(SettingsPath);
                        // Missing settings give null without a warning, while a missing font asset
                        // is logged below.
                        if (!settings)
                            return nullptr;
                        // The two strings are joined as they stand, so the path has to bring its
                        // own separator: "fonts/" and "Main" give "fonts/Main".
                        const auto font =
                            Resources::Load<FontAsset>(settings->DefaultFontAssetPath + settings->DefaultFontAsset);
                        if (!font)
                        {
                            Log::Get("Engine.TextPackage")
                                .Warning("The text package has no font asset '{}'; the built-in font is used.",
                                         settings->DefaultFontAsset);
                            return nullptr;
                        }
                        return font->GetFont();
                    }
                    catch (const std::exception& error)
                    {
                        // No running catalogue (a text made before the runtime): the built-in font.
                        Log::Get("Engine.TextPackage")
                            .Warning("The text package's font could not be loaded: {}", error.what());
                        return nullptr;
                    }
                });
        }
    } // namespace TextPackage
} // namespace Engine
