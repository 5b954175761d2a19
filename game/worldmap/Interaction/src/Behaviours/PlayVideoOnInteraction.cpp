/*
 * Shows a cinematic popup and holds the interaction until that popup is hidden. When the asset
 * service is missing or the clip is not ready, the video is skipped and the interaction ends with
 * the same empty result.
 */
#include "game/Interaction/Behaviours/PlayVideoOnInteraction.h"

#include "framework/Screens/IScreenHolder.h"
#include "game/AssetDelivery/ZelvanAssetDeliveryService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Interaction/InteractionResult.h"
#include "game/Screens/IScreenHolderLocator.h"

#include <stdexcept>

namespace Scripts::Runtime::Interaction::Behaviours
{
    void PlayVideoOnInteraction::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_ScreenHolderLocator = locator.Get<Screens::IScreenHolderLocator>();
        m_AssetDeliveryService = locator.Get<AssetDelivery::IZelvanAssetDeliveryService>();
    }

    Screens::Popups::CinematicPopupData PlayVideoOnInteraction::PopupData() const
    {
        Screens::Popups::CinematicPopupData data;
        // The address of this object's own subtitles goes into the data, so the behaviour must
        // outlive every use of them by the popup.
        data.CinematicData = Settings::CinematicData{m_FinishVideo, &m_Subtitles, false};
        data.CinematicSource = Screens::Popups::CinematicSource::MapObjectInteraction;
        return data;
    }

    Engine::Task<std::shared_ptr<IInteractionResult>> PlayVideoOnInteraction::OnInteraction(IInteractable*)
    {
        Screens::Popups::CinematicPopupData data = PopupData();
        const Settings::CinematicData& cinematic = data.CinematicData;
        if (m_AssetDeliveryService != nullptr &&
            m_AssetDeliveryService->IsCinematicReady(cinematic.VideoClip, cinematic.IsLocalAsset))
        {
            Korvel::Framework::Screens::IScreenHolder* holder =
                m_ScreenHolderLocator != nullptr ? m_ScreenHolderLocator->GetScreenHolder() : nullptr;
            // A missing screen holder is an error only once there is a clip to show; a skipped
            // video never gets this far.
            if (holder == nullptr)
                throw std::logic_error("PlayVideoOnInteraction is not initialized");
            // The data is moved away here, and the cinematic reference points into it, so neither
            // may be read after this call.
            auto operation = holder->Show(Screens::Popups::CinematicPopup::ID, std::move(data), true);
            co_await operation->WaitForHide();
        }
        co_return InteractionResult::Empty(false);
    }
} // namespace Scripts::Runtime::Interaction::Behaviours
