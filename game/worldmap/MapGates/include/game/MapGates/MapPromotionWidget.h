#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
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

#include <memory>
#include <vector>

namespace Engine
{
    class SceneObject;
}

namespace Miskana::Settings
{
    class DungeonSettings;
}

namespace Scripts::Cards
{
    class IMapPromotionService;
    struct MapPromotionData;
} // namespace Scripts::Cards

namespace Scripts::Runtime::Screens
{
    class IScreenHolderLocator;
}

namespace Scripts::Runtime::Dungeons
{
    // One promotion gate's tile in a list: its buttons open the gate's detail, the dungeon entry
    // screen as a mini dungeon, which sends the player to the gate on the map.
    class MapPromotionWidget : public Engine::Behaviour<MapPromotionWidget, Korvel::Framework::Screens::ScreenWidget>,
                               public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(MapPromotionWidget, Korvel::Framework::Screens::ScreenWidget,
                             Boothstrap::IInitializableContext);

        // Template fields.
        Engine::ObjectRef<Engine::UI::Button> m_EnterButton;
        Engine::ObjectRef<Engine::UI::Button> m_UnlockedEnterButton;
        Engine::ObjectRef<Engine::UI::Button> m_InfoButton;
        std::vector<DungeonVisualState> m_DungeonVisualStates;
        Engine::ObjectRef<Engine::UI::Image> m_MainIcon;
        Engine::ObjectRef<Engine::UI::Text> m_MapPromotionTitle;
        Engine::ObjectRef<Engine::UI::Text> m_Description;
        Engine::ObjectRef<Engine::SceneObject> m_RewardItemParent;
        Engine::AssetLink<Rewards::Views::RewardPreviewPrefabs> m_RewardPrefabs;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;

        void SetData(Scripts::Cards::MapPromotionData* data);
        // Rebuilds the tile for the gate; none hides it.
        void ShowData(Scripts::Cards::MapPromotionData* data);
        Scripts::Cards::MapPromotionData* Data() const { return m_MapPromotionData; }

        // The enter buttons: nothing for a gate the hero has not reached.
        void OpenDungeon();
        void OpenDetails();
        void UnlockDungeon() { OpenDetails(); }

    protected:
        Engine::Task<> OnSetupBeforeShow() override;
        void OnShow(bool isOnTop) override;

    private:
        void Listen(bool on);
        void ClearRewardItems();

        Scripts::Cards::MapPromotionData* m_MapPromotionData = nullptr;
        Scripts::Cards::IMapPromotionService* m_MapPromotionService = nullptr;
        Screens::IScreenHolderLocator* m_ScreenHolderLocator = nullptr;
        std::vector<Engine::ObjectRef<Rewards::Views::RewardPrefab>> m_RewardItems;
        // What the detail screen reads while it is shown.
        std::shared_ptr<Miskana::Settings::DungeonSettings> m_EntrySettings;
        DungeonData m_EntryData;
    };

    // The scrolling list of one class's promotion gates, one tile each; tiles are made as the
    // list grows and hidden, never destroyed, when it shrinks.
    class MapPromotionsPanelWidget
        : public Engine::Behaviour<MapPromotionsPanelWidget, Korvel::Framework::Screens::ScreenWidget>,
          public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(MapPromotionsPanelWidget, Korvel::Framework::Screens::ScreenWidget,
                             Boothstrap::IInitializableContext);

        // Template fields.
        Map::DungeonClass m_PromotionClass = Map::DungeonClass::Bronze;
        Engine::ObjectRef<Engine::SceneObject> m_DungeonsScrollerContent;
        Engine::ObjectRef<MapPromotionWidget> m_MapPromotionWidget;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        const std::vector<Engine::ObjectRef<MapPromotionWidget>>& Tiles() const { return m_MapPromotionWidgets; }

        // The list of one class with its tile template, stretched over the parent, for a screen's
        // template (the dungeon hub's tabs).
        static MapPromotionsPanelWidget* BuildTemplate(Engine::SceneObject* parent, Map::DungeonClass promotionClass);

    protected:
        Engine::Task<> OnSetupBeforeShow() override;

    private:
        MapPromotionWidget* MakeTile();

        Scripts::Cards::IMapPromotionService* m_MapPromotionService = nullptr;
        std::vector<Engine::ObjectRef<MapPromotionWidget>> m_MapPromotionWidgets;
    };
} // namespace Scripts::Runtime::Dungeons
