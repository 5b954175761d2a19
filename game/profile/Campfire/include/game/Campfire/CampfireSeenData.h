#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Persistence/IPersistentData.h"

#include <string>
#include <vector>

namespace Scripts::Runtime::Campfire
{
    // The saved record "CampfireSeenData_v1": each heard key once, in no particular order. It
    // follows the player to other devices.
    struct CampfireSeenData : public Korvel::Framework::Persistence::IPersistentData
    {
        std::vector<std::string> SeenDialogueKeys;

        Korvel::Framework::Persistence::PersistentDataDestination PreferredDestination() const override
        {
            return Korvel::Framework::Persistence::PersistentDataDestination::Online;
        }
    };
} // namespace Scripts::Runtime::Campfire

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Campfire::CampfireSeenData>()
{
    using T = Scripts::Runtime::Campfire::CampfireSeenData;
    return Record<T>("CampfireSeenData").Field("SeenDialogueKeys", &T::SeenDialogueKeys);
}
