/*
 * Names the shader keywords that the colour operations switch on and off in their materials, so
 * that code and shaders meet on one spelling.
 */
#pragma once

#include <string_view>

namespace Korvel::Framework::Visuals::DynamicMaterial::Material::Core::MaterialWrappers
{
    struct ShaderKeywords
    {
        // With merged operations BASIC replaces TINT and both BRIGHTNESS keywords, and ADVANCED
        // replaces SATURATION, CONTRAST and HUE; see ColorOperationCore::SetKeys.
        static constexpr std::string_view KEY_BASIC = "BASIC";
        static constexpr std::string_view KEY_ADVANCED = "ADVANCED";
        static constexpr std::string_view KEY_MASK = "MASK";
        static constexpr std::string_view KEY_SHINY = "SHINY";
        static constexpr std::string_view KEY_HUE = "HUE";
        static constexpr std::string_view KEY_SATURATION = "SATURATION";
        static constexpr std::string_view KEY_CONTRAST = "CONTRAST";
        static constexpr std::string_view KEY_TINT = "TINT";
        static constexpr std::string_view KEY_BRIGHTNESS_MULTIPLY = "BRIGHTNESS_MULTIPLY";
        static constexpr std::string_view KEY_BRIGHTNESS_ADDITIVE = "BRIGHTNESS_ADDITIVE";
    };
} // namespace Korvel::Framework::Visuals::DynamicMaterial::Material::Core::MaterialWrappers
