#pragma once

#include "game/Tutorials/CommonTutorialSteps.h"

#include <cstdint>

namespace Scripts::Runtime::AssetDelivery
{
    class IZelvanAssetDeliveryService;
}

namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
{
    // Plays a map's cinematic in the cinematic popup when its video can be played now; without
    // one the tutorial goes on. Taps reach the popup meanwhile, and the overlay stays undimmed.
    class PlayCinematicTutorialStep final : public ScreenStep
    {
    public:
        PlayCinematicTutorialStep(int32_t cinematicId, const StepDefinition* definition = nullptr)
            : ScreenStep(definition), m_CinematicId(cinematicId)
        {
        }

        void Initialize(Korvel::Framework::TutorialManager::ITutorialContext& context) override;

    protected:
        void OnStart() override { StartAsync().Forget(); }
        Engine::Task<> OnStartAsync() override;

    private:
        int32_t m_CinematicId;
        Screens::IScreenHolderLocator* m_ScreenHolderLocator = nullptr;
        AssetDelivery::IZelvanAssetDeliveryService* m_AssetDeliveryService = nullptr;
    };
} // namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
