/*
 * Shows one timed reward portion and follows its timer. Setup subscribes to the portion's events
 * and draws its current state through Refresh, after which remaining-time events replace the text
 * with a countdown until expiry changes it to a claim caption. A click is only passed on to
 * listeners together with the portion.
 */
#include "game/RewardScreens/TimedRewards/TimedRewardPrefab.h"

#include "framework/Core/Helpers/DateTimeHelper.h"
#include "framework/MetaRewards/RewardChest/RewardChestType.h"
#include "game/Rewards/TimedRewards/TimedRewardPortion.h"
#include "game/Rewards/ZelvanRewardChest.h"

namespace Scripts::Runtime::Rewards::TimedRewards
{
    namespace
    {
        using ItemProgressState = Assets::Korvel::Framework::ScriptableAssets::Enums::ItemProgressState;
    } // namespace

    void TimedRewardPrefab::Setup(TimedRewardPortion& portion)
    {
        // Unsubscribes from the previous portion first, so its timer no longer writes into this
        // view.
        ClearPortions();
        // Only the address is kept, so the portion has to stay alive until ClearPortions or the
        // next Setup lets go of it.
        RewardPortion = &portion;
        portion.OnRemainingTimeUpdate.Add({this, &TimedRewardPrefab::UpdateTimer});
        portion.OnRewardExpired.Add({this, &TimedRewardPrefab::PortionExpired});
        Refresh();
    }

    void TimedRewardPrefab::ClearPortions()
    {
        if (RewardPortion == nullptr)
            return;
        // The handlers must equal those added in Setup for the removal to find them. Calling this
        // without a portion does nothing.
        RewardPortion->OnRemainingTimeUpdate.Remove({this, &TimedRewardPrefab::UpdateTimer});
        RewardPortion->OnRewardExpired.Remove({this, &TimedRewardPrefab::PortionExpired});
        RewardPortion = nullptr;
    }

    void TimedRewardPrefab::Refresh()
    {
        const TimedRewardPortion* portion = RewardPortion;
        if (portion == nullptr)
            return;
        if (Engine::UI::Image* icon = RewardIcon.Get())
        {
            // Each link from portion to icon may be absent; the chain then ends in a null sprite
            // instead of keeping the former one.
            const auto* chest = portion->Reward != nullptr ? portion->Reward->Chest.get() : nullptr;
            const auto* type = chest != nullptr ? chest->Type.Get() : nullptr;
            icon->SetSprite(type != nullptr && type->Icon ? type->Icon->Sprite() : nullptr);
        }
        if (Engine::UI::Text* text = Text.Get())
            text->SetText(portion->Claimed ? "Finished" : portion->Expired ? "Claim" : "Next in line");
        if (Engine::UI::Image* lock = LockImage.Get(); lock != nullptr && ProgressIcon.Get() != nullptr)
        {
            // Claimed wins over Active here too: a claimed portion that is still active shows the
            // Completed graphic.
            const ItemProgressState state = portion->Claimed  ? ItemProgressState::Completed
                                            : portion->Active ? ItemProgressState::Unlocked
                                                              : ItemProgressState::Locked;
            lock->SetSprite(ProgressIcon->GetGraphic(state));
        }
        if (Engine::SceneObject* overlay = InTimeOverlay.Get())
            overlay->SetActive(!portion->Active);
        // Expiry alone is not enough; an expired portion that is not active offers no button.
        if (Engine::UI::Button* claim = ClaimButton.Get())
            claim->Owner()->SetActive(portion->Active && portion->Expired);
    }

    void TimedRewardPrefab::UpdateTimer(Timers::ITimer&, Engine::TimeSpan remaining)
    {
        if (Engine::UI::Text* text = Text.Get())
            text->SetText(
                Korvel::Framework::Core::Helpers::DateTimeHelper::FormatTimeIntervalCountdown(remaining, true, false));
    }

    void TimedRewardPrefab::PortionExpired(const void*, TimedRewardPortion&)
    {
        if (Engine::UI::Text* text = Text.Get())
            text->SetText("Claim");
    }

    void TimedRewardPrefab::Click()
    {
        if (RewardPortion != nullptr)
            OnClick.Invoke(*RewardPortion);
    }
} // namespace Scripts::Runtime::Rewards::TimedRewards
