/*
 * Maps layer names to numbers and bit masks through one table shared by the whole process. The
 * table starts with built-in names and can be replaced from a platform file's "layers" list,
 * replaced directly, or put back. A file that cannot be used is logged and leaves the current
 * names in place.
 */
#include "engine/world2d/Layers.h"

#include "engine/log/Log.h"
#include "engine/reflect/Json.h"

#include <fstream>

namespace Engine::World2D
{
    namespace
    {
        std::array<std::string, Layers::Count> BuiltIn()
        {
            // Slots not set here, such as 3, stay empty, which means unnamed.
            std::array<std::string, Layers::Count> names;
            names[0] = "Default";
            names[1] = "TransparentFX";
            names[2] = "Ignore Raycast";
            names[4] = "Water";
            names[5] = "UI";
            return names;
        }

        std::array<std::string, Layers::Count>& Names()
        {
            // Built on first use, so a lookup during static initialisation already finds the
            // names.
            static std::array<std::string, Layers::Count> names = BuiltIn();
            return names;
        }
    } // namespace

    bool Layers::Load(const std::filesystem::path& platformFile)
    {
        const Logger log = Log::Get("Engine.World2D.Layers");
        std::ifstream in(platformFile);
        if (!in)
        {
            log.Warning("The platform file '{}' cannot be read; the layers keep their names.", platformFile.string());
            return false;
        }
        // Exceptions are off: malformed text gives a discarded value, caught by the test below.
        const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
        if (json.is_discarded() || !json.is_object() || !json.contains("layers") || !json["layers"].is_array() ||
            json["layers"].size() > Count)
        {
            log.Warning("The platform file '{}' holds no list of at most {} layer names; the layers keep their names.",
                        platformFile.string(), Count);
            return false;
        }
        // Filled apart from the live table, so a bad entry halfway changes nothing. A shorter list
        // leaves the remaining layers unnamed; they do not keep their former names.
        std::array<std::string, Count> names;
        size_t index = 0;
        for (const auto& name : json["layers"])
        {
            if (!name.is_string())
            {
                log.Warning("Layer {} of '{}' is not a name; the layers keep their names.", index,
                            platformFile.string());
                return false;
            }
            names[index++] = name.get<std::string>();
        }
        SetNames(names);
        return true;
    }

    void Layers::SetNames(const std::array<std::string, Count>& names)
    {
        Names() = names;
    }

    void Layers::Reset()
    {
        Names() = BuiltIn();
    }

    int Layers::NameToLayer(std::string_view name)
    {
        // Without this an empty name would match the first unnamed slot.
        if (name.empty())
            return -1;
        const auto& names = Names();
        // When two layers share a name, the lower number wins.
        for (int i = 0; i < Count; ++i)
            if (names[static_cast<size_t>(i)] == name)
                return i;
        return -1;
    }

    std::string Layers::LayerToName(int layer)
    {
        if (layer < 0 || layer >= Count)
            return {};
        return Names()[static_cast<size_t>(layer)];
    }

    int Layers::GetMask(std::initializer_list<std::string_view> names)
    {
        // Unknown names add no bit. With the built-in table, "Default" and "UI" give 1 + 32 = 33.
        uint32_t mask = 0;
        for (std::string_view name : names)
            if (const int layer = NameToLayer(name); layer >= 0)
                mask |= 1u << layer;
        return static_cast<int>(mask);
    }
} // namespace Engine::World2D
