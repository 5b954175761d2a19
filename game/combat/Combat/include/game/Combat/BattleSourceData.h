#pragma once

#include <string>

namespace External_Assets::HexCombat::Scripts::Core
{
    // Where a battle comes from. Every source gets its own identifier when made; the
    // battle analytics carry it as the battle's id.
    class BattleSourceData
    {
    public:
        BattleSourceData();
        virtual ~BattleSourceData() = default;

        // A random 128-bit id as 36 characters: lower-case hex digits 8-4-4-4-12.
        const std::string& Uid() const { return m_Uid; }

        bool IsArena() const;
        // Adventure sources are map sources too.
        bool IsMap() const;
        bool IsEvent() const;
        bool IsAdventure() const;

        // "arena", "adventure", "map", "event" or "unknown", tested in that order.
        virtual std::string ToString() const;

    private:
        std::string m_Uid;
    };

    class ArenaSourceData : public BattleSourceData
    {
    public:
        explicit ArenaSourceData(int arenaRank) : ArenaRank(arenaRank) {}

        int ArenaRank;
    };

    class MapSourceData : public BattleSourceData
    {
    public:
        enum class MapBattleType : int
        {
            Basic = 0,
            Guard = 1,
            Building = 2,
        };

        MapSourceData(int interactableId, int mapId) : InteractableId(interactableId), MapId(mapId) {}

        const int InteractableId;
        const int MapId;
        bool IsAmbush = false;
    };

    class AdventureSourceData : public MapSourceData
    {
    public:
        AdventureSourceData(int interactableId, int mapId, bool isLastCastle)
            : MapSourceData(interactableId, mapId), IsLastCastle(isLastCastle)
        {
        }

        const bool IsLastCastle;
    };

    class EventSourceData : public BattleSourceData
    {
    public:
        explicit EventSourceData(int id) : EventId(id) {}

        const int EventId;
    };

    class DebugSourceData : public BattleSourceData
    {
    };
} // namespace External_Assets::HexCombat::Scripts::Core
