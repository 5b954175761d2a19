#pragma once

#include "game/Adventure/IAdventureService.h"

namespace Scripts::Runtime::Adventure
{
    // Stands in while the game has no adventure mode: no adventure ever runs or opens.
    class NoAdventureService final : public IAdventureService
    {
    public:
        ENGINE_DECLARE_BASES(NoAdventureService, IAdventureService);

        bool IsAdventureInProgress() override;
        std::vector<std::shared_ptr<Heroes::Fraction>> GetRestrictedFractions() override { return {}; }
        bool IsUnlocked() override { return false; }
        int32_t GetAdventureRank() const override { return 0; }
    };
} // namespace Scripts::Runtime::Adventure
