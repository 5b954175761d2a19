#pragma once

#include "engine/core/ObjectRef.h"
#include "game/AdventureScreens/AdventurePerkVisual.h"
#include "game/Rewards/Views/RewardPrefab.h"

namespace Engine
{
    class SceneObject;
}

namespace Scripts::Runtime::AdventureScreens
{
    // An adventure perk among the rewards, drawn as its perk card. A preview shows nothing.
    class PerkRewardPrefab final : public Engine::Behaviour<PerkRewardPrefab, Rewards::Views::RewardPrefab>
    {
    public:
        static constexpr const char* TemplateAddress = "ui/rewards/PerkReward";

        Engine::ObjectRef<AdventurePerkVisual> m_PerkVisual;

        // Sized like the other reward views: the card on the face, the badge and the back cover.
        static Engine::SceneObject* BuildTemplate();

    protected:
        void SetupDetails(const IRewardAmount& reward) override;
        void SetupDetails(const IRewardPreview&) override {}
    };
} // namespace Scripts::Runtime::AdventureScreens
