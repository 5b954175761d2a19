/*
 * Registers in one call the reader for the portal component's fields and the templates of the
 * campaign popups and the tutorial view. It has to run before content that relies on these
 * registrations is loaded.
 */
#include "game/Campaing/CampaignContent.h"

#include "CampaignViews.h"
#include "engine/assets/SceneDocument.h"
#include "engine/assets/TemplateRegistry.h"
#include "game/Campaing/CampaignDetailPopup.h"
#include "game/Campaing/CampaignFinishedPopupView.h"
#include "game/Campaing/ChangeMapBehaviour.h"
#include "game/Campaing/MapInfoPopup.h"

#include <functional>

namespace Scripts::Runtime::Campaing
{
    namespace
    {
        // "m_MapId": the map the portal leads to; "m_BonusMapIds": further maps it opens.
        void ReadPortal(ChangeMapBehaviour& portal, Engine::SceneFields& fields)
        {
            // The keys are matched as text, so renaming a field here without changing the scene
            // data breaks the link between the two.
            fields.Read("m_MapId", portal.m_MapId);
            fields.Read("m_BonusMapIds", portal.m_BonusMapIds);
        }
    } // namespace

    void RegisterCampaignContent()
    {
        Engine::SceneDocument::RegisterComponent<ChangeMapBehaviour>(
            "ChangeMapBehaviour", std::function<void(ChangeMapBehaviour&, Engine::SceneFields&)>(&ReadPortal));
        CampaignDetailPopup::RegisterTemplate();
        Engine::TemplateRegistry::Register(TutorialCampaignViewAddress, &BuildTutorialCampaignView, true);
        CampaignFinishedPopupView::RegisterTemplate();
        MapInfoPopup::RegisterTemplate();
    }
} // namespace Scripts::Runtime::Campaing
