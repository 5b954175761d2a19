#pragma once

// The campaign popup on the tutorials' stack: its own template over the campaigns a test lists,
// each with a bare campaign view, the campaign, map and tooltip services faked.

#include "game/ShellTesting/TutorialsFixture.h"

#include "engine/assets/AssetRef.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "game/Campaing/CampaignDetail.h"
#include "game/Campaing/CampaignDetailPopup.h"
#include "game/Campaing/CampaignDetailPopupData.h"
#include "game/Campaing/CampaingState.h"
#include "game/Screens/TemplateLayout.h"
#include "game/ScreensTesting/FakeTooltips.h"
#include "game/Settings/CampaignMapSettingsCollection.h"
#include "game/WorldmapTesting/FakeCampaigns.h"
#include "game/WorldmapTesting/MapServiceStub.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace TutorialsTesting
{
    using Scripts::Runtime::Campaing::CampaignDetailPopup;

    class CampaignPopupFixture : public TutorialsFixture
    {
    protected:
        static constexpr const char* ViewAddress = "test/CampaignView";
        // The selector keeps pointers into the campaign list: it never grows past this.
        static constexpr size_t MostCampaigns = 8;

        explicit CampaignPopupFixture(Json tutorialSettings = Settings())
            : TutorialsFixture(std::move(tutorialSettings))
        {
            stack.RegisterTemplate<CampaignDetailPopup>(CampaignDetailPopup::TemplateAddress,
                                                        &CampaignDetailPopup::BuildTemplate);
            Engine::TemplateRegistry::Register(
                ViewAddress,
                []
                {
                    Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("CampaignView");
                    Scripts::Runtime::Screens::Stretch(root);
                    root->AddComponent<Scripts::Runtime::Campaing::CampaignDetail>();
                    return root;
                },
                true);
            campaigns.All.reserve(MostCampaigns);
            context.DependencyManager().Register(std::vector<Descriptor>{{&campaigns}, {&maps}, {&tooltips}});
        }

        // Lists a campaign without maps after the others, in the state given.
        void AddCampaign(int32_t id, Scripts::Runtime::Campaing::CampaingState state =
                                         Scripts::Runtime::Campaing::CampaingState::Unlocked)
        {
            ASSERT_LT(campaigns.All.size(), MostCampaigns);
            auto settings = Engine::DataAsset::Create<Scripts::Runtime::Settings::CampaignMapSettingsCollection>();
            settings->Id = id;
            settings->CampaingViewViewPrefab = Engine::AssetRef(ViewAddress);
            campaigns.All.push_back({id, state, settings.get()});
            m_Settings.push_back(std::move(settings));
        }

        // The popup on top, showing the campaign, once its stack has settled.
        CampaignDetailPopup* ShowCampaigns(int32_t campaign)
        {
            Scripts::Runtime::Campaing::CampaignDetailPopupData data;
            data.CurrentCampaignId = campaign;
            runtime.Await(stack.holder->Show(CampaignDetailPopup::ID, data, true)->WaitForShow());
            runtime.RunUntil([&] { return !stack.holder->IsProcessing(); });
            return stack.holder->GetOnStack<CampaignDetailPopup>(true);
        }

        Scripts::Testing::FakeCampaigns campaigns;
        Scripts::Testing::MapServiceStub maps;
        Scripts::Testing::FakeTooltips tooltips;

    private:
        std::vector<std::shared_ptr<Scripts::Runtime::Settings::CampaignMapSettingsCollection>> m_Settings;
    };
} // namespace TutorialsTesting
