/*
 * Reveals a list of rewards one at a time, with or without a chest, and then shows them in a
 * summary. Click picks the next step from the shared flags and the count of rewards left, and sets
 * an animator parameter; the animation events create and uncover the views and make m_Uncovered
 * true again. SkipClick calls the same event methods itself in a loop. Clear belongs before
 * another chest, because that form of SetRewards leaves m_Opened, m_Uncovered and the old views as
 * they were.
 */
#include "game/RewardScreens/ChestRewardsController.h"

#include "engine/async/WhenAll.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Time.h"
#include "game/RewardScreens/Details/RewardDetailEffects.h"
#include "game/RewardScreens/IRewardDetailEffectsProvider.h"
#include "game/RewardScreens/RewardSummaryPanel.h"
#include "game/RewardScreens/Views/IRewardPrefabService.h"
#include "game/Rewards/Views/RewardPrefab.h"
#include "game/Screens/TemplateLayout.h"
#include "game/Utils/TaskHelper.h"

#include <utility>

namespace Scripts::Runtime::Screens::Rewards
{
    using Scripts::Runtime::Rewards::Details::RewardDetailEffects;
    using Scripts::Runtime::Rewards::Views::RewardPrefab;

    // The strings are the animator's parameter names and have to match them exactly, odd spelling
    // included. Speed is a float, NoChest a bool and the others are triggers.
    const int ChestRewardsController::OpenTrigger = Engine::Animator::StringToHash("Open");
    const int ChestRewardsController::Reward = Engine::Animator::StringToHash("Reward");
    const int ChestRewardsController::Speed = Engine::Animator::StringToHash("Speed");
    const int ChestRewardsController::Finnish = Engine::Animator::StringToHash("Finnish");
    const int ChestRewardsController::Reset = Engine::Animator::StringToHash("Reset");
    const int ChestRewardsController::NoChest = Engine::Animator::StringToHash("NoChest");

    namespace
    {
        void ShowSprite(const Engine::ObjectRef<Engine::UI::Image>& image,
                        const Engine::AssetLink<Engine::SpriteAsset>& sprite)
        {
            if (Engine::UI::Image* target = image.Get())
                target->SetSprite(sprite.Get() != nullptr ? sprite.Get()->Sprite() : nullptr);
        }
    } // namespace

    // --- the host ---

    void ChestRewardsController::Clear(bool resetAnimator)
    {
        m_UncoverRewardIndex = 0;
        m_Uncovered = false;
        m_Opened = false;
        m_SkipCLicked = false;
        ShowSkipButton(true);
        if (resetAnimator)
            if (Engine::Animator* animator = ChestAnimator.Get())
            {
                animator->SetFloat(Speed, 1.0f);
                animator->SetTrigger(Reset);
            }
        // The list also holds views already moved to the summary, so those are destroyed here too.
        for (const auto& view : m_RewardPrefabs)
            if (RewardPrefab* created = view.Get())
                Engine::Destroy(created->Owner());
        m_RewardPrefabs.clear();
    }

    void ChestRewardsController::SetRewards(RewardList rewards,
                                            const Korvel::Framework::MetaRewards::RewardChest::RewardChestType& chest)
    {
        Completed = false;
        // Taps are ignored until the animation calls OnSafeZoneExpired.
        m_SafeZone = true;
        m_SkipCLicked = false;
        // The size is read before the move below, which takes the contents out of the parameter. A
        // single reward gets no skip button.
        ShowSkipButton(rewards.size() > 1);
        if (Engine::Animator* animator = ChestAnimator.Get())
            animator->SetBool(NoChest, false);
        m_Rewards = std::move(rewards);
        ShowSprite(ChestImage, chest.Icon);
        ShowSprite(OpenChestImage, chest.OpenedGraphic);
        m_UnclaimedCount = static_cast<int>(m_Rewards.size());
        RefreshCount();
    }

    void ChestRewardsController::SetRewards(RewardList rewards)
    {
        Completed = false;
        m_SkipCLicked = false;
        ShowSkipButton(rewards.size() > 1);
        if (Engine::Animator* animator = ChestAnimator.Get())
            animator->SetBool(NoChest, true);
        m_Rewards = std::move(rewards);
        // There is no chest to open and no cover to wait for, so both flags start as done and the
        // first reward on show can be moved on from.
        m_Uncovered = true;
        m_Opened = true;
        m_UnclaimedCount = static_cast<int>(m_Rewards.size());
        m_SafeZone = false;
        RefreshCount();
    }

    void ChestRewardsController::OnUpdate()
    {
        // Stops just below zero: with 0.01 left and a frame of 0.016 it ends at -0.006, and Click
        // refuses only values above 0.
        if (m_ClickSafeZone >= 0)
            m_ClickSafeZone -= Engine::Time::DeltaTime();
    }

    void ChestRewardsController::Refresh()
    {
        for (const auto& view : m_RewardPrefabs)
            if (RewardPrefab* created = view.Get())
                created->Refresh();
    }

    Engine::Task<> ChestRewardsController::Claim()
    {
        std::vector<Engine::Task<>> claims;
        for (const auto& view : m_RewardPrefabs)
            if (RewardPrefab* created = view.Get())
                claims.push_back(created->Claim());
        Engine::Task<> all = Engine::WhenAll(std::move(claims));
        co_await all;
    }

    // --- taps ---

    void ChestRewardsController::Click()
    {
        if (Completed || m_SafeZone || m_ClickSafeZone > 0)
            return;
        // Without a chest the first reward comes out by itself; a tap before that has nothing
        // to move on from.
        if (m_Opened && m_Uncovered && RewardOnShow() == nullptr)
            return;
        // Set before the step is chosen, so a tap that CanSkipEffect then turns down starts the
        // interval as well.
        m_ClickSafeZone = m_AfterClickIgnoreInterval;
        if (!m_Opened)
        {
            Open();
            return;
        }
        if (!m_Uncovered)
        {
            SpeedUp();
            return;
        }
        if (!CanSkipEffect())
            return;
        // The count covers rewards not yet shown, so at 0 the last one is already on screen and
        // this tap ends the sequence.
        if (m_UnclaimedCount <= 0)
        {
            LastToSummary();
            Summarize();
            Completed = true;
        }
        else
            NextReward();
    }

    void ChestRewardsController::SkipClick()
    {
        // Set before the loop, since OnCardUncover reads it to leave out the detail panels.
        m_SkipCLicked = true;
        Open();
        // Runs over the whole list because a view already on show has to be moved too. With 3
        // rewards and the first on show, pass one creates the second view and moves the first; in
        // pass three OnCardShow finds none left and the last view is moved.
        for (size_t index = 0; index < m_Rewards.size(); ++index)
        {
            OnCardShow();
            OnCardUncover();
            if (index < m_RewardPrefabs.size())
                MoveToSummarize(m_RewardPrefabs[index].Get());
            ReturnDetail(true);
        }
        Summarize();
        Completed = true;
    }

    // --- animation events ---

    void ChestRewardsController::OnCardShow()
    {
        if (m_UnclaimedCount <= 0)
            return;
        // Rises as the count falls: of 3 rewards, 3 left gives index 0 and 2 left gives 1. The
        // check above keeps the count positive, which the cast relies on.
        const size_t next = m_Rewards.size() - static_cast<size_t>(m_UnclaimedCount);
        if (auto* count = RewardCountText.Get())
            count->AnimateAddCount(m_UnclaimedCount, -1);
        --m_UnclaimedCount;
        CreateReward(m_Rewards[next]);
    }

    void ChestRewardsController::OnCardUncover()
    {
        RewardPrefab* view = RewardOnShow();
        if (view == nullptr)
            return;
        view->Uncover();
        if (!m_SkipCLicked)
            SetupDetail(*view);
    }

    void ChestRewardsController::OnDetailUncovered()
    {
        RevealDetail().Forget();
    }

    Engine::Task<> ChestRewardsController::RevealDetail()
    {
        if (RewardDetailEffects* panel = m_CurrentRewardDetails.Get(); panel != nullptr && !m_SkipCLicked)
            panel->Play();
        // The delay does not follow the game's time scale. Until it ends m_Uncovered stays false,
        // so a tap speeds up the animation and does not move on.
        Engine::Task<> settle = Utils::TaskHelper::DelayUnScaled(DetailSettleSeconds);
        co_await settle;
        m_Uncovered = true;
    }

    void ChestRewardsController::OnCardFinished()
    {
        m_Uncovered = true;
    }

    void ChestRewardsController::OnSafeZoneExpired()
    {
        m_SafeZone = false;
    }

    // --- queries ---

    RewardDetailEffects* ChestRewardsController::CurrentRewardDetails() const
    {
        return m_CurrentRewardDetails.Get();
    }

    bool ChestRewardsController::CanSkipEffect() const
    {
        const RewardDetailEffects* panel = m_CurrentRewardDetails.Get();
        // A panel that may not be skipped holds the player until it is Finished; having no panel
        // holds nobody.
        return panel == nullptr || panel->Skipable() || panel->Finished;
    }

    bool ChestRewardsController::UncoveredReward() const
    {
        return m_Opened && m_Uncovered && CanSkipEffect();
    }

    bool ChestRewardsController::UncoveredLastReward() const
    {
        return UncoveredReward() && m_UnclaimedCount <= 0;
    }

    // --- steps ---

    RewardPrefab* ChestRewardsController::RewardOnShow() const
    {
        // Finds the view created last: once OnCardShow has lowered the count from 3 to 2, 3 - 2 -
        // 1 gives 0. Before the first reward the result is -1, and after Clear the view list is
        // empty; both give null.
        const int index = static_cast<int>(m_Rewards.size()) - m_UnclaimedCount - 1;
        if (index < 0 || index >= static_cast<int>(m_RewardPrefabs.size()))
            return nullptr;
        return m_RewardPrefabs[static_cast<size_t>(index)].Get();
    }

    void ChestRewardsController::RefreshCount()
    {
        if (auto* count = RewardCountText.Get())
            count->SetCount(m_UnclaimedCount);
    }

    void ChestRewardsController::Open()
    {
        if (Engine::Animator* animator = ChestAnimator.Get())
            animator->SetTrigger(OpenTrigger);
        // Set at once and not at the end of the animation, so the next tap speeds up a chest still
        // opening and does not trigger it again.
        m_Opened = true;
    }

    void ChestRewardsController::SpeedUp()
    {
        if (Engine::Animator* animator = ChestAnimator.Get())
            animator->SetFloat(Speed, SpedUp);
    }

    void ChestRewardsController::NextReward()
    {
        if (Engine::Animator* animator = ChestAnimator.Get())
            animator->SetTrigger(Reward);
        m_Uncovered = false;
        // The count is lowered only when OnCardShow runs for the next reward, so RewardOnShow
        // still gives the one now leaving.
        LastToSummary();
    }

    void ChestRewardsController::LastToSummary()
    {
        if (m_Rewards.empty())
            return;
        MoveToSummarize(RewardOnShow());
        ReturnDetail(false);
    }

    void ChestRewardsController::MoveToSummarize(RewardPrefab* view)
    {
        if (view == nullptr)
            return;
        // Hidden, not destroyed: the view is handed to the summary and stays in m_RewardPrefabs,
        // where Refresh and Claim still reach it.
        view->Owner()->SetActive(false);
        if (RewardSummaryPanel* summary = SumaryPanel.Get())
            summary->AddReward(view);
    }

    void ChestRewardsController::Summarize()
    {
        ShowSkipButton(false);
        if (Engine::Animator* animator = ChestAnimator.Get())
            animator->SetTrigger(Finnish);
        if (RewardSummaryPanel* summary = SumaryPanel.Get())
            summary->Show();
    }

    void ChestRewardsController::CreateReward(const std::shared_ptr<IRewardAmount>& reward)
    {
        RewardPrefab* prefab = RewardPrefabService != nullptr ? RewardPrefabService->GetRewardPrefab(*reward) : nullptr;
        if (prefab == nullptr)
            return;
        Engine::SceneObject* copy = Engine::Instantiate(prefab->Owner(), RewardPlaceholder.Get());
        copy->SetActive(true);
        auto* view = copy->GetComponent<RewardPrefab>();
        view->Show();
        view->SetReward(reward);
        m_RewardPrefabs.emplace_back(view);
    }

    void ChestRewardsController::SetupDetail(RewardPrefab& view)
    {
        RewardDetailEffects* panel = DetailProvider != nullptr ? DetailProvider->Get(view.Reward()) : nullptr;
        if (panel == nullptr)
            return;
        m_CurrentRewardDetails = panel;
        // The panel is the provider's own object and not a copy made here, so it is moved below
        // the placeholder, its scale and anchors are set anew, and it is switched on only once
        // filled.
        Engine::SceneObject* object = panel->Owner();
        object->SetParent(RewardDetailsPlaceholder.Get());
        object->GetTransform()->SetLocalScale({1, 1, 1});
        Stretch(object);
        panel->Setup(view.Reward(), &view);
        object->SetActive(true);
    }

    void ChestRewardsController::ReturnDetail(bool cancel)
    {
        RewardDetailEffects* panel = m_CurrentRewardDetails.Get();
        if (panel == nullptr)
            return;
        if (DetailProvider != nullptr)
            DetailProvider->Return(panel);
        if (cancel)
            panel->Cancel();
        // Dropped so that CanSkipEffect no longer waits on a panel that was given back.
        m_CurrentRewardDetails = nullptr;
    }

    void ChestRewardsController::ShowSkipButton(bool shown)
    {
        if (Engine::SceneObject* button = m_SkipButton.Get())
            button->SetActive(shown);
    }
} // namespace Scripts::Runtime::Screens::Rewards
