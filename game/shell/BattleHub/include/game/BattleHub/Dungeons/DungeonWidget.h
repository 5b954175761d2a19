#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/async/Routine.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Screens/ScreenWidget.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Dungeons/DungeonData.h"
#include "game/Dungeons/DungeonVisualState.h"
#include "game/RewardScreens/Views/RewardPreviewPrefabs.h"
#include "game/Rewards/Views/RewardPrefab.h"
#include "game/Settings/DungeonClass.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Engine
{
    class DataAsset;
}
namespace External_Assets::HexCombat::Scripts::Core
{
    struct BattleEnvironmentSetup;
}
namespace Scripts::UI
{
    class ProgressBar;
}
namespace Scripts::UI::CombatModificators
{
    class CombatModifiersPanel;
}
namespace Scripts::Runtime::Dungeons
{
    class IDungeonService;
}

namespace Scripts::Runtime::Screens
{
    class CurrencyChangeView;

    // Objects a dungeon tile shows only for one dungeon class.
    struct DungeonVisual
    {
        Map::DungeonClass DungeonClass = Map::DungeonClass::Bronze;
        std::vector<Engine::ObjectRef<Engine::SceneObject>> Visuals;
    };

    // One dungeon's tile in the dungeon hub: its icon, texts, price, progress, reward preview,
    // hero faction bonuses and the looks of its state, with enter, unlock and info buttons, and
    // the celebration of a boss just beaten.
    class DungeonWidget : public Engine::Behaviour<DungeonWidget, Korvel::Framework::Screens::ScreenWidget>,
                          public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(DungeonWidget, Korvel::Framework::Screens::ScreenWidget,
                             Boothstrap::IInitializableContext);

        static constexpr float CelebrationDelay = 0.5f;
        static constexpr float CelebrationLength = 2.5f;

        // Template fields.
        Engine::ObjectRef<Engine::UI::Button> m_EnterButton;
        Engine::ObjectRef<Engine::UI::Button> m_UnlockButton;
        Engine::ObjectRef<Engine::UI::Button> m_InfoButton;
        Engine::ObjectRef<CurrencyChangeView> m_CurrencyButton;
        std::vector<DungeonVisual> m_Visuals;
        std::vector<Dungeons::DungeonVisualState> m_DungeonVisualStates;
        Engine::ObjectRef<Engine::UI::Image> m_MainIcon;
        Engine::ObjectRef<Engine::UI::Text> m_DungeonName;
        Engine::ObjectRef<Engine::UI::Text> m_Description;
        Engine::ObjectRef<Scripts::UI::ProgressBar> m_ProgressBar;
        Engine::ObjectRef<Engine::SceneObject> m_RewardItemParent;
        Engine::AssetLink<Runtime::Rewards::Views::RewardPreviewPrefabs> m_RewardPrefabs;
        // Optional.
        Engine::ObjectRef<Engine::SceneObject> m_CelebrateWidget;
        Engine::ObjectRef<Scripts::UI::CombatModificators::CombatModifiersPanel> m_HeroModificationPanel;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;

        // Shows the dungeon once its map's battle environment is known; none hides the tile.
        void SetData(Dungeons::DungeonData* dungeon);
        Dungeons::DungeonData* Data() const { return *m_DungeonSetup; }
        const std::vector<Engine::ObjectRef<Runtime::Rewards::Views::RewardPrefab>>& RewardItems() const
        {
            return *m_RewardItems;
        }

        // The info button: the dungeon's detail screen, once the dungeon has been found.
        void OpenDungeonMainScreen();
        // The enter button: only an Unlocked or Finished dungeon is entered.
        void OpenDungeon();
        // The unlock button: a Locked dungeon's detail screen, where it is bought.
        void UnlockDungeon();

    protected:
        Engine::Task<> OnSetupBeforeShow() override;
        void OnShow(bool isOnTop) override;

    private:
        void Listen(bool on);
        Engine::Task<> SetDataAsync(Dungeons::DungeonData* dungeon);
        void ShowData(Dungeons::DungeonData* dungeon,
                      const External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup* environment);
        void ShowHeroFactionModifiers(const External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup& setup);
        void ShowDetailScreen();
        void ClearRewardItems();
        Engine::Routine Celebrate(Engine::ObjectRef<Engine::SceneObject> celebration, int32_t dungeonId);

        Engine::Transient<std::vector<Engine::ObjectRef<Runtime::Rewards::Views::RewardPrefab>>> m_RewardItems;
        Engine::Transient<Dungeons::DungeonData*> m_DungeonSetup;
        Engine::Transient<Dungeons::IDungeonService*> m_DungeonService;
        Engine::Transient<std::shared_ptr<Engine::DataAsset>> m_BattleEnvironment;
        Engine::Transient<std::optional<Engine::RoutineHandle>> m_Celebration;
    };
} // namespace Scripts::Runtime::Screens
