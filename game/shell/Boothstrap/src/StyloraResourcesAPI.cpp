/*
 * Replaces the default resource loading for text settings, fonts, sprites and the default font's
 * materials with loading from the catalogue. Load sorts requests by type; fonts, sprites and
 * materials are found by a hash of their file name in a table that is built on the first such
 * request. While a catalogue call runs, m_IsLoading sends nested requests to the default loader,
 * which prevents endless recursion. StyloraInitializer installs the single shared instance and
 * removes it again.
 */
#include "game/Boothstrap/StyloraResourcesAPI.h"

#include "engine/assets/MaterialAsset.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/assets/TextPackage.h"
#include "framework/Core/Helpers/StringHelper.h"
#include "framework/Logging/LoggingConfiguration.h"

#include <algorithm>
#include <filesystem>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::Boothstrap
{
    namespace
    {
        // Ordinal, ignoring case.
        bool HasExtension(const std::string& key, std::string_view extension)
        {
            // The extension comes back with its dot, as in ".asset", so the wanted one must
            // include the dot as well.
            std::string own = std::filesystem::path(key).extension().string();
            std::string wanted(extension);
            const auto lower = [](std::string& text)
            {
                std::transform(text.begin(), text.end(), text.begin(),
                               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            };
            lower(own);
            lower(wanted);
            return own == wanted;
        }

        // Keeps the flag up while a catalogue load runs, whatever it throws.
        struct LoadingFlag
        {
            // Not made for nesting: the inner one would lower the flag while the outer load still
            // runs. Load avoids that by turning away requests while the flag is up.
            explicit LoadingFlag(bool& flag) : m_Flag(flag) { m_Flag = true; }
            ~LoadingFlag() { m_Flag = false; }
            bool& m_Flag;
        };

        std::shared_ptr<StyloraResourcesAPI>& Installed()
        {
            static std::shared_ptr<StyloraResourcesAPI> api;
            return api;
        }
    } // namespace

    // Folder and extension are dropped, so "Fonts/Title.asset" and "Title" give the same key. In
    // turn, files of the same name in different folders collide.
    int32_t StyloraResourcesAPI::KeyOf(std::string_view path)
    {
        return Korvel::Framework::Core::Helpers::StringHelper::GetDeterministicHashCode(
            std::filesystem::path(std::string(path)).stem().string());
    }

    std::shared_ptr<Engine::Object> StyloraResourcesAPI::Load(std::string_view path, const std::type_info& type)
    {
        // A request the catalogue makes while this loader waits for it.
        if (m_IsLoading)
            return Engine::Resources::LoadDefault(path, type);
        // The types are compared exactly, so a class derived from one of these goes to the default
        // loader.
        if (type == typeid(Engine::TextSettings))
            return LoadSettings(path);
        if (type == typeid(Engine::FontAsset) || type == typeid(Engine::SpriteAsset))
            return LoadAssetFromLocation(path);
        // The type is tested first because DefaultFontAssetPath loads the settings, which should
        // not happen for other requests.
        if (type == typeid(Engine::MaterialAsset) && path.starts_with(DefaultFontAssetPath()))
            return LoadAssetFromLocation(path);
        return Engine::Resources::LoadDefault(path, type);
    }

    std::shared_ptr<Engine::Object> StyloraResourcesAPI::LoadSettings(std::string_view path)
    {
        std::string key = (std::filesystem::path(AssetsFolder) / std::string(path)).generic_string();
        // generic_string turns backslashes into slashes only where they are the platform's
        // separator; this covers paths written with them elsewhere.
        std::replace(key.begin(), key.end(), '\\', '/');
        return LoadAddressableAsset(key + AssetExtension);
    }

    std::shared_ptr<Engine::Object> StyloraResourcesAPI::LoadAssetFromLocation(std::string_view path)
    {
        const int32_t key = KeyOf(path);
        if (!m_Locations)
            LoadResourceLocations();
        const auto found = m_Locations->find(key);
        return found != m_Locations->end() ? LoadAddressableAsset(found->second.Address) : nullptr;
    }

    void StyloraResourcesAPI::LoadResourceLocations()
    {
        std::vector<Engine::ResourceLocation> fonts;
        std::vector<Engine::ResourceLocation> sprites;
        {
            // Learning the types loads the entries: requests made meanwhile go to the default.
            LoadingFlag loading(m_IsLoading);
            fonts = Engine::Catalog::Current().Locations(FontsLabel);
            sprites = Engine::Catalog::Current().Locations(SpritesLabel);
        }
        // Created after both catalogue queries, so if one throws the table stays unset and the
        // next request tries again.
        m_Locations.emplace();
        // The three groups share one table and the first entry wins. A material with the same file
        // name as a font is therefore rejected and reported, because the fonts are added before
        // it.
        AddLocations(fonts, typeid(Engine::FontAsset), AssetExtension);
        AddLocations(fonts, typeid(Engine::MaterialAsset), MaterialExtension);
        AddLocations(sprites, typeid(Engine::SpriteAsset), AssetExtension);
    }

    void StyloraResourcesAPI::AddLocations(const std::vector<Engine::ResourceLocation>& locations, std::type_index type,
                                           std::string_view requiredExtension)
    {
        for (const auto& location : locations)
        {
            if (location.ResourceType != type || !HasExtension(location.PrimaryKey, requiredExtension))
                continue;
            // emplace leaves an existing entry untouched, so a duplicate is logged and otherwise
            // ignored.
            const auto [at, added] = m_Locations->emplace(KeyOf(location.PrimaryKey), location);
            if (!added)
                LoggingConfiguration::GetLogger<StyloraResourcesAPI>().Error(
                    "Trying to register multiple font assets: {0} - {1}. Required type: {2}", location.PrimaryKey,
                    location.ResourceType.name(), type.name());
        }
    }

    std::shared_ptr<Engine::Object> StyloraResourcesAPI::LoadAddressableAsset(const std::string& key)
    {
        std::shared_ptr<Engine::Object> asset;
        {
            LoadingFlag loading(m_IsLoading);
            asset = Engine::Catalog::Current().LoadPinned(key);
        }
        // Keeps a reference for as long as this loader lives, so the asset stays loaded even when
        // the requester lets go. Failed loads are not recorded.
        if (asset)
            m_Operations.push_back(asset);
        return asset;
    }

    std::string StyloraResourcesAPI::DefaultFontAssetPath()
    {
        // Calls LoadSettings directly instead of going through Load. Settings that are missing or
        // of another type lead to the built-in default below.
        if (const auto settings =
                std::dynamic_pointer_cast<Engine::TextSettings>(LoadSettings(Engine::TextPackage::SettingsPath)))
            return settings->DefaultFontAssetPath;
        return Engine::TextSettings().DefaultFontAssetPath;
    }

    void StyloraInitializer::InitializeRuntime()
    {
        // The loader has to be in place first, so that whatever the default font needs is already
        // requested through it.
        RegisterAPI();
        Engine::TextPackage::InstallDefaultFont();
    }

    void StyloraInitializer::RegisterAPI()
    {
        Engine::TextPackage::RegisterTypes();
        Installed() = std::make_shared<StyloraResourcesAPI>();
        Engine::Resources::SetOverride(Installed());
    }

    const std::shared_ptr<StyloraResourcesAPI>& StyloraInitializer::resourcesAPI()
    {
        return Installed();
    }

    void StyloraInitializer::Reset()
    {
        // An override that someone else has set in the meantime is left alone.
        if (Engine::Resources::Override() == Installed().get())
            Engine::Resources::SetOverride(nullptr);
        Installed().reset();
    }
} // namespace Scripts::Runtime::Boothstrap
