/*
 * Builds the rows of a quest list, fills them with goals and reward previews, and carries a claim
 * click from a row to the quest system. The general panel creates one row per goal and merely
 * relays claims. The quest panel binds to a given quest system, can put the first goal in a
 * special row, performs the claim and shows a countdown while the system isn't active. Both rely
 * on the row at an index in Goals showing the goal at the same index. Initialize must come before
 * the start, since previews depend on the services it fetches.
 */
#include "game/Quests/QuestSystemPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/Core/Helpers/DateTimeHelper.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/RemoteConfig/ZelvanRemoteConfigService.h"
#include "game/RewardServices/RankRewardsLookup.h"
#include "game/Rewards/IZelvanRewardService.h"
#include "game/Rewards/ZelvanRewardChest.h"

namespace Scripts::Runtime::Quests
{
    using Handler = Engine::Event<const void*, QuestValue&>::Handler;

    void GoalsPanel::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_RewardService = locator.Get<Rewards::IZelvanRewardService>();
        m_BattleProgressService = locator.Get<Arena::IBattleProgressService>();
        m_ZelvanRemoteConfigService = locator.Get<RemoteConfig::IZelvanRemoteConfigService>();
    }

    void GoalsPanel::DeInitialize()
    {
        // Rows can be destroyed before the panel, so each reference is checked before its handler
        // is removed.
        for (const auto& row : Goals)
            if (auto* shown = row.Get())
                shown->OnClaimClick.Remove(Handler(this, &GoalsPanel::ClaimGoal));
    }

    void GoalsPanel::OnStart()
    {
        CreateGoals();
        Refresh();
    }

    void GoalsPanel::CreateGoals()
    {
        for (size_t index = 0; index < GoalCount(); ++index)
            CreateGoal(GetGoal(index), Owner());
    }

    void GoalsPanel::CreateGoal(const std::shared_ptr<QuestValue>&, Engine::SceneObject* parent)
    {
        // Without a prefab no row is made, so Goals can be shorter than the goal count; the
        // refresh loops check both sizes.
        DailyGoalPrefab* prefab = GoalPrefab.Get();
        if (prefab == nullptr)
            return;
        Engine::SceneObject* copy = Engine::Instantiate(prefab->Owner(), parent);
        // The copy is switched on explicitly, so the prefab object itself may stay inactive in the
        // scene.
        copy->SetActive(true);
        auto* row = copy->GetComponent<DailyGoalPrefab>();
        row->OnClaimClick.Add(Handler(this, &GoalsPanel::ClaimGoal));
        Goals.emplace_back(row);
    }

    void GoalsPanel::ClaimGoal(const void*, QuestValue& goal)
    {
        OnGoalClaim.Invoke(this, goal);
    }

    void GoalsPanel::Refresh()
    {
        // Stops at the shorter of the two sizes, which covers goals that have no row.
        for (size_t index = 0; index < GoalCount() && index < Goals.size(); ++index)
            if (auto* row = Goals[index].Get())
            {
                auto goal = GetGoal(index);
                row->SetGoal(goal, PreviewsOf(*goal->Goal));
            }
    }

    // Previews what the goal's chest would give at the player's present arena rank, so the same
    // quest can show different rewards as the rank changes. An empty result is a normal answer and
    // makes the row hide its reward.
    PreviewList GoalsPanel::PreviewsOf(const ZelvanGoal& goal) const
    {
        const auto chest = goal.RewardChest();
        if (m_RewardService == nullptr || m_BattleProgressService == nullptr || chest == nullptr)
            return {};
        const RemoteConfig::RemoteConfiguration* config =
            m_ZelvanRemoteConfigService != nullptr ? m_ZelvanRemoteConfigService->Config() : nullptr;
        // The scaling variant comes from the remote configuration, with 0 as the fallback when the
        // service or its configuration is absent.
        Rewards::RankRewardsDefinition* definition =
            Rewards::GetRankRewards(chest->GetRankRewardsDefinitions(), m_BattleProgressService->ArenaRank(),
                                    config != nullptr ? config->ChestRewardScalingVariant : 0);
        return definition != nullptr ? m_RewardService->GetRewardTypeCount(*definition) : PreviewList{};
    }

    void QuestSystemPanel::Initialize(Boothstrap::IZelvanGameContext& context, IZelvanQuestSystem& questSystem)
    {
        // Keeps a plain pointer to the system, which therefore has to outlive the panel's use of
        // it.
        m_QuestSystem = &questSystem;
        GoalsPanel::Initialize(context);
    }

    void QuestSystemPanel::Start()
    {
        // Can be called repeatedly: m_Started turns true only once rows have been built, so a call
        // made while there are no goals can be retried later without creating rows twice.
        if (!m_Started)
            OnStart();
    }

    void QuestSystemPanel::OnStart()
    {
        if (m_QuestSystem == nullptr || m_QuestSystem->ActiveGoals().empty())
            return;
        CreateGoals();
        Refresh();
        m_Started = true;
    }

    size_t QuestSystemPanel::GoalCount() const
    {
        return m_QuestSystem != nullptr ? m_QuestSystem->ActiveGoals().size() : 0;
    }

    // Dereferences the system unchecked, so callers have to stay below GoalCount(), which is 0
    // when no system is set.
    std::shared_ptr<QuestValue> QuestSystemPanel::GetGoal(size_t index) const
    {
        return m_QuestSystem->ActiveGoals().at(index);
    }

    void QuestSystemPanel::CreateGoals()
    {
        size_t first = 0;
        if (auto* main = MainGoal.Get())
        {
            // Goal 0 must exist at this point; OnStart ensures it by returning early when the
            // system has no active goals.
            auto goal = GetGoal(0);
            main->SetGoal(goal, PreviewsOf(*goal->Goal));
            main->OnClaimClick.Add(Handler(static_cast<GoalsPanel*>(this), &GoalsPanel::ClaimGoal));
            // The main row goes in first, so it holds index 0 and the others line up with their
            // goals. With 4 goals and a main row, copies are made for indexes 1 to 3.
            Goals.emplace_back(main);
            first = 1;
        }
        for (size_t index = first; index < GoalCount(); ++index)
            CreateGoal(GetGoal(index), Panel.Get() != nullptr ? Panel.Get() : Owner());
    }

    void QuestSystemPanel::ClaimGoal(const void*, QuestValue& goal)
    {
        // The checks run in order: an already claimed quest is ignored, and the system has the
        // last word on the rest. Listeners are told and rows redrawn only after a successful
        // claim.
        if (goal.Value.IsClaimed || m_QuestSystem == nullptr || !m_QuestSystem->ClaimGoal(goal))
            return;
        OnGoalClaim.Invoke(this, goal);
        Refresh();
    }

    void QuestSystemPanel::Refresh()
    {
        for (size_t index = 0; index < GoalCount(); ++index)
        {
            if (index >= Goals.size() || Goals[index].Get() == nullptr)
                break;
            DailyGoalPrefab* row = Goals[index].Get();
            auto goal = GetGoal(index);
            row->SetGoal(goal, PreviewsOf(*goal->Goal));
            // Only the order on screen changes; Goals keeps its indexes. Each finished row goes to
            // the front in turn, so later ones end up ahead. For sibling rows 0, 1, 2, 3 with 0
            // claimed and 1 and 3 finished, the result is 3, 1, 2, 0.
            if (goal->Value.IsClaimed)
                row->Owner()->GetTransform()->SetAsLastSibling();
            else if (goal->Value.IsFinished)
                row->Owner()->GetTransform()->SetAsFirstSibling();
        }
        // Hides the timer again once the system is active, which OnUpdate doesn't do because it
        // returns early in that state.
        if (auto* timer = Timer.Get())
            timer->SetActive(m_QuestSystem != nullptr && !m_QuestSystem->Active());
    }

    void QuestSystemPanel::OnUpdate()
    {
        if (m_QuestSystem == nullptr || m_QuestSystem->Active())
            return;
        if (auto* timer = Timer.Get())
            timer->SetActive(true);
        // Rewritten at every update, so the text follows the time left until the system refreshes
        // its quests.
        if (auto* text = RemainingTime.Get())
            text->SetText(Korvel::Framework::Core::Helpers::DateTimeHelper::FormatTimeIntervalCountdown(
                m_QuestSystem->TimeToRefresh(), true, false));
    }

    void QuestSystemPanel::OnDestroy()
    {
        // Counterpart of the subscription in CreateGoals, built from the same base pointer and
        // method so that the handlers match.
        if (auto* main = MainGoal.Get())
            main->OnClaimClick.Remove(Handler(static_cast<GoalsPanel*>(this), &GoalsPanel::ClaimGoal));
    }
} // namespace Scripts::Runtime::Quests
