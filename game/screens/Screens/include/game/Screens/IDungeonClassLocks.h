#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "game/Settings/DungeonClass.h"

namespace Scripts::Runtime::Screens
{
    // Whether the campaign a dungeon class belongs to is still closed to the player, for the
    // dungeon hub's tabs; the campaigns live with the world map above.
    class IDungeonClassLocks : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IDungeonClassLocks, Korvel::Framework::Core::IService);

        // True while the class's campaign is Inaccessible or Locked.
        virtual bool IsLocked(Map::DungeonClass dungeonClass) const = 0;
    };
} // namespace Scripts::Runtime::Screens
