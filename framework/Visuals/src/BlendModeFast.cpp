/*
 * Turns blend modes into material settings and into text and back. A fast mode becomes a pair of
 * source and destination numbers written to two integer properties of the material. Names of fast
 * and layer modes come from two tables indexed by the enum value, and parsing searches the same
 * tables, so a name that was written out reads back as the same mode.
 */
#include "framework/Visuals/BlendModeFast.h"

#include "framework/Logging/LoggingConfiguration.h"

#include <array>
#include <cctype>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Korvel::Framework::Visuals::DynamicMaterial::Material::Core::MaterialWrappers
{
    namespace
    {
        // The position of a name is its enum value in Name and Parse alike, so both tables must
        // keep the order of their enums; a name inserted in the middle shifts the modes after it.
        constexpr std::array<std::string_view, 5> FastNames{"NoAlpha", "Alpha", "Additive", "Multiply", "Overlay"};
        constexpr std::array<std::string_view, 25> LayerNames{
            "Darken",      "Multiply",    "ColorBurn",    "LinearBurn", "DarkerColor", "Lighten",   "Screen",
            "ColorDodge",  "LinearDodge", "LighterColor", "Overlay",    "SoftLight",   "HardLight", "VividLight",
            "LinearLight", "PinLight",    "HardMix",      "Difference", "Exclusion",   "Subtract",  "Divide",
            "Hue",         "Saturation",  "Color",        "Luminosity"};

        bool EqualsIgnoringCase(std::string_view a, std::string_view b)
        {
            if (a.size() != b.size())
                return false;
            // The cast to unsigned char is needed because std::tolower is undefined for negative
            // values other than EOF, which a plain char can hold.
            for (size_t i = 0; i < a.size(); ++i)
                if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
                    return false;
            return true;
        }

        // The index of the match becomes the mode: "multiply" matches FastNames[3] and gives the
        // fast mode with value 3. An unknown or empty name gives nullopt.
        template <typename Mode, size_t N>
        std::optional<Mode> Parse(const std::array<std::string_view, N>& names, std::string_view name)
        {
            for (size_t i = 0; i < N; ++i)
                if (EqualsIgnoringCase(names[i], name))
                    return static_cast<Mode>(i);
            return std::nullopt;
        }
    } // namespace

    void BlendModeFast::SetBlendMode(Engine::Render::Material& material, BlendMode mode)
    {
        int source = 0;
        int destination = 0;
        switch (mode)
        {
        case BlendMode::NoAlpha:
            source = 3;
            destination = 0;
            break;
        case BlendMode::Alpha:
            source = 5;
            destination = 10;
            break;
        case BlendMode::Additive:
            source = 5;
            destination = 1;
            break;
        case BlendMode::Multiply:
            source = 2;
            destination = 0;
            break;
        // A mode without a case of its own logs an error and returns before the writes, so the
        // material keeps the pair it had.
        default:
            LoggingConfiguration::GetLogger<BlendModeFast>().Error("BLEND MODE NIEJE DEFINOVANY");
            return;
        }
        material.SetInt(MySrcMode, source);
        material.SetInt(MyDstMode, destination);
    }

    std::string_view BlendModeFast::Name(BlendMode mode)
    {
        // A negative value turns into a huge size_t, so one upper-bound test catches both ends and
        // yields an empty name.
        const auto index = static_cast<size_t>(mode);
        return index < FastNames.size() ? FastNames[index] : std::string_view{};
    }

    std::string_view BlendModeFast::Name(m_BlendMode mode)
    {
        const auto index = static_cast<size_t>(mode);
        return index < LayerNames.size() ? LayerNames[index] : std::string_view{};
    }

    std::optional<BlendModeFast::BlendMode> BlendModeFast::ParseFast(std::string_view name)
    {
        return Parse<BlendMode>(FastNames, name);
    }

    std::optional<BlendModeFast::m_BlendMode> BlendModeFast::ParseLayer(std::string_view name)
    {
        return Parse<m_BlendMode>(LayerNames, name);
    }
} // namespace Korvel::Framework::Visuals::DynamicMaterial::Material::Core::MaterialWrappers
