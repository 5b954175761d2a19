#include "game/ChestSlots/ZelvanChestSlot.h"

#include "engine/core/MathCs.h"
#include "framework/Core/Helpers/DateTimeHelper.h"
#include "framework/Localization/Terms.h"

#include <cmath>
#include <string>

namespace Scripts::Runtime::ChestSlots
{
    namespace Terms = Korvel::Framework::Core::Localization::Terms;
    using Korvel::Framework::Core::Helpers::DateTimeHelper;

    void ZelvanChestSlot::Show(Engine::SceneObject* object, bool shown)
    {
        if (object != nullptr && object->ActiveSelf() != shown)
            object->SetActive(shown);
    }

    void ZelvanChestSlot::Fill(const RewardChest& chest, Engine::TimeSpan openTime)
    {
        MonoChestSlot::Fill(chest, openTime);
        if (Engine::UI::Text* text = Remainig.Get())
            text->SetText(DateTimeHelper::FormatTimeIntervalCountdown(openTime, true, false));
    }

    void ZelvanChestSlot::UpdateCost(int32_t cost)
    {
        MonoChestSlot::UpdateCost(cost);
        SetSpeedUpCost(cost);
        if (Engine::UI::Text* text = UnlockPriceTime.Get())
            text->SetText(cost < 1 ? Terms::TextOrTerm("Button/Free") : std::to_string(cost));
    }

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

    void ZelvanChestSlot::OnChangeState(ChestSlotState from, ChestSlotState to)
    {
        MonoChestSlot::OnChangeState(from, to);
        ShowStateTexts();
    }

    void ZelvanChestSlot::ShowStateTexts()
    {
        const ChestSlotState state = State();
        Show(EmptyInfo.Get(), state == ChestSlotState::Empty);
        Show(Remainig.Get() != nullptr ? Remainig->Owner() : nullptr, state != ChestSlotState::Unlocked);
        const bool priced = state == ChestSlotState::Unlocking;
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
