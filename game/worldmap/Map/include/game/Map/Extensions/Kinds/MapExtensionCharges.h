#pragma once

#include "game/Map/Extensions/MapExtensionsRepository.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Scripts::Events
{
    class ObjectPickupArgs;
}
namespace Scripts::Runtime::Interaction
{
    class PickableItemType;
}

namespace Scripts::Runtime::Map::MapExtensions
{
    // The charges a counter extension keeps per map: picked-up items of one kind add to them,
    // fought battles use them, and every change is saved at once.
    template <typename TData> class MapExtensionCharges
    {
    public:
        MapExtensionCharges(MapExtensionsRepository& repository, int32_t mapId, std::string dataKey)
            : m_Repository(repository), m_MapId(mapId), m_DataKey(std::move(dataKey))
        {
        }

        // The saved count, or 0.
        void Load()
        {
            if (!m_Repository.TryGetExtensionData(m_MapId, m_DataKey, m_Data))
                m_Data = TData{};
        }
        int32_t Count() const { return m_Data.CounterCount; }
        void Add(int32_t charges)
        {
            m_Data.CounterCount += charges;
            m_Repository.SaveExtensionData(m_MapId, m_DataKey, m_Data);
        }
        // One charge used when there is one.
        bool Use()
        {
            if (m_Data.CounterCount < 1)
                return false;
            Add(-1);
            return true;
        }

    private:
        MapExtensionsRepository& m_Repository;
        int32_t m_MapId;
        std::string m_DataKey;
        TData m_Data;
    };

    // The charges a pick-up brings for the counter kind: the sum of its items of that kind.
    int32_t ChargesPickedUp(const ::Scripts::Events::ObjectPickupArgs* pickup,
                            const Interaction::PickableItemType* counter);
} // namespace Scripts::Runtime::Map::MapExtensions
