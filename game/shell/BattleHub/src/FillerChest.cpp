/*
 * Counts units killed in battles towards a chest that the player can claim from a fill bar. The
 * count lives in m_Value, is saved when it changes through a battle or an expiry, and is shown by
 * the bar, whose events drive claiming, the reward tooltip and the reset. Initialize must run
 * first to fetch the services; OnStart then loads the saved count and subscribes through Init. A
 * claim publishes the rewards but keeps the count, which goes to 0 when the bar reports that it
 * has expired.
 */
#include "game/BattleHub/FillerChest.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Core/Messages.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Analytics/BattleStatistics.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/Battle/BattleResult.h"
#include "game/BoothstrapCore/IZelvanConfiguration.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/ChestSlots/ChestFillBar.h"
#include "game/Combat/GameResult.h"
#include "game/Competitions/ICompetitionsService.h"
#include "game/Events/ChannelId.h"
#include "game/Events/ProfileEventArgs.h"
#include "game/Events/RewardsAcquiredArgs.h"
#include "game/RemoteConfig/ZelvanRemoteConfigService.h"
#include "game/RewardScreens/RewardInfoPanel.h"
#include "game/RewardServices/RankRewardsLookup.h"
#include "game/Rewards/IRewardChestDefinitions.h"
#include "game/Rewards/IZelvanRewardService.h"
#include "game/Rewards/ZelvanRewardChest.h"
#include "game/Rewards/ZelvanRewardChestReference.h"
#include "game/Screens/ITooltipService.h"

namespace Scripts::Runtime::ChestSlots
{
    using Korvel::Framework::Core::Messages;
    using Korvel::Framework::Logging::LoggingConfiguration;
    using BattleResult = External_Assets::HexCombat::Scripts::Core::BattleResult;

    // Registers with the persistence manager and fetches the services, without loading or
    // subscribing yet. Later methods check the service pointers they use, so a service that is not
    // there turns off a feature or gives a default such as rank 0.
    void FillerChest::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        if (auto* persistence = locator.Get<Korvel::Framework::Persistence::IPersistenceManager>())
            RegisterToManager(*persistence);
        if (ChestFillBar* bar = FillBar.Get())
            bar->Initialize(context);
        *m_BattleProgressService = locator.Get<Arena::IBattleProgressService>();
        *m_TooltipService = locator.Get<Scripts::Runtime::Screens::ITooltipService>();
        *m_RewardService = locator.Get<Rewards::IZelvanRewardService>();
        *m_ZelvanConfiguration = locator.Get<Configuration::IZelvanConfiguration>();
        *m_CompetitionsService = locator.Get<Competitions::ICompetitionsService>();
        *m_Context = &context;
        *m_ZelvanRemoteConfigService = locator.Get<RemoteConfig::IZelvanRemoteConfigService>();
    }

    // Runs once until DeInitialize clears m_Initialised. Load comes before Init because Init ends
    // in Refresh, which passes m_Value to the bar.
    void FillerChest::OnStart()
    {
        if (*m_Initialised)
            return;
        Load();
        if (ChestFillBar* bar = FillBar.Get())
            bar->OnStart();
        Owner()->SetActive(true);
        Init();
    }

    bool FillerChest::Init()
    {
        if (ChestFillBar* bar = FillBar.Get(); bar != nullptr && *m_Context != nullptr)
            bar->Initialize(**m_Context);
        // Guards against double subscription: with two handlers on one message, a battle of 5
        // kills would count as 10.
        if (!*m_Subscribed)
        {
            m_Messages->Add(Events::ChannelId::Combat::BATTLE_RESULTED, {this, &FillerChest::OnBattleResulted});
            if (ChestFillBar* bar = FillBar.Get())
            {
                bar->OnClaimClicked().Add({this, &FillerChest::OnClaim});
                bar->OnClicked().Add({this, &FillerChest::OnClicked});
                bar->OnExpired().Add({this, &FillerChest::OnExpired});
            }
            *m_Subscribed = true;
        }
        // Comes before Refresh, which switches the object off again if the chest cannot be found.
        // In the other order a missing chest would stay visible.
        Owner()->SetActive(true);
        Refresh();
        *m_Initialised = true;
        return true;
    }

    // Takes back the subscriptions made in Init and clears both flags, so a later OnStart loads
    // and subscribes afresh. The count in m_Value is left as it is.
    void FillerChest::DeInitialize()
    {
        m_Messages->Stop();
        if (ChestFillBar* bar = FillBar.Get())
        {
            bar->OnClaimClicked().Remove({this, &FillerChest::OnClaim});
            bar->OnClicked().Remove({this, &FillerChest::OnClicked});
            bar->OnExpired().Remove({this, &FillerChest::OnExpired});
            bar->DeInitialize();
        }
        *m_Subscribed = false;
        *m_Initialised = false;
    }

    // Stores and saves the count but does not touch the bar; the caller has to update that itself.
    void FillerChest::SetValue(int32_t value)
    {
        *m_Value = value;
        Save();
    }

    // Null data counts as an empty chest, the same result as a failed load.
    void FillerChest::OnLoadSuccessful(std::shared_ptr<ChestData> data)
    {
        *m_Value = data != nullptr ? data->Value : 0;
    }

    void FillerChest::OnLoadUnSuccessful()
    {
        *m_Value = 0;
    }

    void FillerChest::OnMigratedLoaded(std::shared_ptr<ChestData> data)
    {
        OnLoadSuccessful(std::move(data));
    }

    std::shared_ptr<ChestData> FillerChest::OnSave()
    {
        auto data = std::make_shared<ChestData>();
        data->Value = *m_Value;
        return data;
    }

    // Kills count only after initialisation and while the bar is not filled; a battle without
    // kills is ignored, which also saves a needless write. With a count of 8 and 5 kills, 13 is
    // saved and the bar is told to add 5.
    void FillerChest::OnBattleResulted(BattleResult* result)
    {
        if (!*m_Initialised || result == nullptr || result->BattleStats == nullptr ||
            result->BattleStats->PlayerTwoResult == nullptr)
            return;
        const int kills = result->BattleStats->PlayerTwoResult->GetUnitsKilled();
        ChestFillBar* bar = FillBar.Get();
        if (kills <= 0 || bar == nullptr || bar->Filled())
            return;
        // The count itself is not clamped: the last battle's surplus stays in it.
        SetValue(*m_Value + kills);
        // The bar gets the increase here, whereas Refresh hands it the whole count.
        bar->AddCount(kills, Origin.Get());
    }

    // Looks the chest up anew on each call, from the chest type through the configured
    // definitions. The result is null if the type, the configuration, its definitions or the
    // matching reference is missing, so callers have to test it.
    std::shared_ptr<Rewards::ZelvanRewardChest> FillerChest::GetFillerChest()
    {
        const auto* type = ChestType.Get();
        Configuration::IZelvanConfiguration* configuration = *m_ZelvanConfiguration;
        Rewards::IRewardChestDefinitions* chests =
            configuration != nullptr ? configuration->ChestDefinitions() : nullptr;
        if (type == nullptr || chests == nullptr)
            return nullptr;
        const Rewards::ZelvanRewardChestReference* reference = chests->GetByType(*type);
        return reference != nullptr ? reference->Asset() : nullptr;
    }

    // Gathers the chest's rewards for the highest arena reached, adds a competition reward if
    // there is one, and publishes them. Without a chest or reward service nothing is published and
    // the bar is just set up again.
    void FillerChest::OnClaim(std::shared_ptr<Engine::Render::Sprite> icon)
    {
        (void)icon;
        const std::shared_ptr<Rewards::ZelvanRewardChest> chest = GetFillerChest();
        if (chest == nullptr || *m_RewardService == nullptr)
        {
            Refresh();
            return;
        }
        const int32_t rank = *m_BattleProgressService != nullptr ? (*m_BattleProgressService)->MaxArenaReached() : 0;
        auto rewards = (*m_RewardService)->GetRewards(*chest, rank, {});
        // The extra reward must join the list before the list is moved into the event below, or it
        // would be left out.
        if (*m_CompetitionsService != nullptr)
            if (auto extra =
                    (*m_CompetitionsService)
                        ->GetRewardForChestOpened(chest->Chest.get(), ::Scripts::Events::ChestSource::KillChest))
                rewards.push_back(std::move(extra));
        auto acquired = ::Scripts::Events::RewardsAcquiredArgs::Create(
            std::move(rewards), ::Scripts::Events::RewardSource::Chest, chest->Id(), Owner()->Name(), "");
        // Both messages carry plain pointers: acquired is a local that ends with this method, and
        // the chest is held by the local shared pointer while they are sent.
        Messages::Publish(Events::ChannelId::REWARDS_ACQUIRED, &acquired);
        Messages::Publish(Events::ChannelId::CHEST_OPENED, chest->Chest.get(),
                          ::Scripts::Events::ChestSource::KillChest);
        // The count goes back to 0 when the bar's lock runs out.
        Refresh();
    }

    // Shows what the chest can contain, without claiming it. The rewards depend on the current
    // arena rank and on a scaling variant from the remote configuration; each falls back to 0 when
    // its source is missing.
    void FillerChest::OnClicked()
    {
        auto* tooltips = *m_TooltipService;
        Scripts::Runtime::Screens::Rewards::RewardInfoPanel* info = RewardInfo.Get();
        const std::shared_ptr<Rewards::ZelvanRewardChest> chest = GetFillerChest();
        if (tooltips == nullptr || info == nullptr || chest == nullptr || *m_RewardService == nullptr)
            return;
        const int32_t rank = *m_BattleProgressService != nullptr ? (*m_BattleProgressService)->ArenaRank() : 0;
        const RemoteConfig::IZelvanRemoteConfigService* remote = *m_ZelvanRemoteConfigService;
        const int32_t variant =
            remote != nullptr && remote->Config() != nullptr ? remote->Config()->ChestRewardScalingVariant : 0;
        Rewards::RankRewardsDefinition* definition =
            Rewards::GetRankRewards(chest->GetRankRewardsDefinitions(), rank, variant);
        // Tested before the panel is made, so a rank without a definition leaves no empty panel
        // behind.
        if (definition == nullptr)
            return;
        auto* panel = Engine::Instantiate(info);
        panel->Owner()->SetActive(true);
        panel->Create((*m_RewardService)->GetRewardTypeCount(*definition));
        ChestFillBar* bar = FillBar.Get();
        // The tooltip is placed from the bar's icon, or from this object if there is no bar or
        // icon.
        Engine::Transform* origin = bar != nullptr && bar->IconImage.Get() != nullptr
                                        ? bar->IconImage->Owner()->GetTransform()
                                        : Owner()->GetTransform();
        tooltips->Show(dynamic_cast<Engine::UI::LayoutRect*>(panel->Owner()->GetTransform()), origin);
    }

    // Ends the cycle a claim began. The count is zeroed before Refresh and Save, so both the bar
    // and the saved data get 0.
    void FillerChest::OnExpired()
    {
        *m_Value = 0;
        Refresh();
        Save();
    }

    // Sets the bar up with the type's icon and the whole count. The chest is looked up just to see
    // that it exists; if it does not, the error is logged and the object is hidden, and Refresh
    // does not switch it on again.
    void FillerChest::Refresh()
    {
        ChestFillBar* bar = FillBar.Get();
        const std::shared_ptr<Rewards::ZelvanRewardChest> chest = GetFillerChest();
        const auto* type = ChestType.Get();
        if (chest == nullptr)
        {
            // The chest may be missing because the type itself did not resolve, in which case its
            // key is logged in place of its name.
            LoggingConfiguration::GetLogger<FillerChest>().Error("Filler Chest not found {}",
                                                                 type != nullptr ? type->Name() : ChestType.Key());
            Owner()->SetActive(false);
            return;
        }
        if (bar != nullptr)
            bar->Setup(type != nullptr && type->Icon.Get() != nullptr ? type->Icon->Sprite() : nullptr, *m_Value);
    }
} // namespace Scripts::Runtime::ChestSlots
