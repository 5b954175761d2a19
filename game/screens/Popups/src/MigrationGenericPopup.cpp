/*
 * Shows the text of an update and grants the chest that came with it once the popup leaves the
 * stack. Setup puts the chest aside, OnHide decides when it is due, and ProcessReward turns it
 * into rewards and publishes them as acquired.
 */
#include "game/Popups/MigrationGenericPopup.h"

#include "framework/Core/Messages.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Events/ChannelId.h"
#include "game/Events/RewardsAcquiredArgs.h"
#include "game/Rewards/IZelvanRewardService.h"
#include "game/Rewards/ZelvanRewardChest.h"

#include <utility>

namespace Scripts::Runtime::Screens::Popups
{
    void MigrationGenericPopup::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        *m_ZelvanRewardService = context.ServiceLocator().Get<Runtime::Rewards::IZelvanRewardService>();
        *m_BattleProgressService = context.ServiceLocator().Get<Runtime::Arena::IBattleProgressService>();
    }

    Engine::Task<> MigrationGenericPopup::OnSetupBeforeShow(MigrationPopupData data)
    {
        // The texts and the chest are read before the base call, which moves the data away.
        if (Engine::UI::Text* caption = Caption.Get())
            caption->SetText(data.UpdateCaption);
        if (Engine::UI::Text* description = Description.Get())
            description->SetText(data.UpdateMessage);
        *m_MigrationReward = data.MigrationChest;
        co_await DataPopup::OnSetupBeforeShow(std::move(data));
    }

    // Granted on the hide that takes the popup off the stack, not on one that only covers it, so
    // the chest is never granted twice.
    void MigrationGenericPopup::OnHide(bool stayOnStack, bool isOnTop)
    {
        DataPopup::OnHide(stayOnStack, isOnTop);
        if (!stayOnStack)
            ProcessReward();
    }

    void MigrationGenericPopup::ProcessReward()
    {
        // Taking the chest out leaves null in the member, so a second call ends at the check
        // below.
        const std::shared_ptr<Runtime::Rewards::ZelvanRewardChest> chest = std::exchange(*m_MigrationReward, nullptr);
        if (chest == nullptr || *m_ZelvanRewardService == nullptr)
            return;
        // Without the progress service the rewards are worked out for rank 0.
        const int32_t rank = *m_BattleProgressService != nullptr ? (*m_BattleProgressService)->MaxArenaReached() : 0;
        auto acquired =
            ::Scripts::Events::RewardsAcquiredArgs::Create((*m_ZelvanRewardService)->GetRewards(*chest, rank, {}),
                                                           ::Scripts::Events::RewardSource::Chest, chest->Id(), "", "");
        // Rewards are handed on by this message, not added to an inventory here; the arguments
        // live only until the method returns.
        Korvel::Framework::Core::Messages::Publish(Events::ChannelId::REWARDS_ACQUIRED, &acquired);
    }
} // namespace Scripts::Runtime::Screens::Popups
