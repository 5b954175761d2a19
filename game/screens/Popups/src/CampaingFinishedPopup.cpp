/*
 * Shows a finished campaign's picture and translated text, keeping the picture's asset loaded only
 * while the popup needs it. The reference is recorded before the wait for the load, so a new
 * set-up, a hide or a popup that has gone can unload the same one.
 */
#include "game/Popups/CampaingFinishedPopup.h"

#include "engine/assets/SpriteAsset.h"
#include "framework/AddressableUtils/AddressablesExtensions.h"
#include "framework/AddressableUtils/AssetReferenceAuto.h"
#include "game/Settings/CampaignMapSettingsCollection.h"

#include <memory>

namespace Scripts::Runtime::Screens::Popups
{
    Engine::Task<> CampaingFinishedPopup::OnSetupBeforeShow(const Settings::CampaignMapSettingsCollection* campaing)
    {
        co_await DataPopup::OnSetupBeforeShow(campaing);
        // Set up again without a hide between: the earlier picture goes back first.
        ReleasePicture();
        // Without a campaign the set-up ends after the release, so no picture is held and the
        // image and text are left untouched.
        if (campaing == nullptr)
            co_return;
        ::Utils::AssetReferenceSpriteAuto* picture = &campaing->CampaignFinishedImage;
        *m_CachedCampaignFinishedImage = picture;
        Engine::Task<std::shared_ptr<Engine::SpriteAsset>> loading =
            Miskana::Game::Utils::AddressablesExtensions::LoadObject<Engine::SpriteAsset>(*picture, false);
        const std::shared_ptr<Engine::SpriteAsset> sprite = co_await loading;
        Engine::UI::Image* image = m_Image.Get();
        if (image == nullptr)
        {
            // The popup went while the picture loaded.
            ReleasePicture();
            co_return;
        }
        // A load that yields nothing clears the image instead of leaving an earlier campaign's
        // picture in it.
        image->SetSprite(sprite != nullptr ? sprite->Sprite() : nullptr);
        if (Engine::UI::Text* text = m_Text.Get())
            text->SetText(campaing->CampaignFinishedTextID.GetTranslation());
    }

    void CampaingFinishedPopup::OnBeforeHide(bool stayOnStack, bool isOnTop)
    {
        DataPopup::OnBeforeHide(stayOnStack, isOnTop);
        ReleasePicture();
    }

    void CampaingFinishedPopup::ReleasePicture()
    {
        // Clearing the record makes a repeated release do nothing, so one recorded load is not
        // unloaded twice.
        if (::Utils::AssetReferenceSpriteAuto* picture = *m_CachedCampaignFinishedImage)
            picture->UnloadAsset();
        *m_CachedCampaignFinishedImage = nullptr;
    }
} // namespace Scripts::Runtime::Screens::Popups
