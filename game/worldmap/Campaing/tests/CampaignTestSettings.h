#pragma once

#include "engine/reflect/Json.h"
#include "game/Map/MapState.h"
#include "game/RecordsTesting/SettingsRegistryLoad.h"
#include "game/Settings/MapsSettingsFolder.h"
#include "game/Settings/SettingsManager.h"
#include "game/WorldmapTesting/MapServiceStub.h"

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace CampaignTesting
{
    using Json = Engine::Reflect::Json::Any;

    struct MapRow
    {
        int32_t Id;
        int32_t Rank;
    };

    // The short id of the map of that id in every test folder.
    inline std::string MapShortId(int32_t id)
    {
        std::string text = "map" + std::to_string(id);
        text.resize(21, 'x');
        // A last character that a short id written back from its guid keeps.
        return text + "A";
    }

    inline Json MapOf(MapRow row)
    {
        return Json{{"$type", "MapDefinition"},
                    {"ID", MapShortId(row.Id)},
                    {"Id", row.Id},
                    {"MapRank", row.Rank},
                    {"SettingsReference", "maps/" + std::to_string(row.Id) + "/settings"}};
    }

    // A campaign of that id and maps; further fields as given.
    inline Json CampaignOf(int32_t id, const std::vector<MapRow>& maps, Json fields = Json::object())
    {
        fields["$type"] = "CampaignMapSettingsCollection";
        fields["ID"] = Scripts::Testing::SettingsRegistryLoad::NewId();
        fields["Id"] = id;
        fields["$children"] = Json::object();
        for (size_t i = 0; i < maps.size(); ++i)
            fields["$children"]["Map" + std::to_string(i)] = MapOf(maps[i]);
        return fields;
    }

    // The maps folder with those campaigns, in order.
    inline Json FolderOf(const std::vector<Json>& campaigns, Json fields = Json::object())
    {
        fields["$type"] = "MapsSettingsFolder";
        fields["ID"] = Scripts::Testing::SettingsRegistryLoad::NewId();
        fields["$children"] = Json::object();
        for (size_t i = 0; i < campaigns.size(); ++i)
            fields["$children"]["Campaign" + std::to_string(i)] = campaigns[i];
        return fields;
    }

    // A map service that reports playable exactly the maps listed.
    class PlayableMaps final : public Scripts::Testing::MapServiceStub
    {
    public:
        ENGINE_DECLARE_BASES(PlayableMaps, MapServiceStub);
        std::set<int32_t> Playable;
        Scripts::Runtime::Map::MapState GetMap(int32_t id) override
        {
            Scripts::Runtime::Map::MapState state;
            state.IsPlayable = Playable.contains(id);
            return state;
        }
    };

    // The loaded folder of a registry load.
    inline Scripts::Runtime::Settings::MapsSettingsFolder* LoadedFolder()
    {
        return dynamic_cast<Scripts::Runtime::Settings::MapsSettingsFolder*>(
            Scripts::Runtime::Settings::SettingsManager::MapsSettings());
    }
} // namespace CampaignTesting
