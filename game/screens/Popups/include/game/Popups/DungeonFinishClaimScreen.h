#pragma once

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "game/Popups/DataPopup.h"

#include <cstdint>
#include <memory>

namespace Scripts::Runtime::Screens
{
    // What a claim screen shows: a finished dungeon, or a finished map promotion by its id.
    struct UnitPromotionScreenData
    {
        int32_t DungeonID = 0;
        bool IsMapPromotion = false;
    };

    // The claim of a finished dungeon's or promotion's reward: it waits for the player's claim.
    class DungeonFinishClaimScreen : public Popups::DataPopup<DungeonFinishClaimScreen, UnitPromotionScreenData>
    {
    public:
        static constexpr const char* TemplateAddress = "ui/screens/DungeonFinishClaimScreen";

        // Completes when the player presses claim after the screen was last shown.
        Engine::Task<> WaitForClaim() const { return m_Claimed->GetTask(); }
        // The claim button.
        void Claim() { m_Claimed->TrySetResult(); }

    protected:
        Engine::Task<> OnSetupBeforeShow(UnitPromotionScreenData data) override
        {
            m_Claimed = std::make_shared<Engine::TaskCompletionSource<>>();
            return DataPopup::OnSetupBeforeShow(data);
        }

    private:
        std::shared_ptr<Engine::TaskCompletionSource<>> m_Claimed = std::make_shared<Engine::TaskCompletionSource<>>();
    };

    // A dimmed panel with its caption and the claim button.
    Engine::SceneObject* BuildDungeonFinishClaimScreen();
} // namespace Scripts::Runtime::Screens
