/*
 * Tells whether a dungeon class is still locked by looking up the campaign tied to that class and
 * checking how far its state has come.
 */
#include "game/BattleHub/Dungeons/DungeonClassLocks.h"

#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Campaing/ICampaignService.h"
#include "game/Dungeons/DungeonClassExtensions.h"

namespace Scripts::Runtime::Screens
{
    void DungeonClassLocks::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_CampaignService = context.ServiceLocator().Get<Campaing::ICampaignService>();
    }

    bool DungeonClassLocks::IsLocked(Map::DungeonClass dungeonClass) const
    {
        const Campaing::CampaingData* campaign =
            m_CampaignService != nullptr
                ? m_CampaignService->GetCampaign(Dungeons::DungeonClassExtensions::GetCampaignId(dungeonClass))
                : nullptr;
        // Having no service or no campaign for the class counts as locked, so missing data does
        // not open a class.
        return campaign == nullptr || !Campaing::IsUnlockedOrLater(campaign->State);
    }
} // namespace Scripts::Runtime::Screens
