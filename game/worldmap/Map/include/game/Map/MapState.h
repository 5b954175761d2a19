#pragma once

#include "framework/Interfaces/IIdentificable.h"
#include "game/Map/Data/MapData.h"
#include "game/Settings/MapDefinition.h"

namespace Scripts::Runtime::Map
{
    // One entry of a map list.
    class MapState : public Korvel::Framework::Core::Interfaces::IIdentificable
    {
    public:
        MapDefinition* Definition = nullptr;
        // The saved record; null when the map was never entered or unlocked.
        Map::Data::MapData* Data = nullptr;
        bool IsPlayable = false;
        // The map was the loaded map when the state was built.
        bool IsCurrent = false;
        bool IsNew = false;

        // The definition's id (-1 without one); setting it does nothing.
        int32_t Id() const override { return Definition != nullptr ? Definition->Id : -1; }
        void SetId(int32_t) override {}

        float Progress() const { return Data != nullptr ? CalculateProgress(*Data) : 0.0f; }
        // The record's progress, snapped to exactly 1 from 0.98 on.
        static float CalculateProgress(const Map::Data::MapData& data)
        {
            const float progress = data.Progress();
            return progress >= 0.98f ? 1.0f : progress;
        }
    };
} // namespace Scripts::Runtime::Map
