#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "game/Heroes/Fraction.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Scripts::Runtime::Adventure
{
    // The adventure run in progress, if any.
    class IAdventureService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IAdventureService, Korvel::Framework::Core::IService);

        virtual bool IsAdventureInProgress() = 0;
        // The factions the current adventure allows.
        virtual std::vector<std::shared_ptr<Heroes::Fraction>> GetRestrictedFractions() = 0;
        // Whether the mode is open to the player.
        virtual bool IsUnlocked() = 0;
        // The rank that sizes the adventure's rewards.
        virtual int32_t GetAdventureRank() const = 0;
    };
} // namespace Scripts::Runtime::Adventure
