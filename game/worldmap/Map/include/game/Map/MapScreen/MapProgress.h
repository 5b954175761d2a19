#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Core/IInitializable.h"
#include "framework/Screens/ScreenWidget.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Utils/Filler.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Scripts::Runtime::Map
{
    class MapInstance;
}

namespace Scripts::Runtime::Rewards
{
    class IRewardChestDefinitions;
}

namespace Scripts::UI::MapScreen
{
    // One progress reward on the bar: its portion and whether it was claimed.
    class ProgressRewardCheckpoint : public Engine::Behaviour<ProgressRewardCheckpoint>
    {
    public:
        Engine::ObjectRef<Engine::UI::Image> Graphic;
        Engine::ObjectRef<Engine::UI::Text> ProgressText;
        Engine::ObjectRef<Engine::UI::Button> Button;
        Engine::ObjectRef<Engine::SceneObject> Root;
        // Placed along the bar by its portion.
        bool AdjustPosition = false;

        Engine::Event<int32_t> OnClick;

        void Setup(int32_t index, std::shared_ptr<Engine::Render::Sprite> graphic, float progressNeeded);
        void Click();
        int32_t Index() const { return m_Index; }

    private:
        int32_t m_Index = 0;
    };

    // How far the player has cleared the map, with its progress rewards along the bar and a claim
    // marker for a reached reward not claimed yet. Adventure maps have no progress.
    class MapProgress : public Engine::Behaviour<MapProgress, Korvel::Framework::Screens::ScreenWidget>,
                        public Korvel::Framework::Core::IInitializable<Runtime::Boothstrap::IZelvanGameContext>
    {
    public:
        Engine::ObjectRef<Runtime::Utils::Filler> ProgressFill;
        Engine::ObjectRef<Engine::UI::Text> ProgressPercentage;
        Engine::ObjectRef<Engine::SceneObject> Checkpoints;
        std::vector<Engine::ObjectRef<ProgressRewardCheckpoint>> CheckpointRewards;
        // 0: unclaimed, 1: claimed.
        std::vector<std::shared_ptr<Engine::Render::Sprite>> Graphics;
        Engine::ObjectRef<Engine::SceneObject> ShowOnReach;
        Engine::ObjectRef<Engine::UI::Image> UnclaimedImage;

        // Raised with the reward index to claim.
        Engine::Event<int32_t> OnProgressRewardClick;

        // The chest catalogue that gives the claim marker its chest's icon.
        void Initialize(Runtime::Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override { m_Chests = nullptr; }

        void Setup(const Runtime::Map::MapInstance& map);
        void SetFill(const Runtime::Map::MapInstance& map, bool animate);
        // True when a reached reward waits to be claimed.
        bool RefreshCheckpointsReached(const Runtime::Map::MapInstance& map);
        void ClaimClicked();
        void CheckpointClick(int32_t index);
        int32_t ShowingReward() const { return m_ShowingReward; }
        bool Enabled() const { return m_Enabled; }

    protected:
        void Start() override;
        void OnDestroy() override;

    private:
        bool ShowRewards(const Runtime::Map::MapInstance& map);
        void ShowChestIcon(int32_t chestId);

        int32_t m_ShowingReward = -1;
        bool m_Enabled = true;
        const Runtime::Rewards::IRewardChestDefinitions* m_Chests = nullptr;
    };
} // namespace Scripts::UI::MapScreen
