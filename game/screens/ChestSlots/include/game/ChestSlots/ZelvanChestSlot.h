#pragma once

#include "engine/async/Task.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Transient.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Animation/TransformAnimatorUltimate.h"
#include "framework/ScriptableAssets/GraphicLookups.h"
#include "game/ChestSlots/MonoChestSlot.h"
#include "game/ChestSlots/ZelvanChest.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::ChestSlots
{
    // A slot of the older chest bar as the game draws it: the countdown, the price to finish
    // early, the button's text, the pictures and text look of each state, and the chest and
    // button moving into each state's place.
    class ZelvanChestSlot : public Engine::Behaviour<ZelvanChestSlot, MonoChestSlot<ZelvanChest>>
    {
    public:
        using StateGraphic = Korvel::Framework::ScriptableAssets::ProgressStateBasedGraphic;

        // Designer fields; each may be absent.
        Engine::ObjectRef<Engine::UI::Image> SlotBackground;
        std::shared_ptr<StateGraphic> SlotStateBased;
        Engine::ObjectRef<Engine::SceneObject> EmptyInfo;
        Engine::ObjectRef<Engine::UI::Text> Remainig;
        Engine::ObjectRef<Engine::UI::Text> UnlockPriceTime;
        Engine::ObjectRef<Engine::SceneObject> Button;
        Engine::ObjectRef<Engine::UI::Text> ButtonText;
        Engine::ObjectRef<Engine::UI::Image> ButtonImageToChange;
        std::shared_ptr<StateGraphic> ButtonStateBased;
        std::shared_ptr<Engine::Render::Material> BrightTextMat;
        std::shared_ptr<Engine::Render::Material> DarkTextMat;
        // The chest's place: at the middle, lowered by LockedOffset's y while it waits locked.
        Engine::ObjectRef<Engine::Transform> ChestPosition;
        Engine::Vector3 LockedOffset;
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
        // The pictures, text look and places of the current state.
        void ShowStateLook();
        void MoveChest(Engine::Vector3 to, bool stopRunning);
        void ScaleButton(float to, bool stopRunning);
        const std::vector<Engine::ObjectRef<DropAnimator>>& DropAnimators();
        static Engine::Task<> Drop(Engine::ObjectRef<ZelvanChestSlot> self, float seconds);
        static void Show(Engine::SceneObject* object, bool shown);

        Engine::Transient<bool> m_DropAnimationFound{false};
        Engine::Transient<std::vector<Engine::ObjectRef<DropAnimator>>> m_DropAnimation;
        Engine::Transient<Engine::Tween> m_ChestTween;
        Engine::Transient<Engine::Tween> m_ButtonTween;
    };
} // namespace Scripts::Runtime::ChestSlots
