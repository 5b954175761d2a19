#pragma once

#include "engine/async/Task.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Animation/TransformAnimatorUltimate.h"
#include "game/ChestSlots/MonoChestSlot.h"
#include "game/ChestSlots/ZelvanChest.h"

#include <vector>

namespace Scripts::Runtime::ChestSlots
{
    // A slot of the older chest bar as the game draws it: the countdown, the price to finish
    // early and the button's text of each state.
    class ZelvanChestSlot : public Engine::Behaviour<ZelvanChestSlot, MonoChestSlot<ZelvanChest>>
    {
    public:
        // Designer fields; each may be absent.
        Engine::ObjectRef<Engine::SceneObject> EmptyInfo;
        Engine::ObjectRef<Engine::UI::Text> Remainig;
        Engine::ObjectRef<Engine::UI::Text> UnlockPriceTime;
        Engine::ObjectRef<Engine::SceneObject> Button;
        Engine::ObjectRef<Engine::UI::Text> ButtonText;
        Engine::ObjectRef<Engine::UI::Image> SpeedUpCurrency;
        // Seconds of the state animations; the panel sets 0 while it restores slots.
        float ChangeStateAnimationsDuration = 0.25f;
        // Holds the transform animators of a new chest's drop.
        Engine::ObjectRef<Engine::SceneObject> DropAnimation;

        void Fill(const RewardChest& chest, Engine::TimeSpan openTime) override;
        void Refresh(bool chestCanBeUnlocked) override;
        // The drop of a chest that just arrived: the new mark on the button, the drop animators
        // for the chest's drop time, then the state's own look again.
        void NewChestState();

    protected:
        void UpdateCost(int32_t cost) override;
        void UpdateRemainingTime(Timers::ITimer& timer, Engine::TimeSpan remaining) override;
        void ChestClick(ZelvanChest& chest) override;
        void ChestCollected(ZelvanChest& chest) override;
        void OnChangeState(ChestSlotState from, ChestSlotState to) override;

    private:
        using DropAnimator = Korvel::Framework::Animation::TransformAnimator::TransformAnimatorUltimate;

        void ShowStateTexts();
        const std::vector<Engine::ObjectRef<DropAnimator>>& DropAnimators();
        static Engine::Task<> Drop(Engine::ObjectRef<ZelvanChestSlot> self, float seconds);
        static void Show(Engine::SceneObject* object, bool shown);

        Engine::Transient<bool> m_DropAnimationFound{false};
        Engine::Transient<std::vector<Engine::ObjectRef<DropAnimator>>> m_DropAnimation;
    };
} // namespace Scripts::Runtime::ChestSlots
