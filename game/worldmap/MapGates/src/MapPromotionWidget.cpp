/*
 * Shows a list of map promotions as tiles and opens the dungeon entry screen for the chosen one.
 * The panel asks the promotion service for its class of promotions, keeps a growing pool of tiles
 * and hands each tile its data, or null to hide it. A tile draws rewards and a look that depends
 * on the dungeon state, and loads its icon and texts during setup. On a press it repackages the
 * promotion as dungeon data, which it keeps alive itself for the entry screen.
 */
#include "game/MapGates/MapPromotionWidget.h"

#include "engine/assets/SpriteAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/Screens/IScreenHolder.h"
#include "framework/Screens/IWidgetProvider.h"
#include "game/MapGates/DungeonEnterScreen.h"
#include "game/MapPromotions/IMapPromotionService.h"
#include "game/RewardScreens/Views/RewardPreviewPrefabs.h"
#include "game/Rewards/Views/RewardPrefab.h"
#include "game/Screens/IScreenHolderLocator.h"
#include "game/Screens/TemplateButton.h"
#include "game/Screens/TemplateLayout.h"
#include "game/Settings/DungeonSettings.h"

namespace Scripts::Runtime::Dungeons
{
    // The services come first because a button press uses them as soon as the listeners are
    // attached. DeInitialize is the counterpart and must follow, or the buttons keep calling this
    // widget.
    void MapPromotionWidget::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_ScreenHolderLocator = locator.Get<Screens::IScreenHolderLocator>();
        m_MapPromotionService = locator.Get<Scripts::Cards::IMapPromotionService>();
        Listen(true);
    }

    void MapPromotionWidget::DeInitialize()
    {
        Listen(false);
    }

    // Adds or removes the same three handlers, so the two directions cannot drift apart. Removal
    // passes newly built delegates, so it depends on delegates being matched by target and method.
    // Unassigned buttons are skipped.
    void MapPromotionWidget::Listen(bool on)
    {
        const auto bind =
            [on](const Engine::ObjectRef<Engine::UI::Button>& button, const Engine::Delegate<void()>& click)
        {
            if (Engine::UI::Button* alive = button.Get())
                on ? alive->onClick.AddListener(click) : alive->onClick.RemoveListener(click);
        };
        bind(m_EnterButton, {this, &MapPromotionWidget::OpenDungeon});
        bind(m_UnlockedEnterButton, {this, &MapPromotionWidget::OpenDungeon});
        bind(m_InfoButton, {this, &MapPromotionWidget::OpenDetails});
    }

    // The pointer is stored without ownership, so the data must stay valid until the next SetData.
    // Null is allowed and hides the tile.
    void MapPromotionWidget::SetData(Scripts::Cards::MapPromotionData* data)
    {
        m_MapPromotionData = data;
        ShowData(data);
    }

    Engine::Task<> MapPromotionWidget::OnSetupBeforeShow()
    {
        Scripts::Cards::MapPromotionData* data = m_MapPromotionData;
        if (data == nullptr || data->Settings == nullptr)
            co_return;
        // The widget may be destroyed while the icon loads; the reference is checked after the
        // wait, before any member is touched.
        Engine::ObjectRef<MapPromotionWidget> self(this);
        // An empty key means there is no icon to load, and the image keeps its current sprite. The
        // texts below are still set.
        if (!data->Settings->Icon.Key().empty())
        {
            Engine::AssetRef icon = data->Settings->Icon;
            std::shared_ptr<Engine::SpriteAsset> sprite = co_await icon.LoadAssetAsync<Engine::SpriteAsset>();
            if (self.Get() == nullptr)
                co_return;
            if (Engine::UI::Image* image = m_MainIcon.Get(); image != nullptr && sprite != nullptr)
                image->SetSprite(sprite->Sprite());
        }
        if (Engine::UI::Text* title = m_MapPromotionTitle.Get())
            title->SetText(data->Settings->NameId.GetTranslation());
        if (Engine::UI::Text* caption = m_Description.Get())
            caption->SetText(m_MapPromotionService != nullptr
                                 ? m_MapPromotionService->GetDungeonLocationCaption(data->ID)
                                 : std::string());
    }

    // Draws again from the stored data, so a state that changed since SetData is picked up when
    // the tile appears.
    void MapPromotionWidget::OnShow(bool)
    {
        ShowData(m_MapPromotionData);
    }

    // The list is cleared along with the objects, so that no dead references pile up over repeated
    // redraws.
    void MapPromotionWidget::ClearRewardItems()
    {
        for (const auto& item : m_RewardItems)
            if (Rewards::Views::RewardPrefab* alive = item.Get())
                Engine::Destroy(alive->Owner());
        m_RewardItems.clear();
    }

    // Runs from both SetData and OnShow, which is why the old reward items go first; otherwise the
    // second call would double them.
    void MapPromotionWidget::ShowData(Scripts::Cards::MapPromotionData* data)
    {
        ClearRewardItems();
        Owner()->SetActive(data != nullptr);
        if (data == nullptr)
            return;
        const Rewards::Views::RewardPreviewPrefabs* prefabs = m_RewardPrefabs.Get();
        Engine::SceneObject* parent = m_RewardItemParent.Get();
        // If one of these parts is missing, the tile simply has no rewards, but its state look is
        // still applied below.
        if (prefabs != nullptr && parent != nullptr && m_MapPromotionService != nullptr && data->Settings != nullptr)
            for (const auto& preview : m_MapPromotionService->GetRewardPreview(data->Settings->Id))
            {
                const Rewards::Views::RewardPrefab* prefab =
                    preview != nullptr ? prefabs->GetRewardPrefab(*preview) : nullptr;
                // Covers both an empty preview and a preview for which no prefab exists; the
                // remaining rewards are still shown.
                if (prefab == nullptr)
                    continue;
                Rewards::Views::RewardPrefab* item = Engine::Instantiate(prefab, parent);
                // The copy is switched on explicitly, since a prefab may itself be inactive.
                item->Owner()->SetActive(true);
                item->SetReward(*preview);
                m_RewardItems.emplace_back(item);
            }
        DungeonVisualState::ApplyFirst(m_DungeonVisualStates, data->State);
    }

    // Handler of the two enter buttons. It ignores an inaccessible dungeon, while the info button
    // calls OpenDetails directly and so works in that state too.
    void MapPromotionWidget::OpenDungeon()
    {
        if (m_MapPromotionData != nullptr && m_MapPromotionData->State != Map::DungeonState::Inaccessible)
            OpenDetails();
    }

    // The entry screen takes dungeon data, so the promotion is translated into it. Settings and
    // data are members and not locals because the screen receives a raw pointer to m_EntryData,
    // which in turn points to m_EntrySettings.
    void MapPromotionWidget::OpenDetails()
    {
        Korvel::Framework::Screens::IScreenHolder* holder =
            m_ScreenHolderLocator != nullptr ? m_ScreenHolderLocator->GetScreenHolder() : nullptr;
        if (m_MapPromotionData == nullptr || holder == nullptr)
            return;
        // Each opening gets a new settings object, so nothing from the previous promotion is
        // carried over. If the promotion has no settings, the screen gets the default values.
        m_EntrySettings = std::make_shared<Miskana::Settings::DungeonSettings>();
        if (const Miskana::Settings::MapPromotionSettings* settings = m_MapPromotionData->Settings)
        {
            m_EntrySettings->UpgradeCard = settings->UpgradeCard;
            m_EntrySettings->UnlockCost = settings->UnlockCost;
            m_EntrySettings->NameId = settings->NameId;
        }
        // Resets all fields before filling in a few, for the same reason.
        m_EntryData = DungeonData{};
        m_EntryData.Settings = m_EntrySettings.get();
        m_EntryData.ID = m_MapPromotionData->ID;
        m_EntryData.State = m_MapPromotionData->State;
        m_EntryData.IsMiniDungeon = true;
        m_EntryData.OpenedFromMap = false;
        holder->Show(DungeonEnterScreen::ID, &m_EntryData, true);
    }

    // Prepares one hidden tile per promotion in advance; OnSetupBeforeShow gives them data later.
    void MapPromotionsPanelWidget::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_MapPromotionService = context.ServiceLocator().Get<Scripts::Cards::IMapPromotionService>();
        // The prefab is a live object inside the list, so it would otherwise appear as an empty
        // tile.
        if (MapPromotionWidget* prefab = m_MapPromotionWidget.Get())
            prefab->Owner()->SetActive(false);
        const auto gates =
            m_MapPromotionService != nullptr ? m_MapPromotionService->GetPromotions(m_PromotionClass) : std::nullopt;
        if (!gates.has_value())
            return;
        for (size_t i = 0; i < gates->size(); ++i)
            if (MapPromotionWidget* tile = MakeTile())
                tile->SetData(nullptr);
    }

    // Creates a tile and records it in the pool. Returns null if the prefab, the list content or
    // the widget provider is missing, and callers have to expect that.
    MapPromotionWidget* MapPromotionsPanelWidget::MakeTile()
    {
        const MapPromotionWidget* prefab = m_MapPromotionWidget.Get();
        Engine::SceneObject* content = m_DungeonsScrollerContent.Get();
        Korvel::Framework::Screens::IWidgetProvider* provider = GetWidgetProvider();
        if (prefab == nullptr || content == nullptr || provider == nullptr)
            return nullptr;
        MapPromotionWidget* tile = provider->InstantiateWidget(prefab, content->GetTransform(), false, false);
        if (tile != nullptr)
            m_MapPromotionWidgets.emplace_back(tile);
        return tile;
    }

    // Matches the pool to the current promotions. With three tiles and five promotions, two tiles
    // are added; if a later call finds only two promotions, tiles 2, 3 and 4 get null and hide.
    // Tiles are never removed from the pool here.
    Engine::Task<> MapPromotionsPanelWidget::OnSetupBeforeShow()
    {
        const auto gates =
            m_MapPromotionService != nullptr ? m_MapPromotionService->GetPromotions(m_PromotionClass) : std::nullopt;
        const size_t count = gates.has_value() ? gates->size() : 0;
        while (m_MapPromotionWidgets.size() < count)
        {
            MapPromotionWidget* tile = MakeTile();
            // A failed MakeTile adds nothing to the pool, so going on would loop forever.
            if (tile == nullptr)
                break;
            // Stays hidden until SetData below decides whether it has something to show.
            tile->Owner()->SetActive(false);
        }
        for (size_t i = 0; i < m_MapPromotionWidgets.size(); ++i)
            if (MapPromotionWidget* tile = m_MapPromotionWidgets[i].Get())
                tile->SetData(i < count ? (*gates)[i] : nullptr);
        return Engine::Task<>::CompletedTask();
    }

    // Builds the scrolling list and, inside it, the tile that serves as prefab. The caller's
    // promotionClass decides which promotions the panel asks for.
    MapPromotionsPanelWidget* MapPromotionsPanelWidget::BuildTemplate(Engine::SceneObject* parent,
                                                                      Map::DungeonClass promotionClass)
    {
        using namespace Screens;
        Engine::SceneObject* object = Engine::SceneObject::Create("MapPromotions", parent);
        Stretch(object);
        auto* panel = object->AddComponent<MapPromotionsPanelWidget>();
        panel->m_PromotionClass = promotionClass;
        TemplateScroll scroll = TemplateScroller(object, "List", {0, 0}, {1, 1});
        auto* column = scroll.Content->AddComponent<Engine::UI::VerticalLayout>();
        column->SetSpacing(8);
        // The column sets the width of the tiles but not their height, which is why the tile below
        // has a width delta of 0 and a height of 150.
        column->SetChildControlWidth(true);
        column->SetChildControlHeight(false);
        column->SetChildForceExpandWidth(true);
        column->SetChildForceExpandHeight(false);
        panel->m_DungeonsScrollerContent = scroll.Content;

        Engine::SceneObject* tileObject = Engine::SceneObject::Create("MapPromotionTile", scroll.Content);
        tileObject->AddComponent<Engine::UI::LayoutRect>()->SetSizeDelta({0, 150});
        tileObject->AddComponent<Engine::UI::LayoutElement>()->SetPreferredHeight(150);
        tileObject->AddComponent<Engine::UI::Image>()->SetColor({0.24f, 0.2f, 0.3f, 1});
        auto* tile = tileObject->AddComponent<MapPromotionWidget>();
        Engine::SceneObject* icon = Engine::SceneObject::Create("Icon", tileObject);
        Stretch(icon, {0.02f, 0.1f}, {0.2f, 0.9f});
        tile->m_MainIcon = icon->AddComponent<Engine::UI::Image>();
        tile->m_MapPromotionTitle = TemplateLabel(tileObject, "Title", "", 24, {0.22f, 0.6f}, {0.7f, 0.95f});
        tile->m_Description = TemplateLabel(tileObject, "Location", "", 18, {0.22f, 0.35f}, {0.7f, 0.6f});
        Engine::SceneObject* rewards = Engine::SceneObject::Create("Rewards", tileObject);
        Stretch(rewards, {0.22f, 0.02f}, {0.7f, 0.35f});
        rewards->AddComponent<Engine::UI::HorizontalLayout>()->SetSpacing(4);
        tile->m_RewardItemParent = rewards;
        Engine::UI::Text* unknown =
            TemplateLabel(tileObject, "Undiscovered", "Not found yet", 16, {0.72f, 0.52f}, {0.885f, 0.95f});
        tile->m_EnterButton =
            TemplateButton(tileObject, "Enter", "Open", {0.72f, 0.1f}, {0.98f, 0.5f}, {0.3f, 0.55f, 0.3f, 1}, 22);
        // Occupies the same rectangle as the "Open" button, so no state may show both.
        tile->m_UnlockedEnterButton = TemplateButton(tileObject, "UnlockedEnter", "Go", {0.72f, 0.1f}, {0.98f, 0.5f},
                                                     {0.3f, 0.45f, 0.65f, 1}, 22);
        tile->m_InfoButton =
            TemplateButton(tileObject, "Info", "i", {0.9f, 0.7f}, {0.98f, 0.95f}, {0.4f, 0.4f, 0.45f, 1}, 20);
        Engine::SceneObject* enter = tile->m_EnterButton.Get()->Owner();
        Engine::SceneObject* unlocked = tile->m_UnlockedEnterButton.Get()->Owner();
        const auto look =
            [](Map::DungeonState state, std::vector<Engine::SceneObject*> on, std::vector<Engine::SceneObject*> off)
        {
            DungeonVisualState visual;
            visual.State = state;
            visual.ActiveGameObjects.assign(on.begin(), on.end());
            visual.InactiveGameObjects.assign(off.begin(), off.end());
            return visual;
        };
        // Each state lists all three objects as either on or off. This matters because tiles are
        // reused: an object left out would keep the look of the previous state. An inaccessible
        // dungeon shows the "Open" button with the "Not found yet" label, and OpenDungeon ignores
        // the press.
        tile->m_DungeonVisualStates = {
            look(Map::DungeonState::Inaccessible, {enter, unknown->Owner()}, {unlocked}),
            look(Map::DungeonState::Locked, {enter}, {unlocked, unknown->Owner()}),
            look(Map::DungeonState::Unlocked, {unlocked}, {enter, unknown->Owner()}),
            look(Map::DungeonState::Finished, {unlocked}, {enter, unknown->Owner()}),
        };
        // From here on MakeTile copies this tile, so its parts must be complete by now.
        panel->m_MapPromotionWidget = tile;
        return panel;
    }
} // namespace Scripts::Runtime::Dungeons
