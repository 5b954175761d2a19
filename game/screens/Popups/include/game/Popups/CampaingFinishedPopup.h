#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Popups/DataPopup.h"

namespace Scripts::Runtime::Settings
{
    class CampaignMapSettingsCollection;
}

namespace Utils
{
    class AssetReferenceSpriteAuto;
}

namespace Scripts::Runtime::Screens::Popups
{
    // The finished campaign's own picture and text. The picture is held from the set-up until the
    // popup hides, so each one loaded is given back once.
    class CampaingFinishedPopup
        : public DataPopup<CampaingFinishedPopup, const Settings::CampaignMapSettingsCollection*>
    {
    public:
        // Designer fields; each may be absent on a template.
        Engine::ObjectRef<Engine::UI::Image> m_Image;
        Engine::ObjectRef<Engine::UI::Text> m_Text;

        // The campaign's picture while the popup holds it; null otherwise.
        const ::Utils::AssetReferenceSpriteAuto* HeldPicture() const { return *m_CachedCampaignFinishedImage; }

    protected:
        Engine::Task<> OnSetupBeforeShow(const Settings::CampaignMapSettingsCollection* campaing) override;
        // Also when another popup covers this one: the picture goes back either way.
        void OnBeforeHide(bool stayOnStack, bool isOnTop) override;

    private:
        void ReleasePicture();

        Engine::Transient<::Utils::AssetReferenceSpriteAuto*> m_CachedCampaignFinishedImage;
    };
} // namespace Scripts::Runtime::Screens::Popups
