#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Interaction/IInteractionBehaviour.h"
#include "game/Popups/CinematicPopup.h"
#include "game/Settings/MapCinematicsSettings.h"

#include <vector>

namespace Scripts::Runtime::AssetDelivery
{
    class IZelvanAssetDeliveryService;
}

namespace Scripts::Runtime::Screens
{
    class IScreenHolderLocator;
}

namespace Scripts::Runtime::Interaction::Behaviours
{
    // Plays a video when the hero reaches the object, once its asset pack is on the device; a
    // video not downloaded yet is skipped without a word.
    class PlayVideoOnInteraction : public Engine::Behaviour<PlayVideoOnInteraction>,
                                   public IInteractionBehaviour,
                                   public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(PlayVideoOnInteraction, Boothstrap::IInitializableContext);

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        void Setup(IInteractable*) override {}
        Engine::Task<std::shared_ptr<IInteractionResult>> OnInteraction(IInteractable* interactable) override;

        // What the cinematic popup is shown with.
        Screens::Popups::CinematicPopupData PopupData() const;

        Engine::AssetRef m_FinishVideo;
        std::vector<Settings::SubtitleSettings> m_Subtitles;

    private:
        Screens::IScreenHolderLocator* m_ScreenHolderLocator = nullptr;
        AssetDelivery::IZelvanAssetDeliveryService* m_AssetDeliveryService = nullptr;
    };
} // namespace Scripts::Runtime::Interaction::Behaviours
