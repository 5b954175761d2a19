#pragma once

#include <array>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine::World2D
{
    // The 32 object layers by name. The names are the platform's ("layers" in platform.json);
    // until they are loaded, the built-in ones stand (Default, TransparentFX, Ignore Raycast,
    // Water, UI). A layer mask has bit n set for layer n.
    class Layers
    {
    public:
        static constexpr int Count = 32;
        static constexpr int AllLayers = -1;
        // Everything but "Ignore Raycast" (layer 2).
        static constexpr int DefaultRaycastLayers = ~(1 << 2);

        // Reads "layers" (an array of at most 32 names, "" for an unused slot) from a
        // platform file. Returns false, with a warning and the names left as they were, when
        // the file cannot be read or holds no valid layer list.
        static bool Load(const std::filesystem::path& platformFile);
        static void SetNames(const std::array<std::string, Count>& names);
        // Back to the built-in names (test fixtures).
        static void Reset();

        // -1 for an unknown or empty name.
        static int NameToLayer(std::string_view name);
        // "" for an unnamed or out-of-range layer.
        static std::string LayerToName(int layer);
        // The mask of the named layers; unknown names add nothing.
        static int GetMask(std::initializer_list<std::string_view> names);
    };
} // namespace Engine::World2D
