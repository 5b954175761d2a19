/*
 * Opens the detail popup for the current campaign when a button is tapped. Attach puts the widget
 * on a button object, and Initialize fetches the services and subscribes to the tap. Unlike the
 * portal in ChangeMapBehaviour, it sends no map ids to unlock, and it logs a warning instead of
 * throwing when something is missing.
 */
#include "game/Campaing/MapPortalButton.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Screens/IScreenHolder.h"
#include "game/Campaing/CampaignDetailPopup.h"
#include "game/Campaing/ICampaignService.h"
#include "game/Screens/IScreenHolderLocator.h"
#include "game/Settings/CampaignMapSettingsCollection.h"

namespace Scripts::Runtime::Campaing
{
    void MapPortalButton::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_ScreenHolderLocator = context.ServiceLocator().Get<Screens::IScreenHolderLocator>();
        m_CampaignService = context.ServiceLocator().Get<ICampaignService>();
        if (auto* button = Owner()->GetComponentInChildren<Engine::UI::Button>(true))
        {
            // Initialized again after a tear-down, it still opens the popup once per tap.
            button->onClick.RemoveListener({this, &MapPortalButton::OnClicekd});
            button->onClick.AddListener({this, &MapPortalButton::OnClicekd});
        }
    }

    void MapPortalButton::DeInitialize()
    {
        // The click listener stays attached, so a tap after this point finds no services and ends
        // in the warning.
        m_ScreenHolderLocator = nullptr;
        m_CampaignService = nullptr;
    }

    void MapPortalButton::OnClicekd()
    {
        const CampaingData* current = m_CampaignService != nullptr ? m_CampaignService->CurrentCampaign() : nullptr;
        Korvel::Framework::Screens::IScreenHolder* holder =
            m_ScreenHolderLocator != nullptr ? m_ScreenHolderLocator->GetScreenHolder() : nullptr;
        if (current == nullptr || current->Settings == nullptr || holder == nullptr)
        {
            // If both are missing, the message names the screen holder.
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<MapPortalButton>().Warning(
                "The world button opens nothing: {}",
                holder == nullptr ? "there is no screen holder" : "there is no current campaign");
            return;
        }
        CampaignDetailPopupData data;
        data.CurrentCampaignId = current->Settings->Id;
        holder->Show(CampaignDetailPopup::ID, std::move(data), true);
    }

    // Attaching twice gives back the same widget, so a button does not collect a second one that
    // would open the popup again. A null button gives null, and Initialize is left to the caller.
    MapPortalButton* MapPortalButton::Attach(Engine::SceneObject* button)
    {
        if (button == nullptr)
            return nullptr;
        MapPortalButton* widget = button->GetComponent<MapPortalButton>();
        if (widget == nullptr)
            widget = button->AddComponent<MapPortalButton>();
        return widget;
    }
} // namespace Scripts::Runtime::Campaing
