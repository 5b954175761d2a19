#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Core/IInitializable.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/CardWidgets/CurrencyChangeView.h"
#include "game/CombatModificators/CombatModifiersPanel.h"
#include "game/Dungeons/DungeonData.h"
#include "game/Dungeons/DungeonVisualState.h"
#include "game/Popups/DataPopup.h"
#include "game/RewardScreens/Views/RewardPreviewPrefabs.h"
#include "game/Rewards/Views/RewardPrefab.h"

#include <memory>
#include <vector>

namespace Engine
{
    class SceneObject;
}

namespace External_Assets::HexCombat::Scripts::Core
{
    struct BattleEnvironmentSetup;
}

namespace Korvel::Framework::Currencies
{
    class GameCurrency;
}

namespace Scripts::AI::Power
{
    class IPowerCalculatorService;
}

namespace Scripts::Cards
{
    class IMapPromotionService;
}

namespace Scripts::Runtime::Cards::Units
{
    class IZelvanUnitCardService;
}

namespace Scripts::Runtime::Screens
{
    class IShopScreenOpener;
    class ITooltipService;
} // namespace Scripts::Runtime::Screens

namespace Scripts::Runtime::Dungeons
{
    class IDungeonService;

    // The detail of one dungeon, or of a map promotion gate shown as a mini dungeon: the player
    // unlocks it for its price, enters it, or travels on the map to the gate. Shown with the
    // dungeon's record, which its opener keeps while the screen is up.
    class DungeonEnterScreen : public Screens::Popups::DataPopup<DungeonEnterScreen, DungeonData*>,
                               public Korvel::Framework::Core::IInitializable<Boothstrap::IZelvanGameContext>
    {
    public:
        static constexpr const char* TemplateAddress = "ui/screens/DungeonEnterScreen";

        // Template fields.
        Engine::ObjectRef<Engine::UI::Image> m_MainIcon;
        Engine::ObjectRef<Engine::UI::Text> m_DungeonName;
        Engine::ObjectRef<Engine::UI::Text> m_Description;
        Engine::ObjectRef<Screens::CurrencyChangeView> m_CurrencyButton;
        std::vector<DungeonVisualState> m_DungeonVisualStates;
        Engine::ObjectRef<Engine::SceneObject> m_RewardItemParent;
        Engine::ObjectRef<Engine::UI::Button> m_UnlockDungeon;
        Engine::ObjectRef<Engine::UI::Button> m_EnterButton;
        Engine::ObjectRef<Engine::UI::Button> m_GoButton;
        Engine::AssetLink<Rewards::Views::RewardPreviewPrefabs> m_RewardPrefabs;
        Engine::ObjectRef<::Scripts::UI::CombatModificators::CombatModifiersPanel> m_HeroModificationPanel;
        Engine::ObjectRef<Engine::SceneObject> m_HeroModificationPanelParent;
        Engine::ObjectRef<Engine::SceneObject> MiniDungeonDetails;
        Engine::ObjectRef<Engine::SceneObject> DefaultDetails;
        Engine::ObjectRef<Engine::SceneObject> m_ChestHolder1;
        Engine::ObjectRef<Engine::SceneObject> m_ChestHolder2;
        Engine::ObjectRef<Engine::UI::Text> m_LocationText;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;

        // Completes when the screen hides: true only when a promotion gate was unlocked here.
        Engine::Task<bool> WaitToFinish() const { return m_Finished->GetTask(); }
        // The unlock button: starts the unlock without waiting for it.
        void UnlockDungeonClick();
        Engine::Task<> UnlockDungeon();
        // The enter button: only an Unlocked or Finished dungeon is entered.
        void EnterDungeonClick();
        Engine::Task<> EnterDungeon();
        // The go button: the map screen at the promotion gate.
        void GoToPromotionGate();
        // Closes without telling that the player left a locked dungeon's entry.
        void CloseScreenSilent();
        // The back control: a locked dungeon's screen closed this way tells that the player left.
        void CloseClick() { CloseScreen(); }

        // The hero faction modifiers of the dungeon's battles; none hides nothing and adds none.
        void ShowHeroFactionModifiers(const External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup* setup);
        const std::vector<Engine::ObjectRef<Rewards::Views::RewardPrefab>>& RewardItems() const
        {
            return m_RewardItems;
        }

        static Engine::SceneObject* BuildTemplate();
        static void RegisterTemplate();

    protected:
        Engine::Task<> OnSetupBeforeShow(DungeonData* data) override;
        void OnHide(bool stayOnStack, bool isOnTop) override;
        void OnCleanUp() override;

    private:
        void Listen(bool on);
        Engine::Task<> SetupRegular(DungeonData& data);
        void SetupMini(const DungeonData& data);
        void AddRewardItem(const Korvel::Framework::MetaRewards::Interfaces::IRewardPreview& preview,
                           Engine::SceneObject* parent);
        void ClearRewardItems();
        Engine::Task<> CloseAndOpenShop(std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> currency);

        IDungeonService* m_DungeonService = nullptr;
        Scripts::Cards::IMapPromotionService* m_MapPromotionService = nullptr;
        Screens::IShopScreenOpener* m_Shops = nullptr;
        // Only handed on to the upgrade card items.
        Scripts::AI::Power::IPowerCalculatorService* m_PowerCalculatorService = nullptr;
        Scripts::Runtime::Cards::Units::IZelvanUnitCardService* m_UnitCardService = nullptr;
        Screens::ITooltipService* m_TooltipService = nullptr;
        bool m_TriggerCloseMessage = false;
        bool m_Confirmed = false;
        std::vector<Engine::ObjectRef<Rewards::Views::RewardPrefab>> m_RewardItems;
        std::shared_ptr<Engine::TaskCompletionSource<bool>> m_Finished =
            std::make_shared<Engine::TaskCompletionSource<bool>>();
    };
} // namespace Scripts::Runtime::Dungeons
