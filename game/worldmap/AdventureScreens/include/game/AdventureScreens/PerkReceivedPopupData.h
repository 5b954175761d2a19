#pragma once

#include <memory>

namespace Scripts::Runtime::Settings
{
    class Perk;
}

namespace Scripts::Runtime::AdventureScreens
{
    // The perk the player just received.
    struct PerkReceivedPopupData
    {
        std::shared_ptr<Settings::Perk> Perk;
    };
} // namespace Scripts::Runtime::AdventureScreens
