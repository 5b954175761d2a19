#pragma once

#include "engine/render/Material.h"

#include <optional>
#include <string_view>

namespace Korvel::Framework::Visuals::DynamicMaterial::Material::Core::MaterialWrappers
{
    // The two blend-mode families and the blend factors of the fast modes.
    class BlendModeFast
    {
    public:
        enum class BlendMode
        {
            NoAlpha = 0,
            Alpha = 1,
            Additive = 2,
            Multiply = 3,
            Overlay = 4,
        };

        // The layer blend modes of image editors.
        enum class m_BlendMode
        {
            Darken = 0,
            Multiply = 1,
            ColorBurn = 2,
            LinearBurn = 3,
            DarkerColor = 4,
            Lighten = 5,
            Screen = 6,
            ColorDodge = 7,
            LinearDodge = 8,
            LighterColor = 9,
            Overlay = 10,
            SoftLight = 11,
            HardLight = 12,
            VividLight = 13,
            LinearLight = 14,
            PinLight = 15,
            HardMix = 16,
            Difference = 17,
            Exclusion = 18,
            Subtract = 19,
            Divide = 20,
            Hue = 21,
            Saturation = 22,
            Color = 23,
            Luminosity = 24,
        };

        static constexpr std::string_view MySrcMode = "MySrcMode";
        static constexpr std::string_view MyDstMode = "MyDstMode";

        // Writes "MySrcMode"/"MyDstMode" in the engine's blend factor numbers; a mode without
        // factors (Overlay) logs "BLEND MODE NIEJE DEFINOVANY" and changes nothing.
        static void SetBlendMode(Engine::Render::Material& material, BlendMode mode);

        static std::string_view Name(BlendMode mode);
        static std::string_view Name(m_BlendMode mode);
        // By name, ignoring case.
        static std::optional<BlendMode> ParseFast(std::string_view name);
        static std::optional<m_BlendMode> ParseLayer(std::string_view name);
    };
} // namespace Korvel::Framework::Visuals::DynamicMaterial::Material::Core::MaterialWrappers
