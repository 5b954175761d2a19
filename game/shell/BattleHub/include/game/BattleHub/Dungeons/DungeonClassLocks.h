#pragma once

#include "engine/core/TypeInfo.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Screens/IDungeonClassLocks.h"

namespace Scripts::Runtime::Campaing
{
    class ICampaignService;
}

namespace Scripts::Runtime::Screens
{
    // The dungeon hub's tab locks read from the campaigns: a class is locked while its campaign
    // is below Unlocked, and while the campaign is unknown.
    class DungeonClassLocks final : public IDungeonClassLocks, public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(DungeonClassLocks, IDungeonClassLocks, Boothstrap::IInitializableContext);

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override { m_CampaignService = nullptr; }

        bool IsLocked(Map::DungeonClass dungeonClass) const override;

    private:
        Campaing::ICampaignService* m_CampaignService = nullptr;
    };
} // namespace Scripts::Runtime::Screens
