#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Settings/SettingsCollection.h"
#include "game/Settings/CampaignMapSettingsCollection.h"
#include "game/Settings/CampaignPowerCalculations.h"
#include "game/Settings/MapSettingsCollection.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Scripts::Runtime::Settings
{
    // A group of maps named by its short id, found among the children of the maps folder.
    class MapSettingsCollectionID final : public Korvel::Framework::Settings::SettingsID<MapSettingsCollection>
    {
    public:
        Korvel::Framework::Settings::ISettingsCollection* GetCollection() const override;
    };

    // The maps, campaigns and adventures (settings "Maps"), with the numbers shared by every map.
    // Every map of every child collection is found by its id.
    class MapsSettingsFolder final : public Korvel::Framework::Settings::SettingsCollection<MapSettingsCollection>
    {
    public:
        KORVEL_SETTING(MapsSettingsFolder, Korvel::Framework::Settings::SettingsCollection<MapSettingsCollection>);

        using MapDefinition = Scripts::Runtime::Map::MapDefinition;

        Scripts::Runtime::Settings::CampaignPowerCalculations CampaignPowerCalculations;
        int32_t TutorialMapId = 0;
        // The three campaigns and the adventure maps, by the short ids of children of this folder.
        CampaignSettingsID Main;
        CampaignSettingsID Rudoridad;
        CampaignSettingsID Pantheon;
        MapSettingsCollectionID Adventures;
        // What the pre-fight popup charges, in gems, to skip a map fight.
        int32_t FightSkipBribeGemCost = 25;
        float FightSkipBribePowerThreshold = 1.5f;

        // False, with null, for an id no map has.
        bool TryGetMap(int32_t id, MapDefinition*& map) const;
        bool TryGetMapCollection(int32_t id, MapSettingsCollection*& collection) const;
        // Null when no map has the tutorial's id.
        MapDefinition* TutorialMap() const;
        // Every map once, in the order the folder's collections list them.
        std::vector<MapDefinition*> AllMaps() const;
        // The children that are campaigns, in child order (the adventures are not).
        std::vector<CampaignMapSettingsCollection*> Campaings();

    protected:
        void OnInitialize() override;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            using T = MapsSettingsFolder;
            return Engine::Reflect::Record<T>("MapsSettingsFolder")
                .Base<Korvel::Framework::Settings::SettingsCollection<MapSettingsCollection>>()
                .Field("CampaignPowerCalculations", &T::CampaignPowerCalculations)
                .Field("TutorialMapId", &T::TutorialMapId)
                .Field("Main", &T::Main)
                .Field("Rudoridad", &T::Rudoridad)
                .Field("Pantheon", &T::Pantheon)
                .Field("Adventures", &T::Adventures)
                .Field("FightSkipBribeGemCost", &T::FightSkipBribeGemCost)
                .Field("FightSkipBribePowerThreshold", &T::FightSkipBribePowerThreshold);
        }

        struct Entry
        {
            MapDefinition* Map = nullptr;
            MapSettingsCollection* Collection = nullptr;
        };

        // A map id already taken keeps its first map; the clash is logged.
        void CreateLookUpTable();

        // The table in the order it was filled, and each id's place in it.
        std::vector<Entry> m_LookUpTable;
        std::unordered_map<int32_t, size_t> m_LookUpIndex;
    };
} // namespace Scripts::Runtime::Settings
