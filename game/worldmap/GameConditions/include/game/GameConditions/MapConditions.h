#pragma once

#include "framework/Commands/Conditions/Condition.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Map
{
    class IMapService;
    namespace Data
    {
        class IMapDataManager;
    }
} // namespace Scripts::Runtime::Map

namespace Scripts::Runtime::Campaing
{
    class ICampaignService;
}

namespace Scripts::Runtime::Dungeons
{
    class IDungeonService;
}

namespace Scripts::Runtime::Commands::Conditions
{
    // An object of a map is used up (no longer among the map's active objects), or still there,
    // as expected; optionally only while that map is the one played. False without a saved
    // record of the map.
    class MapObjectExhaustedCondition final : public Korvel::Framework::Conditions::Condition
    {
    public:
        MapObjectExhaustedCondition(int32_t mapId, int32_t objectId, bool shouldBeExhausted, bool onlyCurrentMap)
            : m_MapId(mapId), m_ObjectId(objectId), m_ShouldBeExhausted(shouldBeExhausted),
              m_OnlyCurrentMap(onlyCurrentMap)
        {
        }

        void SetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override;
        bool IsTrue() override;
        // "Map <map> object <object> Exhausted|Alive", the expected state.
        void GetStatus(std::vector<Korvel::Framework::Conditions::ConditionInfo>& status) override;
        std::string_view TypeName() const override { return "MapObjectExhaustedCondition"; }

    private:
        int32_t m_MapId;
        int32_t m_ObjectId;
        bool m_ShouldBeExhausted;
        bool m_OnlyCurrentMap;
        Map::Data::IMapDataManager* m_MapDataManager = nullptr;
    };

    // The player has a saved record of the first map of that rank, or, for the first time only,
    // a record still marked new.
    class MapRankReached final : public Korvel::Framework::Conditions::Condition
    {
    public:
        MapRankReached(int32_t mapRank, bool onlyFirstTime) : m_MapRank(mapRank), m_FirstTime(onlyFirstTime) {}

        void SetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override;
        bool IsTrue() override;
        std::string_view TypeName() const override { return "MapRankReached"; }

    private:
        int32_t m_MapRank;
        bool m_FirstTime;
        Map::Data::IMapDataManager* m_MapData = nullptr;
    };

    // The loaded map belongs to the campaign of that id.
    class IsCurrentMapCampaign final : public Korvel::Framework::Conditions::Condition
    {
    public:
        explicit IsCurrentMapCampaign(int32_t mainId) : m_CampaingId(mainId) {}

        void SetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override;
        bool IsTrue() override;
        std::string_view TypeName() const override { return "IsCurrentMapCampaign"; }

    private:
        int32_t m_CampaingId;
        const Map::IMapService* m_MapService = nullptr;
    };

    // The campaign is unlocked and not yet completed or finished.
    class CampaignUnlocked final : public Korvel::Framework::Conditions::Condition
    {
    public:
        explicit CampaignUnlocked(int32_t id) : m_CampaignId(id) {}

        void SetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override;
        bool IsTrue() override;
        std::string_view TypeName() const override { return "CampaignUnlocked"; }

    private:
        int32_t m_CampaignId;
        const Campaing::ICampaignService* m_CampaignService = nullptr;
    };

    // The dungeon has been discovered (locked, unlocked or finished); false for an id without a
    // dungeon.
    class HaveDungeonAccessible final : public Korvel::Framework::Conditions::Condition
    {
    public:
        explicit HaveDungeonAccessible(int32_t mDungeonId) : m_DungeonId(mDungeonId) {}

        void SetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override;
        bool IsTrue() override;
        std::string_view TypeName() const override { return "HaveDungeonAccessible"; }

    private:
        int32_t m_DungeonId;
        Dungeons::IDungeonService* m_DungeonService = nullptr;
    };
} // namespace Scripts::Runtime::Commands::Conditions
