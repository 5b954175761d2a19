/*
 * Declares the light settings and the writer that puts them into a material. SetSettings chooses
 * the target material, and the other setters write to the one it stored, so it has to run first.
 */
#pragma once

#include "framework/Visuals/TextureHelper.h"

#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"

#include <memory>
#include <string_view>

namespace Korvel::Framework::Visuals::DynamicMaterial::Animator::Shiny
{
    // Light parameters of the shiny highlight.
    struct ShinySettings
    {
        // SetSettings takes these four as plain floats in another order (size, intensity, only
        // light, bump), so pass them by name; a swap would still compile.
        float LightSize = 0.25f;
        float LightOnly = 0.0f;
        float LightBump = 0.18f;
        float Intensity = 1.0f;
    };

    // Writes the shiny properties to the material it was last given; nothing without one.
    class ShinyWrapper
    {
    public:
        using MaterialPtr = std::shared_ptr<Engine::Render::Material>;

        // Property names used as keys on the material; the tests read some of them back as
        // literals.
        static constexpr std::string_view LITESIZE = "_LightSize";
        static constexpr std::string_view INTENSITY = "_Intensity";
        static constexpr std::string_view ONLYLIGHT = "_OnlyLight";
        static constexpr std::string_view LIGHTBUMP = "_LightBump";
        static constexpr std::string_view DISTORTION = "_Distortion";
        static constexpr std::string_view COLORSHINY = "_ColorShiny";
        static constexpr std::string_view TEXCOORD_ATLAS = "_TexcoordAtlas";
        static constexpr std::string_view TEXTURE = "_MainTex2";

        // Replaces the stored material even when the new one is null.
        void SetSettings(MaterialPtr material, float lightSize, float intensity, float onlyLight, float lightBump,
                         Engine::Color colorShiny, Vector4 texcoords);
        void SetTexture(std::shared_ptr<Engine::Render::Texture2D> texture);
        void SetColorShiny(Engine::Color color);
        void SetDistortion(float distortion);
        const MaterialPtr& GetMaterial() const { return m_Material; }

    private:
        // Shared ownership keeps the material alive until SetSettings is given another.
        MaterialPtr m_Material;
    };
} // namespace Korvel::Framework::Visuals::DynamicMaterial::Animator::Shiny
