#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/assets/DataAsset.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Transient.h"
#include "engine/reflect/Describe.h"
#include "framework/AddressableUtils/AssetReferenceAuto.h"
#include "framework/Localization/LocalizedTermId.h"
#include "framework/Localization/TextReference.h"
#include "framework/Settings/SettingObject.h"
#include "game/Settings/MapType.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Scripts::Runtime::Map
{
    // A reference to a map's MapSettings asset, by the asset's GUID (or address).
    class AssetReferenceMapSettings : public Engine::AssetRef
    {
    public:
        AssetReferenceMapSettings() = default;
        explicit AssetReferenceMapSettings(std::string guid) : Engine::AssetRef(std::move(guid)) {}
    };

    // The settings object of one map: its id among every map of the game (campaigns, the
    // tutorial, dungeons, events and adventures), its scene and its place in the progression.
    // Every saved datum of a map is keyed by the id. Two definitions are equal by id.
    class MapDefinition : public Korvel::Framework::Settings::SettingObject
    {
    public:
        KORVEL_SETTING(MapDefinition, Korvel::Framework::Settings::SettingObject);

        // The resolved display name (the settings object's own name is its asset name).
        std::string DisplayName() const { return _name.Value(); }
        void SetDisplayName(Korvel::Framework::Core::Localization::TextReference name) { _name = std::move(name); }

        // Read and written directly: the maps folder and the saved data key on it.
        int32_t Id = 0;
        std::string SceneName = "Map_{0}";
        int32_t MapRank = 0;
        Map::MapType MapType = Map::MapType::None;
        // A hidden map is left out of the map lists and never becomes the current map.
        bool Hidden = false;
        Korvel::Framework::Localization::LocalizedTermId NameLocalization;
        Korvel::Framework::Localization::LocalizedTermId DescriptionLocalization;
        // The map scene, loaded additively, and the pictures of map lists.
        ::Utils::AssetReferenceAuto SceneAddressableReference;
        ::Utils::AssetReferenceSpriteAuto VideoThumbnail;
        Engine::AssetRef MapThumbnailAssetReference;
        AssetReferenceMapSettings SettingsReference;

        // The battle environment of the battles fought on this map, or null without a
        // reference. The first call loads it and keeps a copy of its own; calls made meanwhile
        // wait for that copy. OperationCanceled when the token is cancelled while waiting or
        // loading; std::runtime_error when the asset cannot be loaded.
        Engine::Task<std::shared_ptr<Engine::DataAsset>> GetBattleEnvironmentAsync(Engine::CancellationToken token);
        bool LoadingBattleEnvironment() const { return m_LoadingBattleEnvironment; }
        // Authored: the environment asset.
        Engine::AssetRef m_BattleEnvironmentReference;

        friend bool operator==(const MapDefinition& a, const MapDefinition& b) { return &a == &b || a.Id == b.Id; }
        // Null-aware: a definition never equals an absent one; two absent ones are equal.
        static bool Equals(const MapDefinition* a, const MapDefinition* b)
        {
            if (a == b)
                return true;
            if (a == nullptr || b == nullptr)
                return false;
            return *a == *b;
        }

    protected:
        // The copy goes with the definition asset; the next call after it is enabled again
        // loads anew.
        void OnDisable() override;

    private:
        // The load of the copy that calls made meanwhile wait for.
        Engine::Task<std::shared_ptr<Engine::DataAsset>> LoadBattleEnvironmentAsync(Engine::CancellationToken token);

        Korvel::Framework::Core::Localization::TextReference _name;
        std::shared_ptr<Engine::DataAsset> m_BattleEnvironment;
        bool m_LoadingBattleEnvironment = false;
        // The load under way (or the last one).
        Engine::Transient<Engine::Task<std::shared_ptr<Engine::DataAsset>>> m_BattleEnvironmentLoad;

        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<MapDefinition>("MapDefinition")
                .Base<Korvel::Framework::Settings::SettingObject>()
                .Field("Id", &MapDefinition::Id)
                .Field("SceneName", &MapDefinition::SceneName)
                .Field("MapRank", &MapDefinition::MapRank)
                .Field("MapType", &MapDefinition::MapType)
                .Field("_name", &MapDefinition::_name)
                .Field("Hidden", &MapDefinition::Hidden)
                .Field("NameLocalization", &MapDefinition::NameLocalization)
                .Field("DescriptionLocalization", &MapDefinition::DescriptionLocalization)
                .Field("SceneAddressableReference", &MapDefinition::SceneAddressableReference)
                .Field("VideoThumbnail", &MapDefinition::VideoThumbnail)
                .Field("MapThumbnailAssetReference", &MapDefinition::MapThumbnailAssetReference)
                .Field("SettingsReference", &MapDefinition::SettingsReference)
                .Field("m_BattleEnvironmentReference", &MapDefinition::m_BattleEnvironmentReference);
        }
    };
} // namespace Scripts::Runtime::Map

template <> struct std::hash<Scripts::Runtime::Map::MapDefinition>
{
    size_t operator()(const Scripts::Runtime::Map::MapDefinition& map) const noexcept
    {
        return std::hash<int32_t>{}(map.Id);
    }
};
