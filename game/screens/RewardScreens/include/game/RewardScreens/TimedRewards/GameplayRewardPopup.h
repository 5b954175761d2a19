#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/async/Task.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/RewardScreens/TimedRewards/BaseRewardPopup.h"
#include "game/RewardScreens/TimedRewards/RewardSlot.h"
#include "game/Rewards/TimedRewards/GameplayRewardDefinition.h"

#include <vector>

namespace Scripts::Runtime::Rewards::TimedRewards
{
    // The play-time track: a slot per reward with the play time it needs, and the countdown to
    // the next one.
    class GameplayRewardPopup : public BaseRewardPopup<GameplayRewardPopup>
    {
    public:
        ENGINE_DECLARE_BASES(GameplayRewardPopup, Korvel::Framework::Screens::Screen,
                             Boothstrap::IInitializableContext);

        static constexpr const char* TemplateAddress = "ui/screens/GameplayRewardPopup";

        Engine::AssetLink<GameplayRewardDefinition> GameplayRewards;
        // Summary panel and timer of the template, not driven here.
        Engine::ObjectRef<Engine::SceneObject> RewardPanel;
        Engine::ObjectRef<Engine::SceneObject> RegularRewards;
        Engine::ObjectRef<Engine::SceneObject> Timer;
        Engine::ObjectRef<Engine::UI::Text> RefreshTimer;
        std::vector<Engine::ObjectRef<RewardSlot>> Slots;

        void OnUpdate(float time, bool isTopScreen) override;
        // Bound to the close control.
        void Close() { CloseScreen(); }

    protected:
        Engine::Task<> OnSetupBeforeShow() override;
        void OnHide(bool stayOnStack, bool isOnTop) override;

    private:
        void Clear();
        void Refresh();
        void SlotClicked(const void* sender, RewardSlot& slot);
    };
} // namespace Scripts::Runtime::Rewards::TimedRewards
