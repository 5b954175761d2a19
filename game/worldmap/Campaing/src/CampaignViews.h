#pragma once

namespace Engine
{
    class SceneObject;
}

namespace Scripts::Runtime::Campaing
{
    // The shipped campaign's view: its world with a node per map and the star counter.
    inline constexpr const char* TutorialCampaignViewAddress = "ui/campaigns/TutorialCampaignView";

    Engine::SceneObject* BuildTutorialCampaignView();
} // namespace Scripts::Runtime::Campaing
