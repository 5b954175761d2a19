/*
 * Runs the quests popup: three tabs of quests, and the handling of a quest that a panel reports as
 * claimed. Initialize looks up the services and connects panels and tabs. Before each showing the
 * panels are started if they have not been, then refreshed, and the daily tab is selected;
 * OnUpdate drives them while the quest service is active. GoalClaim turns a claimed quest into a
 * reward list and publishes it as messages.
 */
#include "game/BattleHub/Popups/QuestsPopup.h"

#include "game/BattleHub/Popups/QuestsPopupOpener.h"

#include "engine/core/Delegate.h"
#include "framework/Core/IStarteable.h"
#include "framework/Core/Messages.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Screens/IScreenHolder.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Competitions/ICompetitionsService.h"
#include "game/Events/ChannelId.h"
#include "game/Events/ProfileEventArgs.h"
#include "game/Events/RewardsAcquiredArgs.h"
#include "game/Quests/ZelvanQuestSystemService.h"
#include "game/RemoteConfig/ZelvanRemoteConfigService.h"
#include "game/RewardServices/RankRewardsLookup.h"
#include "game/Rewards/IZelvanRewardService.h"
#include "game/Rewards/ZelvanRewardChest.h"

namespace Scripts::Runtime::Screens::Popups
{
    using Korvel::Framework::Logging::LoggingConfiguration;

    namespace
    {
        using ClaimHandler = Engine::Event<const void*, Quests::QuestValue&>::Handler;
        using Korvel::Framework::Core::Messages;

        // Panels that are not set are skipped, so an action can use its reference without
        // checking.
        void ForEachPanel(QuestsPopup& popup, const auto& action)
        {
            for (auto* panel : {popup.DailyQuests.Get(), popup.WeeklyQuests.Get(), popup.MonthlyQuests.Get()})
                if (panel != nullptr)
                    action(*panel);
        }
    } // namespace

    void QuestsPopup::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_PlayerProgress = locator.Get<Arena::IBattleProgressService>();
        m_RewardService = locator.Get<Runtime::Rewards::IZelvanRewardService>();
        m_CompetitionsService = locator.Get<Competitions::ICompetitionsService>();
        m_QuestSystemsService = locator.Get<Quests::IZelvanQuestSystemService>();
        m_ZelvanRemoteConfigService = locator.Get<RemoteConfig::IZelvanRemoteConfigService>();
        // Without this service the panels get no quest set. The others may be null as well, and
        // GoalClaim checks each where it uses it.
        if (m_QuestSystemsService != nullptr)
        {
            const std::pair<Quests::QuestSystemPanel*, Quests::IZelvanQuestSystem*> sets[] = {
                {DailyQuests.Get(), &m_QuestSystemsService->DailyQuests()},
                {WeeklyQuests.Get(), &m_QuestSystemsService->WeeklyQuests()},
                {MonthlyQuests.Get(), &m_QuestSystemsService->MonthlyQuest()}};
            for (const auto& [panel, set] : sets)
                if (panel != nullptr)
                {
                    panel->Initialize(context, *set);
                    panel->OnGoalClaim.Add(ClaimHandler(this, &QuestsPopup::GoalClaim));
                }
        }
        BindTabs(true);
        // A popup that is initialised again has to start its panels again.
        m_TabsStarted = false;
    }

    void QuestsPopup::DeInitialize()
    {
        ForEachPanel(*this, [this](Quests::QuestSystemPanel& panel)
                     { panel.OnGoalClaim.Remove(ClaimHandler(this, &QuestsPopup::GoalClaim)); });
        BindTabs(false);
    }

    void QuestsPopup::BindTabs(bool bind)
    {
        // Pairing buttons with member functions lets one loop serve both directions, and the
        // handler built for removal names the same object and method as the one added.
        const std::pair<Engine::UI::Button*, void (QuestsPopup::*)()> tabs[] = {
            {DailyQuestsTab.Get(), &QuestsPopup::DailyClick},
            {WeeklyQuestsTab.Get(), &QuestsPopup::WeeklyClick},
            {MonthlyQuestsTab.Get(), &QuestsPopup::MonthlyClick}};
        for (const auto& [button, click] : tabs)
        {
            if (button == nullptr)
                continue;
            const Engine::Delegate<void()> handler(this, click);
            if (bind)
                button->onClick.AddListener(handler);
            else
                button->onClick.RemoveListener(handler);
        }
    }

    bool QuestsPopup::ServiceActive() const
    {
        return m_QuestSystemsService != nullptr && m_QuestSystemsService->IsActive();
    }

    Engine::Task<> QuestsPopup::OnSetupBeforeShow()
    {
        // The order matters: panels are started before their first Refresh, and the daily tab is
        // chosen last, so the popup opens on it whatever tab was left open. With the service
        // inactive all of this is skipped.
        if (ServiceActive())
        {
            StartTabs();
            ForEachPanel(*this, [](Quests::QuestSystemPanel& panel) { panel.Refresh(); });
            DailyClick();
        }
        return Engine::Task<>::CompletedTask();
    }

    void QuestsPopup::StartTabs()
    {
        // An inactive service leaves the flag false, so a later showing can still start the
        // panels.
        if (m_TabsStarted || !ServiceActive())
            return;
        m_TabsStarted = true;
        ForEachPanel(*this, [](Quests::QuestSystemPanel& panel) { panel.OnStart(); });
        for (auto* startable : Owner()->GetComponents<Korvel::Framework::Core::IStarteable>())
            startable->OnStart();
    }

    void QuestsPopup::OnUpdate(float time, bool isTopScreen)
    {
        Screen::OnUpdate(time, isTopScreen);
        // The service is asked anew on each update, so the panels stop being driven once it turns
        // inactive. Panels on hidden tabs are updated too.
        if (ServiceActive())
            ForEachPanel(*this, [](Quests::QuestSystemPanel& panel) { panel.OnUpdate(); });
    }

    void QuestsPopup::DailyClick()
    {
        SelectTab(DailyQuests);
    }

    void QuestsPopup::WeeklyClick()
    {
        SelectTab(WeeklyQuests);
    }

    void QuestsPopup::MonthlyClick()
    {
        SelectTab(MonthlyQuests);
    }

    // The open tab's button is disabled and its panel shown; the others get the reverse. The null
    // test on panel keeps two missing references from counting as a match: if the weekly panel is
    // absent, WeeklyClick selects nothing, hides the other panels and leaves the buttons enabled.
    void QuestsPopup::SelectTab(const Engine::ObjectRef<Quests::QuestSystemPanel>& selected)
    {
        const std::pair<Engine::UI::Button*, Quests::QuestSystemPanel*> tabs[] = {
            {DailyQuestsTab.Get(), DailyQuests.Get()},
            {WeeklyQuestsTab.Get(), WeeklyQuests.Get()},
            {MonthlyQuestsTab.Get(), MonthlyQuests.Get()}};
        for (const auto& [button, panel] : tabs)
        {
            const bool isSelected = panel != nullptr && panel == selected.Get();
            if (button != nullptr)
                button->SetInteractable(!isSelected);
            if (panel != nullptr)
                panel->Owner()->SetActive(isSelected);
        }
    }

    void QuestsPopup::GoalClaim(const void*, Quests::QuestValue& goal)
    {
        // The claimed value must carry a goal, as the pointer is dereferenced without a test.
        const Quests::ZelvanGoal& quest = *goal.Goal;
        LoggingConfiguration::GetLogger<QuestsPopup>().Debug("Goal {} claimed : C:{} F:{}", quest.GoalName(),
                                                             goal.Value.IsClaimed, goal.Value.IsFinished);
        const auto chest = quest.RewardChest();
        Scripts::Events::RewardsAcquiredArgs::RewardList rewards;
        if (chest != nullptr && m_RewardService != nullptr)
        {
            const RemoteConfig::RemoteConfiguration* config =
                m_ZelvanRemoteConfigService != nullptr ? m_ZelvanRemoteConfigService->Config() : nullptr;
            // The reward definition depends on the highest arena reached and the configured
            // scaling variant, each falling back to 0 when its service or config is absent. No
            // matching definition adds nothing to the list, and the rewards message still goes
            // out.
            Runtime::Rewards::RankRewardsDefinition* definition =
                Runtime::Rewards::GetRankRewards(chest->GetRankRewardsDefinitions(),
                                                 m_PlayerProgress != nullptr ? m_PlayerProgress->MaxArenaReached() : 0,
                                                 config != nullptr ? config->ChestRewardScalingVariant : 0);
            if (definition != nullptr)
                rewards = m_RewardService->GetRewards(*definition, {});
        }
        auto* rewardChest = chest != nullptr ? chest->Chest.get() : nullptr;
        // This extra reward has to be appended before the list is moved into the args below.
        if (quest.ShowAsChest && m_CompetitionsService != nullptr)
            if (auto score =
                    m_CompetitionsService->GetRewardForChestOpened(rewardChest, Scripts::Events::ChestSource::Quests))
                rewards.push_back(std::move(score));
        // Both the flag and a chest are needed. A quest marked as a chest but without one is
        // reported with source Quest and the goal's id, and no CHEST_OPENED follows.
        const bool asChest = quest.ShowAsChest && chest != nullptr;
        Scripts::Events::RewardsAcquiredArgs args = Scripts::Events::RewardsAcquiredArgs::Create(
            std::move(rewards), asChest ? Scripts::Events::RewardSource::Chest : Scripts::Events::RewardSource::Quest,
            asChest ? chest->Id() : goal.Id(), quest.Name(), "");
        // args is a local passed by pointer, so a listener that needs it later has to copy it. The
        // rewards message goes out before the chest message.
        Messages::Publish(Events::ChannelId::REWARDS_ACQUIRED, &args);
        if (asChest)
            Messages::Publish(Events::ChannelId::CHEST_OPENED, rewardChest, Scripts::Events::ChestSource::Quests);
    }

    void QuestsPopupOpener::ShowQuests(Korvel::Framework::Screens::IScreenHolder& holder)
    {
        holder.Show(QuestsPopup::ID, true);
    }
} // namespace Scripts::Runtime::Screens::Popups
