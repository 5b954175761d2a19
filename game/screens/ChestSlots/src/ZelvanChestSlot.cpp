/*
 * Draws one chest slot: its texts, button, backgrounds and the movement of the chest, all chosen
 * from the slot's current state. A state change runs the base class first, then ShowStateTexts and
 * ShowStateLook, while Refresh renews the texts alone. Timer ticks arrive in UpdateRemainingTime,
 * which also sets the speed-up price from the time left. A newly won chest takes a detour:
 * NewChestState hides the button and plays the drop animators, and Drop waits before it brings
 * back the look of whatever state the slot is in by then.
 */
#include "game/ChestSlots/ZelvanChestSlot.h"

#include "engine/core/MathCs.h"
#include "engine/core/Transform.h"
#include "engine/tween/Shortcuts.h"
#include "framework/Core/Helpers/DateTimeHelper.h"
#include "framework/Localization/Terms.h"
#include "game/Utils/TaskHelper.h"

#include <cmath>
#include <string>

namespace Scripts::Runtime::ChestSlots
{
    namespace Terms = Korvel::Framework::Core::Localization::Terms;
    using Korvel::Framework::Core::Helpers::DateTimeHelper;

    // Accepts null, so callers can pass references that are not set. SetActive is called only on a
    // real change, which matters because the texts are shown again on each refresh.
    void ZelvanChestSlot::Show(Engine::SceneObject* object, bool shown)
    {
        if (object != nullptr && object->ActiveSelf() != shown)
            object->SetActive(shown);
    }

    // The text starts with the full opening time, and UpdateRemainingTime overwrites it once a
    // timer reports.
    void ZelvanChestSlot::Fill(const RewardChest& chest, Engine::TimeSpan openTime)
    {
        MonoChestSlot::Fill(chest, openTime);
        if (Engine::UI::Text* text = Remainig.Get())
            text->SetText(DateTimeHelper::FormatTimeIntervalCountdown(openTime, true, false));
    }

    // Costs below 1 show the localized free label instead of a number. The same cost goes to
    // SetSpeedUpCost, so the shown price and the one the panel reads through SpeedUpCost come from
    // one value.
    void ZelvanChestSlot::UpdateCost(int32_t cost)
    {
        MonoChestSlot::UpdateCost(cost);
        SetSpeedUpCost(cost);
        if (Engine::UI::Text* text = UnlockPriceTime.Get())
            text->SetText(cost < 1 ? Terms::TextOrTerm("Button/Free") : std::to_string(cost));
    }

    // The price drops as the timer runs. With 25.5 minutes left, the minutes are cut to 25 and the
    // integer division by 10 gives 2; with 9.9 minutes left it gives 0.
    void ZelvanChestSlot::UpdateRemainingTime(Timers::ITimer& timer, Engine::TimeSpan remaining)
    {
        (void)timer;
        if (Engine::UI::Text* text = Remainig.Get())
            text->SetText(DateTimeHelper::FormatTimeIntervalCountdown(static_cast<float>(remaining.TotalSeconds())));
        // One unit per full ten minutes left: under ten minutes finishing is free.
        UpdateCost(Engine::MathCs::TruncToInt(remaining.TotalMinutes()) / 10);
    }

    void ZelvanChestSlot::ChestClick(ZelvanChest& chest)
    {
        (void)chest;
    }

    void ZelvanChestSlot::ChestCollected(ZelvanChest& chest)
    {
        (void)chest;
        Empty();
        Cancel();
    }

    void ZelvanChestSlot::Refresh(bool chestCanBeUnlocked)
    {
        MonoChestSlot::Refresh(chestCanBeUnlocked);
        ShowStateTexts();
    }

    // Both helpers read State() and not the to argument, so State() has to return the new state by
    // the time the base call is done.
    void ZelvanChestSlot::OnChangeState(ChestSlotState from, ChestSlotState to)
    {
        MonoChestSlot::OnChangeState(from, to);
        ShowStateTexts();
        ShowStateLook();
    }

    void ZelvanChestSlot::MoveChest(Engine::Vector3 to, bool stopRunning)
    {
        Engine::Transform* chest = ChestPosition.Get();
        if (chest == nullptr)
            return;
        if (stopRunning && m_ChestTween->IsActive())
            m_ChestTween->Kill();
        // A duration of zero places the chest at once with no tween. The panel relies on this when
        // it restores saved slots.
        if (ChangeStateAnimationsDuration <= 0)
        {
            chest->SetLocalPosition(to);
            return;
        }
        *m_ChestTween = Engine::Tweening::LocalMoveTo(chest, to, ChangeStateAnimationsDuration);
    }

    // Works like MoveChest, but on the button's scale: 0 hides the button and 1 shows it at full
    // size.
    void ZelvanChestSlot::ScaleButton(float to, bool stopRunning)
    {
        Engine::SceneObject* button = Button.Get();
        if (button == nullptr)
            return;
        if (stopRunning && m_ButtonTween->IsActive())
            m_ButtonTween->Kill();
        const Engine::Vector3 scale{to, to, to};
        if (ChangeStateAnimationsDuration <= 0)
        {
            button->GetTransform()->SetLocalScale(scale);
            return;
        }
        *m_ButtonTween = Engine::Tweening::ScaleTo(button->GetTransform(), scale, ChangeStateAnimationsDuration);
    }

    void ZelvanChestSlot::ShowStateLook()
    {
        using Look = StateGraphic;
        using Korvel::Framework::ScriptableAssets::ItemProgressState;
        const ChestSlotState state = State();
        // The picture names do not match the state names: Unlocking uses the Unlocked picture and
        // Unlocked uses the Completed one. The rest, ReadyForUnlock included, use the Locked
        // picture.
        const ItemProgressState graphics = state == ChestSlotState::Unlocking  ? ItemProgressState::Unlocked
                                           : state == ChestSlotState::Unlocked ? ItemProgressState::Completed
                                                                               : ItemProgressState::Locked;
        const auto show =
            [graphics](const Engine::ObjectRef<Engine::UI::Image>& image, const std::shared_ptr<Look>& looks)
        {
            if (image.Get() != nullptr && looks)
                image->SetSprite(looks->GetGraphic(graphics));
        };
        // Without this test NotDefined would fall through to the Locked picture.
        if (state != ChestSlotState::NotDefined)
        {
            show(SlotBackground, SlotStateBased);
            show(ButtonImageToChange, ButtonStateBased);
        }
        // A waiting locked chest keeps the texts' look it had.
        const std::shared_ptr<Engine::Render::Material>& material =
            state == ChestSlotState::Unlocking || state == ChestSlotState::Unlocked ? BrightTextMat : DarkTextMat;
        // Unlocking and Unlocked get the bright material, Empty and ReadyForUnlock the dark one. A
        // material that is not set leaves the texts as they are.
        if (state != ChestSlotState::Locked && state != ChestSlotState::NotDefined && material)
            for (Engine::UI::Text* text : {Remainig.Get(), UnlockPriceTime.Get(), ButtonText.Get()})
                if (text != nullptr)
                    text->SetMaterial(material);
        switch (state)
        {
        case ChestSlotState::Empty:
            MoveChest(Engine::Vector3::Zero(), false);
            break;
        case ChestSlotState::Locked:
            // Only the y part of LockedOffset is used, so a locked chest shifts vertically.
            MoveChest({0, LockedOffset.y, 0}, false);
            ScaleButton(0, false);
            break;
        case ChestSlotState::ReadyForUnlock:
        case ChestSlotState::Unlocking:
            // Tweens still running are stopped here, so a button that was shrinking for Locked
            // does not work against the growth to full size.
            MoveChest(Engine::Vector3::Zero(), true);
            ScaleButton(1, true);
            break;
        case ChestSlotState::Unlocked:
            MoveChest(Engine::Vector3::Zero(), false);
            ScaleButton(1, false);
            if (ZelvanChest* chest = Chest.Get())
                chest->MarkOpen();
            break;
        default:
            break;
        }
    }

    // Searches the holder once and keeps the result. The flag is set before the search, so a
    // holder that is not set leaves an empty list that is not searched for again. The entries are
    // references that may resolve to null later, so callers test each one.
    const std::vector<Engine::ObjectRef<ZelvanChestSlot::DropAnimator>>& ZelvanChestSlot::DropAnimators()
    {
        if (!*m_DropAnimationFound)
        {
            m_DropAnimationFound = true;
            if (Engine::SceneObject* holder = DropAnimation.Get())
                for (DropAnimator* animator : holder->GetComponentsInChildren<DropAnimator>(true))
                    m_DropAnimation->emplace_back(animator);
        }
        return *m_DropAnimation;
    }

    void ZelvanChestSlot::NewChestState()
    {
        if (Engine::UI::Text* text = ButtonText.Get())
            text->SetText(Terms::TextOrTerm("Info/New"));
        if (ZelvanChest* chest = Chest.Get())
            chest->AnimateUnlocking(false);
        // Out of the way at once; the state's look brings it back after the drop.
        if (Engine::SceneObject* button = Button.Get())
            button->GetTransform()->SetLocalScale(Engine::Vector3::Zero());
        for (const auto& animator : DropAnimators())
            if (DropAnimator* alive = animator.Get())
                alive->Play();
        // Without a chest there is no drop time to read, so the wait is 0 seconds.
        const float seconds = Chest.Get() != nullptr ? Chest->dropWait : 0.0f;
        Drop(Engine::ObjectRef<ZelvanChestSlot>(this), seconds).Forget();
    }

    // The slot may be destroyed during the wait, so the coroutine carries a reference and resolves
    // it again afterwards instead of relying on this.
    Engine::Task<> ZelvanChestSlot::Drop(Engine::ObjectRef<ZelvanChestSlot> self, float seconds)
    {
        Engine::Task<> wait = Utils::TaskHelper::DelayScaled(seconds);
        co_await wait;
        ZelvanChestSlot* slot = self.Get();
        if (slot == nullptr)
            co_return;
        for (const auto& animator : slot->DropAnimators())
            if (DropAnimator* alive = animator.Get())
                alive->Stop();
        // The state may have changed during the wait. Locked and Empty slots keep the button
        // hidden; the others get it back at full size.
        if (Engine::SceneObject* button = slot->Button.Get())
            if (slot->State() != ChestSlotState::Locked && slot->State() != ChestSlotState::Empty)
                button->GetTransform()->SetLocalScale(Engine::Vector3::One());
        // This also replaces the caption for new chests that NewChestState set.
        slot->ShowStateTexts();
        slot->ShowStateLook();
    }

    void ZelvanChestSlot::ShowStateTexts()
    {
        const ChestSlotState state = State();
        Show(EmptyInfo.Get(), state == ChestSlotState::Empty);
        Show(Remainig.Get() != nullptr ? Remainig->Owner() : nullptr, state != ChestSlotState::Unlocked);
        const bool priced = state == ChestSlotState::Unlocking;
        // An empty slot leaves the price and currency objects as they were; in other states they
        // show only while unlocking.
        if (state != ChestSlotState::Empty)
        {
            Show(UnlockPriceTime.Get() != nullptr ? UnlockPriceTime->Owner() : nullptr, priced);
            Show(SpeedUpCurrency.Get() != nullptr ? SpeedUpCurrency->Owner() : nullptr, priced);
        }
        if (ZelvanChest* chest = Chest.Get())
        {
            chest->AnimateUnlocking(state == ChestSlotState::Unlocking);
            chest->AnimateCompleted(state == ChestSlotState::Unlocked);
        }
        // Stays null for Empty and NotDefined, and the button then keeps its present caption.
        const char* button = nullptr;
        switch (state)
        {
        case ChestSlotState::Locked:
            button = "Button/Locked";
            break;
        case ChestSlotState::ReadyForUnlock:
            button = "Button/Unlock";
            break;
        case ChestSlotState::Unlocking:
            button = "Button/Open_for";
            break;
        case ChestSlotState::Unlocked:
            button = "Button/Open!";
            if (Engine::UI::Text* text = Remainig.Get())
                text->SetText(Terms::TextOrTerm("Button/Finished"));
            break;
        default:
            break;
        }
        if (button != nullptr)
            if (Engine::UI::Text* text = ButtonText.Get())
                text->SetText(Terms::TextOrTerm(button));
    }
} // namespace Scripts::Runtime::ChestSlots
