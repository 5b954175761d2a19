/*
 * Receives the campaign settings as its screen data and keeps the pointer for readers of
 * Campaign().
 */
#pragma once

#include "engine/ui/AlphaGroup.h"
#include "framework/Screens/ScreenView.h"

namespace Scripts::Runtime::Settings
{
    class CampaignMapSettingsCollection;
}

namespace Scripts::Runtime::Screens::Popups
{
    // The finished campaign's picture and text.
    class CampaingFinishedPopup
        : public Korvel::Framework::Screens::ScreenView<CampaingFinishedPopup,
                                                        const Settings::CampaignMapSettingsCollection*>
    {
    public:
        const Settings::CampaignMapSettingsCollection* Campaign() const { return m_Campaign; }

    protected:
        Engine::Task<> OnSetupBeforeShow(const Settings::CampaignMapSettingsCollection* campaign) override
        {
            // Only the address is stored, so the settings collection must outlive every use of
            // Campaign(); before this setup runs the getter returns null.
            m_Campaign = campaign;
            co_return;
        }

    private:
        const Settings::CampaignMapSettingsCollection* m_Campaign = nullptr;
    };
} // namespace Scripts::Runtime::Screens::Popups
