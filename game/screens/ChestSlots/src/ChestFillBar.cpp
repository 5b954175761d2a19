/*
 * Collects items in a bar up to ValueToFill, lets the player claim a chest once it is full, then
 * locks for LockInterval. AddCount raises the value, CheckFill switches the claim button, and
 * Claim empties the bar and starts a timer named after the owning object. While that timer runs,
 * Locked holds and the bar counts as filled; its expiry runs Reset and so begins the next round.
 * Initialize has to come before OnStart, which looks for a timer that exists already.
 */
#include "game/ChestSlots/ChestFillBar.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/Core/Helpers/DateTimeHelper.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Notifications/ILocalNotificationService.h"
#include "game/Screens/Rewards/RewardHelper.h"
#include "game/Timers/ITimer.h"
#include "game/Timers/ITimersManager.h"

#include <algorithm>

namespace Scripts::Runtime::ChestSlots
{
    void ChestFillBar::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        *m_TimersManager = locator.Get<Timers::ITimersManager>();
        *m_LocalNotifications = locator.Get<Notifications::ILocalNotificationService>();
    }

    // Detaches the bar without stopping the timer or letting go of m_MyTimer. The two pairs have
    // to mirror the ones SetupTimer adds.
    void ChestFillBar::DeInitialize()
    {
        if (const auto& timer = *m_MyTimer)
        {
            timer->OnTimerExpired().Remove({this, &ChestFillBar::MyTimerExpired});
            timer->OnRemainingTimeUpdate().Remove({this, &ChestFillBar::OnRemainingTimeUpdate});
        }
    }

    void ChestFillBar::OnStart()
    {
        if (*m_TimersManager == nullptr)
            return;
        if (auto timer = (*m_TimersManager)->GetTimer(TimerId()))
            SetupTimer(timer);
    }

    // OnStart finds the timer made in Claim through this id, so renaming the owner loses a lock in
    // progress, and two bars with one name would share a timer id.
    std::string ChestFillBar::TimerId() const
    {
        return std::string(TimerPrefix) + Owner()->Name();
    }

    bool ChestFillBar::Locked() const
    {
        const auto& timer = *m_MyTimer;
        return timer != nullptr && timer->Running();
    }

    bool ChestFillBar::Filled() const
    {
        return Value >= ValueToFill || Locked();
    }

    void ChestFillBar::SetupTimer(const std::shared_ptr<Timers::ITimer>& timer)
    {
        // A timer set up again is not listened to twice.
        DeInitialize();
        *m_MyTimer = timer;
        // The listeners go on before Start, so whatever the timer raises while starting already
        // reaches the bar.
        timer->OnTimerExpired().Add({this, &ChestFillBar::MyTimerExpired});
        timer->OnRemainingTimeUpdate().Add({this, &ChestFillBar::OnRemainingTimeUpdate});
        timer->Start();
        if (timer->Running())
            SetFill(0, ValueToFill, false, 1);
    }

    void ChestFillBar::Setup(std::shared_ptr<Engine::Render::Sprite> chestIcon, int32_t value)
    {
        if (Engine::UI::Image* icon = IconImage.Get())
            icon->SetSprite(std::move(chestIcon));
        if (Engine::UI::Image* filler = FillerIconImage.Get())
            filler->SetSprite(FillerIcon);
        // During a lock the passed value is dropped and the bar keeps the 0 it got when the lock
        // began.
        if (!Locked())
            SetFill(value, ValueToFill, false, 0);
        CheckFill();
    }

    void ChestFillBar::AddCount(int32_t count, Engine::Transform* animateFrom)
    {
        if (Locked())
            return;
        if (animateFrom == nullptr || !Owner()->ActiveInHierarchy())
        {
            AddCount(count, false);
            return;
        }
        Engine::Transform* from = animateFrom->Parent() != nullptr ? animateFrom->Parent() : animateFrom;
        Engine::UI::Image* target = FillerIconImage.Get();
        const Engine::Vector3 to =
            target != nullptr ? target->Owner()->GetTransform()->Position() : Owner()->GetTransform()->Position();
        // The count is added when the flying graphics call back, not now. The bar may be gone by
        // then, so the callback goes through an ObjectRef and does nothing on null.
        Engine::ObjectRef<ChestFillBar> self(this);
        Scripts::UI::Rewards::RewardHelper::SpawnRewardGraphics(
            from->Position(), to, FillerIcon,
            [self, count]
            {
                if (ChestFillBar* bar = self.Get())
                    bar->AddCount(count, true);
            },
            IconAcceleration, count);
    }

    void ChestFillBar::AddCount(int32_t count, bool animate)
    {
        // Clamped to 0..ValueToFill: with ValueToFill 10 and Value 8, a count of 5 gives 13 and is
        // stored as 10, while -20 gives -12 and is stored as 0. The surplus is not carried over.
        SetFill(std::min(std::max(Value + count, 0), ValueToFill), ValueToFill, animate, count);
        CheckFill();
    }

    // Raises OnChestFilled on every call that finds the bar full, so listeners can hear it more
    // than once per round.
    void ChestFillBar::CheckFill()
    {
        if (Value < ValueToFill)
        {
            ShowClaimButton(false);
            return;
        }
        OwerideLabel(ClaimLabel);
        ShowClaimButton(true);
        m_OnChestFilled->Invoke();
    }

    void ChestFillBar::Click()
    {
        m_OnClicked->Invoke();
    }

    void ChestFillBar::Claim()
    {
        // A press that cannot claim is passed on as a plain click.
        if (Value < ValueToFill || *m_Calimed || Locked())
        {
            m_OnClicked->Invoke();
            return;
        }
        m_OnClaimClicked->Invoke(FillerIcon);
        ShowClaimButton(false);
        *m_Calimed = true;
        // A timer from an earlier round still has its listeners, so a restart is enough. The first
        // claim has none and goes through SetupTimer, which attaches, starts and empties the bar.
        if (const auto& timer = *m_MyTimer)
        {
            timer->Restart(LockInterval);
            SetFill(0, ValueToFill, false, 1);
        }
        else if (*m_TimersManager != nullptr)
            SetupTimer((*m_TimersManager)->CreateTimer(TimerId(), LockInterval));
        // Comes last because on a first claim m_MyTimer is set only by the branch above.
        if (*m_LocalNotifications != nullptr && *m_MyTimer != nullptr)
            (*m_LocalNotifications)->RegisterNotification(LockNotificationId, *m_MyTimer);
    }

    void ChestFillBar::Reset()
    {
        SetFill(0, ValueToFill, false, 0);
        // Drops the countdown or claim text that OwerideLabel put over the bar's own label.
        if (auto* label = BarLabel.Get())
            label->SetOverriden(false);
        ShowClaimButton(false);
        *m_Calimed = false;
    }

    void ChestFillBar::OnRemainingTimeUpdate(Timers::ITimer& timer, Engine::TimeSpan remaining)
    {
        (void)timer;
        OwerideLabel(
            Korvel::Framework::Core::Helpers::DateTimeHelper::FormatTimeIntervalCountdown(remaining, true, false));
    }

    void ChestFillBar::MyTimerExpired(Timers::ITimer& timer, Engine::TimeSpan span)
    {
        (void)timer;
        (void)span;
        // Reset runs first, so OnExpired listeners find the bar empty and unclaimed.
        Reset();
        m_OnExpired->Invoke();
    }

    void ChestFillBar::ShowClaimButton(bool shown)
    {
        if (Engine::UI::Button* button = ClaimButton.Get())
            button->Owner()->SetActive(shown);
    }
} // namespace Scripts::Runtime::ChestSlots
