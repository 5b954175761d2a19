#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Core/IInitializable.h"
#include "framework/Localization/LocalizedTermId.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Popups/DataPopup.h"
#include "game/RewardScreens/Views/RewardPreviewPrefabs.h"
#include "game/Rewards/Views/RewardPrefab.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Korvel::Framework::MetaRewards::Interfaces
{
    class IRewardPreview;
}
namespace Scripts::Cards
{
    class IMapPromotionService;
}
namespace Scripts::Runtime::Dungeons
{
    class IDungeonService;
}

namespace Scripts::Runtime::Screens
{
    // What a claim screen shows: a finished dungeon, or a finished map promotion by its id.
    struct UnitPromotionScreenData
    {
        int32_t DungeonID = 0;
        bool IsMapPromotion = false;
    };

    // The claim of a finished dungeon's or promotion's reward: the rewards to come, and the claim.
    // The first close asked of it is refused and counts as the claim; the claiming command closes
    // it later.
    class DungeonFinishClaimScreen : public Popups::DataPopup<DungeonFinishClaimScreen, UnitPromotionScreenData>,
                                     public Korvel::Framework::Core::IInitializable<Boothstrap::IZelvanGameContext>
    {
    public:
        static constexpr const char* TemplateAddress = "ui/screens/DungeonFinishClaimScreen";

        // Template fields.
        Engine::ObjectRef<Engine::UI::Text> m_Description;
        Korvel::Framework::Localization::LocalizedTermId m_PlatinumVariantTerm;
        Engine::ObjectRef<Engine::SceneObject> m_RewardItemParent;
        Engine::ObjectRef<Engine::UI::Button> m_ClaimDungeon;
        Engine::ObjectRef<Engine::UI::Image> m_MainRewardIcon;
        Engine::AssetLink<Runtime::Rewards::Views::RewardPreviewPrefabs> m_RewardPrefabs;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;

        // Completes once the player has claimed since the screen was last set up.
        Engine::Task<> WaitForClaim() const { return m_ClaimedSource->GetTask(); }
        // The claim button.
        void ClaimDungeon();
        bool Claimed() const { return m_Claimed; }
        const std::vector<Engine::ObjectRef<Runtime::Rewards::Views::RewardPrefab>>& RewardItems() const
        {
            return m_RewardItems;
        }

        bool OnCanHideScreen(bool isTopScreen) override;

        static Engine::SceneObject* BuildTemplate();

    protected:
        Engine::Task<> OnSetupBeforeShow(UnitPromotionScreenData data) override;
        void OnCleanUp() override;

    private:
        void AddRewardItem(const Korvel::Framework::MetaRewards::Interfaces::IRewardPreview& preview);
        void ClearRewardItems();

        Dungeons::IDungeonService* m_DungeonService = nullptr;
        Scripts::Cards::IMapPromotionService* m_MapPromotionService = nullptr;
        bool m_Claimed = false;
        std::vector<Engine::ObjectRef<Runtime::Rewards::Views::RewardPrefab>> m_RewardItems;
        std::shared_ptr<Engine::TaskCompletionSource<>> m_ClaimedSource =
            std::make_shared<Engine::TaskCompletionSource<>>();
    };
} // namespace Scripts::Runtime::Screens
