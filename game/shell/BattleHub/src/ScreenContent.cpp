/*
 * Builds the hub, the map screen, the battle result popup and a general question popup in code,
 * and registers them and the game's other screens and popups with the template registry. Small
 * helpers each make a subtree, put a component on it and fill that component's fields; the hub's
 * builder places these subtrees and stores them in the hub's own fields. Positions are fractions
 * of the parent, counted from its lower left corner. RegisterScreenContent has to run before
 * ExtendBattleScreenTemplate, which wraps the hub builder already registered. SpreadHubTabs finds
 * the navigation tabs by object name, so those names must stay as they are.
 */
#include "game/BattleHub/ScreenContent.h"

#include "engine/assets/Catalog.h"
#include "engine/assets/CatalogSprite.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Text.h"
#include "framework/Components/TextAditionAnimationScript.h"
#include "game/AdventureScreens/AdventureButton.h"
#include "game/AdventureScreens/AdventureScreensContent.h"
#include "game/BattleHub/ArenaInfoPopup.h"
#include "game/BattleHub/BattleScreen.h"
#include "game/BattleHub/CurrencyBar.h"
#include "game/BattleHub/Dungeons/DungeonScreenTemplates.h"
#include "game/BattleHub/FillerChest.h"
#include "game/BattleHub/Navigation/NavigationItems.h"
#include "game/BattleHub/Navigation/NavigationPanel.h"
#include "game/BattleHub/PlayerPanel.h"
#include "game/BattleHub/Popups/BattlePassScreen.h"
#include "game/BattleHub/Popups/QuestsPopup.h"
#include "game/BattleHub/Popups/QuestsPopupTemplate.h"
#include "game/BattleHub/Popups/TimedRewardPopupTemplates.h"
#include "game/BattleHub/SettingsPopup.h"
#include "game/BattleHub/TrophyScreen.h"
#include "game/Campaing/MapInfoButton.h"
#include "game/Campaing/MapPortalButton.h"
#include "game/Challenges/ChallengesScreen.h"
#include "game/ChestSlots/ChestFillBar.h"
#include "game/ChestSlots/ChestSlotPrefabPanel.h"
#include "game/ChestSlots/ChestSlotTemplate.h"
#include "game/ChestSlots/ChestUnlockPopup.h"
#include "game/CompetitionsMarket/CompetitionsMarketScreen.h"
#include "game/Map/MapScreen.h"
#include "game/Map/MapScreen/MapScreenTemplate.h"
#include "game/MapGates/GatePopups.h"
#include "game/Merchant/MerchantButton.h"
#include "game/Popups/CampfirePopup.h"
#include "game/Popups/CharacterDialogPopup.h"
#include "game/Popups/ChestRewardPopup.h"
#include "game/Popups/ChestRewardPopupTemplate.h"
#include "game/Popups/CinematicPopup.h"
#include "game/Popups/CombatFinishedPopup.h"
#include "game/Popups/CreditsPopup.h"
#include "game/Popups/CurrencyConfirmPopup.h"
#include "game/Popups/GenericZelvanPopup.h"
#include "game/Popups/OneOffPopupTemplates.h"
#include "game/Popups/PromoCodePopup.h"
#include "game/Popups/SpecialOfferPopup.h"
#include "game/Quests/GoalViews.h"
#include "game/RewardScreens/BattleRewardsPanelTemplate.h"
#include "game/RewardScreens/RewardInfoPanel.h"
#include "game/RewardScreens/RewardInfoTemplate.h"
#include "game/RewardScreens/TimedRewards/DailyRewardPopup.h"
#include "game/RewardScreens/TimedRewards/GameplayRewardPopup.h"
#include "game/RewardScreens/Views/RewardViewTemplates.h"
#include "game/Screens/MainScreen.h"
#include "game/Screens/MiniNotificationsReciever.h"
#include "game/Screens/Rewards/RewardHelper.h"
#include "game/Screens/TemplateButton.h"
#include "game/Screens/TemplateLayout.h"
#include "game/Screens/TemplateSounds.h"
#include "game/TimedEvents/Visuals/ChooseEventDifficultyPopup.h"
#include "game/TimedEvents/Visuals/TimedEventEventButton.h"
#include "game/TimedEvents/Visuals/TimedEventPopup.h"
#include "game/UI/SoundFader.h"
#include "game/Utils/Filler.h"
#include "game/Utils/NestedComponent.h"

#include <algorithm>
#include <vector>

namespace Scripts::Runtime::Screens
{
    namespace
    {
        // Makes a centred text that fills the given part of its parent. Callers that want another
        // alignment or a bold style change it on the returned text.
        Engine::UI::Text* Label(Engine::SceneObject* parent, const char* name, const char* text, int size,
                                Engine::Vector2 anchorMin, Engine::Vector2 anchorMax, Engine::Color color)
        {
            Engine::SceneObject* object = Engine::SceneObject::Create(name, parent);
            Stretch(object, anchorMin, anchorMax);
            auto* label = object->AddComponent<Engine::UI::Text>();
            label->SetText(text);
            label->SetFontSize(size);
            label->SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
            label->SetColor(color);
            // Most labels here lie on a button; as a raycast target the text would catch the tap
            // before the button's image does.
            label->SetRaycastTarget(false);
            return label;
        }

        // Unlike Label, this leaves the image able to take taps, so callers that use it as
        // decoration have to switch that off themselves.
        Engine::UI::Image* Box(Engine::SceneObject* parent, const char* name, Engine::Vector2 anchorMin,
                               Engine::Vector2 anchorMax, Engine::Color color)
        {
            return TemplateBox(parent, name, anchorMin, anchorMax, color);
        }

        constexpr const char* QuestBadgeAddress = "assets/notifications/QuestBadge";

        // The finished, unclaimed quests of every period, in the badge's corner of the button.
        void QuestBadge(Engine::SceneObject* button)
        {
            // Two objects are needed: the corner stays active and carries the receiver, while the
            // badge inside it is switched on and off. With both on one object, hiding the badge
            // would switch off the receiver too.
            Engine::SceneObject* corner = Engine::SceneObject::Create("QuestBadge", button);
            Stretch(corner, {0.78f, 0.55f}, {1, 1});
            Engine::UI::Image* look = Box(corner, "Badge", {0, 0}, {1, 1}, {0.8f, 0.2f, 0.2f, 1});
            look->SetRaycastTarget(false);
            auto* badge = look->Owner()->AddComponent<MiniNotificationPrefab>();
            badge->ColorBackground = look;
            badge->CountTest = TemplateLabel(look->Owner(), "Count", "", 16, {0, 0}, {1, 1});
            // Hidden from the start, so that no empty badge is seen before there is a count to
            // show.
            look->Owner()->SetActive(false);
            auto* receiver = corner->AddComponent<MiniNotificationsReciever>();
            receiver->Parent = corner;
            receiver->NotifPrefab = badge;
            receiver->Type = Engine::AssetLink<Notifications::MiniNotificationType>(std::string(QuestBadgeAddress));
        }

        // A coloured rectangle with a label that calls the hub back when clicked; with a picture,
        // the picture stands on its left and the label beside it.
        Engine::UI::Button* HubButton(Engine::SceneObject* parent, BattleScreen* hub, const char* name,
                                      const char* text, int size, Engine::Vector2 anchorMin, Engine::Vector2 anchorMax,
                                      Engine::Color color, void (BattleScreen::*onClick)(),
                                      const char* picture = nullptr)
        {
            // The image is both the button's look and the area that takes the tap, so it keeps its
            // raycast target; the icon and the label on top give theirs up.
            Engine::UI::Image* image = Box(parent, name, anchorMin, anchorMax, color);
            auto* button = image->Owner()->AddComponent<Engine::UI::Button>();
            AddEventSound(image->Owner(), TemplateClips::Tap);
            // Without a handler the button is left unbound for another component to wire, and hub
            // is not used. That is why the navigation bar can pass null for both.
            if (onClick != nullptr)
                button->onClick.Bind(hub, onClick);
            float labelStart = 0;
            // A picture that was not asked for and one that yields no sprite end the same way: no
            // icon is made and the label keeps the full width. With a sprite the label starts at
            // 0.3, where the icon's area ends.
            if (auto sprite = picture != nullptr ? Engine::CatalogSprite(picture) : nullptr)
            {
                Engine::UI::Image* icon =
                    Box(image->Owner(), "Icon", {0.03f, 0.12f}, {0.3f, 0.88f}, Engine::Color::White());
                icon->SetSprite(std::move(sprite));
                icon->SetPreserveAspect(true);
                icon->SetRaycastTarget(false);
                labelStart = 0.3f;
            }
            Label(image->Owner(), "Label", text, size, {labelStart, 0}, {1, 1}, Engine::Color::White());
            return button;
        }

        // A bar filled from the left: its background, and the filled image over it.
        Engine::UI::Image* FillBar(Engine::SceneObject* parent, const char* name, Engine::Vector2 anchorMin,
                                   Engine::Vector2 anchorMax, Engine::Color back, Engine::Color fill)
        {
            // The filled image is returned, not the background. Callers that want to put a text
            // over the whole bar climb from it to its parent, so Fill has to stay a direct child
            // of the background.
            Engine::UI::Image* background = Box(parent, name, anchorMin, anchorMax, back);
            background->SetRaycastTarget(false);
            Engine::UI::Image* filled = Box(background->Owner(), "Fill", {0, 0}, {1, 1}, fill);
            filled->SetType(Engine::UI::Image::Type::Filled);
            filled->SetFillMethod(Engine::UI::Image::FillMethod::Horizontal);
            // The origin is passed as a plain number whose meaning depends on the fill method.
            // With the horizontal method this value stands for the left end, although the name it
            // is taken from says Bottom.
            filled->SetFillOrigin(static_cast<int>(Engine::UI::Image::Origin360::Bottom));
            // Starts empty, so the bar does not flash full before its owner sets the first value.
            filled->SetFillAmount(0);
            filled->SetRaycastTarget(false);
            return filled;
        }

        // The content summary a kill chest shows when tapped before it is full: the currency
        // and resource rows, the number of cards and their rarities.
        Rewards::RewardInfoPanel* KillChestInfo(Engine::SceneObject* parent)
        {
            // The panel takes the chest's whole rectangle and starts hidden, to be shown through
            // the chest's RewardInfo field.
            Rewards::RewardInfoPanel* info =
                Rewards::BuildRewardInfoPanel(parent, {0, 0}, {1, 1}, {0.12f, 0.14f, 0.2f, 0.95f});
            info->Owner()->SetActive(false);
            return info;
        }

        // A kill chest: its picture and name, the bar with the count (or the lock's countdown) and
        // the kill icon at its end, and the claim button over it once full. A tap on the chest
        // claims it when full and shows what it holds otherwise.
        ChestSlots::FillerChest* KillChest(Engine::SceneObject* parent, const char* name, const char* text,
                                           Engine::Vector2 anchorMin, Engine::Vector2 anchorMax, const char* chestType,
                                           int32_t target, Engine::TimeSpan lock)
        {
            // Two components share the work on this object: FillerChest holds the save keys, the
            // chest type and the reward summary, while ChestFillBar holds the target, the lock
            // time and the visible parts. They are joined at the end through chest->FillBar.
            Engine::UI::Image* body = Box(parent, name, anchorMin, anchorMax, {0.36f, 0.22f, 0.16f, 1});
            auto* chest = body->Owner()->AddComponent<ChestSlots::FillerChest>();
            // The save keys are made from the object's name: "KillerChest" gives
            // "KillerChest_Data" and "KillerChest_Data_Old". Renaming the object would therefore
            // point the chest at different saved data.
            chest->PersistentKey = std::string(name) + "_Data";
            chest->MigrationPersistentKey = std::string(name) + "_Data_Old";
            chest->ChestType =
                Engine::AssetLink<Korvel::Framework::MetaRewards::RewardChest::RewardChestType>(chestType);
            auto* bar = body->Owner()->AddComponent<ChestSlots::ChestFillBar>();
            // The target is the count at which the bar is full, and LockInterval is the time span
            // the caller chose for this chest.
            bar->ValueToFill = target;
            bar->LockInterval = lock;
            bar->FillerIcon = Engine::CatalogSprite("sprites/hub/battle");
            // The chest's body and the smaller claim button both call the same Claim, so that
            // method has to cope with a tap while the bar is not yet full.
            body->Owner()->AddComponent<Engine::UI::Button>()->onClick.Bind(bar, &ChestSlots::ChestFillBar::Claim);
            AddEventSound(body->Owner(), TemplateClips::Tap);

            Engine::UI::Image* icon =
                Box(body->Owner(), "ChestIcon", {0.03f, 0.3f}, {0.33f, 0.97f}, Engine::Color::White());
            icon->SetPreserveAspect(true);
            icon->SetRaycastTarget(false);
            bar->IconImage = icon;
            Label(body->Owner(), "Label", text, 20, {0.33f, 0.6f}, {1, 1}, {1, 0.85f, 0.3f, 1});
            Engine::UI::Image* fill = FillBar(body->Owner(), "Bar", {0.05f, 0.06f}, {0.85f, 0.28f},
                                              {0.1f, 0.1f, 0.12f, 1}, {0.8f, 0.3f, 0.2f, 1});
            bar->FillerImage = fill;
            // From the filled image up to the bar's background. The count is added there after
            // Fill, so it is drawn over the coloured part and is not tied to the fill itself.
            Engine::SceneObject* barObject = fill->Owner()->GetTransform()->Parent()->Owner();
            // The animation script sits on its own object and drives the label below it; the bar
            // is given the script, not the text.
            auto* count = Engine::SceneObject::Create("Count", barObject)
                              ->AddComponent<Korvel::Framework::Components::TexMeshAdditionAnimationScript>();
            Stretch(count->Owner());
            count->CountLabel = Label(count->Owner(), "Label", "", 18, {0, 0}, {1, 1}, Engine::Color::White());
            bar->BarLabel = count;
            Engine::UI::Image* killIcon =
                Box(body->Owner(), "KillIcon", {0.85f, 0.02f}, {1, 0.32f}, Engine::Color::White());
            killIcon->SetPreserveAspect(true);
            killIcon->SetRaycastTarget(false);
            bar->FillerIconImage = killIcon;
            // Lies between the title and the bar, to the right of the chest's picture, and stays
            // hidden until the bar has something to claim.
            Engine::UI::Image* claim =
                Box(body->Owner(), "ClaimButton", {0.35f, 0.3f}, {0.97f, 0.6f}, {0.3f, 0.55f, 0.3f, 1});
            claim->Owner()->AddComponent<Engine::UI::Button>()->onClick.Bind(bar, &ChestSlots::ChestFillBar::Claim);
            Label(claim->Owner(), "Label", "Claim", 18, {0, 0}, {1, 1}, Engine::Color::White());
            claim->Owner()->SetActive(false);
            bar->ClaimButton = claim->Owner()->GetComponent<Engine::UI::Button>();
            chest->FillBar = bar;
            // Added as the last child of the body, so that the summary, once shown, covers the
            // picture, the bar and the claim button.
            chest->RewardInfo = KillChestInfo(body->Owner());
            // The kills fly in from the middle of the hub.
            chest->Origin = Engine::SceneObject::Create("KillsOrigin", Engine::SceneObject::Create("Kills", parent))
                                ->GetTransform();
            // The parent of the origin gets the middle fifth of the screen in both directions. It
            // hangs under the screen and not under the chest, so hiding the chest does not switch
            // it off.
            Stretch(chest->Origin->Parent()->Owner(), {0.4f, 0.4f}, {0.6f, 0.6f});
            // Shown by the hub when its feature is on.
            body->Owner()->SetActive(false);
            return chest;
        }

        // The adventure's entry beside the versus control: the adventure popup, or back into a
        // started run; marked locked while the mode is closed.
        Engine::UI::Button* AdventureEntry(Engine::SceneObject* root, BattleScreen* hub)
        {
            // No handler is given, because AdventureButton receives the button below and decides
            // what a tap does. The hub is passed on but stays unbound.
            Engine::UI::Button* button = HubButton(root, hub, "Adventure", "Adventure", 24, {0.03f, 0.395f},
                                                   {0.3f, 0.455f}, {0.3f, 0.45f, 0.35f, 1}, nullptr);
            auto* entry = button->Owner()->AddComponent<AdventureScreens::AdventureButton>();
            entry->m_EnterButton = button;
            // A tag on the button's top corner, clear of its label's letters.
            Engine::UI::Image* locked =
                Box(button->Owner(), "Locked", {0.55f, 0.82f}, {1.02f, 1.18f}, {0.45f, 0.2f, 0.2f, 1});
            // The tag reaches past the button's edges, to 1.02 across and 1.18 up, and must not
            // catch taps in the part that overlaps the button.
            locked->SetRaycastTarget(false);
            Label(locked->Owner(), "Label", "Locked", 12, {0, 0}, {1, 1}, Engine::Color::White());
            // The whole tag with its label is handed over as one object, so a single switch shows
            // or hides both.
            entry->m_LockedVisuals = locked->Owner();
            return button;
        }

        // The button of the running events, over the fight: the last one's graphic, a countdown for
        // each of the two that can run at once, and a tap opens the first; hidden while none runs.
        void EventEntries(Engine::SceneObject* root)
        {
            // The box starts hidden, and its component receives every part it needs here: the
            // button, the holder for the event's graphic and the two timers.
            Engine::UI::Image* box =
                Box(root, "EventButton", {0.03f, 0.615f}, {0.97f, 0.655f}, {0.45f, 0.3f, 0.55f, 1});
            auto* entry = box->Owner()->AddComponent<TimedEvents::TimedEventEventButton>();
            entry->EnterButton = box->Owner()->AddComponent<Engine::UI::Button>();
            AddEventSound(box->Owner(), TemplateClips::Tap);
            Engine::SceneObject* graphic = Engine::SceneObject::Create("Graphic", box->Owner());
            Stretch(graphic, {0.01f, 0.1f}, {0.3f, 0.9f});
            entry->ButtonHolder = graphic->GetTransform();
            // Timer0 spans 0.32 to 0.65 and Timer1 spans 0.66 to 0.99, to the right of the
            // graphic, which ends at 0.3. The order in Timers is the order from left to right.
            for (int32_t slot = 0; slot < 2; ++slot)
            {
                const float left = slot == 0 ? 0.32f : 0.66f;
                entry->Timers.emplace_back(Label(box->Owner(), slot == 0 ? "Timer0" : "Timer1", "", 13, {left, 0},
                                                 {left + 0.33f, 1}, Engine::Color::White()));
            }
            box->Owner()->SetActive(false);
        }

        // The navigation bar of a main screen: the tabs whose screens exist so far.
        UI::Navigation::NavigationPanel* NavigationBar(Engine::SceneObject* root)
        {
            using UI::Navigation::BattleScreenNavigation;
            using UI::Navigation::NavigationPanel;
            // Shared by the hub and the map screen. Each call makes a new bar, so the two screens
            // do not share tabs or state.
            const Engine::Color panelColor{0.2f, 0.24f, 0.32f, 1};
            Engine::UI::Image* bar = Box(root, "NavigationPanel", {0, 0}, {1, 0.08f}, {0.15f, 0.18f, 0.25f, 1});
            auto* navigation = bar->Owner()->AddComponent<NavigationPanel>();
            // A horizontal scale of 0 makes the bar invisible although it is active. It appears
            // once its x scale is raised, so code that shows the bar has to change the scale and
            // not only the active flag.
            bar->Owner()->GetTransform()->SetLocalScale({0, 1, 1});
            // The object names "Battle" and "Map" are also what SpreadHubTabs searches for; a
            // renamed tab would be left out when the bar is divided up.
            auto* battleTab = HubButton(bar->Owner(), nullptr, "Battle", "Battle", 24, {0.35f, 0.1f}, {0.65f, 0.9f},
                                        {0.75f, 0.45f, 0.12f, 1}, nullptr, "sprites/hub/battle");
            // The navigation component tells the panel which tab this is and owns the button's
            // behaviour, which is why HubButton got neither hub nor handler.
            auto* tab = battleTab->Owner()->AddComponent<BattleScreenNavigation>();
            tab->m_NavigationTab = UI::Navigation::GameNavigation::Battle;
            tab->m_Button = battleTab;
            navigation->Navigators.emplace_back(tab);
            // The map tab opens the default map.
            auto* mapTab =
                HubButton(bar->Owner(), nullptr, "Map", "Map", 24, {0.02f, 0.1f}, {0.32f, 0.9f}, panelColor, nullptr);
            // Same pattern as the battle tab, but with its own component type. It is added second,
            // so Navigators holds the battle tab first even though the map tab stands to its left.
            auto* mapItem = mapTab->Owner()->AddComponent<UI::Navigation::MapScreenNavigationItem>();
            mapItem->m_NavigationTab = UI::Navigation::GameNavigation::Map;
            mapItem->m_Button = mapTab;
            navigation->Navigators.emplace_back(mapItem);
            return navigation;
        }

        // The hub, top to bottom: the player and the settings; the arena with its trophy bar; the
        // kill chests either side of the fight button, the versus control; the entry buttons; the
        // chest slots; the download bar; the navigation bar.
        // The goal chain's bar over the arena panel: the goal with its picture, its progress with
        // the count, the reward it pays, and the claim button once it is done.
        void GoalChainBar(Engine::SceneObject* parent)
        {
            // A thin strip that fits between the arena panel, which ends at 0.89, and the top bar,
            // which starts at 0.92. Making either of them taller would cover it.
            Engine::UI::Image* back =
                Box(parent, "GoalChain", {0.08f, 0.893f}, {0.92f, 0.918f}, {0.2f, 0.24f, 0.32f, 1});
            // The strip's parts do not take taps either, so of the whole bar only the claim button
            // reacts.
            back->SetRaycastTarget(false);
            auto* bar = back->Owner()->AddComponent<Quests::ZelvanGoalFillBar>();
            Engine::UI::Image* icon =
                Box(back->Owner(), "Icon", {0.01f, 0.04f}, {0.07f, 0.96f}, Engine::Color::White());
            icon->SetPreserveAspect(true);
            icon->SetRaycastTarget(false);
            bar->GoalGraphic = icon;
            bar->Label = Label(back->Owner(), "Caption", "", 14, {0.08f, 0}, {0.46f, 1}, Engine::Color::White());
            bar->Label->SetAlignment(Engine::UI::TextAnchor::MiddleLeft);
            Engine::UI::Image* fill = FillBar(back->Owner(), "Progress", {0.47f, 0.12f}, {0.72f, 0.88f},
                                              {0.1f, 0.1f, 0.12f, 1}, {0.3f, 0.7f, 0.35f, 1});
            bar->FillerImage = fill;
            // The count hangs on the bar's background, over the filled part, as it does on the
            // kill chests.
            auto* count = Engine::SceneObject::Create("Count", fill->Owner()->GetTransform()->Parent()->Owner())
                              ->AddComponent<Korvel::Framework::Components::TexMeshAdditionAnimationScript>();
            Stretch(count->Owner());
            count->CountLabel = Label(count->Owner(), "Label", "", 13, {0, 0}, {1, 1}, Engine::Color::White());
            bar->BarLabel = count;
            Engine::UI::Image* reward =
                Box(back->Owner(), "RewardIcon", {0.73f, 0.04f}, {0.79f, 0.96f}, Engine::Color::White());
            reward->SetPreserveAspect(true);
            reward->SetRaycastTarget(false);
            bar->RewardIcon = reward;
            Engine::UI::Button* claim = TemplateButton(back->Owner(), "ClaimButton", "", {0.8f, 0.04f}, {0.995f, 0.96f},
                                                       {0.3f, 0.55f, 0.3f, 1}, 14);
            bar->ClaimButton = claim;
            // The template button does not hand back its label, so it is looked up among its
            // children. The bar needs it because the button is made with an empty text.
            bar->ClaimLabel = claim->Owner()->GetComponentInChildren<Engine::UI::Text>(true);
            // Hidden until the goal is done, which leaves the last fifth of the strip empty in the
            // meantime.
            claim->Owner()->SetActive(false);
        }

        // Order matters twice in this builder: children made later are drawn over earlier ones,
        // and several fields are filled from objects made just before. Parts that depend on a
        // feature or on some state are built here too but left inactive, so the hub only has to
        // switch them on.
        Engine::SceneObject* BuildBattleScreen()
        {
            using UI::Navigation::NavigationPanel;
            const Engine::Color panelColor{0.2f, 0.24f, 0.32f, 1};
            const Engine::Color gold{1, 0.85f, 0.3f, 1};
            const Engine::Color white = Engine::Color::White();

            Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("BattleScreen");
            Stretch(root, {0, 0}, {1, 1});
            // The alpha group on the root covers the whole screen, so the hub can fade everything
            // at once through m_CanvasGroup.
            auto* group = root->AddComponent<Engine::UI::AlphaGroup>();
            // An opaque full-screen image forms the background and, being on the root, lies behind
            // all the children.
            root->AddComponent<Engine::UI::Image>()->SetColor({0.11f, 0.13f, 0.19f, 1});
            auto* hub = root->AddComponent<BattleScreen>();
            hub->m_CanvasGroup = group;
            root->AddComponent<Scripts::UI::SoundFader>()->Connection = TemplateClips::Music;

            // The player and the settings.
            Engine::UI::Image* top = Box(root, "TopBar", {0, 0.92f}, {1, 1}, {0.15f, 0.18f, 0.25f, 1});
            // The bar is only a backdrop; the buttons placed on it take their own taps.
            top->SetRaycastTarget(false);
            Engine::SceneObject* player = Engine::SceneObject::Create("PlayerPanel", top->Owner());
            Stretch(player, {0.03f, 0}, {0.36f, 1});
            auto* playerPanel = player->AddComponent<PlayerPanel>();
            // The name and level start empty for PlayerPanel to fill, and both are aligned to the
            // left so that their length does not move them.
            playerPanel->PlayerNameText = Label(player, "Name", "", 28, {0, 0.42f}, {1, 1}, white);
            playerPanel->PlayerNameText->SetAlignment(Engine::UI::TextAnchor::MiddleLeft);
            playerPanel->PlayerLevelText = Label(player, "Level", "", 20, {0, 0.05f}, {1, 0.45f}, gold);
            playerPanel->PlayerLevelText->SetAlignment(Engine::UI::TextAnchor::MiddleLeft);
            hub->PlayerPanel = playerPanel;
            // Ends at 0.73, just before the settings button at 0.74. In debug builds the extra
            // button ends at 0.46, just before the currencies start.
            BuildCurrencyBar(top->Owner(), {0.47f, 0.15f}, {0.73f, 0.85f});
            hub->SettingsButton = HubButton(top->Owner(), hub, "Settings", "Settings", 16, {0.74f, 0.2f}, {0.97f, 0.8f},
                                            panelColor, &BattleScreen::SettingsClick, "sprites/hub/settings");

            // The arena: tapping it tells about the arena.
            auto* arena = HubButton(root, hub, "ArenaPanel", "", 20, {0.08f, 0.66f}, {0.92f, 0.89f}, panelColor,
                                    &BattleScreen::ArenaInfoClick);
            hub->ArenaInfoButton = arena;
            // Everything that follows up to the trophy bar is a child of the arena button, and
            // none of it takes taps, so a tap anywhere on the panel opens the arena's information.
            Engine::SceneObject* arenaObject = arena->Owner();
            Engine::UI::Image* icon =
                Box(arenaObject, "ArenaIcon", {0.04f, 0.36f}, {0.26f, 0.94f}, {0.3f, 0.36f, 0.46f, 1});
            icon->SetRaycastTarget(false);
            hub->ArenaIcon = icon;
            Engine::UI::Text* number = Label(icon->Owner(), "ArenaNumber", "", 44, {0, 0}, {1, 1}, gold);
            number->SetFontStyle(Engine::UI::FontStyle::Bold);
            hub->ArenaNumber = number;
            Label(arenaObject, "ArenaCaption", "Arena", 22, {0.3f, 0.72f}, {0.96f, 0.94f}, {0.75f, 0.8f, 0.9f, 1})
                ->SetAlignment(Engine::UI::TextAnchor::MiddleLeft);
            hub->ArenaName = Label(arenaObject, "ArenaName", "", 32, {0.3f, 0.4f}, {0.96f, 0.72f}, white);
            hub->ArenaName->SetAlignment(Engine::UI::TextAnchor::MiddleLeft);
            hub->NextArenaFill =
                FillBar(arenaObject, "TrophyBar", {0.04f, 0.08f}, {0.96f, 0.28f}, {0.1f, 0.1f, 0.12f, 1}, gold);
            // The trophy text goes on the bar's background, after the filled image, so that it
            // stays readable over it.
            hub->ArenaRemainingScore = Label(hub->NextArenaFill->Owner()->GetTransform()->Parent()->Owner(), "Trophies",
                                             "", 22, {0, 0}, {1, 1}, white);
            GoalChainBar(root);

            // The fight between the kill chests, and the versus control under it.
            hub->KillerChest = KillChest(root, "KillerChest", "Killer", {0.03f, 0.47f}, {0.25f, 0.61f},
                                         "assets/chests/types/Silver", 30, Engine::TimeSpan::FromHours(4));
            // Twice the Killer chest in both respects: a target of 60 against 30 and a lock of 8
            // hours against 4. The chests end at 0.25 and start at 0.75, which leaves a gap of
            // 0.03 on each side of the fight button.
            hub->SlayerChest = KillChest(root, "SlayerChest", "Slayer", {0.75f, 0.47f}, {0.97f, 0.61f},
                                         "assets/chests/types/Golden", 60, Engine::TimeSpan::FromHours(8));
            auto* fight = HubButton(root, hub, "FightButton", "Battle", 44, {0.28f, 0.47f}, {0.72f, 0.61f},
                                    {0.75f, 0.45f, 0.12f, 1}, &BattleScreen::FightClick, "sprites/hub/battle");
            // HubButton returns the button and not its label, so the text has to be found among
            // the children to make it bold.
            fight->Owner()->GetComponentInChildren<Engine::UI::Text>(true)->SetFontStyle(Engine::UI::FontStyle::Bold);
            hub->BattleButton = fight;
            hub->VersusButton = HubButton(root, hub, "Versus", "Versus", 28, {0.32f, 0.395f}, {0.68f, 0.455f},
                                          {0.55f, 0.3f, 0.2f, 1}, &BattleScreen::VersusClick, "sprites/hub/versus");
            // This row has three entries side by side: adventure from 0.03 to 0.3, versus from
            // 0.32 to 0.68 and the dungeon from 0.7 to 0.97. Widening one means narrowing its
            // neighbour.
            hub->AdventureButton = AdventureEntry(root, hub);
            BuildDungeonEntryButton(root, {0.7f, 0.395f}, {0.97f, 0.455f});
            EventEntries(root);

            // The entry buttons in a row; the reward and challenge ones show by their features.
            Engine::SceneObject* entries = Engine::SceneObject::Create("EntryButtons", root);
            Stretch(entries, {0.03f, 0.3f}, {0.97f, 0.375f});
            const Engine::Color entryColor{0.27f, 0.33f, 0.45f, 1};
            // The four entries are each 0.235 wide with gaps of 0.02, which fills the row exactly:
            // 4 * 0.235 + 3 * 0.02 = 1. Each keeps its place when a neighbour is hidden, because
            // no layout group moves them.
            hub->QuestButton = HubButton(entries, hub, "Quests", "Quests", 20, {0, 0}, {0.235f, 1}, entryColor,
                                         &BattleScreen::QuestClick, "sprites/hub/quests");
            QuestBadge(hub->QuestButton->Owner());
            // The field keeps the object and not the button, as the click is already bound and the
            // hub only needs something to show or hide. TimeRewards is kept the same way.
            hub->DailyRewards = HubButton(entries, hub, "DailyRewards", "Daily", 20, {0.255f, 0}, {0.49f, 1},
                                          entryColor, &BattleScreen::DailyRewardClick, "sprites/hub/daily")
                                    ->Owner();
            hub->TimeRewards = HubButton(entries, hub, "TimeRewards", "Rewards", 20, {0.51f, 0}, {0.745f, 1},
                                         entryColor, &BattleScreen::TimeRewardClick, "sprites/hub/rewards")
                                   ->Owner();
            // The longest entry label: smaller, so that it fits beside its picture on every shape.
            auto* challenges = HubButton(entries, hub, "Challenges", "Challenges", 13, {0.765f, 0}, {1, 1}, entryColor,
                                         nullptr, "sprites/hub/challenges");
            // The hub holds this entry through a NestedButton wrapper, and no click is bound here;
            // the code that uses hub->Challenges has to supply it.
            auto* nested = challenges->Owner()->AddComponent<Utils::NestedButton>();
            nested->Component = challenges;
            hub->Challenges = nested;
            // The unclaimed steps over every running challenge, and "New" while one is unseen.
            Engine::SceneObject* mini = Engine::SceneObject::Create("ChallengesNotification", challenges->Owner());
            Stretch(mini, {0.78f, 0.55f}, {1, 1});
            // The widget sits on the corner object, which stays active, and switches two separate
            // marks: the count at the upper right and the "New" tag at the upper left of the
            // button.
            auto* notification = mini->AddComponent<Challenges::ChallengeMiniNotificationWidget>();
            Engine::UI::Image* count = Box(mini, "Count", {0, 0}, {1, 1}, {0.8f, 0.2f, 0.2f, 1});
            count->SetRaycastTarget(false);
            TemplateLabel(count->Owner(), "Label", "", 16, {0, 0}, {1, 1});
            // The display is not handed its text directly. The label is made first, so that it
            // already exists below the object when OnValidate runs; swapping these steps would run
            // it on an object without a text.
            auto* display = count->Owner()->AddComponent<Utils::NestedTexMesh>();
            display->OnValidate();
            notification->NotificationDisplay = display;
            count->Owner()->SetActive(false);
            Engine::UI::Image* fresh = Box(challenges->Owner(), "New", {0, 0.6f}, {0.3f, 1}, {0.3f, 0.6f, 0.3f, 1});
            fresh->SetRaycastTarget(false);
            TemplateLabel(fresh->Owner(), "Label", "New", 14, {0, 0}, {1, 1});
            fresh->Owner()->SetActive(false);
            notification->m_FreshChallengeBadge = fresh->Owner();
            // These three start hidden and wait for their features; the quests button is the one
            // entry that is visible from the start.
            hub->DailyRewards->SetActive(false);
            hub->TimeRewards->SetActive(false);
            challenges->Owner()->SetActive(false);

            // The chest slots: one view per slot of the chest-slot service.
            Engine::UI::Image* slotsBack =
                Box(root, "ChestSlots", {0.03f, 0.13f}, {0.97f, 0.28f}, {0.15f, 0.18f, 0.25f, 1});
            // The backdrop takes no taps, so they reach the slot views or nothing at all.
            slotsBack->SetRaycastTarget(false);
            auto* slots = slotsBack->Owner()->AddComponent<ChestSlots::ChestSlotPrefabPanel>();
            // The views go into a row of their own, where the layout gives each the same share of
            // the width, whatever their number.
            Engine::SceneObject* row = Engine::SceneObject::Create("Slots", slotsBack->Owner());
            Stretch(row, {0, 0}, {1, 1});
            auto* layout = row->AddComponent<Engine::UI::HorizontalLayout>();
            layout->SetPadding({10, 10, 10, 10});
            layout->SetSpacing(10);
            layout->SetChildControlWidth(true);
            layout->SetChildControlHeight(true);
            layout->SetChildForceExpandWidth(true);
            layout->SetChildForceExpandHeight(true);
            // The sample is parented to the backdrop and not to the row; inside the row it would
            // be one more child of the layout that shares out the width.
            slots->Prefab = ChestSlots::BuildChestSlotTemplate(slotsBack->Owner());
            slots->PanelContent = row;
            hub->ChestSlots = slots;

            // The download bar: the object two levels above its text, with its cancel button.
            Engine::SceneObject* download = Engine::SceneObject::Create("DownloadBar", root);
            Stretch(download, {0.32f, 0.09f}, {0.97f, 0.125f});
            // The text's parent is this track, and the track's parent is the download bar. That
            // depth has to stay as it is, since the whole bar is reached by going up two levels
            // from the text.
            Engine::SceneObject* track = Engine::SceneObject::Create("Track", download);
            Stretch(track, {0, 0}, {0.8f, 1});
            hub->m_AssetBundlesMainDownloadProgressBar =
                FillBar(track, "Progress", {0, 0}, {1, 1}, {0.1f, 0.1f, 0.12f, 1}, {0.3f, 0.55f, 0.85f, 1});
            hub->m_AssetBundlesMainDownloadProgressText = Label(track, "Text", "", 18, {0, 0}, {1, 1}, white);
            // Built without a handler: whoever starts a download has to bind what cancelling does.
            hub->m_AssetBundlesProgressBarCancelButton =
                HubButton(download, hub, "Cancel", "Cancel", 18, {0.82f, 0}, {1, 1}, {0.6f, 0.25f, 0.22f, 1}, nullptr);
            // Hides the track, the text and the cancel button together, as they are all below this
            // object.
            download->SetActive(false);
            // Beside the download bar, clear of the currencies: the hub shows it at every showing.
            auto* update = HubButton(root, hub, "LargeUpdate", "Update", 18, {0.03f, 0.09f}, {0.3f, 0.125f},
                                     {0.3f, 0.45f, 0.3f, 1}, nullptr);
            // Left unbound as well, and hidden; its right edge at 0.3 keeps it clear of the
            // download bar, which starts at 0.32.
            hub->LargeUpdateInfoPopupButton = update;
            update->Owner()->SetActive(false);

            // Left to the developers: the debug button and panel stay hidden.
            hub->m_DebugButton = HubButton(root, hub, "DebugButton", "Debug", 18, {0.8f, 0.85f}, {0.97f, 0.9f},
                                           panelColor, &BattleScreen::ShowDebugMenu);
            // The panel is just a text, so the field holds the text while its object is what gets
            // hidden.
            hub->DebugPanel = Label(root, "DebugPanel", "", 16, {0.03f, 0.78f}, {0.6f, 0.9f}, white);
            hub->DebugPanel->Owner()->SetActive(false);
#ifndef NDEBUG
            // For developers only: clears the saved goals.
            HubButton(top->Owner(), hub, "ClearGoals", "Clear", 14, {0.37f, 0.2f}, {0.46f, 0.8f},
                      {0.45f, 0.2f, 0.2f, 1}, &BattleScreen::ClearClick);
#endif

            // Made last, so the bar is drawn over the other parts of the hub. It takes the lowest
            // 0.08 of the screen, and the download bar above it starts at 0.09.
            NavigationPanel* navigation = NavigationBar(root);
            hub->NavigationPanel = navigation;
            return root;
        }

        // A dimmed backdrop with a panel: the result, the turns, the army's healing and a close button.
        Engine::SceneObject* BuildCombatFinishedPopup()
        {
            // Parts of this popup stand outside the panel but are still its children, placed with
            // fractions below 0 or above 1. They move with the panel and also stretch with it, so
            // a change to the panel's height shifts the losses, the rewards and the healing text
            // as well.
            Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("CombatFinishedPopup");
            auto* popup = AddPopupOverCanvas<CombatFinishedPopup>(root);
            Engine::SceneObject* panel = Engine::SceneObject::Create("Panel", root);
            // The panel is 0.28 of the screen high. A child at 1.12 therefore starts at 0.36 +
            // 1.12 * 0.28, or about 0.67 of the screen, and one at -0.3 starts at about 0.28.
            Stretch(panel, {0.1f, 0.36f}, {0.9f, 0.64f});
            panel->AddComponent<Engine::UI::Image>()->SetColor({0.2f, 0.24f, 0.32f, 1});
            // The outcome heads the panel, inside it, over the caption.
            Label(panel, "Caption", "Battle finished", 24, {0, 0.71f}, {1, 0.84f}, {1, 0.85f, 0.3f, 1});
            // Both outcome headers occupy the same rectangle and are built active, so the popup
            // has to hide one of them or they would be drawn over each other.
            popup->HeaderWin =
                Label(panel, "HeaderWin", "Victory", 30, {0, 0.83f}, {1, 0.99f}, {1, 0.85f, 0.3f, 1})->Owner();
            popup->HeaderLose =
                Label(panel, "HeaderLose", "Defeat", 30, {0, 0.83f}, {1, 0.99f}, {0.8f, 0.3f, 0.3f, 1})->Owner();
            // The names' row under the turns, a line of their size high.
            popup->PlayerName = Label(panel, "PlayerName", "", 22, {0, 0.22f}, {0.5f, 0.33f}, Engine::Color::White());
            popup->OpponentName =
                Label(panel, "OpponentName", "", 22, {0.5f, 0.22f}, {1, 0.33f}, Engine::Color::White());
            // These three get no rectangle and no visuals here; they are created so that the
            // popup's fields point to components.
            popup->PlayerPanel = Engine::SceneObject::Create("PlayerPanel", panel)->AddComponent<HeroHeader>();
            popup->OpponentPanel = Engine::SceneObject::Create("OpponentPanel", panel)->AddComponent<HeroHeader>();
            popup->PlayerHeroLevelDetails =
                Engine::SceneObject::Create("PlayerHeroLevelDetails", panel)->AddComponent<HeroLevelDetails>();
            popup->HeroExperianceRewardType =
                Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency>("assets/currencies/HeroExperience");
            // The creatures the player lost, in a row over the panel.
            Engine::SceneObject* loses = Engine::SceneObject::Create("Loses", panel);
            Stretch(loses, {0, 1.12f}, {1, 1.42f});
            loses->AddComponent<Engine::UI::Image>()->SetColor({0.16f, 0.19f, 0.26f, 1});
            // The sample stack is a template of its own and not a child of the popup. It is filled
            // in before BuildArmyPanel receives it together with the row that will hold the
            // losses.
            auto* lost = Engine::SceneObject::CreateTemplate("LostStack")->AddComponent<UnitStackDisplay>();
            BuildUnitStackDisplay(lost, 64);
            popup->Loses = BuildArmyPanel(loses, lost);
            // The rewards strip hangs under the panel.
            Engine::SceneObject* rewards = Engine::SceneObject::Create("Rewards", panel);
            Stretch(rewards, {0, -0.3f}, {1, -0.02f});
            rewards->AddComponent<Engine::UI::Image>()->SetColor({0.16f, 0.19f, 0.26f, 1});
            popup->Rewards = Rewards::BuildBattleRewardsPanel(rewards);
            // The result and its detail lie between the caption above and the names below: 0.48 to
            // 0.72 for the result and 0.33 to 0.48 for the detail, so neither covers the names'
            // row, which ends at 0.33.
            popup->ResultText = Label(panel, "Result", "", 40, {0, 0.48f}, {1, 0.72f}, Engine::Color::White());
            popup->DetailText = Label(panel, "Detail", "", 26, {0, 0.33f}, {1, 0.48f}, Engine::Color::White());
            // Over the losses' row, shown only when the battle's end healed the army at once.
            popup->HealedText = Label(panel, "Healed", "", 22, {0, 1.44f}, {1, 1.58f}, {0.55f, 0.9f, 0.55f, 1});
            Engine::SceneObject* close = Engine::SceneObject::Create("Close", panel);
            // Ends at 0.2, below the row of names, which starts at 0.22.
            Stretch(close, {0.3f, 0.03f}, {0.7f, 0.2f});
            close->AddComponent<Engine::UI::Image>()->SetColor({0.35f, 0.45f, 0.7f, 1});
            close->AddComponent<Engine::UI::Button>()->onClick.Bind(popup, &CombatFinishedPopup::Close);
            AddEventSound(close, TemplateClips::Tap);
            Label(close, "Label", "OK", 30, {0, 0}, {1, 1}, Engine::Color::White());
            // The victory sound first, then the defeat sound.
            for (const char* clip : {TemplateClips::Victory, TemplateClips::Defeat})
                popup->ResultSound.emplace_back(AddEventSound(Engine::SceneObject::Create(clip, root), clip));
            // The two sound objects hang under the root and not under the panel, so they do not
            // depend on the panel being active.
            return root;
        }

        // Clear over the map, which the map's own camera draws; it hides the screens under it.
        Engine::SceneObject* BuildMapScreen()
        {
            // The map's own template supplies the screen component and the controls; this function
            // adds the buttons, the navigation bar and the music to it. The component is fetched
            // from the finished root, so the template has to put a MapScreen there.
            Engine::SceneObject* root = BuildMapScreenTemplate();
            auto* screen = root->GetComponent<MapScreen>();
            // Looked up by name, so the template's "Controls" object has to keep it: the
            // information and merchant buttons are built under that object.
            Engine::SceneObject* controls = root->Find("Controls");
            screen->InfoButton = ::Scripts::Runtime::Campaing::MapInfoButton::Build(controls)
                                     ->GetComponent<::Scripts::Runtime::Campaing::MapInfoButton>();
            ::Scripts::Runtime::Campaing::MapPortalButton::Attach(screen->WorldMapButton.Get());
            // Build returns the button's object, and the component is then fetched from it,
            // because the screen's field holds the component. The information button is stored the
            // same way.
            screen->MerchantButton = ::Scripts::Runtime::Merchant::MerchantButton::Build(controls)
                                         ->GetComponent<::Scripts::Runtime::Merchant::MerchantButton>();
            screen->NavigationPanel = NavigationBar(root);
            // The same music clip as on the hub, through a fader of the map's own. The screen
            // keeps a reference to it, which the hub's builder does not do for its fader.
            auto* music = root->AddComponent<Scripts::UI::SoundFader>();
            music->Connection = TemplateClips::Music;
            screen->m_SoundFader = music;
            return root;
        }

        // Takes the colour from the caller and binds no click. The image is added before the
        // button and is what receives the tap, as the label on top does not take any.
        Engine::UI::Button* PopupButton(Engine::SceneObject* parent, const char* name, const char* text,
                                        Engine::Vector2 anchorMin, Engine::Vector2 anchorMax, Engine::Color color)
        {
            Engine::SceneObject* object = Engine::SceneObject::Create(name, parent);
            Stretch(object, anchorMin, anchorMax);
            object->AddComponent<Engine::UI::Image>()->SetColor(color);
            auto* button = object->AddComponent<Engine::UI::Button>();
            AddEventSound(object, TemplateClips::Tap);
            Label(object, "Label", text, 30, {0, 0}, {1, 1}, Engine::Color::White());
            return button;
        }

        // A dimmed backdrop with a panel: caption, text, an icon and the yes, no and confirm buttons.
        Engine::SceneObject* BuildGenericZelvanPopup()
        {
            // One popup serves both yes-or-no questions and plain messages. All three buttons are
            // built and their texts start empty or with a default, to be set by the popup for each
            // use.
            Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("GenericZelvanPopup");
            auto* popup = AddPopupOverCanvas<GenericZelvanPopup>(root);
            popup->m_IsTransparentScreen = true;
            Engine::SceneObject* panel = Engine::SceneObject::Create("Panel", root);
            Stretch(panel, {0.08f, 0.34f}, {0.92f, 0.66f});
            panel->AddComponent<Engine::UI::Image>()->SetColor({0.2f, 0.24f, 0.32f, 1});
            popup->Caption = Label(panel, "Caption", "", 34, {0, 0.76f}, {1, 0.96f}, {1, 0.85f, 0.3f, 1});
            popup->Description =
                Label(panel, "Description", "", 26, {0.05f, 0.36f}, {0.95f, 0.74f}, Engine::Color::White());
            Engine::SceneObject* icon = Engine::SceneObject::Create("Icon", panel);
            Stretch(icon, {0.42f, 0.56f}, {0.58f, 0.74f});
            auto* iconImage = icon->AddComponent<Engine::UI::Image>();
            // The icon is decoration and must not swallow taps.
            iconImage->SetRaycastTarget(false);
            popup->Icon = iconImage;
            const Engine::Color yes{0.3f, 0.55f, 0.3f, 1};
            const Engine::Color no{0.6f, 0.25f, 0.22f, 1};
            popup->YesButton = PopupButton(panel, "Yes", "Yes", {0.08f, 0.06f}, {0.46f, 0.3f}, yes);
            popup->NoButton = PopupButton(panel, "No", "No", {0.54f, 0.06f}, {0.92f, 0.3f}, no);
            // Spans 0.3 to 0.7 and so overlaps both Yes, which ends at 0.46, and No, which starts
            // at 0.54. Either the pair or this one may be shown, but not all three.
            popup->ConfirmButton = PopupButton(panel, "Confirm", "OK", {0.3f, 0.06f}, {0.7f, 0.3f}, yes);
            // Yes and OK call the same method, so confirming a message and accepting a question
            // take the same path; only No declines.
            popup->YesButton->onClick.Bind(popup, &GenericZelvanPopup::Confirm1ActionClick);
            popup->NoButton->onClick.Bind(popup, &GenericZelvanPopup::DeclineActionClick);
            popup->ConfirmButton->onClick.Bind(popup, &GenericZelvanPopup::Confirm1ActionClick);
            return root;
        }
    } // namespace

    // Lets other code add to the hub without changing its builder. The function is called with the
    // finished root each time the template is built, so it must not be empty and whatever it
    // captures has to live that long. Several calls nest: after adding A and then B, a build runs
    // the base, then A, then B.
    void ExtendBattleScreenTemplate(std::function<void(Engine::SceneObject*)> extend)
    {
        // When the hub is not registered yet, or has no builder, the call returns without doing
        // anything and the extension is lost. It therefore has to come after
        // RegisterScreenContent.
        const Engine::TemplateRegistry::Entry* hub = Engine::TemplateRegistry::Find(BattleScreen::TemplateAddress);
        if (hub == nullptr || !hub->Build)
            return;
        // The present builder is copied into the lambda before the new one takes its address.
        // Looking it up inside the lambda would find the lambda itself and never end. The keep
        // flag is carried over so that extending the hub does not change it.
        Engine::TemplateRegistry::Register(
            BattleScreen::TemplateAddress,
            [build = hub->Build, extend = std::move(extend)]
            {
                Engine::SceneObject* root = build();
                extend(root);
                return root;
            },
            hub->KeepForRun);
    }

    // Divides the bar evenly among the tabs that exist, for use after tabs were added to it. Only
    // the horizontal places and the text sizes change; the vertical range of 0.1 to 0.9 is the one
    // the bar's builder uses.
    void SpreadHubTabs(Engine::SceneObject* bar)
    {
        if (bar == nullptr)
            return;
        std::vector<Engine::SceneObject*> tabs;
        // The list sets the order from left to right, whatever order the tabs were created in.
        // Missing names are skipped, and a tab with a name not listed here keeps its old place and
        // may end up under another.
        for (const char* name : {"Shop", "Map", "Battle", "Competitions", "Cards"})
            if (Engine::Transform* tab = bar->GetTransform()->Find(name))
                tabs.push_back(tab->Owner());
        // Without this the width below would be divided by zero.
        if (tabs.empty())
            return;
        // The gaps show the bar between the tabs.
        constexpr float gap = 0.02f;
        // There is one gap more than there are tabs, as both ends get one too. Five tabs give (1 -
        // 6 * 0.02) / 5 = 0.176 each, the first from 0.02 to 0.196 and the last ending at 0.98;
        // two tabs give 0.47 each.
        const float width = (1.0f - gap * static_cast<float>(tabs.size() + 1)) / static_cast<float>(tabs.size());
        float left = gap;
        for (Engine::SceneObject* tab : tabs)
        {
            Stretch(tab, {left, 0.1f}, {left + width, 0.9f});
            left += width + gap;
            // Five tabs leave each a fifth of a narrow bar: their names fit at this size.
            for (auto* label : tab->GetComponentsInChildren<Engine::UI::Text>(true))
                label->SetFontSize(std::min(label->FontSize(), 18));
        }
    }

    // Makes the hub the main screen and fills the registry. Builders that live here are registered
    // directly, while many other popups register themselves through a method of their own. A
    // screen missing from this list has no template from here to be built from.
    void RegisterScreenContent()
    {
        MainScreen::Set(&Engine::TypeInfo::Of<BattleScreen>());
        // The last argument is the registry's KeepForRun flag, the one ExtendBattleScreenTemplate
        // reads back and passes on.
        Engine::TemplateRegistry::Register(BattleScreen::TemplateAddress, &BuildBattleScreen, true);
        Engine::TemplateRegistry::Register(CombatFinishedPopup::TemplateAddress, &BuildCombatFinishedPopup, true);
        // The adventure map's buttons are the adventure screens' to wire.
        Engine::TemplateRegistry::Register(
            MapScreen::TemplateAddress,
            []
            {
                // The map is finished first, because the adventure buttons are attached to the
                // objects it has made. The wrapper keeps that knowledge out of BuildMapScreen.
                Engine::SceneObject* root = BuildMapScreen();
                AdventureScreens::AttachAdventureMapButtons(root);
                return root;
            },
            true);
        Engine::TemplateRegistry::Register(GenericZelvanPopup::TemplateAddress, &BuildGenericZelvanPopup, true);
        ArenaInfoPopup::RegisterTemplate();
        Engine::TemplateRegistry::Register(Popups::ChestRewardPopup::TemplateAddress, &Popups::BuildChestRewardPopup,
                                           true);
        Rewards::RewardViewTemplates::Register();
        Engine::TemplateRegistry::Register(Popups::QuestsPopup::TemplateAddress, &Popups::BuildQuestsPopup, true);
        Popups::RegisterSeasonTemplates();
        Engine::TemplateRegistry::Register(Runtime::Rewards::TimedRewards::DailyRewardPopup::TemplateAddress,
                                           &Popups::BuildDailyRewardPopup, true);
        Engine::TemplateRegistry::Register(Runtime::Rewards::TimedRewards::GameplayRewardPopup::TemplateAddress,
                                           &Popups::BuildGameplayRewardPopup, true);
        Scripts::UI::Rewards::RewardHelper::RegisterTemplate();
        RegisterDungeonScreenTemplates();
        Popups::CurrencyConfirmPopup::RegisterTemplate();
        SettingsPopup::RegisterTemplate();
        Popups::PromoCodePopup::RegisterTemplate();
        Popups::CreditsPopup::RegisterTemplate();
        Popups::RegisterOneOffPopupTemplates();
        ChestSlots::ChestUnlockPopup::RegisterTemplate();
        Popups::SpecialOfferPopup::RegisterTemplate();
        Popups::CharacterDialogPopup::RegisterTemplate();
        Popups::CampfirePopup::RegisterTemplate();
        Popups::CinematicPopup::RegisterTemplate();
        Popups::VipGatePopup::RegisterTemplate();
        Popups::PremiumGatePopup::RegisterTemplate();
        Challenges::ChallengesScreen::RegisterTemplate();
        Competitions::CompetitionsMarketScreen::RegisterTemplate();
        TrophyScreen::RegisterTemplate();
        // The two event popups provide their builder as a function of their own class but leave
        // the registration to this place, so address and builder have to be paired correctly here.
        Engine::TemplateRegistry::Register(TimedEvents::TimedEventPopup::TemplateAddress,
                                           &TimedEvents::TimedEventPopup::BuildTemplate, true);
        Engine::TemplateRegistry::Register(TimedEvents::ChooseEventDifficultyPopup::TemplateAddress,
                                           &TimedEvents::ChooseEventDifficultyPopup::BuildTemplate, true);
    }
} // namespace Scripts::Runtime::Screens
