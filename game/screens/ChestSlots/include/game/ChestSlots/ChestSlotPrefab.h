#pragma once

#include "engine/anim/Animator.h"
#include "engine/async/Task.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/MetaRewards/RewardChest/RewardChest.h"
#include "framework/ScriptableAssets/GraphicLookups.h"
#include "game/ChestSlots/MonoSlotPrefabBase.h"
#include "game/ChestSlots/ZelvanChest.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Scripts::Runtime::Arena
{
    class IBattleProgressService;
}

namespace Scripts::Runtime::ChestSlots
{
    class IZelvanChestSlotsService;

    // One chest slot of the hub's chest bar: empty, a chest waiting (to start, or while another
    // unlocks), unlocking with its countdown and price, or ready to open.
    class ChestSlotPrefab
        : public Engine::Behaviour<ChestSlotPrefab,
                                   MonoSlotPrefabBase<Korvel::Framework::MetaRewards::RewardChest::RewardChest>>
    {
    public:
        static constexpr const char* AnimEmpty = "Empty";
        static constexpr const char* AnimNewChest = "Drop";
        static constexpr const char* AnimLocked = "Wait";
        static constexpr const char* AnimProcessing = "Unlocking";
        static constexpr const char* AnimReadyOpen = "Unlocked";

        using StateGraphic = Korvel::Framework::ScriptableAssets::ProgressStateBasedGraphic;
        using GraphicState = Korvel::Framework::ScriptableAssets::ItemProgressState;

        // Designer fields; each may be absent.
        Engine::ObjectRef<Engine::UI::Text> Remainig;
        Engine::ObjectRef<Engine::UI::Text> UnlockPriceTime;
        Engine::ObjectRef<Engine::UI::Image> SpeedUpCurrency;
        Engine::ObjectRef<Engine::UI::Image> SlotBackground;
        std::shared_ptr<StateGraphic> StateBasedSlotBackground;
        // The open / open-for button, and the button that starts an unlock.
        Engine::ObjectRef<Engine::SceneObject> Button;
        Engine::ObjectRef<Engine::UI::Image> ButtonImageToChange;
        Engine::ObjectRef<Engine::UI::Text> ButtonText;
        std::shared_ptr<StateGraphic> ButtonStateBased;
        Engine::ObjectRef<Engine::SceneObject> UnlockButton;
        // The slot's texts are drawn dark on the bright ready button and while empty, bright
        // while a chest can start or is unlocking.
        std::shared_ptr<Engine::Render::Material> DarkTextMat;
        std::shared_ptr<Engine::Render::Material> BrightTextMat;
        float ChangeStateAnimationsDuration = 0.25f;
        Engine::ObjectRef<ZelvanChest> ChestHolder;
        float DropWaitDelay = 1;
        Engine::ObjectRef<Engine::Animator> SlotAnimator;
        // Shown while the slot is empty.
        Engine::ObjectRef<Engine::SceneObject> SlotIcon;
        // A term with "{0}" for the highest arena reached.
        // The chest's button answers a press on the graphic of the slot's situation.
        Engine::ObjectRef<Engine::UI::Button> ChestButton;
        Engine::ObjectRef<Engine::UI::Graphic> TargetLockedChest;
        Engine::ObjectRef<Engine::UI::Graphic> TargetUnlockingChest;
        Engine::ObjectRef<Engine::UI::Graphic> TargetUnlockedChest;
        std::string ChestArenaDescription = "Info/Chest_Arena";
        Engine::ObjectRef<Engine::UI::Text> ChestArenaText;
        Engine::ObjectRef<Engine::SceneObject> ChestArenaTextObject;

        void Setup(int32_t index, IZelvanChestSlotsService* service, Arena::IBattleProgressService* battleProgress);

    protected:
        void OnEmpty() override;
        void OnFill() override;
        void SetFilledObject(int32_t filledObject) override;
        void OnLocked() override;
        void ReadyForProcessing() override;
        void UpdateProcessing(const ProcessingTime& remainingProcessingTime) override;
        void ReadyForOpen() override;

    private:
        static Engine::Task<> Drop(Engine::ObjectRef<ChestSlotPrefab> self, float delay);
        void Animate(const char* on);
        void SetTimes(Engine::TimeSpan remaining);
        void SetArenaText();
        void Show(Engine::SceneObject* object, bool shown);
        void ShowChestEffects(bool unlocking, bool completed);
        void SetGraphics(GraphicState state);
        void SetTextMaterial(const std::shared_ptr<Engine::Render::Material>& material);
        void SetChestTarget(const Engine::ObjectRef<Engine::UI::Graphic>& target);

        Engine::Transient<IZelvanChestSlotsService*> m_Service;
        Engine::Transient<Arena::IBattleProgressService*> m_BattleProgress;
        Engine::Transient<std::optional<int32_t>> m_ArenaWritten;
    };
} // namespace Scripts::Runtime::ChestSlots
