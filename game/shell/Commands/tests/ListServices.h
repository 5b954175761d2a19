/*
 * Supplies tests with a full set of fake services and with a small tree of campaign settings.
 * ListServices holds the fakes by value, and RegisterIn hands their addresses to a dependency
 * manager, so the struct has to outlive any use of that manager. A single service can be left out
 * to see how a list copes without it. CampaignMaps is separate from the services: it builds JSON
 * in the layout of the map settings, ready to be loaded into a settings registry.
 */
#pragma once

#include "framework/Core/IService.h"
#include "framework/Core/Services/IDependencyManager.h"
#include "framework/Testing/ManualClock.h"
#include "game/CombatTesting/InMemoryBattleProgress.h"
#include "game/FoundationTesting/FakeGameStateData.h"
#include "game/ProfileTesting/FakeAdventureService.h"
#include "game/ProfileTesting/FakeSpellBook.h"
#include "game/ProfileTesting/FakeVersions.h"
#include "game/ProfileTesting/FakeWallet.h"
#include "game/RecordsTesting/FakeCompetitions.h"
#include "game/RecordsTesting/OutsideServiceFakes.h"
#include "game/RecordsTesting/SettingsRegistryLoad.h"
#include "game/ScreensTesting/ScreenHolderLocatorStub.h"
#include "game/ServicesTesting/FakeCrossPromo.h"
#include "game/WorldmapTesting/FakeMapDataManager.h"
#include "game/WorldmapTesting/ProgressFakes.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace CommandsTesting
{
    // Every service the tutorial and start-up lists read, faked, on a fresh profile: no tutorial
    // done, no map played, no screen holder. A test changes what it looks at.
    struct ListServices
    {
        FakeTutorials Tutorials;
        Scripts::Testing::ScreenHolderLocatorStub Screens;
        Scripts::Testing::FakeMapDataManager MapData;
        MapServiceWithCurrent Maps;
        FakeCampaigns Campaigns;
        FakeDungeons Dungeons;
        Scripts::Testing::InMemoryBattleProgress Progress;
        FakeSlots Slots;
        FakeArmy Army;
        FakeHeroes Heroes;
        Scripts::Testing::FakeSpellBook SpellBook;
        Scripts::Testing::FakeWallet Wallet;
        Scripts::Testing::FakeAdventureService Adventure;
        Scripts::Testing::FakeCompetitions Competitions;
        FakeVersions Versions;
        FakeRateUs RateUs;
        Scripts::Testing::FakeCrossPromo CrossPromo;
        FakeOfferWall OfferWall;
        FakeOffers Offers;
        FakeCloudProfile CloudProfile;
        Scripts::Testing::FakeGameStateData Store;
        // A fixed start, noon on 1 June 2025, keeps time-based conditions from depending on the
        // day the tests run.
        Korvel::Framework::Testing::ManualClock Clock{Engine::DateTime(2025, 6, 1, 12, 0, 0)};

        // All but the one left out.
        void RegisterIn(Korvel::Framework::Services::IDependencyManager<Korvel::Framework::Core::IService>& services,
                        const Korvel::Framework::Core::IService* leftOut = nullptr)
        {
            // The descriptors point into this struct, so it must not be moved or copied in place
            // of the original after registering. A new fake has to be added here as well as among
            // the fields, or the manager will not know it.
            const std::vector<Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>> all{
                {&Tutorials}, {&Screens},      {&MapData},  {&Maps},        {&Campaigns},  {&Dungeons},
                {&Progress},  {&Slots},        {&Army},     {&Heroes},      {&SpellBook},  {&Wallet},
                {&Adventure}, {&Competitions}, {&Versions}, {&RateUs},      {&CrossPromo}, {&OfferWall},
                {&Offers},    {&Store},        {&Clock},    {&CloudProfile}};
            // The comparison is by address: leftOut has to point at one of this struct's own
            // fakes, and another instance of the same type leaves nothing out. The default null
            // matches no entry, so all are registered.
            for (const auto& service : all)
                if (service.Instance != leftOut)
                    services.Register(service);
        }
    };

    using Json = Scripts::Testing::SettingsRegistryLoad::Json;

    // Main (campaign 1, map 2), Rudoridad (2, map 8) and Pantheon (3, map 15).
    inline Json CampaignMaps()
    {
        const auto id = [] { return Scripts::Testing::SettingsRegistryLoad::NewId(); };
        Json folder{{"$type", "MapsSettingsFolder"}, {"ID", id()}, {"$children", Json::object()}};
        // The order of the pairs sets the campaign ids, since campaignId counts up from 1. A pair
        // inserted in the middle would renumber those behind it.
        const std::pair<const char*, int32_t> campaigns[] = {{"Main", 2}, {"Rudoridad", 8}, {"Pantheon", 15}};
        int32_t campaignId = 1;
        for (const auto& [name, mapId] : campaigns)
        {
            // The key is used twice: as the collection's own ID under $children, and as the value
            // of the folder's property named after the campaign. Making it once keeps the two
            // equal, so the property refers to its child.
            const std::string key = id();
            Json map{{"$type", "MapDefinition"}, {"ID", id()}, {"Id", mapId}};
            folder["$children"][name] = Json{{"$type", "CampaignMapSettingsCollection"},
                                             {"ID", key},
                                             {"Id", campaignId++},
                                             {"$children", Json{{"Map", map}}}};
            folder[name] = key;
        }
        return folder;
    }
} // namespace CommandsTesting
