#pragma once

#include "engine/assets/Catalog.h"
#include "engine/assets/Resources.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Scripts::Runtime::Boothstrap
{
    // Serves the text package's settings, fonts, font materials and sprite assets from the
    // asset catalogue (entries labelled "tmp_fonts" and "tmp_sprites", found by the hash of
    // their file name) and hands every other packaged-resource request to the default loading.
    class StyloraResourcesAPI final : public Engine::Resources::ResourcesOverride
    {
    public:
        static constexpr const char* AssetsFolder = "Assets/Fonts/Assets";
        static constexpr const char* AssetExtension = ".asset";
        static constexpr const char* MaterialExtension = ".mat";
        static constexpr const char* FontsLabel = "tmp_fonts";
        static constexpr const char* SpritesLabel = "tmp_sprites";

        std::shared_ptr<Engine::Object> Load(std::string_view path, const std::type_info& type) override;

        // Nothing calls it in the game: the text assets stay for the run.
        void ReleaseOperations() { m_Operations.clear(); }
        size_t OperationCount() const { return m_Operations.size(); }

        // The key of a location: the hash of its file name without the extension.
        static int32_t KeyOf(std::string_view path);

    private:
        std::shared_ptr<Engine::Object> LoadSettings(std::string_view path);
        std::shared_ptr<Engine::Object> LoadAssetFromLocation(std::string_view path);
        void LoadResourceLocations();
        void AddLocations(const std::vector<Engine::ResourceLocation>& locations, std::type_index type,
                          std::string_view requiredExtension);
        std::shared_ptr<Engine::Object> LoadAddressableAsset(const std::string& key);
        // The folder of the package's default fonts (its settings' own, or the built-in one).
        std::string DefaultFontAssetPath();

        bool m_IsLoading = false;
        std::optional<std::map<int32_t, Engine::ResourceLocation>> m_Locations;
        // What this loader loaded, in order (catalogue loads are pinned: held for the run).
        std::vector<std::shared_ptr<Engine::Object>> m_Operations;
    };

    // Installs the text package's loader once, before the first scene loads.
    struct StyloraInitializer
    {
        static void InitializeRuntime();
        static void RegisterAPI();
        static const std::shared_ptr<StyloraResourcesAPI>& resourcesAPI();
        // Removes the loader (test fixtures).
        static void Reset();
    };
} // namespace Scripts::Runtime::Boothstrap
