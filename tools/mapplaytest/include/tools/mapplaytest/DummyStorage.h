/*
 * Satisfies the fog storage interface without storing anything: saves and deletes are dropped, and
 * loads find nothing.
 */
#pragma once

#include "game/Map/FogOfWar/BitaArrayGrid.h"
#include "game/Map/FogOfWar/ISimpleStorage.h"

namespace Scripts::Editor::ZelvanGeodrift
{
    // Keeps no fog: every play-test starts on an unexplored map.
    class DummyStorage final
        : public Scripts::Runtime::Map::FogOfWar::ISimpleStorage<Scripts::Runtime::Map::FogOfWar::BitaArrayGrid>
    {
    public:
        void SaveData(const std::string&, const Scripts::Runtime::Map::FogOfWar::BitaArrayGrid&) override {}
        // An empty optional means no saved grid, even right after SaveData was called with the
        // same key.
        std::optional<Scripts::Runtime::Map::FogOfWar::BitaArrayGrid> LoadData(const std::string&) override
        {
            return std::nullopt;
        }
        void DeleteData(const std::string&) override {}
    };
} // namespace Scripts::Editor::ZelvanGeodrift
