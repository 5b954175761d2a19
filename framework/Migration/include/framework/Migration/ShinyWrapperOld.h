#pragma once

#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"

#include <memory>
#include <string_view>

namespace Assets::External_Assets::KVFX
{
    // Writes the legacy shiny properties to the material it was last given.
    class ShinyWrapperOld
    {
    public:
        using MaterialPtr = std::shared_ptr<Engine::Render::Material>;
        using TexturePtr = std::shared_ptr<Engine::Render::Texture2D>;

        static constexpr std::string_view m_LightSize = "_LightSize";
        static constexpr std::string_view m_Intensity = "_Intensity";
        static constexpr std::string_view m_OnlyLight = "_OnlyLight";
        static constexpr std::string_view m_LightBump = "_LightBump";
        static constexpr std::string_view m_Distortion = "_Distortion";
        static constexpr std::string_view m_ColorShiny = "_ColorShiny";
        static constexpr std::string_view m_Texture = "_MainTex2";

        // The highlight texture is the override when given, else the shared gradient of the type.
        void SetSettings(MaterialPtr material, float lightSize, float intensity, float onlyLight, float lightBump,
                         int shinyType, Engine::Color colorShiny, TexturePtr overrideTexture);
        void Distortion(float distortion);
        void SetColorShiny(Engine::Color color);
        const MaterialPtr& GetMaterial() const { return m_Material; }

    private:
        MaterialPtr m_Material;
    };
} // namespace Assets::External_Assets::KVFX
