/*
 * Popup that shows one dungeon or promotion gate and lets the player unlock it, enter it or travel
 * to it. Each showing runs through OnSetupBeforeShow, which resets the state of the last showing,
 * applies the look for the dungeon's state and fills in details on one of two paths chosen by
 * IsMiniDungeon. Clicks ask the dungeon or promotion service to act and then close the popup;
 * OnHide completes m_Finished and publishes messages. m_TriggerCloseMessage tells OnHide whether
 * closing means leaving a locked dungeon. Where loading or entering suspends a coroutine, the
 * popup is reached again through an ObjectRef, since it may be gone.
 */
#include "game/MapGates/DungeonEnterScreen.h"

#include "engine/assets/Catalog.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/async/CancellationToken.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/Core/Messages.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Screens/IScreenHolder.h"
#include "framework/Settings/BaseSettingsManager.h"
#include "game/AI/Power/IPowerCalculatorService.h"
#include "game/CardWidgets/CurrencyChangeView.h"
#include "game/Combat/BattleEnvironmentAsset.h"
#include "game/CombatModificators/CombatModificatorView.h"
#include "game/CombatModificators/CombatModifiersPanel.h"
#include "game/Dungeons/IDungeonService.h"
#include "game/Events/ChannelId.h"
#include "game/Map/MapScreen.h"
#include "game/Map/MapScreenData.h"
#include "game/MapPromotions/IMapPromotionService.h"
#include "game/Players/BattleEnvironmentModifications.h"
#include "game/RewardScreens/Views/RewardPreviewPrefabs.h"
#include "game/RewardScreens/Views/UpgradeUnitCardRewardPrefab.h"
#include "game/Rewards/ChestRewardPreview.h"
#include "game/Rewards/Views/RewardPrefab.h"
#include "game/Screens/IShopScreenOpener.h"
#include "game/Screens/ITooltipService.h"
#include "game/Screens/TemplateButton.h"
#include "game/Screens/TemplateLayout.h"
#include "game/Settings/MapDefinition.h"
#include "game/Settings/MapsSettingsFolder.h"
#include "game/Settings/SettingsManager.h"
#include "game/UnitCards/IZelvanUnitCardService.h"

#include <utility>

namespace Scripts::Runtime::Dungeons
{
    namespace
    {
        using Korvel::Framework::Logging::LoggingConfiguration;
        using Map::DungeonState;

        // Get yields null for a reference that is unset or whose object was destroyed, so a layout
        // lacking the part is left as it is.
        void SetActive(const Engine::ObjectRef<Engine::SceneObject>& object, bool active)
        {
            if (Engine::SceneObject* alive = object.Get())
                alive->SetActive(active);
        }

        void SetText(const Engine::ObjectRef<Engine::UI::Text>& label, const std::string& text)
        {
            if (Engine::UI::Text* alive = label.Get())
                alive->SetText(text);
        }

        // min and max are anchor fractions of the parent: {0, 0} to {0.5f, 1} is its left half at
        // full height. A horizontal row only places its children, while a column also sizes them
        // and spreads them over its full width.
        Engine::SceneObject* Row(Engine::SceneObject* parent, const char* name, Engine::Vector2 min,
                                 Engine::Vector2 max, bool horizontal)
        {
            Engine::SceneObject* object = Engine::SceneObject::Create(name, parent);
            Screens::Stretch(object, min, max);
            Engine::UI::HorizontalOrVerticalLayout* layout =
                horizontal ? static_cast<Engine::UI::HorizontalOrVerticalLayout*>(
                                 object->AddComponent<Engine::UI::HorizontalLayout>())
                           : object->AddComponent<Engine::UI::VerticalLayout>();
            layout->SetSpacing(6);
            layout->SetChildAlignment(Engine::UI::TextAnchor::MiddleCenter);
            layout->SetChildControlWidth(!horizontal);
            // In a column the height comes from each child's layout element, such as the 24 of a
            // modifier line. In a row the 22 by 22 icons keep the size they were given.
            layout->SetChildControlHeight(horizontal ? false : true);
            layout->SetChildForceExpandWidth(!horizontal);
            layout->SetChildForceExpandHeight(false);
            return object;
        }

        ::Scripts::UI::CombatModificators::CombatModifiersPanel* ModifiersPanel(Engine::SceneObject* parent,
                                                                                Engine::SceneObject* templates)
        {
            // The list takes the lower 80 percent of the parent; BuildTemplate puts the caption in
            // the strip above it, from 0.8 to 1.
            Engine::SceneObject* list = Row(parent, "Modifiers", {0, 0}, {1, 0.8f}, false);
            auto* panel = list->AddComponent<::Scripts::UI::CombatModificators::CombatModifiersPanel>();
            // The line is a pattern for the panel and not a visible entry: it hangs under
            // templates, which BuildTemplate keeps inactive.
            Engine::SceneObject* view = Engine::SceneObject::Create("Modifier", templates);
            view->AddComponent<Engine::UI::LayoutRect>();
            view->AddComponent<Engine::UI::LayoutElement>()->SetPreferredHeight(24);
            auto* modifier = view->AddComponent<::Scripts::UI::CombatModificators::CombatModificatorView>();
            // A faction's buff leads with the faction's icon.
            modifier->GraphicVisuals = Row(view, "Icons", {0, 0}, {0.08f, 1}, true);
            modifier->TextReplacementGraphicVisuals = Row(view, "TextIcons", {0.84f, 0}, {1, 1}, true);
            modifier->Description = Screens::TemplateLabel(view, "Text", "", 18, {0.1f, 0}, {0.84f, 1});
            // The icon pattern sits beside the line pattern and not inside it, so it is no part of
            // the line itself.
            Engine::SceneObject* icon = Engine::SceneObject::Create("Icon", templates);
            icon->AddComponent<Engine::UI::LayoutRect>()->SetSizeDelta({22, 22});
            icon->AddComponent<Engine::UI::LayoutElement>()->SetPreferredWidth(22);
            modifier->ModificationIcon = icon->AddComponent<Engine::UI::Image>();
            panel->Prefab = modifier;
            panel->PanelContent = list;
            return panel;
        }

        // Builds one entry of the state table. An object in neither list is not covered by that
        // state, which is why BuildTemplate names all four switched objects in every entry.
        DungeonVisualState StateLook(DungeonState state, std::vector<Engine::SceneObject*> on,
                                     std::vector<Engine::SceneObject*> off)
        {
            DungeonVisualState look;
            look.State = state;
            for (Engine::SceneObject* object : on)
                look.ActiveGameObjects.emplace_back(object);
            for (Engine::SceneObject* object : off)
                look.InactiveGameObjects.emplace_back(object);
            return look;
        }
    } // namespace

    // The dungeon, promotion and shop services are checked for null at each use, so any new use
    // needs the same check.
    void DungeonEnterScreen::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_DungeonService = locator.Get<IDungeonService>();
        m_MapPromotionService = locator.Get<Scripts::Cards::IMapPromotionService>();
        m_Shops = locator.Get<Screens::IShopScreenOpener>();
        m_PowerCalculatorService = locator.Get<Scripts::AI::Power::IPowerCalculatorService>();
        m_UnitCardService = locator.Get<Scripts::Runtime::Cards::Units::IZelvanUnitCardService>();
        m_TooltipService = locator.Get<Screens::ITooltipService>();
        if (Screens::CurrencyChangeView* price = m_CurrencyButton.Get())
            price->Initialize(context);
        // Listeners are added once here and not per showing; adding them again for each showing
        // would make one click run its action several times.
        Listen(true);
    }

    void DungeonEnterScreen::DeInitialize()
    {
        Listen(false);
    }

    // Adds or removes the same three listeners, so Initialize and DeInitialize stay matched.
    // Removal passes a newly built delegate, so it relies on delegates being equal when object and
    // method are the same. The close button is not handled here because BuildTemplate binds it.
    void DungeonEnterScreen::Listen(bool on)
    {
        const auto bind =
            [on](const Engine::ObjectRef<Engine::UI::Button>& button, const Engine::Delegate<void()>& click)
        {
            if (Engine::UI::Button* alive = button.Get())
                on ? alive->onClick.AddListener(click) : alive->onClick.RemoveListener(click);
        };
        bind(m_UnlockDungeon, {this, &DungeonEnterScreen::UnlockDungeonClick});
        bind(m_EnterButton, {this, &DungeonEnterScreen::EnterDungeonClick});
        bind(m_GoButton, {this, &DungeonEnterScreen::GoToPromotionGate});
    }

    // Prepares one showing. The reset comes first, then the state's look, then the details, and
    // last the button settings that override parts of the look.
    Engine::Task<> DungeonEnterScreen::OnSetupBeforeShow(DungeonData* data)
    {
        co_await DataPopup::OnSetupBeforeShow(data);
        m_Confirmed = false;
        // Stays false until the details are loaded, so a popup hidden during loading does not
        // publish DUNGEON_ENTRY_LEFT.
        m_TriggerCloseMessage = false;
        // A completion source takes one result only, and OnHide may have completed the one of the
        // last showing, so each showing gets its own.
        m_Finished = std::make_shared<Engine::TaskCompletionSource<bool>>();
        // Done before the null check, so a showing without data does not keep the rewards of the
        // previous one.
        ClearRewardItems();
        if (data == nullptr)
            co_return;
        // Must run before the button code below. A locked promotion opened from the list has its
        // unlock button turned on here and off again there, with the Go button taking its place.
        DungeonVisualState::ApplyFirst(m_DungeonVisualStates, data->State);
        // Taken before SetupRegular suspends; afterwards members are reached through screen and no
        // longer through this.
        Engine::ObjectRef<DungeonEnterScreen> self(this);
        if (data->IsMiniDungeon)
            SetupMini(*data);
        else
            co_await SetupRegular(*data);
        DungeonEnterScreen* screen = self.Get();
        if (screen == nullptr)
            co_return;
        SetActive(screen->MiniDungeonDetails, data->IsMiniDungeon);
        SetActive(screen->DefaultDetails, !data->IsMiniDungeon);
        if (Screens::CurrencyChangeView* price = screen->m_CurrencyButton.Get(); price != nullptr && data->Settings)
            price->SetCurrencyChange(data->Settings->UnlockCost);
        // Only a dungeon that is Locked at this point can be left without buying. A promotion gate
        // sets the flag too, but OnHide publishes the message for regular dungeons only.
        screen->m_TriggerCloseMessage = data->State == DungeonState::Locked;
        // The Inaccessible look still shows the unlock button, so it is made unclickable here and
        // not hidden.
        const bool reachable = data->State != DungeonState::Inaccessible;
        // From the map the player unlocks the gate here; from the promotion list he is sent to it.
        const bool sendsToGate = data->IsMiniDungeon && !data->OpenedFromMap;
        // Whether the unlock button shows at all is the visual state's choice.
        if (Engine::UI::Button* unlock = screen->m_UnlockDungeon.Get())
        {
            unlock->SetInteractable(reachable);
            if (sendsToGate)
                unlock->Owner()->SetActive(false);
        }
        if (Engine::UI::Button* go = screen->m_GoButton.Get())
        {
            go->Owner()->SetActive(sendsToGate);
            go->SetInteractable(reachable);
        }
    }

    // Fills in a promotion gate. Nothing here suspends, so the popup cannot go away between the
    // steps and no ObjectRef is needed.
    void DungeonEnterScreen::SetupMini(const DungeonData& data)
    {
        const Scripts::Cards::MapPromotionData* promotion =
            m_MapPromotionService != nullptr ? m_MapPromotionService->GetMapPromotion(data.ID) : nullptr;
        if (promotion != nullptr && promotion->Settings != nullptr)
        {
            const Miskana::Settings::MapPromotionSettings& settings = *promotion->Settings;
            Rewards::UpgradeCardRewardsDefinition* card = settings.UpgradeCard.Get();
            // The chests are read inside this check as well, so a promotion without card rewards
            // lists neither cards nor chests.
            if (card != nullptr && !card->Rewards.empty())
            {
                for (const auto& preview : card->Preview(1))
                    if (preview != nullptr)
                        AddRewardItem(*preview, m_RewardItemParent.Get());
                // Each chest may be unset and has its own holder, so a second chest stays in the
                // right half even when there is no first one.
                if (const auto chest = settings.RewardChestReference.Asset())
                    AddRewardItem(Rewards::ChestRewardPreview(*chest), m_ChestHolder1.Get());
                if (const auto chest = settings.RewardChestReference2.Asset())
                    AddRewardItem(Rewards::ChestRewardPreview(*chest), m_ChestHolder2.Get());
            }
        }
        if (data.Settings != nullptr)
            SetText(m_DungeonName, data.Settings->NameId.GetTranslation());
        // A promotion gate shows its dungeon's picture, or none rather than a blank box.
        if (Engine::UI::Image* image = m_MainIcon.Get())
        {
            // An empty key, a key the catalog does not contain and an asset that is no sprite
            // asset all leave sprite null. The image is then cleared and disabled, which also
            // removes the picture of an earlier showing.
            std::shared_ptr<Engine::SpriteAsset> sprite;
            if (data.Settings != nullptr && !data.Settings->Icon.Key().empty() &&
                Engine::Catalog::Current().Contains(data.Settings->Icon.Key()))
                sprite = std::dynamic_pointer_cast<Engine::SpriteAsset>(
                    Engine::Catalog::Current().LoadPinned(data.Settings->Icon.Key()));
            image->SetSprite(sprite != nullptr ? sprite->Sprite() : nullptr);
            image->SetEnabled(sprite != nullptr);
        }
        SetText(m_LocationText,
                m_MapPromotionService != nullptr ? m_MapPromotionService->GetDungeonEnterScreenCaption(data.ID) : "");
        // An earlier showing of a regular dungeon may have turned this panel on.
        SetActive(m_HeroModificationPanelParent, false);
    }

    // Fills in a regular dungeon, suspending for the battle environment and for the icon. The
    // popup is looked up again after each wait. The settings are read after both waits, so they
    // must outlive the setup.
    Engine::Task<> DungeonEnterScreen::SetupRegular(DungeonData& data)
    {
        Engine::ObjectRef<DungeonEnterScreen> self(this);
        const Miskana::Settings::DungeonSettings* settings = data.Settings;
        // Held in the coroutine until it ends, so the setup passed to ShowHeroFactionModifiers by
        // address stays valid during that call.
        std::shared_ptr<Engine::DataAsset> environment;
        // Without settings, or when the dungeon's map is not found, the environment stays null and
        // the modifiers are skipped. The destroy token ties the load to the life of this popup.
        if (settings != nullptr)
            if (Map::MapDefinition* map = Korvel::Framework::Settings::BaseSettingsManager::Get(settings->DungeonMap))
                environment = co_await map->GetBattleEnvironmentAsync(DestroyToken());
        DungeonEnterScreen* screen = self.Get();
        if (screen == nullptr)
            co_return;
        // The cast gives null both for a missing environment and for an asset of another type.
        const auto* asset =
            dynamic_cast<const External_Assets::HexCombat::Scripts::Core::BattleEnvironmentAsset*>(environment.get());
        screen->ShowHeroFactionModifiers(asset != nullptr ? &asset->Setup : nullptr);
        // The reward preview needs only the ID, so it comes before the check for missing settings.
        if (screen->m_DungeonService != nullptr)
            for (const auto& preview : screen->m_DungeonService->GetRewardPreview(data.ID))
                if (preview != nullptr)
                    screen->AddRewardItem(*preview, screen->m_RewardItemParent.Get());
        if (settings == nullptr)
            co_return;
        if (!settings->Icon.Key().empty())
        {
            // A copy owned by the coroutine, so the load does not work on the reference inside the
            // settings while suspended.
            Engine::AssetRef icon = settings->Icon;
            std::shared_ptr<Engine::SpriteAsset> sprite = co_await icon.LoadAssetAsync<Engine::SpriteAsset>();
            screen = self.Get();
            if (screen == nullptr)
                co_return;
            if (Engine::UI::Image* image = screen->m_MainIcon.Get(); image != nullptr && sprite != nullptr)
            {
                image->SetSprite(sprite->Sprite());
                image->SetEnabled(true);
            }
        }
        SetText(screen->m_DungeonName, settings->NameId.GetTranslation());
        SetText(screen->m_Description, settings->DescriptionEnterId.GetTranslation());
    }

    // Turns the caption and list on only when the panel, the setup and its HeroFactionModifiers
    // are all present; otherwise it returns without touching them.
    void DungeonEnterScreen::ShowHeroFactionModifiers(
        const External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup* setup)
    {
        ::Scripts::UI::CombatModificators::CombatModifiersPanel* panel = m_HeroModificationPanel.Get();
        if (panel == nullptr || setup == nullptr || setup->HeroFactionModifiers == nullptr)
            return;
        SetActive(m_HeroModificationPanelParent, true);
        // Every buff once per bonus faction, with that faction's icon, then the constraints.
        panel->Create(
            External_Assets::HexCombat::Scripts::Core::BattleEnvironmentModifications::GetHeroFactionModificators(
                *setup));
    }

    // Creates the widget that the prefab set picks for this kind of reward. A kind without a
    // prefab, or a missing parent, adds nothing. Each created item is recorded so that
    // ClearRewardItems can destroy it.
    void DungeonEnterScreen::AddRewardItem(const Korvel::Framework::MetaRewards::Interfaces::IRewardPreview& preview,
                                           Engine::SceneObject* parent)
    {
        const Rewards::Views::RewardPreviewPrefabs* prefabs = m_RewardPrefabs.Get();
        const Rewards::Views::RewardPrefab* prefab = prefabs != nullptr ? prefabs->GetRewardPrefab(preview) : nullptr;
        if (prefab == nullptr || parent == nullptr)
            return;
        Rewards::Views::RewardPrefab* item = Engine::Instantiate(prefab, parent);
        // The prefab may be inactive as a pattern, so the copy is turned on explicitly.
        item->Owner()->SetActive(true);
        // The services go in before SetReward, so a card widget already has them when it receives
        // its reward.
        if (auto* card = dynamic_cast<Screens::Rewards::UpgradeUnitCardRewardPrefab*>(item))
            card->SetCardServices(m_PowerCalculatorService, m_UnitCardService, m_TooltipService);
        item->SetReward(preview);
        m_RewardItems.emplace_back(item);
    }

    // Runs at the start of each setup and again on clean-up. The references let it skip items that
    // were already destroyed, and clearing the list makes a second call harmless.
    void DungeonEnterScreen::ClearRewardItems()
    {
        for (const auto& item : m_RewardItems)
            if (Rewards::Views::RewardPrefab* alive = item.Get())
                Engine::Destroy(alive->Owner());
        m_RewardItems.clear();
    }

    void DungeonEnterScreen::OnCleanUp()
    {
        ClearRewardItems();
    }

    // A click handler returns nothing and cannot wait, so the coroutine is started and left to
    // finish by itself.
    void DungeonEnterScreen::UnlockDungeonClick()
    {
        UnlockDungeon().Forget();
    }

    // Buys the dungeon or gate. A refusal by the service leads to the shop for the currency of the
    // unlock cost. After success a gate just closes the popup, while a dungeon is entered first.
    Engine::Task<> DungeonEnterScreen::UnlockDungeon()
    {
        DungeonData* data = Data();
        if (data == nullptr || data->Settings == nullptr)
            co_return;
        if (data->IsMiniDungeon)
        {
            if (m_MapPromotionService == nullptr)
                co_return;
            if (m_MapPromotionService->UnlockMapPromotionGate(data->ID))
            {
                // Set before closing, because OnHide hands m_Confirmed to whoever waits on
                // m_Finished.
                m_Confirmed = true;
                CloseScreenSilent();
                co_return;
            }
            co_await CloseAndOpenShop(data->Settings->UnlockCost.Currency.Shared());
            co_return;
        }
        // A click in another state, for example after the dungeon was already unlocked, must not
        // try to buy it again.
        if (data->State != DungeonState::Locked || m_DungeonService == nullptr)
            co_return;
        if (!m_DungeonService->UnlockDungeon(data->ID))
        {
            co_await CloseAndOpenShop(data->Settings->UnlockCost.Currency.Shared());
            co_return;
        }
        // Bought: the dungeon's map covers this screen while it is entered, which is no leaving.
        m_TriggerCloseMessage = false;
        // Entering suspends for as long as the service needs, and the popup may be destroyed by
        // then.
        Engine::ObjectRef<DungeonEnterScreen> self(this);
        co_await m_DungeonService->EnterDungeon(data->ID);
        if (DungeonEnterScreen* screen = self.Get())
            screen->CloseScreenSilent();
    }

    // Closes the popup and offers the shop at the given currency. The currency is taken by value,
    // so this coroutine shares its ownership and does not depend on the popup's data after
    // closing.
    Engine::Task<> DungeonEnterScreen::CloseAndOpenShop(
        std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> currency)
    {
        // Read while the popup is still open, because the shop is shown on the same holder after
        // the close.
        Korvel::Framework::Screens::IScreenHolder* holder = GetScreenHolder();
        CloseScreenSilent();
        if (m_Shops == nullptr || holder == nullptr || currency == nullptr)
        {
            LoggingConfiguration::GetLogger<DungeonEnterScreen>().Warning(
                "Not enough currency to unlock and no shop to offer");
            co_return;
        }
        co_await m_Shops->ShowShopAt(*holder, std::move(currency));
    }

    void DungeonEnterScreen::EnterDungeonClick()
    {
        EnterDungeon().Forget();
    }

    // Enters a dungeon that is Unlocked or Finished, so a finished one can be entered again. In
    // the states Locked and Inaccessible the click does nothing.
    Engine::Task<> DungeonEnterScreen::EnterDungeon()
    {
        DungeonData* data = Data();
        if (data == nullptr || m_DungeonService == nullptr ||
            (data->State != DungeonState::Unlocked && data->State != DungeonState::Finished))
            co_return;
        // The popup stays open while the dungeon is being entered and closes afterwards if it
        // still exists.
        Engine::ObjectRef<DungeonEnterScreen> self(this);
        co_await m_DungeonService->EnterDungeon(data->ID);
        if (DungeonEnterScreen* screen = self.Get())
            screen->CloseScreenSilent();
    }

    // Opens the map that holds the promotion's gate with the player placed at the gate, then
    // closes this popup. Missing data, promotion or settings end it quietly, while a MapID that
    // matches no map is logged as an error. In these cases the popup stays open.
    void DungeonEnterScreen::GoToPromotionGate()
    {
        DungeonData* data = Data();
        const Scripts::Cards::MapPromotionData* promotion = data != nullptr && m_MapPromotionService != nullptr
                                                                ? m_MapPromotionService->GetMapPromotion(data->ID)
                                                                : nullptr;
        if (promotion == nullptr || promotion->Settings == nullptr)
            return;
        const auto* maps = dynamic_cast<const Settings::MapsSettingsFolder*>(Settings::SettingsManager::MapsSettings());
        // Filled in by TryGetMap and used only after that call has succeeded.
        Map::MapDefinition* map = nullptr;
        if (maps == nullptr || !maps->TryGetMap(promotion->Settings->MapID, map))
        {
            LoggingConfiguration::GetLogger<DungeonEnterScreen>().Error("The promotion gate {} names map {}, which is "
                                                                        "none of the maps",
                                                                        data->ID, promotion->Settings->MapID);
            return;
        }
        Korvel::Framework::Screens::IScreenHolder* holder = GetScreenHolder();
        if (holder == nullptr)
            return;
        Screens::MapScreenData show;
        show.MapSetup.Map = map;
        // The flag and the position belong together: the flag makes the map use MapPosition of the
        // promotion as the player's place.
        show.MapSetup.OverridePlayerPos = true;
        show.MapSetup.PlayerPosOverride = promotion->Settings->MapPosition;
        show.ForceMapReload = true;
        show.Navigation = true;
        show.SetUiVisible = true;
        show.SetPlusButtonsVisible = true;
        holder->Show(Screens::MapScreen::ID, std::move(show), true);
        m_TriggerCloseMessage = false;
        CloseScreen();
    }

    // Closes without counting as leaving a locked dungeon. The flag has to be cleared before
    // CloseScreen, since OnHide reads it.
    void DungeonEnterScreen::CloseScreenSilent()
    {
        m_TriggerCloseMessage = false;
        CloseScreen();
    }

    // Runs when the popup closes and also when another screen covers it, so it can run more than
    // once per showing.
    void DungeonEnterScreen::OnHide(bool stayOnStack, bool isOnTop)
    {
        DataPopup::OnHide(stayOnStack, isOnTop);
        // Comes before the data check, so a waiter is released even when there is no data.
        // TrySetResult keeps the first result and accepts a repeated call without failing.
        m_Finished->TrySetResult(m_Confirmed);
        const DungeonData* data = Data();
        if (data == nullptr)
            return;
        using Channels = Events::ChannelId::Dungeons;
        if (m_TriggerCloseMessage && !data->IsMiniDungeon && data->Settings != nullptr)
        {
            // Told once per showing, also when another screen covered this one first.
            m_TriggerCloseMessage = false;
            Korvel::Framework::Core::Messages::Publish(Channels::DUNGEON_ENTRY_LEFT, data->ID, data->DungeonClass());
        }
        // A promotion of class Platinum publishes its own message at every hide, whether or not
        // the gate was unlocked in this showing. Promotions of other classes publish nothing here.
        if (data->IsMiniDungeon && m_MapPromotionService != nullptr)
        {
            const Scripts::Cards::MapPromotionData* promotion = m_MapPromotionService->GetMapPromotion(data->ID);
            if (promotion != nullptr && promotion->Settings != nullptr &&
                promotion->PromotionClass() == Map::DungeonClass::Platinum)
                Korvel::Framework::Core::Messages::Publish(Channels::PROMOTION_GATE_OPENED, data->ID,
                                                           Map::DungeonClass::Platinum);
        }
    }

    // Builds the popup in code, with every position given as anchor fractions of the parent. For
    // example, the panel from 0.06 to 0.94 leaves a margin of 6 percent on the left and right.
    Engine::SceneObject* DungeonEnterScreen::BuildTemplate()
    {
        using namespace Screens;
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("DungeonEnterScreen");
        auto* screen = AddPopupOverCanvas<DungeonEnterScreen>(root);
        screen->m_IsTransparentScreen = true;
        // Parent of the patterns that ModifiersPanel creates. It is inactive, so they do not show
        // in the popup.
        Engine::SceneObject* templates = Engine::SceneObject::Create("Templates", root);
        Stretch(templates);
        templates->SetActive(false);
        Engine::SceneObject* panel =
            TemplateBox(root, "Panel", {0.06f, 0.12f}, {0.94f, 0.88f}, {0.2f, 0.17f, 0.26f, 1})->Owner();
        screen->m_DungeonName = TemplateLabel(panel, "Name", "", 36, {0.04f, 0.9f}, {0.96f, 0.98f});
        screen->m_DungeonName.Get()->SetColor({1, 0.85f, 0.3f, 1});
        Engine::SceneObject* icon = Engine::SceneObject::Create("Icon", panel);
        Stretch(icon, {0.04f, 0.68f}, {0.3f, 0.88f});
        screen->m_MainIcon = icon->AddComponent<Engine::UI::Image>();

        // The two detail blocks cover the same area beside the icon. OnSetupBeforeShow turns on
        // the one that fits the data and turns the other off.
        Engine::SceneObject* details = Engine::SceneObject::Create("DefaultDetails", panel);
        Stretch(details, {0.32f, 0.68f}, {0.96f, 0.88f});
        screen->DefaultDetails = details;
        screen->m_Description = TemplateLabel(details, "Description", "", 22, {0, 0}, {1, 1});
        Engine::SceneObject* mini = Engine::SceneObject::Create("MiniDungeonDetails", panel);
        Stretch(mini, {0.32f, 0.68f}, {0.96f, 0.88f});
        screen->MiniDungeonDetails = mini;
        screen->m_LocationText = TemplateLabel(mini, "Location", "", 22, {0, 0.5f}, {1, 1});
        Engine::SceneObject* chests = Row(mini, "Chests", {0, 0}, {1, 0.5f}, true);
        screen->m_ChestHolder1 = Row(chests, "Chest1", {0, 0}, {0.5f, 1}, true);
        screen->m_ChestHolder2 = Row(chests, "Chest2", {0.5f, 0}, {1, 1}, true);

        Engine::SceneObject* modifiers = Engine::SceneObject::Create("HeroModifiers", panel);
        Stretch(modifiers, {0.04f, 0.42f}, {0.96f, 0.66f});
        TemplateLabel(modifiers, "Caption", "Hero faction bonuses", 20, {0, 0.8f}, {1, 1});
        screen->m_HeroModificationPanelParent = modifiers;
        screen->m_HeroModificationPanel = ModifiersPanel(modifiers, templates);
        // Hidden until ShowHeroFactionModifiers has something to list.
        modifiers->SetActive(false);

        screen->m_RewardItemParent = Row(panel, "Rewards", {0.04f, 0.26f}, {0.96f, 0.42f}, true);

        Engine::UI::Text* unknown = TemplateLabel(panel, "Undiscovered", "Find its entrance on the map first", 22,
                                                  {0.04f, 0.2f}, {0.96f, 0.26f});
        Engine::SceneObject* priceObject = Engine::SceneObject::Create("Price", panel);
        Stretch(priceObject, {0.3f, 0.19f}, {0.7f, 0.26f});
        auto* price = priceObject->AddComponent<CurrencyChangeView>();
        Engine::SceneObject* priceIcon = Engine::SceneObject::Create("Icon", priceObject);
        Stretch(priceIcon, {0, 0}, {0.25f, 1});
        price->Icon = priceIcon->AddComponent<Engine::UI::Image>();
        price->Value = TemplateLabel(priceObject, "Value", "", 26, {0.28f, 0}, {1, 1});
        screen->m_CurrencyButton = price;

        // Unlock, Enter and Go share one rectangle. The state look switches the first two, and
        // OnSetupBeforeShow switches Go and may hide Unlock.
        screen->m_UnlockDungeon =
            TemplateButton(panel, "Unlock", "Unlock", {0.06f, 0.04f}, {0.36f, 0.17f}, {0.3f, 0.55f, 0.3f, 1}, 28);
        screen->m_EnterButton =
            TemplateButton(panel, "Enter", "Enter", {0.06f, 0.04f}, {0.36f, 0.17f}, {0.3f, 0.45f, 0.65f, 1}, 28);
        screen->m_GoButton =
            TemplateButton(panel, "Go", "Go there", {0.06f, 0.04f}, {0.36f, 0.17f}, {0.3f, 0.45f, 0.65f, 1}, 28);
        // The Go button is in no state look, because it depends on where the popup was opened from
        // and not on the dungeon's state.
        screen->m_GoButton.Get()->Owner()->SetActive(false);
        Engine::UI::Button* close =
            TemplateButton(panel, "Close", "Back", {0.64f, 0.04f}, {0.94f, 0.17f}, {0.6f, 0.25f, 0.22f, 1}, 28);
        close->onClick.Bind(screen, &DungeonEnterScreen::CloseClick);

        Engine::SceneObject* unlock = screen->m_UnlockDungeon.Get()->Owner();
        Engine::SceneObject* enter = screen->m_EnterButton.Get()->Owner();
        // One entry per state. Locked shows the button with its price, Inaccessible shows the
        // button with the hint instead of the price, and Unlocked and Finished look the same. A
        // new switched object has to be added to all entries.
        screen->m_DungeonVisualStates = {
            StateLook(DungeonState::Inaccessible, {unknown->Owner(), unlock}, {enter, priceObject}),
            StateLook(DungeonState::Locked, {unlock, priceObject}, {enter, unknown->Owner()}),
            StateLook(DungeonState::Unlocked, {enter}, {unlock, priceObject, unknown->Owner()}),
            StateLook(DungeonState::Finished, {enter}, {unlock, priceObject, unknown->Owner()}),
        };
        return root;
    }

    // Hands over the builder function and not a finished object. It has to run before the popup is
    // first requested by TemplateAddress.
    void DungeonEnterScreen::RegisterTemplate()
    {
        Engine::TemplateRegistry::Register(TemplateAddress, &DungeonEnterScreen::BuildTemplate, true);
    }
} // namespace Scripts::Runtime::Dungeons
