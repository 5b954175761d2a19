/*
 * Fills the widgets that show challenges, in the list and in the view of a single challenge.
 * ChallengesPanel copies the service's challenges and gives each row one ChallengeData, which the
 * row passes on to its details, timer and counter. ChallengeViewWidget does the same for one
 * challenge and adds reward rows and an info prefab. Claims go to the challenge's
 * IChallengeRewards, and the rows then read their state back from there. Initialize has to come
 * before Setup, because without the services lists stay empty and timers keep their old text.
 */
#include "game/Challenges/Screen/ChallengeWidgets.h"

#include "engine/assets/Catalog.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Core/Helpers/DateTimeHelper.h"
#include "framework/Core/ITimeService.h"
#include "framework/Screens/IWidgetProvider.h"
#include "game/Challenges/ChallengeSettings.h"
#include "game/Challenges/IChallenge.h"
#include "game/Challenges/Schedulers/ITimeScheduler.h"
#include "game/Rewards/Views/RewardDetail.h"
#include "game/Rewards/Views/RewardPrefab.h"

#include <string>

namespace Scripts::Runtime::Challenges
{
    namespace
    {
        using Korvel::Framework::Core::Helpers::DateTimeHelper;

        void SetShown(Engine::SceneObject* object, bool shown)
        {
            if (object != nullptr)
                object->SetActive(shown);
        }

        // Follows two references, the nested component and the text it points at, and gives null
        // when either is unset.
        Engine::UI::Text* TextOf(const Engine::ObjectRef<Utils::NestedTexMesh>& display)
        {
            Utils::NestedTexMesh* nested = display.Get();
            return nested != nullptr ? nested->Component.Get() : nullptr;
        }

        // Shows the count on the display, or hides it below 1.
        void ShowCount(const Engine::ObjectRef<Utils::NestedTexMesh>& display, int32_t count)
        {
            Utils::NestedTexMesh* nested = display.Get();
            if (nested == nullptr)
                return;
            // The owner is switched before the text is looked up, so a display without a text
            // still follows the count. At 3 the owner is shown and the text reads 3; at 0 the
            // owner is hidden and its old text stays as it was.
            nested->Owner()->SetActive(count > 0);
            if (Engine::UI::Text* text = TextOf(display); text != nullptr && count > 0)
                text->SetText(std::to_string(count));
        }
    } // namespace

    // Looks the settings up through the challenge's id on each call. The callers here test the
    // result for null before using it.
    ChallengeSettings* SettingsOf(const IChallenge& challenge)
    {
        Settings::ChallengeSettingId id = challenge.ChallengeId();
        return id.GetSettings<ChallengeSettings>();
    }

    // Fills whichever parts are set; a missing name, description or icon doesn't stop the others.
    // Terms are passed instead of finished strings, which leaves the translation to LocalizedText.
    void ChallengeDetailsWidget::Setup(const ChallengeSettings& settings)
    {
        if (Engine::LocalizedText* name = Name.Get())
            name->SetTerm(settings.Name.GetTerm());
        if (Engine::LocalizedText* description = Description.Get())
            description->SetTerm(LongDesc ? settings.LongDescription.GetTerm() : settings.Description.GetTerm());
        if (Engine::UI::Image* icon = Icon.Get())
        {
            // The loader is made on the first Setup and reused afterwards, so a recycled widget
            // doesn't end up with two loaders writing to one image. It stays bound to the Image
            // found at that first call.
            auto& loader = *m_Icon;
            if (!loader)
                loader = std::make_shared<Screens::AddressableImage>(icon);
            loader->Set(settings.MainIcon).Forget();
        }
    }

    // Works the text out from the clock and the stored challenge. Nothing is counted down locally,
    // so skipped updates cause no drift.
    void ChallengeTimerWidget::Refresh()
    {
        const ChallengeData& data = *m_Challenge;
        Engine::UI::Text* text = Timer.Get();
        Korvel::Framework::Core::ITimeService* time = *m_Time;
        if (text == nullptr || time == nullptr || data.Scheduler == nullptr)
            return;
        const Engine::DateTime now = time->Now();
        // A running challenge counts to its end, any other to its closest start: at 12:00 with a
        // start at 15:00 the interval is three hours. GetRemainingTime already returns a span
        // while GetClosestScheduleTime returns a point in time, hence the subtraction on one
        // branch only.
        const bool running = data.Active();
        const Engine::TimeSpan interval =
            running ? data.Scheduler->GetRemainingTime(now) : data.Scheduler->GetClosestScheduleTime(now) - now;
        text->SetText(DateTimeHelper::FormatTimeIntervalCountdown(interval, false, !running));
    }

    void ChallengeTimerWidget::OnUpdate(float time, bool isTopScreen)
    {
        (void)time;
        (void)isTopScreen;
        Refresh();
    }

    // Null is a valid argument: it counts as 0, which hides the display, and it makes a recycled
    // row drop the challenge it showed before.
    void ChallengeRewardsNotificationWidget::Setup(IChallenge* challenge)
    {
        *m_Challenge = challenge;
        ShowCount(NotificationDisplay, challenge != nullptr ? challenge->Rewards().GetUnclaimedRewardsCount() : 0);
    }

    void ChallengeRewardsNotificationWidget::OnShow(bool isOnTop)
    {
        ScreenWidget::OnShow(isOnTop);
        // Counts again on each show, since rewards may have been claimed while the widget was
        // hidden.
        if (*m_Challenge != nullptr)
            Setup(*m_Challenge);
    }

    void ChallengeMiniNotificationWidget::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        *m_ChallengeService = context.ServiceLocator().Get<IChallengesService>();
    }

    void ChallengeMiniNotificationWidget::OnShow(bool isOnTop)
    {
        ScreenWidget::OnShow(isOnTop);
        Refresh();
    }

    // Rebuilds counter and badge from scratch. Active challenges with 2 and 3 unclaimed rewards
    // show 5; an inactive one adds nothing. Without a service the loop is skipped and both
    // displays are hidden.
    void ChallengeMiniNotificationWidget::Refresh()
    {
        int32_t unclaimed = 0;
        bool fresh = false;
        if (IChallengesService* service = *m_ChallengeService)
            for (const ChallengeData& data : service->GetChallenges())
                if (data.Active())
                {
                    unclaimed += data.ActiveChallenge->Rewards().GetUnclaimedRewardsCount();
                    fresh = fresh || data.ActiveChallenge->IsFreshStart();
                }
        ShowCount(NotificationDisplay, unclaimed);
        SetShown(m_FreshChallengeBadge.Get(), fresh);
    }

    void ChallengeWidget::Initialize(IChallengesService* service, Korvel::Framework::Core::ITimeService* time)
    {
        *m_ChallengesService = service;
        if (ChallengeTimerWidget* timer = Timer.Get())
            timer->Initialize(time);
    }

    // Rebinds a row, possibly a recycled one, to another challenge. The data is copied into the
    // row, so it stays usable after the caller's reference is gone.
    void ChallengeWidget::Setup(const ChallengeData& data)
    {
        *m_Challenge = data;
        if (ChallengeDetailsWidget* details = Details.Get(); details != nullptr && data.Settings != nullptr)
            details->Setup(*data.Settings);
        if (ChallengeTimerWidget* timer = Timer.Get())
        {
            timer->Setup(data);
            // Refreshed at once, or a recycled row would show the previous challenge's countdown
            // until the next update.
            timer->Refresh();
        }
        if (Utils::VeyraActionToggle* active = ChallengeActiveToggle.Get())
            active->SetValue(data.Active());
        if (ChallengeRewardsNotificationWidget* notification = Notification.Get())
            notification->Setup(data.ActiveChallenge);
        // Active() comes first because an inactive entry may have no challenge to ask. A challenge
        // that isn't running is therefore not marked as finished.
        if (Utils::VeyraActionToggle* finished = FinishedToggle.Get())
            finished->SetValue(data.Active() && data.ActiveChallenge->Rewards().IsAllRewardsClaimed());
    }

    void ChallengeWidget::OnUpdate(float time, bool isTopScreen)
    {
        (void)time;
        (void)isTopScreen;
        if (ChallengeTimerWidget* timer = Timer.Get())
            timer->Refresh();
    }

    void ChallengesPanel::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        *m_ChallengesService = context.ServiceLocator().Get<IChallengesService>();
        *m_TimeService = context.ServiceLocator().Get<Korvel::Framework::Core::ITimeService>();
    }

    // Copies the list before creating the rows, because SetupPrefab indexes this copy and the size
    // passed to Create has to match it. Without a service the copy is empty and zero rows are
    // requested.
    void ChallengesPanel::Setup(UI::Common::IPrefabClickHandler<ChallengeWidget>* clickHandler)
    {
        IChallengesService* service = *m_ChallengesService;
        *m_Challenges = service != nullptr ? service->GetChallenges() : std::vector<ChallengeData>();
        Create(static_cast<int>(m_Challenges->size()), clickHandler);
    }

    // Updates the counters of the existing rows. The service isn't asked for its list again, so
    // rows are neither added nor reordered.
    void ChallengesPanel::Refresh()
    {
        for (ChallengeWidget* row : Instances())
            if (ChallengeRewardsNotificationWidget* notification = row->Notification.Get())
                if (notification->Challenge() != nullptr)
                    notification->Refresh();
    }

    // Adds the services to a newly created row before SetupPrefab fills it. Without the time
    // service the row's timer would return before setting any text.
    ChallengeWidget* ChallengesPanel::InstantiatePrefab()
    {
        ChallengeWidget* row = RecyclablePrefabPanel::InstantiatePrefab();
        if (row != nullptr)
            row->Initialize(*m_ChallengesService, *m_TimeService);
        return row;
    }

    void ChallengesPanel::SetupPrefab(ChallengeWidget* row, int index)
    {
        // at() throws for an index outside the copied list instead of reading past its end.
        row->Setup(m_Challenges->at(static_cast<size_t>(index)));
    }

    void ChallengeRewardWidget::SetPoints(int32_t points)
    {
        if (Engine::UI::Text* text = PointCount.Get())
            text->SetText(std::to_string(points));
    }

    // Null is passed on as it is, so a challenge without a point icon doesn't keep the sprite a
    // recycled row had before.
    void ChallengeRewardWidget::SetPointIcon(const std::shared_ptr<Engine::Render::Sprite>& sprite)
    {
        if (Engine::UI::Image* icon = PointIcon.Get())
            icon->SetSprite(sprite);
    }

    void ChallengeRewardWidget::SetProgress(float fraction)
    {
        if (Engine::UI::Image* bar = Progress.Get())
            bar->SetFillAmount(fraction);
    }

    void ChallengeRewardWidget::SetClaimed(bool claimed)
    {
        if (Utils::VeyraActionToggle* toggle = ClaimedToggle.Get())
            toggle->SetValue(claimed);
    }

    // Controls the claim button, so a step that is already claimed gets false here even though its
    // points were reached.
    void ChallengeRewardWidget::SetReached(bool reached)
    {
        SetShown(ClaimButton.Get(), reached);
    }

    // Searches below the holder and asks for inactive objects too, as the holder is hidden while
    // there is nothing to claim.
    Engine::UI::Button* ChallengeRewardWidget::Button() const
    {
        Engine::SceneObject* holder = ClaimButton.Get();
        return holder != nullptr ? holder->GetComponentInChildren<Engine::UI::Button>(true) : nullptr;
    }

    // Keeps the reward view while the prefab stays the same and just changes the amount. Another
    // prefab destroys the view and makes a new one; a null prefab removes it without a
    // replacement. m_PrefabChange becomes true when an existing view was dropped, so the first
    // view of a row leaves it false.
    void ChallengeRewardWidget::SetReward(
        const std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount>& amount,
        Rewards::Views::RewardPrefab* rewardPrefab)
    {
        m_PrefabChange = false;
        if (m_Instance.Get() != nullptr && m_Prefab.Get() != rewardPrefab)
        {
            Engine::Destroy(m_Instance->Owner());
            // Cleared by hand so that the check below finds an empty slot and creates the new view
            // in this same call.
            m_Instance = nullptr;
            m_PrefabChange = true;
        }
        m_Prefab = rewardPrefab;
        if (m_Instance.Get() == nullptr && rewardPrefab != nullptr)
        {
            Rewards::Views::RewardPrefab* view = Engine::Instantiate(rewardPrefab, RewardParent.Get());
            m_Instance = view;
            // The reveal's sparkle belongs to chest openings, not to these rows.
            if (Rewards::Views::RewardDetail* detail = view->RewardDetail.Get())
                for (Engine::SceneObject* child : detail->Owner()->Children())
                    if (child->Name() == RevealEffectName)
                    {
                        Engine::DestroyNow(child);
                        // The child list has just changed under the loop, so the iteration must
                        // not go on.
                        break;
                    }
            if (auto* rect = dynamic_cast<Engine::UI::LayoutRect*>(view->Owner()->GetTransform()))
            {
                // Anchors in the corners with no offset stretch the view over its parent, so the
                // row's reward area decides the size and not the prefab.
                rect->SetAnchorMin({0, 0});
                rect->SetAnchorMax({1, 1});
                rect->SetSizeDelta({0, 0});
                rect->SetAnchoredPosition({0, 0});
            }
            view->Owner()->SetActive(true);
        }
        if (Rewards::Views::RewardPrefab* view = m_Instance.Get(); view != nullptr && amount != nullptr)
            view->SetReward(amount);
    }

    // Pairs with OnHide, which removes a delegate built from the same object and method. A
    // listener left behind would make one click claim twice after the panel is shown again.
    void ChallengeRewardsPanel::OnShow(bool isOnTop)
    {
        RecyclablePrefabPanel::OnShow(isOnTop);
        if (Engine::UI::Button* claimAll = ClaimAll.Get())
            claimAll->onClick.AddListener(Engine::Delegate<void()>(this, &ChallengeRewardsPanel::ClaimAllClick));
    }

    void ChallengeRewardsPanel::OnHide(bool stayOnStack, bool isOnTop)
    {
        RecyclablePrefabPanel::OnHide(stayOnStack, isOnTop);
        if (Engine::UI::Button* claimAll = ClaimAll.Get())
            claimAll->onClick.RemoveListener(Engine::Delegate<void()>(this, &ChallengeRewardsPanel::ClaimAllClick));
    }

    // Loads the point icon and then creates one row per reward step. The rows come last because
    // SetupPrefab copies m_PointIcon into them. Without settings or an icon key the load is
    // skipped and the rows get a null sprite.
    Engine::Task<> ChallengeRewardsPanel::Create(IChallenge* challenge)
    {
        *m_Challenge = challenge;
        if (challenge == nullptr)
            co_return;
        ShowClaimAll();
        // One hold on the point icon at a time: the last challenge's goes first.
        if (auto& held = *m_PointIconReference)
        {
            held->ReleaseAsset();
            held.reset();
        }
        *m_PointIcon = nullptr;
        const ChallengeSettings* settings = SettingsOf(*challenge);
        if (settings != nullptr && !settings->CurrencyIcon.Key().empty())
        {
            // The panel can be destroyed during the co_await, so this reference is checked before
            // a member is touched again.
            Engine::ObjectRef<ChallengeRewardsPanel> self(this);
            auto reference = std::make_unique<Engine::AssetRef>(settings->CurrencyIcon);
            // The load starts before ownership moves to the field. Moving the unique_ptr leaves
            // the AssetRef itself in place, and storing it before the wait lets a later Create
            // release it.
            const Engine::AssetOp<Engine::SpriteAsset> load = reference->LoadAssetAsync<Engine::SpriteAsset>();
            *m_PointIconReference = std::move(reference);
            std::shared_ptr<Engine::SpriteAsset> sprite = co_await load;
            if (self.Get() == nullptr)
                co_return;
            *m_PointIcon = sprite != nullptr ? sprite->Sprite() : nullptr;
        }
        RecyclablePrefabPanel::Create(challenge->Rewards().RewardSteps(), this);
    }

    void ChallengeRewardsPanel::ShowClaimAll()
    {
        IChallenge* challenge = *m_Challenge;
        if (Engine::UI::Button* claimAll = ClaimAll.Get())
            claimAll->Owner()->SetActive(challenge != nullptr && challenge->Rewards().HaveUnclaimedRewards());
    }

    void ChallengeRewardsPanel::SetupPrefab(ChallengeRewardWidget* row, int index)
    {
        IChallenge* challenge = *m_Challenge;
        if (challenge == nullptr)
            return;
        IChallengeRewards& rewards = challenge->Rewards();
        // Rows count from 0 and steps from 1, so index 0 shows step 1. The row keeps the number
        // because OnClicked claims by Step and may receive an index of -1.
        const int32_t step = index + 1;
        row->Step = step;
        row->SetPoints(rewards.GetRewardStepPointsNeeded(step));
        row->SetPointIcon(*m_PointIcon);
        const auto reward = rewards.GetRewards(step);
        Rewards::Views::RewardPrefabService* prefabs = m_RewardPrefab.Get();
        // Without a reward or a prefab service the prefab is null, which clears the view left from
        // the row's earlier use.
        row->SetReward(reward, reward != nullptr && prefabs != nullptr ? prefabs->GetRewardPrefab(*reward) : nullptr);
        // A reached step has a full bar and shows either the claim button or the claimed mark, not
        // both.
        if (rewards.RewardStepReached(step))
        {
            const bool claimed = rewards.RewardStepClaimed(step);
            row->SetClaimed(claimed);
            row->SetReached(!claimed);
            row->SetProgress(1);
            return;
        }
        row->SetClaimed(false);
        // Progress is measured inside the step, from the previous threshold to this one. With
        // thresholds of 100 and 250 and 160 points the bar gets 60 / 150 = 0.4. Step 1 takes its
        // lower bound from step 0, so the rewards have to accept that number. The casts keep the
        // division from being done in integers.
        const int32_t previous = rewards.GetRewardStepPointsNeeded(step - 1);
        const int32_t needed = rewards.GetRewardStepPointsNeeded(step);
        row->SetProgress(static_cast<float>(challenge->CurrentPoints() - previous) /
                         static_cast<float>(needed - previous));
        row->SetReached(false);
    }

    // Asks the rewards again instead of relying on what the row shows, so a tap on a step that is
    // unreached or already claimed does nothing.
    void ChallengeRewardsPanel::OnClicked(ChallengeRewardWidget* row, int index)
    {
        IChallenge* challenge = *m_Challenge;
        if (challenge == nullptr || row == nullptr)
            return;
        IChallengeRewards& rewards = challenge->Rewards();
        if (!rewards.RewardStepReached(row->Step) || rewards.RewardStepClaimed(row->Step))
            return;
        // The claim comes before the redraw, as SetupPrefab reads the claimed state back from the
        // rewards.
        rewards.ClaimReward(row->Step);
        // The panel hands over the row's position at the time of the tap; -1 for a row it let go.
        if (index >= 0)
            SetupPrefab(row, index);
        ShowClaimAll();
    }

    // Several rows can change at once, so the list goes through Create again, which also reloads
    // the point icon.
    void ChallengeRewardsPanel::ClaimAllClick()
    {
        IChallenge* challenge = *m_Challenge;
        if (challenge == nullptr)
            return;
        challenge->Rewards().ClaimAllRewards();
        Create(challenge).Forget();
    }

    // Called again for the same challenge, it keeps the existing instance; for another one it
    // releases the old instance first. A challenge without settings or a prefab key then leaves
    // the panel empty.
    void ChallengeInfoPanel::Setup(IChallenge* challenge)
    {
        if (challenge == nullptr)
            return;
        if (*m_Challenge != challenge && m_Instance->Get() != nullptr)
            Release();
        else if (m_Instance->Get() != nullptr)
            return;
        *m_Challenge = challenge;
        const ChallengeSettings* settings = SettingsOf(*challenge);
        if (settings == nullptr || settings->InfoPrefab.Key().empty())
            return;
        const Engine::AssetOp<Engine::SceneObject> load =
            Engine::Catalog::Current().LoadAsync<Engine::SceneObject>(settings->InfoPrefab.Key());
        // Blocks until the load is done, so the instance can be created before Setup returns.
        const std::shared_ptr<Engine::SceneObject> original = load.WaitForCompletion();
        *m_InstanceOperation = load;
        if (original == nullptr)
            return;
        Engine::SceneObject* instance = Engine::Instantiate(original.get(), InfoParent.Get());
        *m_Instance = instance;
        for (IInfoPrefabWidget* widget : instance->GetComponents<IInfoPrefabWidget>())
            widget->Setup(*challenge);
    }

    // The instance is destroyed before its load operation is released, because it was made from
    // the loaded original. Both fields end up empty, so a second call does nothing.
    void ChallengeInfoPanel::Release()
    {
        if (Engine::SceneObject* instance = m_Instance->Get())
            Engine::Destroy(instance);
        *m_Instance = nullptr;
        if (m_InstanceOperation->has_value())
            Engine::Catalog::Current().Release(**m_InstanceOperation);
        m_InstanceOperation->reset();
    }

    void ChallengeViewWidget::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        if (ChallengeTimerWidget* timer = Timer.Get())
            timer->Initialize(context.ServiceLocator().Get<Korvel::Framework::Core::ITimeService>());
    }

    // Adding and removing share one method so that both use the same delegates. Calls have to
    // alternate, or a button would fire its handler twice.
    void ChallengeViewWidget::Listen(bool on)
    {
        Engine::UI::Button* info = InfoNavigation.Get();
        Engine::UI::Button* rewards = RewardsNavigation.Get();
        const Engine::Delegate<void()> infoClick(this, &ChallengeViewWidget::InfoClick);
        const Engine::Delegate<void()> rewardsClick(this, &ChallengeViewWidget::RewardsClick);
        if (info != nullptr)
            on ? info->onClick.AddListener(infoClick) : info->onClick.RemoveListener(infoClick);
        if (rewards != nullptr)
            on ? rewards->onClick.AddListener(rewardsClick) : rewards->onClick.RemoveListener(rewardsClick);
    }

    void ChallengeViewWidget::OnShow(bool isOnTop)
    {
        ScreenWidget::OnShow(isOnTop);
        Listen(true);
    }

    void ChallengeViewWidget::OnHide(bool stayOnStack, bool isOnTop)
    {
        Listen(false);
        ScreenWidget::OnHide(stayOnStack, isOnTop);
    }

    // Mirrors InfoClick: the panel that opens has its own button disabled and the other one
    // enabled. A missing or already active target changes nothing.
    void ChallengeViewWidget::RewardsClick()
    {
        ChallengeRewardsPanel* rewards = ChallanegneRewards.Get();
        if (rewards == nullptr || rewards->Owner()->ActiveSelf())
            return;
        rewards->Owner()->SetActive(true);
        if (ChallengeInfoPanel* info = Info.Get())
            info->Owner()->SetActive(false);
        if (Engine::UI::Button* button = InfoNavigation.Get())
            button->SetInteractable(true);
        if (Engine::UI::Button* button = RewardsNavigation.Get())
            button->SetInteractable(false);
    }

    void ChallengeViewWidget::InfoClick()
    {
        ChallengeInfoPanel* info = Info.Get();
        if (info == nullptr || info->Owner()->ActiveSelf())
            return;
        if (ChallengeRewardsPanel* rewards = ChallanegneRewards.Get())
            rewards->Owner()->SetActive(false);
        info->Owner()->SetActive(true);
        // The info is set up when its tab is opened and not with the view, which puts off the
        // blocking load until it is needed.
        info->Setup(m_ChallengeData->ActiveChallenge);
        if (Engine::UI::Button* button = InfoNavigation.Get())
            button->SetInteractable(false);
        if (Engine::UI::Button* button = RewardsNavigation.Get())
            button->SetInteractable(true);
    }

    void ChallengeViewWidget::Setup(const ChallengeData& data)
    {
        Build(this, data).Forget();
    }

    // Takes the view as a reference and the data as a copy, so neither depends on the caller after
    // a wait. Details and timer are filled at once; points, point icon and counter follow when the
    // reward rows are there.
    Engine::Task<> ChallengeViewWidget::Build(Engine::ObjectRef<ChallengeViewWidget> self, ChallengeData data)
    {
        ChallengeViewWidget* view = self.Get();
        if (view == nullptr)
            co_return;
        *view->m_ChallengeData = data;
        if (ChallengeDetailsWidget* details = view->Details.Get(); details != nullptr && data.Settings != nullptr)
            details->Setup(*data.Settings);
        if (ChallengeTimerWidget* timer = view->Timer.Get())
        {
            timer->Setup(data);
            timer->Refresh();
        }
        if (ChallengeRewardsPanel* rewards = view->ChallanegneRewards.Get())
            co_await rewards->Create(data.ActiveChallenge);
        // The view may have been destroyed during the wait, so the pointer fetched earlier can't
        // be relied on any more.
        view = self.Get();
        if (view == nullptr || data.ActiveChallenge == nullptr)
            co_return;
        if (Engine::UI::Text* points = view->ChallengePoints.Get())
            points->SetText(std::to_string(data.ActiveChallenge->CurrentPoints()));
        if (Engine::UI::Image* icon = view->ChallengePointIcon.Get())
            if (const ChallengeSettings* settings = SettingsOf(*data.ActiveChallenge))
            {
                auto& loader = *view->m_PointIcon;
                if (!loader)
                    loader = std::make_shared<Screens::AddressableImage>(icon);
                loader->Set(settings->CurrencyIcon).Forget();
            }
        if (ChallengeRewardsNotificationWidget* notification = view->Notification.Get())
            notification->Setup(data.ActiveChallenge);
    }
} // namespace Scripts::Runtime::Challenges
