#include "game/Leaderboard/NewArenaPopup.h"

#include "engine/l10n/Localization.h"
#include "game/BoothstrapCore/IZelvanConfiguration.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Configuration/ArenaConfiguration.h"
#include "game/RemoteConfig/ZelvanRemoteConfigService.h"
#include "game/Rewards/ArenaRankRewardsConfig.h"
#include "game/Rewards/IRewardAmountServiceFactory.h"
#include "game/Rewards/IZelvanRewardService.h"
#include "game/Rewards/RewardGrant.h"
#include "game/Rewards/ZelvanRewardChest.h"

#include <string>
#include <string_view>

namespace Scripts::Runtime::Screens::Popups
{
    namespace
    {
        std::string Translate(std::string_view term)
        {
            return Engine::Localization::Current().GetTranslation(term).value_or(std::string(term));
        }
    } // namespace

    void NewArenaPopup::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_ZelvanConfig = locator.Get<Configuration::IZelvanConfiguration>();
        m_RewardServiceFactory = locator.Get<Scripts::Runtime::Rewards::IRewardAmountServiceFactory>();
        m_RewardService = locator.Get<Scripts::Runtime::Rewards::IZelvanRewardService>();
        m_ZelvanRemoteConfigService = locator.Get<RemoteConfig::IZelvanRemoteConfigService>();
    }

    const Scripts::Runtime::Rewards::ZelvanRewardChest* NewArenaPopup::GetArenaChest() const
    {
        const Configuration::ArenaConfiguration* arenas =
            m_ZelvanConfig != nullptr ? m_ZelvanConfig->ArenaConfig() : nullptr;
        const Scripts::Runtime::Rewards::ArenaRankRewardsConfig* rank =
            arenas != nullptr ? arenas->RankRewards() : nullptr;
        if (rank == nullptr)
            return nullptr;
        const RemoteConfig::RemoteConfiguration* remote =
            m_ZelvanRemoteConfigService != nullptr ? m_ZelvanRemoteConfigService->Config() : nullptr;
        if (remote != nullptr && remote->ArenaChestABTestEnabled && rank->ArenaChestB.Get() != nullptr)
            return rank->ArenaChestB.Get();
        return rank->ArenaChest.Get();
    }

    void NewArenaPopup::ShowRewards(bool shown)
    {
        if (Engine::SceneObject* area = RewardArea.Get())
            area->SetActive(shown);
    }

    Engine::Task<> NewArenaPopup::OnSetupBeforeShow(Scripts::Events::PlayerMovedArenaArgs data)
    {
        m_Data = data;
        m_Rewards.clear();
        const bool rose = m_Data.MovedTo - m_Data.Current >= 1;
        const bool withRewards = rose && m_Data.IsNewArena;
        std::string label;
        if (!rose)
            label = Translate("Info/Arena_Dropped");
        else if (m_Data.Finished)
            label = Translate("Info/arena_finished");
        else if (m_Data.IsNewArena)
            label = " ";
        else
            label = Translate("Info/Arena_Raised");
        if (Engine::UI::Text* text = MoveLabbel.Get())
            text->SetText(label);
        if (Engine::SceneObject* decoration = NewArenaDecoration.Get())
            decoration->SetActive(withRewards && !m_Data.Finished);
        if (withRewards && m_RewardService != nullptr)
            if (const Scripts::Runtime::Rewards::ZelvanRewardChest* chest = GetArenaChest())
                m_Rewards = m_RewardService->GetRewards(*chest, m_Data.MovedTo);
        ShowRewards(withRewards);
        if (Leaderboard::ArenaHeader* header = ArenaDetails.Get())
            header->SetArena(m_Data.MovedTo);
        // Granted as soon as the move is known: the popup only shows them.
        Scripts::Runtime::Rewards::RewardGrant::ClaimAll(m_RewardServiceFactory, m_Rewards);
        co_return;
    }

    bool NewArenaPopup::OnCanHideScreen(bool isTopScreen)
    {
        (void)isTopScreen;
        return true;
    }
} // namespace Scripts::Runtime::Screens::Popups
