/*
 * Fills the registries that turn the names in scene documents and data assets into types, and
 * builds the start-up canvases in code. RegisterGameContent is the entry point and has to run
 * before content that uses those names is read; it also hands the Build functions to the template
 * registry under their keys. The builders share Canvas, Place and Label for their layout.
 * ResetGameContent empties the settings, type, template and service registries between games,
 * after which the registration has to run again. The order inside RegisterGameContent matters
 * where one module adds to what another has registered.
 */
#include "game/Boothstrap/GameContent.h"

#include "engine/assets/DataAssetTypes.h"
#include "engine/assets/SceneDocument.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Text.h"
#include "framework/Localization/TextReference.h"
#include "framework/Screens/InputBlocker.h"
#include "framework/Settings/BaseSettingsManager.h"
#include "framework/Settings/SettingsAssets.h"
#include "framework/Settings/SettingsTypes.h"
#include "framework/Shop/ShopProduct.h"
#include "game/AbilityDefinitions/AbilityDefinitionTypes.h"
#include "game/Ads/AdsService.h"
#include "game/AdventureScreens/AdventureScreensContent.h"
#include "game/Analytics/AppsFlyerSettings.h"
#include "game/AutoHeal/DummyBuyAction.h"
#include "game/Battle/MapBattleContent.h"
#include "game/BattleHub/ScreenContent.h"
#include "game/BattleHub/TrophyScreen.h"
#include "game/Boothstrap/AdBridgeInstaller.h"
#include "game/Boothstrap/AdsFrameworkBridge.h"
#include "game/Boothstrap/AssetDeliveryInstaller.h"
#include "game/Boothstrap/BattlefieldContent.h"
#include "game/Boothstrap/ChestSlotServiceInstaller.h"
#include "game/Boothstrap/Cleanup.h"
#include "game/Boothstrap/ConnectivityStatusIcon.h"
#include "game/Boothstrap/FirstScene.h"
#include "game/Boothstrap/GamePlayInstaller.h"
#include "game/Boothstrap/PersistenceInstaller.h"
#include "game/Boothstrap/PlayerAccountDetailsInstaller.h"
#include "game/Boothstrap/QuestSystemsInstaller.h"
#include "game/Boothstrap/SceneLoader.h"
#include "game/Boothstrap/SceneLoadingBar.h"
#include "game/Boothstrap/SceneRoot.h"
#include "game/Boothstrap/SceneUtilities.h"
#include "game/Boothstrap/ShopInstallers.h"
#include "game/Boothstrap/SignInInstallers.h"
#include "game/Boothstrap/SpecialOffersInstaller.h"
#include "game/Boothstrap/TextResources.h"
#include "game/Boothstrap/TimedEventActiveCondition.h"
#include "game/Boothstrap/TimedEventsInstaller.h"
#include "game/Boothstrap/TimersManagerInstaller.h"
#include "game/Boothstrap/VeyraDebugMode.h"
#include "game/Boothstrap/ZelvanGameContext.h"
#include "game/Boothstrap/ZelvanServicesInstaller.h"
#include "game/BoothstrapCore/ServiceComponents.h"
#include "game/BoothstrapCore/ZelvanStandAloneErrorPopup.h"
#include "game/BuyActions/ShopBuyActions.h"
#include "game/Campaing/CampaignContent.h"
#include "game/Campaing/FinishCampaingContent.h"
#include "game/CardScreens/CardManagmentScreen.h"
#include "game/CardScreens/CardScreensContent.h"
#include "game/Cards/CardTypes.h"
#include "game/Challenges/ChallengeTypes.h"
#include "game/Combat/Grid/CellGrid.h"
#include "game/CompetitionsScreens/CompetitionsScreensContent.h"
#include "game/ConditionDefinitions/ConditionDefinitionTypes.h"
#include "game/Configuration/CardServiceTypes.h"
#include "game/DebugConsole/ChestTest.h"
#include "game/DebugConsole/DebugInitScene.h"
#include "game/DebugConsole/DebugScreen.h"
#include "game/DebugConsole/ProConsoleCommandHandler.h"
#include "game/DebugService/DebugServiceInstaller.h"
#include "game/Effects/EffectPrefabServices.h"
#include "game/EventModes/EventModeTypes.h"
#include "game/EventModes/Visuals/EventPanelsContent.h"
#include "game/EventSpecialOffers/EventSpecialOfferTypes.h"
#include "game/Firebase/FirebaseBoothstrap.h"
#include "game/HeroAbilities/HeroAbilityTypes.h"
#include "game/HeroCards/HeroCardTypes.h"
#include "game/HeroEffects/HeroEffectTypes.h"
#include "game/HeroSpecialOffers/HeroSpecialOfferSchedulers.h"
#include "game/Leaderboard/ArenaLeadearboardRewardsConfig.h"
#include "game/Leaderboard/CompetitionFinishedPopup.h"
#include "game/Leaderboard/LeaderboardLeagueEndedPopup.h"
#include "game/Leaderboard/NewArenaPopup.h"
#include "game/Map/MapContent.h"
#include "game/Map/MapScreen.h"
#include "game/MapGates/MapGatesContent.h"
#include "game/MapPromotions/MapPromotionService.h"
#include "game/MapSpecialOffers/MapSpecialOfferScheduler.h"
#include "game/Merchant/MerchantContent.h"
#include "game/OpponentGeneration/OpponentGenerationTypes.h"
#include "game/Player/PlayerAccountDetailsData.h"
#include "game/PlayerArmy/UnitHealingSettingsCollection.h"
#include "game/PlayerSetup/PlayerSetupTypes.h"
#include "game/Players/CombatModifierTypes.h"
#include "game/Players/UnitGenerator.h"
#include "game/PreFightPopup/PreFightPopupContent.h"
#include "game/Products/RankedShopProducts.h"
#include "game/PurchaseTier/PurchaseTierSpecialOfferWithPrefab.h"
#include "game/Quests/QuestTypes.h"
#include "game/Quests/ZelvanGoalSystem.h"
#include "game/RewardScreens/RewardScreenTypes.h"
#include "game/RewardServices/RewardServiceTypes.h"
#include "game/Rewards/RewardAssetTypes.h"
#include "game/Rewards/ZelvanCurrency.h"
#include "game/Runtime/AdEventRequest.h"
#include "game/Screens/DungeonMainScreen.h"
#include "game/Screens/TemplateLayout.h"
#include "game/Screens/TooltipPanel.h"
#include "game/Screens/ZelvanScreenHolder.h"
#include "game/Settings/HeroGeneralSettings.h"
#include "game/Settings/PlayerLeaderboardSettings.h"
#include "game/Settings/SettingsManager.h"
#include "game/SetupScreen/SetupScreenContent.h"
#include "game/ShopScreen/ShopScreen.h"
#include "game/ShopScreen/ShopScreenContent.h"
#include "game/ShopUI/ShopUIContent.h"
#include "game/SpecialOffers/SpecialOfferAssetTypes.h"
#include "game/SpellKinds/SpellKindTypes.h"
#include "game/TimedEvents/TimedEventSettings.h"
#include "game/TimedEvents/TimedEventTypes.h"
#include "game/Timers/TimedComponentTypes.h"
#include "game/Tutorials/TutorialContent.h"
#include "game/UI/BattleGroundService.h"
#include "game/UI/CameraEffectService.h"
#include "game/UI/CombatScreen/CombatDebugPanel.h"
#include "game/UI/CombatScreen/CombatScreen.h"
#include "game/UI/CombatScreen/CombatScreenContent.h"
#include "game/UI/CombatScreen/DisloveEffect.h"
#include "game/UI/CombatScreen/GameSettingsPanel.h"
#include "game/UI/ScreenEffect.h"
#include "game/UI/ScreenEffectContent.h"
#include "game/UnitCards/UnitBattleTypes.h"

#include <stdexcept>

// A text reference in a document is its text: literal text, or "$[key]" for a key.
template <> struct Engine::SceneValue<Korvel::Framework::Core::Localization::TextReference>
{
    // The type is checked before the assignment, so a number, an object or a null in the document
    // throws and leaves the value as it was. The text goes to Create as it stands, which is where
    // a key is told from literal text.
    static void Read(const Engine::Reflect::Json::Any& json,
                     Korvel::Framework::Core::Localization::TextReference& value)
    {
        if (!json.is_string())
            throw std::invalid_argument("a text reference is a text");
        value = Korvel::Framework::Core::Localization::TextReference::Create(json.get<std::string>());
    }
};

namespace Scripts::Runtime::Boothstrap
{
    namespace
    {
        using Engine::SceneObject;
        using Engine::Vector2;
        namespace UI = Engine::UI;

        // Anchors are fractions of the parent, with y growing upwards. With the default size and
        // position the rectangle is exactly the anchored area; when both anchors are the same
        // point that area is empty, and the size alone gives the extent.
        UI::LayoutRect* Place(SceneObject* object, Vector2 anchorMin, Vector2 anchorMax, Vector2 size = {0, 0},
                              Vector2 position = {0, 0})
        {
            // The screens' own placement, with a fixed size and offset.
            auto* rect = Scripts::Runtime::Screens::Stretch(object, anchorMin, anchorMax);
            rect->SetSizeDelta(size);
            rect->SetAnchoredPosition(position);
            return rect;
        }

        // Makes a centred text as a child of the parent, filling the given anchors. The text
        // itself stays empty unless the caller sets it, as only the title, the caption and the
        // retry label need; the others are filled in by the components that receive the pointer.
        UI::Text* Label(SceneObject* parent, const char* name, int size, Vector2 anchorMin, Vector2 anchorMax,
                        Engine::Color color = Engine::Color::White())
        {
            SceneObject* object = SceneObject::Create(name, parent);
            Place(object, anchorMin, anchorMax);
            auto* text = object->AddComponent<UI::Text>();
            text->SetFontSize(size);
            text->SetAlignment(UI::TextAnchor::MiddleCenter);
            text->SetColor(color);
            // Labels lie over other controls, such as the one on the Retry button. Taking them out
            // of touch detection leaves the touch to the image underneath.
            text->SetRaycastTarget(false);
            return text;
        }

        // Makes the root of a canvas template; the callers add the content as children. The
        // sorting order decides which canvas covers which: 0 for the screens, 50 for the tooltip,
        // 100 for loading and 200 for errors, so a new canvas needs a number that fits between its
        // neighbours.
        SceneObject* Canvas(const char* name, int sortingOrder)
        {
            SceneObject* root = SceneObject::CreateTemplate(name);
            root->AddComponent<UI::LayoutRect>();
            root->AddComponent<UI::Canvas>()->SetSortingOrder(sortingOrder);
            auto* scaler = root->AddComponent<UI::CanvasScaler>();
            scaler->SetUiScaleMode(UI::ScaleMode::ScaleWithScreenSize);
            // Font sizes and fixed extents in the builders are in units of this resolution. On a
            // 1080 by 1920 display both ratios are 2, so the 48-unit connectivity icon covers 96
            // pixels.
            scaler->SetReferenceResolution({540, 960});
            // Halfway between following the width and following the height, so a display of
            // another shape is not scaled by one side alone.
            scaler->SetMatchWidthOrHeight(0.5f);
            return root;
        }

        // The loading screen, over the screens until the game starts.
        SceneObject* BuildLoadingCanvas()
        {
            SceneObject* root = Canvas("LoadingCanvas", 100);
            // Created before its siblings, so that it lies behind the title, the bar and the
            // texts.
            SceneObject* background = SceneObject::Create("Background", root);
            Place(background, {0, 0}, {1, 1});
            background->AddComponent<UI::Image>()->SetColor({0.06f, 0.07f, 0.1f, 1});

            auto* title = Label(root, "Title", 64, {0, 0.6f}, {1, 0.75f}, {1, 0.85f, 0.3f, 1});
            title->SetText("Zelvan");
            title->SetFontStyle(UI::FontStyle::Bold);

            SceneObject* bar = SceneObject::Create("Bar", root);
            // At the reference resolution the bar runs from x 54 to 486 and from y 288 to 316.8.
            // The two loading texts are anchored just above and just below it, so moving the bar
            // means moving them as well.
            Place(bar, {0.1f, 0.3f}, {0.9f, 0.33f});
            bar->AddComponent<UI::Image>()->SetColor({0.18f, 0.2f, 0.26f, 1});
            SceneObject* fillObject = SceneObject::Create("Fill", bar);
            Place(fillObject, {0, 0}, {1, 1});
            auto* fill = fillObject->AddComponent<UI::Image>();
            fill->SetColor({0.85f, 0.65f, 0.2f, 1});
            // The rectangle keeps the full size of the bar and the fill amount decides how much of
            // it is drawn. Progress is therefore one number from 0 to 1, with no resizing: 0.5
            // shows 216 of the 432 units.
            fill->SetType(UI::Image::Type::Filled);
            fill->SetFillMethod(UI::Image::FillMethod::Horizontal);
            fill->SetFillOrigin(0);
            // The bar starts empty, so the first frame does not show a finished load before any
            // progress is set.
            fill->SetFillAmount(0);

            auto* upper = Label(root, "LoadingTextUpper", 28, {0, 0.34f}, {1, 0.39f});
            auto* lower = Label(root, "LoadingTextLower", 18, {0, 0.25f}, {1, 0.29f}, {0.7f, 0.7f, 0.75f, 1});
            auto* hints = Label(root, "Hints", 20, {0.08f, 0.12f}, {0.92f, 0.22f}, {0.8f, 0.8f, 0.85f, 1});
            auto* userId = Label(root, "UserId", 14, {0, 0.02f}, {1, 0.05f}, {0.5f, 0.5f, 0.55f, 1});

            // The component sits on the bar but works on the whole canvas, so the builder wires
            // its fields by hand. A label that is renamed or moved stays connected, since the
            // links are pointers and not name lookups.
            auto* loadingBar = bar->AddComponent<SceneLoadingBar>();
            // The root and not the bar's own object, so that the component can act on the loading
            // screen as a whole.
            loadingBar->m_LoadingCanvas = root;
            loadingBar->m_LoadingTextUpper = upper;
            loadingBar->m_LoadingTextLower = lower;
            loadingBar->m_LoadingFill = fill;
            loadingBar->m_HintsText = hints;
            loadingBar->m_UserIdText = userId;
            // Names the hints by their asset path; the path has to stay in step with the asset, as
            // nothing checks it at this point.
            loadingBar->m_Hints = Engine::AssetRef("assets/LoadingHints");
            return root;
        }

        // The stand-alone error popup and the connectivity icon, over everything for the
        // whole run.
        SceneObject* BuildErrorPopupCanvas()
        {
            SceneObject* root = Canvas("ErrorPopupCanvas", 200);

            SceneObject* popupObject = SceneObject::Create("Popup", root);
            // The popup object spans the whole canvas and the visible panel is its child, so the
            // dimming, the panel and the button can be shown or hidden together through one
            // object.
            Place(popupObject, {0, 0}, {1, 1});
            // Black at 0.6 dims what lies behind. The image also covers the full display, so
            // touches beside the panel land on it and not on the screens below.
            popupObject->AddComponent<UI::Image>()->SetColor({0, 0, 0, 0.6f});
            SceneObject* panel = SceneObject::Create("Panel", popupObject);
            Place(panel, {0.1f, 0.38f}, {0.9f, 0.62f});
            panel->AddComponent<UI::Image>()->SetColor({0.2f, 0.22f, 0.3f, 1});
            auto* caption = Label(panel, "Caption", 32, {0, 0.7f}, {1, 0.95f}, {1, 0.85f, 0.3f, 1});
            caption->SetFontStyle(UI::FontStyle::Bold);
            auto* message = Label(panel, "Message", 22, {0.05f, 0.3f}, {0.95f, 0.7f});
            // A start failure's reason can name a long path.
            message->SetResizeTextForBestFit(true);
            // The upper limit equals the label's normal size, so a short message is not enlarged;
            // a long one shrinks down to 12 at the least. The box it has to fit is 388.8 by 92.16
            // reference units, 0.9 by 0.4 of the 432 by 230.4 panel.
            message->SetResizeTextMinSize(12);
            message->SetResizeTextMaxSize(22);
            SceneObject* retryObject = SceneObject::Create("Retry", panel);
            Place(retryObject, {0.3f, 0.05f}, {0.7f, 0.27f});
            retryObject->AddComponent<UI::Image>()->SetColor({0.8f, 0.25f, 0.2f, 1});
            // The button shares its object with the red image, which gives it the area that can be
            // touched.
            auto* retry = retryObject->AddComponent<UI::Button>();
            Label(retryObject, "Label", 24, {0, 0}, {1, 1})->SetText("Retry");

            auto* popup = popupObject->AddComponent<ZelvanStandAloneErrorPopup>();
            // The popup finds its parts only through these fields, so a part that is replaced in
            // the layout has to be assigned again here.
            popup->m_CaptionLabel = caption;
            popup->m_MessageLabel = message;
            popup->m_RetryButton = retry;

            SceneObject* iconObject = SceneObject::Create("ConnectivityIcon", root);
            // Both anchors are the top right corner, so the size is a fixed 48 by 48 however wide
            // the display is, and the negative offset moves the icon 40 units in from both edges.
            Place(iconObject, {1, 1}, {1, 1}, {48, 48}, {-40, -40});
            auto* image = iconObject->AddComponent<UI::Image>();
            // This canvas lies over all the others built here. As a touch target, the icon would
            // take the touches meant for whatever a screen has in that corner.
            image->SetRaycastTarget(false);
            auto* icon = iconObject->AddComponent<ConnectivityStatusIcon>();
            // Image and component share one object, which the component switches off when its
            // state is Hidden. Without this link it could still show and hide the object, but it
            // would change neither sprite nor alpha.
            icon->m_Icon = image;
            // The colours of a placeholder are bytes from 0 to 255, unlike the interface colours
            // in these builders, which run from 0 to 1. The sprites are made at 48 by 48 to match
            // the icon's rectangle.
            Engine::Render::PlaceholderLook warning;
            warning.Fill = {230, 170, 40, 255};
            warning.Outline = {90, 60, 10, 255};
            warning.Label = "!";
            // Assigned to the Degraded state by the icon's Refresh; the other sprite belongs to
            // Lost. Swapping the two would show a flashing warning for a lost connection and a
            // steady cross for a poor one.
            icon->m_InternetWarningIcon =
                Engine::Render::Sprite::CreatePlaceholder("ui/internet_warning", 48, 48, warning);
            Engine::Render::PlaceholderLook lost;
            lost.Fill = {200, 50, 40, 255};
            lost.Outline = {80, 15, 10, 255};
            lost.Label = "X";
            icon->m_NoInternetIcon = Engine::Render::Sprite::CreatePlaceholder("ui/no_internet", 48, 48, lost);
            return root;
        }

        // The sound manager's object, kept across scene loads; the sound manager itself comes
        // with the audio module.
        SceneObject* BuildSoundManager()
        {
            return SceneObject::CreateTemplate("SoundManager");
        }

        // Where the screens are placed ("Screens"), with the input blocker in front of them: an
        // invisible image that catches every touch while it is up.
        SceneObject* BuildScreensCanvas()
        {
            SceneObject* root = Canvas("ScreensCanvas", 0);
            // Created before the blocker, because the later sibling lies in front. In the other
            // order the screens would receive the touches that the blocker is there to catch.
            Place(SceneObject::Create("Screens", root), {0, 0}, {1, 1});
            SceneObject* blocker = SceneObject::Create("InputBlocker", root);
            Place(blocker, {0, 0}, {1, 1});
            // Fully transparent, yet the image is needed: it is what gives the blocker an area for
            // touches to land on.
            blocker->AddComponent<UI::Image>()->SetColor({0, 0, 0, 0});
            blocker->AddComponent<Korvel::Framework::Screens::InputBlocker>();
            // The blocker starts switched off. Left active, it would catch the touches for the
            // screens from the moment the canvas is created.
            blocker->SetActive(false);
            return root;
        }

        // The tooltip window, over every screen and popup, under the loading and error canvases.
        SceneObject* BuildTooltipCanvas()
        {
            SceneObject* root = Canvas("TooltipCanvas", 50);
            Screens::AddTooltipPanel(root);
            return root;
        }

        // Accepts three or four numbers and throws for anything else, so a two-number list or a
        // plain string stops the reading with a message. The values are taken as they are, with no
        // clamping to 0..1.
        Engine::Color ReadColor(const Engine::Reflect::Json::Any& json)
        {
            if (!json.is_array() || json.size() < 3 || json.size() > 4)
                throw Engine::SceneDocumentError("a colour is [r, g, b] or [r, g, b, a]");
            // Alpha starts at 1 and only a fourth number replaces it: [0.2, 0.4, 0.6] is opaque,
            // and [0.2, 0.4, 0.6, 0.5] is half transparent.
            Engine::Color color{json[0].get<float>(), json[1].get<float>(), json[2].get<float>(), 1};
            if (json.size() == 4)
                color.a = json[3].get<float>();
            return color;
        }

        // Copies the camera's document fields into its setters. A setter is called only when its
        // field is present, so a document lists just what differs and the camera keeps its own
        // value for the rest.
        void ReadCamera(Engine::Render::Camera& camera, Engine::SceneFields& fields)
        {
            // Shared by the two reads below. The value is used only after a read has succeeded, so
            // an orthographic size cannot slip into the depth when the depth is left out.
            float number = 0;
            if (fields.Read("orthographicSize", number))
                camera.SetOrthographicSize(number);
            if (fields.Read("depth", number))
                camera.SetDepth(number);
            int32_t mask = 0;
            if (fields.Read("cullingMask", mask))
                camera.SetCullingMask(mask);
            bool main = false;
            if (fields.Read("isMain", main))
                camera.SetIsMain(main);
            // A colour is an array in the document, so it goes through ReadColor with the raw
            // entry. The test comes first so that a camera without the field does not reach
            // ReadColor, which would throw.
            if (fields.Has("backgroundColor"))
                camera.SetBackgroundColor(ReadColor(fields.Entry()["backgroundColor"]));
        }

        // Makes a component class available to scene documents under the given name. This only
        // registers the type: an installer on the list does nothing until a scene object carries
        // it. The name is a contract with the documents, so a class can be renamed freely but its
        // string cannot without changing them too.
        template <typename T> void Allow(const char* name)
        {
            Engine::SceneDocument::RegisterComponent<T>(name);
        }
    } // namespace

    // Adds the types and templates to their registries group by group: scene components, service
    // components, settings and asset types, then templates. A type that is missing here cannot be
    // resolved by name, even though its class is compiled in. Keep the stated order between
    // neighbours when adding a line, since some steps extend what an earlier one has put in place.
    void RegisterGameContent()
    {
        // Scene components.
        Allow<ZelvanGameContext>("ZelvanGameContext");
        Allow<ZelvanServicesInstaller>("ZelvanServicesInstaller");
        Allow<PersistenceInstaller>("PersistenceInstaller");
        Allow<AssetDeliveryInstaller>("AssetDeliveryInstaller");
        Allow<MapServicesInstaller>("MapServicesInstaller");
        Allow<TimersManagerInstaller>("TimersManagerInstaller");
        Timers::RegisterTimedComponentTypes();
        Allow<PlayerAccountDetailsInstaller>("PlayerAccountDetailsInstaller");
        // The sign-in installers are registered with no platform condition, so a scene document
        // that names one of them finds its type wherever it is read. Any choice between them is
        // made elsewhere.
        Allow<DefaultSignInInstaller>("DefaultSignInInstaller");
        Allow<FacebookInstaller>("FacebookInstaller");
        Allow<AppleSignInInstaller>("AppleSignInInstaller");
        Allow<AdBridgeInstaller>("AdBridgeInstaller");
        Allow<AdsFrameworkBridge>("AdsFrameworkBridge");
        Allow<Korvel::Ads::AdsService>("AdsService");
        Allow<EventAggregatorInstaller>("EventAggregatorInstaller");
        Allow<ChestSlotServiceInstaller>("ChestSlotServiceInstaller");
        Allow<GamePlayInstaller>("GamePlayInstaller");
        Allow<ShopCardOffersServiceInstaller>("ShopCardOffersServiceInstaller");
        Allow<ShopInstaller>("ShopInstaller");
        Allow<PurchaseTierServiceInstaller>("PurchaseTierServiceInstaller");
        Allow<SpecialOffersInstaller>("SpecialOffersInstaller");
        Allow<TimedEventsInstaller>("TimedEventsInstaller");
        Allow<QuestSystemsInstaller>("QuestSystemsInstaller");
        // The single goal chain the hub's goal bar shows.
        Allow<Quests::ZelvanGoalSystem>("ZelvanGoalSystem");
        Allow<DebugService::DebugServiceInstaller>("DebugServiceInstaller");
        // Registers the developers' console commands in debug builds only.
        Allow<Scripts::Utils::ProConsoleCommandHandler>("ProConsoleCommandHandler");
        // The debug start scene of --account-override.
        Allow<Scripts::Runtime::DebugConsole::DebugInitStart>("DebugInitStart");
        // The developers' collection fill and a test scene's chest controls, set on scene objects.
        Allow<VeyraDebugMode>("VeyraDebugMode");
        Allow<Korvel::Framework::MetaRewards::ChestTest>("ChestTest");
        // The battlefield: the grid, its generator and the unit generator with their fields.
        RegisterBattlefieldContent();
        Allow<Scripts::UI::BattleGroundService>("BattleGroundService");
        Allow<Scripts::UI::ScreenEffect>("ScreenEffect");
        Allow<Scripts::UI::CameraEffectService>("CameraEffectService");
        Allow<Scripts::UI::CombatScreen::GameSettingsPanel>("GameSettingsPanel");
        Allow<Scripts::UI::CombatScreen::CombatDebugPanel>("CombatDebugPanel");
        Allow<Scripts::UI::CombatScreen::DisloveEffect>("DisloveEffect");
        Allow<SceneLoader>("SceneLoader");
        // This component and the two after it are also attached by the canvas builders, which set
        // their fields in code. The names here let a scene document carry them too, and there the
        // fields need another source.
        Allow<SceneLoadingBar>("SceneLoadingBar");
        Allow<ZelvanStandAloneErrorPopup>("ZelvanStandAloneErrorPopup");
        Allow<ConnectivityStatusIcon>("ConnectivityStatusIcon");
        Allow<SceneRoot>("SceneRoot");
        Allow<MonoBoothstrapSceneRoot>("MonoBoothstrapSceneRoot");
        Allow<ScriptableBoothstrapSceneRoot>("ScriptableBoothstrapSceneRoot");
        Allow<Initializer>("Initializer");
        Allow<Starter>("Starter");
        Allow<NotificationsController>("NotificationsController");
        Allow<AddCameraToStack>("AddCameraToStack");
        Allow<CameraConsumer>("CameraConsumer");
        Allow<CameraInjector>("CameraInjector");
        Allow<CanvasScalerRefresher>("CanvasScalerRefresher");
        Allow<FirstScene>("FirstScene");
        Allow<Cleanup>("Cleanup");
        Allow<Firebase::FirebaseBoothstrap>("FirebaseBoothstrap");
        Allow<Screens::ZelvanScreenHolder>("ZelvanScreenHolder");
        // The camera does not go through Allow because it brings its own reader. ReadCamera is
        // wrapped in the function type explicitly, which selects the registration that takes a
        // reader.
        Engine::SceneDocument::RegisterComponent<Engine::Render::Camera>(
            "Camera", std::function<void(Engine::Render::Camera&, Engine::SceneFields&)>(&ReadCamera));

        // Components that are services.
        ServiceComponents::Register<NotificationsController>();
        // The screen holder is registered twice on purpose: the entry above lets a scene document
        // name it, and this one makes it count as a service. A component that needs both uses has
        // to be in both places.
        ServiceComponents::Register<Screens::ZelvanScreenHolder>();
        // The tooltip panel has no entry among the scene components above, since its canvas is
        // built in code through AddTooltipPanel.
        ServiceComponents::Register<Screens::TooltipPanel>();
        ServiceComponents::Register<Scripts::UI::ScreenEffect>();
        ServiceComponents::Register<Scripts::UI::CameraEffectService>();

        // The settings tree and the designer assets.
        Scripts::Runtime::Settings::SettingsManager::RegisterTypes();
        // Modules with several types register them in a function of their own, so a new map type
        // is added there and not here. Single types without such a function are listed by name
        // further down.
        Map::RegisterMapContent();
        Merchant::RegisterMerchantContent();
        MapGates::RegisterMapGatesContent();
        Campaing::RegisterFinishCampaingContent();
        Battle::RegisterMapBattleContent();
        Campaing::RegisterCampaignContent();
        Player::RegisterHealingSettingsTypes();
        Scripts::Cards::RegisterCardTypes();
        Configuration::RegisterCardServiceTypes();
        // The arenas' faction rules name their buffs' and constraints' classes.
        External_Assets::HexCombat::Scripts::Core::RegisterCombatModifierTypes();
        Scripts::Cards::RegisterHeroCardTypes();
        // Data asset types are kept apart from scene components. A class registered here can be
        // named by an asset but not placed on a scene object, for which it would need Allow.
        Engine::DataAssetTypes::Register<Analytics::AppsFlyerSettings>("AppsFlyerSettings");
        Engine::DataAssetTypes::Register<LocalizationTextResource>("LocalizationTextResource");
        Engine::DataAssetTypes::Register<HintsTextResource>("HintsTextResource");
        Engine::DataAssetTypes::Register<HeroStatsDescriptions>("HeroStatsDescriptions");
        Engine::DataAssetTypes::Register<Player::PlayerDetailsSettings>("PlayerDetailsSettings");
        Engine::DataAssetTypes::Register<Currencies::CurrencyType>("CurrencyType");
        Rewards::RegisterRewardAssetTypes();
        Rewards::RegisterRewardScreenTypes();
        Rewards::RegisterRewardServiceTypes();
        Engine::DataAssetTypes::Register<Settings::PlayerLeaderboardSettings>("PlayerLeaderboardSettings");
        Engine::DataAssetTypes::Register<Leaderboard::ArenaLeadearboardRewardsConfig>("ArenaLeadearboardRewardsConfig");
        // No installer registers the promotions; the start-up scene lists their asset.
        Engine::DataAssetTypes::Register<Scripts::Cards::MapPromotionService>("MapPromotionService");
        // The promotions need both lines: the one above lets the asset be read by its type name,
        // and this one makes the resulting object known as a service, which an installer would
        // otherwise do.
        ServiceComponents::Register<Scripts::Cards::MapPromotionService>();
        Engine::DataAssetTypes::Register<Settings::HeroGeneralSettings>("HeroGeneralSettings");
        Engine::DataAssetTypes::Register<AdEventRequest>("AdEventRequest");
        Korvel::Framework::Shop::RegisterShopAssetTypes();
        Scripts::Runtime::Shop::Products::RegisterRankedProductTypes();
        Scripts::Shop::BuyActions::RegisterBuyActionTypes();
        Engine::DataAssetTypes::Register<Services::AutoHeal::DummyBuyAction>("DummyBuyAction");
        Shop::SpecialOffers::RegisterSpecialOfferAssetTypes();
        Shop::SpecialOffers::RegisterHeroSpecialOfferTypes();
        Shop::SpecialOffers::RegisterEventSpecialOfferTypes();
        Shop::SpecialOffers::RegisterMapSpecialOfferTypes();
        Services::PurchaseTier::RegisterPurchaseTierOfferTypes();
        Engine::DataAssetTypes::Register<TimedEvents::DefaultTimedEventsSettingsCollection>(
            "DefaultTimedEventsSettingsCollection");
        Engine::DataAssetTypes::Register<TimedEvents::SingleTimedEventSetting>("SingleTimedEventSetting");
        Engine::DataAssetTypes::Register<TimedEvents::MultipleTimedEventSetting>("MultipleTimedEventSetting");
        TimedEvents::RegisterTimedEventTypes();
        TimedEvents::GameModes::RegisterEventModeTypes();
        Quests::RegisterQuestTypes();
        // The currency goes to the settings types, while CurrencyType above is a data asset type.
        // The two names are looked up in different registries, so one entry does not cover the
        // other.
        Korvel::Framework::Settings::SettingsTypes::Register<Currencies::ZelvanCurrency>("ZelvanCurrency");
        Effects::RegisterEffectTypes();
        Scripts::Runtime::Units::RegisterUnitBattleTypes();
        Scripts::Runtime::Spells::RegisterSpellKindTypes();
        Scripts::Runtime::Heroes::RegisterHeroEffectTypes();
        Scripts::Runtime::Units::RegisterAbilityDefinitionTypes();
        Scripts::Runtime::Heroes::RegisterHeroAbilityTypes();
        PlayerSetup::RegisterPlayerSetupTypes();
        Scripts::AI::Opponents::RegisterOpponentGenerationTypes();
        // Before the settings: their condition sets name these in "$type".
        ConditionDefinitions::RegisterConditionDefinitionTypes();
        // This condition is defined with the start-up code and not in the condition module, so the
        // call above does not include it. It goes straight to the type registry under the name
        // that content uses in "$type".
        Engine::Reflect::TypeRegistry::Register<TimedEventActiveConditionDefinition>(
            "TimedEventActiveConditionDefinition");
        Challenges::RegisterChallengeTypes();

        // Templates.
        Engine::TemplateRegistry::Register(LoadingCanvasTemplate, &BuildLoadingCanvas);
        // The registry receives the address of the builder, not a finished object. The keys are
        // shared constants, so the code that asks for a template cannot drift from the spelling
        // used here.
        Engine::TemplateRegistry::Register(ErrorPopupCanvasTemplate, &BuildErrorPopupCanvas);
        Engine::TemplateRegistry::Register(ScreensCanvasTemplate, &BuildScreensCanvas);
        Engine::TemplateRegistry::Register(TooltipCanvasTemplate, &BuildTooltipCanvas);
        Engine::TemplateRegistry::Register(SoundManagerTemplate, &BuildSoundManager);
        // The hub comes first in a chain: the setup screen adds a control to it, the card screens
        // add a tab, and the shop and competition tabs are then placed relative to the card tab.
        // Moving this call down would leave those steps with nothing to extend.
        Screens::RegisterScreenContent();
        Tutorials::RegisterTutorialContent();
        Scripts::Screens::Popups::RegisterPreFightPopupContent();
        Scripts::UI::CombatScreen::RegisterCombatScreenContent();
        Scripts::UI::RegisterScreenEffectContent();
        // After the hub: it adds the hub's versus control.
        Scripts::UI::SetupScreen::RegisterSetupScreenContent();
        // After the hub: it adds the hub's card tab.
        Scripts::Runtime::CardScreens::RegisterCardScreensContent();
        // After the card tab: the shop tab shares the hub's bar with it.
        Shop::RegisterShopScreenContent();
        // After the card screens: its tab goes between the hub's battle and card tabs.
        Scripts::Runtime::Competitions::RegisterCompetitionsScreensContent();
        Scripts::UI::Shop::RegisterShopUIContent();
        Screens::Popups::LeaderboardLeagueEndedPopup::RegisterTemplate();
        Screens::Popups::CompetitionFinishedPopup::RegisterTemplate();
        Screens::Popups::NewArenaPopup::RegisterTemplate();
        DebugService::DebugScreen::RegisterTemplate();
        Scripts::Runtime::AdventureScreens::RegisterAdventureScreensContent();
        TimedEvents::GameModes::RegisterEventPanelsContent();
        // The screens that take the player off the map, and the battle during which the map waits.
        Screens::MapScreen::LeavingScreens() = {
            &Engine::TypeInfo::Of<Shop::ShopScreen>(), &Engine::TypeInfo::Of<Screens::CardManagmentScreen>(),
            &Engine::TypeInfo::Of<Screens::TrophyScreen>(), &Engine::TypeInfo::Of<Screens::DungeonMainScreen>()};
        // Like the list above, this is assigned through a returned reference, so running the
        // registration again replaces the value and does not add a second entry. Screens are
        // identified by type and not by instance, so they need not exist yet.
        Screens::MapScreen::CombatScreen() = &Engine::TypeInfo::Of<Scripts::UI::CombatScreen::CombatScreen>();
    }

    // Clears what one game leaves behind so that another can start in the same process. The names
    // given to SceneDocument and DataAssetTypes and the map screen's type lists are not touched
    // here. The registries that are emptied have to be filled by RegisterGameContent before the
    // next game reads its content.
    void ResetGameContent()
    {
        // The settings are dropped before the type registry, so they go while the types they name
        // are still registered.
        Korvel::Framework::Settings::BaseSettingsManager::Reset();
        // The unload keeps the settings the running game still holds; dropped here too, or the next
        // game reads them with the links they resolved in this one (the products of its shop).
        Korvel::Framework::Settings::SettingsAssets::Reset();
        // From here until the next registration a "$type" name such as
        // TimedEventActiveConditionDefinition no longer resolves.
        Engine::Reflect::TypeRegistry::Reset();
        Engine::TemplateRegistry::Reset();
        // Drops the service marks as well; the screen holder, the tooltip panel and the effect
        // components count as services again only after their Register calls.
        ServiceComponents::Reset();
    }
} // namespace Scripts::Runtime::Boothstrap
