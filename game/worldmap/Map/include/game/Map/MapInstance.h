#pragma once

#include "framework/Interfaces/IIdentificable.h"
#include "game/Map/MapSettings.h"
#include "game/Map/MapState.h"

#include <memory>

namespace Scripts::Runtime::Map
{
    // The loaded map as the map service hands it out.
    class MapInstance : public Korvel::Framework::Core::Interfaces::IIdentificable
    {
    public:
        explicit MapInstance(MapState state) : m_State(state) {}

        // The settings in use for this load: a private copy when an interactable override
        // was applied.
        std::shared_ptr<MapSettings> Settings;

        int32_t Id() const override { return MapId(); }
        void SetId(int32_t) override {}
        int32_t MapId() const { return m_State.Id(); }
        int32_t MapRank() const { return m_State.Definition != nullptr ? m_State.Definition->MapRank : 0; }
        MapDefinition* Definition() const { return m_State.Definition; }
        const MapState& State() const { return m_State; }
        // After the map's first showing.
        void ClearIsNew() { m_State.IsNew = false; }
        Map::Data::MapData* Data() const { return m_State.Data; }

    private:
        MapState m_State;
    };
} // namespace Scripts::Runtime::Map
