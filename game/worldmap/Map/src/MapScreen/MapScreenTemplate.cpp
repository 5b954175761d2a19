/*
 * Builds the whole map screen in code as a template object: widgets are created, placed by anchors
 * that are fractions of their parent, and wired to the components that run them.
 * BuildMapScreenTemplate creates the root and the MapScreen component first, then calls one
 * builder per widget and stores each result in a field of the screen. The builders share the small
 * helpers Empty, MapButton and Quiet. Parts that appear only on demand, such as dialogs, markers
 * and effects, are switched off as they are built, and objects meant for cloning are kept hidden
 * in the same tree. Order matters where one part is wired to another: the screen must exist before
 * buttons are bound to it.
 */
#include "game/Map/MapScreen/MapScreenTemplate.h"

#include "engine/assets/Catalog.h"
#include "engine/assets/CatalogSprite.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/Components/TextAditionAnimationScript.h"
#include "game/CardWidgets/CurrencyDisplay.h"
#include "game/CardWidgets/CurrencyPanel.h"
#include "game/Map/MapScreen.h"
#include "game/Map/MapScreen/InteractablesDetectorView.h"
#include "game/Map/MapScreen/MapDebugPanel.h"
#include "game/Map/MapScreen/MapProgress.h"
#include "game/Map/MapScreen/MiniMapView.h"
#include "game/Map/MapScreen/MovementProgressBarWidget.h"
#include "game/Map/MapScreen/PickupView.h"
#include "game/Screens/TemplateButton.h"
#include "game/Screens/TemplateLayout.h"
#include "game/Settings/CurrencySettings.h"
#include "game/Settings/SettingsManager.h"
#include "game/Utils/Filler.h"

namespace Scripts::Runtime::Screens
{
    namespace
    {
        using namespace Scripts::UI::MapScreen;
        using Interactables = Map::Interactables::MapInetractableType;

        const Engine::Color PanelColor{0.15f, 0.18f, 0.25f, 0.9f};
        const Engine::Color ButtonColor{0.3f, 0.34f, 0.45f, 1};

        // Creates a bare object for grouping or for components added later. When both anchors are
        // the same point, the offsets alone give the size: anchors at {0.5, 0.5} with offsets -40
        // to 40 make an 80 by 80 box around the parent's centre. With the default offsets such an
        // object has no size at all.
        Engine::SceneObject* Empty(Engine::SceneObject* parent, const char* name, Engine::Vector2 anchorMin,
                                   Engine::Vector2 anchorMax, Engine::Vector2 offsetMin = {},
                                   Engine::Vector2 offsetMax = {})
        {
            Engine::SceneObject* object = Engine::SceneObject::Create(name, parent);
            Stretch(object, anchorMin, anchorMax, offsetMin, offsetMax);
            return object;
        }

        Engine::UI::Button* MapButton(Engine::SceneObject* parent, const char* name, const char* text,
                                      Engine::Vector2 anchorMin, Engine::Vector2 anchorMax)
        {
            // Small enough that "Detect" and "Center" stay whole in the narrow right column.
            return TemplateButton(parent, name, text, anchorMin, anchorMax, ButtonColor, 18);
        }

        // Takes an image out of hit testing, so decoration does not catch clicks meant for the
        // button or map behind it. It returns the same image, which lets the call wrap a creation
        // inside an assignment.
        Engine::UI::Image* Quiet(Engine::UI::Image* image)
        {
            image->SetRaycastTarget(false);
            return image;
        }

        // Wires the fields that MapProgress reads at run time. Graphics is not filled here, so
        // checkpoints built from this template get a null sprite from Setup and show their box
        // colour.
        MapProgress* BuildProgress(Engine::SceneObject* root)
        {
            Engine::UI::Image* bar =
                Quiet(TemplateBox(root, "MapProgress", {0.22f, 0.935f}, {0.78f, 0.965f}, {0.1f, 0.1f, 0.12f, 0.9f}));
            auto* progress = bar->Owner()->AddComponent<MapProgress>();
            // Filled across the whole bar rather than stretched, so an empty bar has no zero-wide fill.
            Engine::UI::Image* fill = Quiet(TemplateBox(bar->Owner(), "Fill", {0, 0}, {1, 1}, {0.3f, 0.7f, 0.35f, 1}));
            fill->SetType(Engine::UI::Image::Type::Filled);
            fill->SetFillMethod(Engine::UI::Image::FillMethod::Horizontal);
            // MapProgress drives fillAmount on a Filler, not on the image, so the filler component
            // goes between them and must be given the image it controls.
            auto* filler = fill->Owner()->AddComponent<Runtime::Utils::RadialFiller>();
            filler->m_FillerImage = fill;
            progress->ProgressFill = filler;
            progress->ProgressPercentage = TemplateLabel(bar->Owner(), "Percentage", "", 18);
            Engine::SceneObject* checkpoints = Empty(bar->Owner(), "Checkpoints", {0, 0}, {1, 1});
            progress->Checkpoints = checkpoints;
            // These positions are only a starting layout: AdjustPosition makes Setup move each
            // checkpoint to its reward's portion. The number of entries matters more, since it
            // limits how many rewards the bar can show and offer.
            for (const float at : {0.33f, 0.66f, 1.0f})
            {
                // Anchored to a single x but to the bar's full height, so the offsets make it 60
                // wide and 30 taller than the bar at both top and bottom.
                Engine::SceneObject* point = Empty(checkpoints, "Checkpoint", {at, 0}, {at, 1}, {-30, -30}, {30, 30});
                auto* checkpoint = point->AddComponent<ProgressRewardCheckpoint>();
                checkpoint->AdjustPosition = true;
                // The picture and label hang under a separate Root because Setup scales that
                // object to half size. The checkpoint itself, which carries the button and the
                // anchors, keeps its scale.
                Engine::SceneObject* visual = Empty(point, "Root", {0, 0}, {1, 1});
                checkpoint->Root = visual;
                checkpoint->Graphic = Quiet(TemplateBox(visual, "Graphic", {0, 0.3f}, {1, 1}, {0.85f, 0.7f, 0.3f, 1}));
                checkpoint->ProgressText = TemplateLabel(visual, "Progress", "", 18, {-0.5f, -0.4f}, {1.5f, 0.3f});
                checkpoint->Button = point->AddComponent<Engine::UI::Button>();
                checkpoint->Button->onClick.Bind(checkpoint, &ProgressRewardCheckpoint::Click);
                progress->CheckpointRewards.emplace_back(checkpoint);
            }
            // The claim marker under the bar, with the waiting chest's icon.
            Engine::UI::Button* claim = MapButton(bar->Owner(), "ShowOnReach", "", {0.42f, -1.9f}, {0.58f, -0.1f});
            claim->onClick.Bind(progress, &MapProgress::ClaimClicked);
            progress->ShowOnReach = claim->Owner();
            progress->UnclaimedImage =
                Quiet(TemplateBox(claim->Owner(), "Chest", {0.15f, 0.15f}, {0.85f, 0.85f}, {0.9f, 0.75f, 0.3f, 1}));
            // Hidden until RefreshCheckpointsReached finds a reward to offer.
            claim->Owner()->SetActive(false);
            return progress;
        }

        // Layers the mini map as a clipped view, with a picture inside it that holds terrain, fog
        // and object markers. The player arrow belongs to the view and not to the picture, so it
        // stays in the middle while the picture moves beneath it.
        MiniMapView* BuildMiniMap(Engine::SceneObject* frame)
        {
            Engine::UI::Image* back = TemplateBox(frame, "MiniMap", {0, 0}, {1, 1}, {0.05f, 0.06f, 0.08f, 0.95f});
            auto* miniMap = back->Owner()->AddComponent<MiniMapView>();
            miniMap->Scale = 4;
            Engine::SceneObject* view = Empty(back->Owner(), "View", {0.03f, 0.03f}, {0.97f, 0.97f});
            // Clips the picture to the view. The hide button is a child of the background instead,
            // because it lies outside the frame and would be cut off in here.
            view->AddComponent<Engine::UI::RectMask>();
            // The picture hangs at the view's centre by its pivot, which follows the hero.
            Engine::SceneObject* picture = Empty(view, "Picture", {0.5f, 0.5f}, {0.5f, 0.5f});
            // Depends on the objects made by Empty already having a LayoutRect, as none is added
            // here. The same holds for the Interactables layer below.
            miniMap->MapTransforms.emplace_back(picture->GetComponent<Engine::UI::LayoutRect>());
            Engine::SceneObject* terrain = Empty(picture, "Terrain", {0, 0}, {1, 1});
            miniMap->Terrain = terrain->AddComponent<Engine::UI::RawImage>();
            // RawImage is not covered by the Quiet helper, which takes an Image, so hit testing is
            // switched off by hand for the terrain and the fog.
            miniMap->Terrain->SetRaycastTarget(false);
            Engine::SceneObject* fog = Empty(picture, "FogOfWar", {0, 0}, {1, 1});
            miniMap->FogOfWar = fog->AddComponent<Engine::UI::RawImage>();
            miniMap->FogOfWar->SetRaycastTarget(false);
            miniMap->Interactales =
                Empty(picture, "Interactables", {0, 0}, {1, 1})->GetComponent<Engine::UI::LayoutRect>();
            // One marker look per kind of object; the templates stay hidden.
            const std::pair<Interactables, Engine::Color> kinds[] = {
                {Interactables::Battle, {0.85f, 0.25f, 0.2f, 1}}, {Interactables::Resource, {0.95f, 0.85f, 0.3f, 1}},
                {Interactables::Chest, {0.4f, 0.75f, 0.95f, 1}},  {Interactables::Building, {0.8f, 0.8f, 0.8f, 1}},
                {Interactables::Portal, {0.7f, 0.4f, 0.9f, 1}},
            };
            // A parent without size, kept outside the clipped view and the picture, so the
            // templates stay apart from the markers shown on the map.
            Engine::SceneObject* templates = Empty(back->Owner(), "MarkerTemplates", {0, 0}, {0, 0});
            for (const auto& [type, color] : kinds)
            {
                Engine::UI::Image* marker = Quiet(TemplateBox(templates, "Marker", {0.5f, 0.5f}, {0.5f, 0.5f}, color));
                // Replaces the point-sized box from the line above with a 10 by 10 marker centred
                // on its anchor.
                Stretch(marker->Owner(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-5, -5}, {5, 5});
                marker->Owner()->SetActive(false);
                // Each layer pairs a type with the look for it. A new kind of interactable needs
                // its own entry in kinds to get a colour here.
                MiniMapMarkerLayer layer;
                layer.Type = type;
                layer.Marker = marker->Owner();
                miniMap->InteractablesSetup.push_back(layer);
            }
            // Teleports, triggers and other objects of no kind get a marker that draws nothing: a
            // trigger must not show, and the rest are seen on the map itself.
            Engine::SceneObject* unmarked = Empty(templates, "Unmarked", {0.5f, 0.5f}, {0.5f, 0.5f});
            unmarked->SetActive(false);
            MiniMapMarkerLayer other;
            other.Type = Interactables::Other;
            other.Marker = unmarked;
            miniMap->InteractablesSetup.push_back(other);
            Engine::UI::Image* arrow =
                Quiet(TemplateBox(view, "Player", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.3f, 0.95f, 0.4f, 1}));
            Stretch(arrow->Owner(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-8, -12}, {8, 12});
            miniMap->PlayerObject = arrow->Owner();
            // Beside the map's top left corner, clear of the buttons under it.
            miniMap->HideButton = MapButton(back->Owner(), "Hide", "^", {-0.2f, 0.72f}, {-0.02f, 1});
            return miniMap;
        }

        // Builds one 80 by 80 detection marker, used both for found objects and for the hero. It
        // comes back active, so callers hide it themselves.
        InteractablesDetectionItemView* BuildMarker(Engine::SceneObject* parent, const char* name)
        {
            Engine::SceneObject* object = Empty(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {-40, -40}, {40, 40});
            auto* marker = object->AddComponent<InteractablesDetectionItemView>();
            Engine::SceneObject* pointer = Empty(object, "Pointer", {0, 0}, {1, 1});
            // The tip sits on the upper edge of the pointer object, from 72 to 96 units above its
            // bottom, so it sticks out 16 units beyond the marker. Keeping it under its own
            // full-size parent lets the pointer be handled apart from the icon and the text.
            Quiet(TemplateBox(pointer, "Tip", {0.4f, 0.9f}, {0.6f, 1.2f}, {1, 0.85f, 0.3f, 1}));
            marker->Pointer = pointer;
            marker->Bg = Quiet(TemplateBox(object, "Bg", {0, 0}, {1, 1}, {0.1f, 0.1f, 0.12f, 0.85f}));
            // Reaches a tenth beyond the marker, 8 units, on each side, which leaves a coloured
            // rim visible around the background.
            marker->OnScreen =
                Quiet(TemplateBox(object, "OnScreen", {-0.1f, -0.1f}, {1.1f, 1.1f}, {1, 0.85f, 0.3f, 0.6f}));
            marker->Image = Quiet(TemplateBox(object, "Icon", {0.15f, 0.15f}, {0.85f, 0.85f}, Engine::Color::White()));
            // Hangs below the marker: the anchors from -0.4 to 0 give the text a strip 32 units
            // high under the box.
            marker->Distance = TemplateLabel(object, "Distance", "", 16, {0, -0.4f}, {1, 0});
            return marker;
        }

        // Assembles the detector from its icon tables, the button with its overlay, and a fixed
        // set of hidden markers. The tables must be filled in the order and with the types the
        // view looks them up by, so entries cannot be reordered freely.
        InteractablesDetectorView* BuildDetector(Engine::SceneObject* root)
        {
            Engine::SceneObject* object = Empty(root, "Detector", {0, 0}, {1, 1});
            auto* detector = object->AddComponent<InteractablesDetectorView>();
            detector->TimeToStay = 5;
            detector->BorderWidth = 0.08f;
            detector->BorderHeight = 0.08f;
            // Each found object is marked with the picture of its kind.
            for (const auto& [type, address] : {std::pair{Interactables::Other, "sprites/map/marker"},
                                                {Interactables::Battle, "sprites/markers/enemy"},
                                                {Interactables::Resource, "sprites/map/gold-pile"},
                                                {Interactables::Chest, "sprites/chests/wooden"},
                                                {Interactables::Portal, "sprites/map/teleport"}})
                detector->Icons.push_back({type, Engine::CatalogSprite(address)});
            // Indexed by building type: castle, mine, shrine, gate, other.
            for (const char* address : {"sprites/map/castle", "sprites/map/mine", "sprites/map/shrine",
                                        "sprites/map/quest-gate", "sprites/map/marker"})
                detector->BuildingIcons.push_back(Engine::CatalogSprite(address));
            // The button is wrapped in a plain object, and DetectButton refers to that wrapper.
            // Hiding the wrapper therefore takes the button and the overlay away together.
            Engine::SceneObject* detect = Empty(object, "DetectButton", {0.84f, 0.55f}, {0.97f, 0.62f});
            MapButton(detect, "Detect", "Detect", {0, 0}, {1, 1});
            detector->DetectButton = detect;
            // The overlay takes no clicks, so even while it is visible it does not block the
            // button it covers.
            Engine::UI::Image* overlay = Quiet(TemplateBox(detect, "Overlay", {0, 0}, {1, 1}, {0, 0, 0, 0.45f}));
            overlay->SetType(Engine::UI::Image::Type::Filled);
            overlay->Owner()->SetActive(false);
            detector->DetectButtonOverlay = overlay;
            Engine::SceneObject* markers = Empty(object, "Markers", {0, 0}, {1, 1});
            markers->AddComponent<Engine::UI::AlphaGroup>();
            // The detector gets five markers and no more are created here, so this count is the
            // number of found objects that can have a marker from this list.
            for (int i = 0; i < 5; ++i)
            {
                InteractablesDetectionItemView* marker = BuildMarker(markers, "Marker");
                marker->Owner()->SetActive(false);
                detector->DetectedObjects.emplace_back(marker);
            }
            // Parented to the detector and not to the Markers group, so a change to that group's
            // alpha does not fade the hero's marker.
            InteractablesDetectionItemView* hero = BuildMarker(object, "PlayerDetection");
            // The hero's own marker shows the hero; the others take their object's icon.
            hero->Image.Get()->SetSprite(Engine::CatalogSprite("sprites/map/hero"));
            hero->Owner()->AddComponent<Engine::UI::Button>();
            hero->Owner()->SetActive(false);
            detector->PlayerDetection = hero;
            return detector;
        }

        // Builds a row that lays out picked-up items, plus the item template that fills it. Both
        // are anchored to the parent's lower left corner and sized by offsets alone, 300 by 60 for
        // the row and 100 by 50 for an item.
        PickupView* BuildPickup(Engine::SceneObject* root)
        {
            Engine::SceneObject* object = Empty(root, "PickupView", {0, 0}, {0, 0}, {-150, -30}, {150, 30});
            auto* pickup = object->AddComponent<PickupView>();
            auto* row = object->AddComponent<Engine::UI::HorizontalLayout>();
            row->SetSpacing(8);
            row->SetChildControlWidth(true);
            row->SetChildControlHeight(true);
            pickup->PanelContent = object;
            // The item template is a sibling of the row, not a child, so the horizontal layout
            // does not reserve a place for it.
            Engine::SceneObject* entry = Empty(root, "PickupItem", {0, 0}, {0, 0}, {-50, -25}, {50, 25});
            auto* item = entry->AddComponent<PickupItemView>();
            item->Image = Quiet(TemplateBox(entry, "Icon", {0, 0}, {0.45f, 1}, Engine::Color::White()));
            item->Count = TemplateLabel(entry, "Count", "", 24, {0.45f, 0}, {1, 1});
            entry->SetActive(false);
            pickup->Prefab = item;
            // PanelContent is this same object, so activating the content is what makes the row
            // visible.
            object->SetActive(false);
            return pickup;
        }

        // The caption takes the top third of the panel and the text the rest, meeting at 0.65.
        // Both start empty and the dialog starts hidden, so it needs its texts set before it is
        // shown.
        InfoDialog* BuildInfoDialog(Engine::SceneObject* root)
        {
            Engine::UI::Image* panel = TemplateBox(root, "InfoDialog", {0.1f, 0.4f}, {0.9f, 0.58f}, PanelColor);
            auto* dialog = panel->Owner()->AddComponent<InfoDialog>();
            dialog->CaptionText = TemplateLabel(panel->Owner(), "Caption", "", 30, {0.05f, 0.65f}, {0.95f, 0.95f});
            dialog->InfoText = TemplateLabel(panel->Owner(), "Info", "", 24, {0.05f, 0.05f}, {0.95f, 0.65f});
            panel->Owner()->SetActive(false);
            return dialog;
        }

        // Creates the widgets that MapDebugPanel expects. The panel covers the whole screen
        // because object labels may be placed anywhere on it, and it starts inactive until
        // Activate switches it on.
        MapDebugPanel* BuildDebugPanel(Engine::SceneObject* root)
        {
            Engine::SceneObject* object = Empty(root, "MapDebugPanel", {0, 0}, {1, 1});
            auto* panel = object->AddComponent<MapDebugPanel>();
            Engine::UI::Text* info = TemplateLabel(object, "Info", "", 18, {0.02f, 0.3f}, {0.5f, 0.5f});
            info->SetAlignment(Engine::UI::TextAnchor::UpperLeft);
            panel->Info = info;
            Engine::SceneObject* speed = Empty(object, "SpeedSlider", {0.02f, 0.26f}, {0.4f, 0.29f});
            auto* slider = speed->AddComponent<Engine::UI::Slider>();
            // This range bounds the speed that can be chosen, since OnUpdate copies the slider's
            // value straight into the hero's mover.
            slider->SetRange(0, 20);
            panel->SpeedSlider = slider;
            // The template that Activate clones for its labels. Offsets alone size it, 160 by 60
            // around its anchor, so a clone stays centred on the point OnUpdate gives it. It is
            // hidden, as only its clones are meant to be seen.
            Engine::SceneObject* label = Empty(object, "ObjectInfo", {0, 0}, {0, 0}, {-80, -30}, {80, 30});
            auto* details = label->AddComponent<MapObjectDebugInfo>();
            details->Detail = TemplateLabel(label, "Detail", "", 14);
            label->SetActive(false);
            panel->Prefab = details;
            object->SetActive(false);
            return panel;
        }
        // Builds the movement points bar with its texts and the two buttons for adding points. The
        // whole widget starts hidden.
        MovementProgressBarWidget* BuildMovementBar(Engine::SceneObject* root)
        {
            Engine::UI::Image* back = TemplateBox(root, "MovementPoints", {0.05f, 0.17f}, {0.84f, 0.26f}, PanelColor);
            auto* widget = back->Owner()->AddComponent<MovementProgressBarWidget>();
            Engine::UI::Image* bar =
                Quiet(TemplateBox(back->Owner(), "Bar", {0.03f, 0.55f}, {0.97f, 0.9f}, {0.1f, 0.1f, 0.12f, 1}));
            Engine::UI::Image* fill = Quiet(TemplateBox(bar->Owner(), "Fill", {0, 0}, {1, 1}, {0.35f, 0.6f, 0.95f, 1}));
            fill->SetType(Engine::UI::Image::Type::Filled);
            fill->SetFillMethod(Engine::UI::Image::FillMethod::Horizontal);
            widget->m_ProgressBar = fill;
            // The cost of a planned move, over the points it would take.
            Engine::UI::Image* loss =
                Quiet(TemplateBox(bar->Owner(), "EstimateLoss", {0, 0}, {1, 1}, {0.9f, 0.3f, 0.25f, 1}));
            loss->SetType(Engine::UI::Image::Type::Filled);
            loss->SetFillMethod(Engine::UI::Image::FillMethod::Horizontal);
            loss->Owner()->SetActive(false);
            widget->m_ProgressBarEstimateLoss = loss;
            widget->m_StatCount = TemplateLabel(bar->Owner(), "Count", "", 20);
            // Shares its rectangle with the timer below, so showing the two together would print
            // one text over the other. This one starts hidden and is listed in m_ShowOnNoPoints.
            Engine::UI::Text* empty =
                TemplateLabel(back->Owner(), "NoPoints", "No moves left", 18, {0.03f, 0.08f}, {0.4f, 0.48f});
            empty->Owner()->SetActive(false);
            widget->m_ShowOnNoPoints.emplace_back(empty->Owner());
            widget->m_Timer = TemplateLabel(back->Owner(), "Timer", "", 18, {0.03f, 0.08f}, {0.4f, 0.48f});
            Engine::UI::Button* add = MapButton(back->Owner(), "AddMovementPoints", "", {0.44f, 0.06f}, {0.69f, 0.5f});
            widget->m_AddMovementPointsButton = add;
            // MapButton returns only the button, so its label is looked up among the children. The
            // caption is empty here and the widget keeps the text reference in order to fill it
            // later.
            widget->m_AddMovementPointsButtonText = add->Owner()->GetComponentInChildren<Engine::UI::Text>(true);
            Engine::UI::Button* bulk =
                MapButton(back->Owner(), "BulkAddMovementPoints", "", {0.72f, 0.06f}, {0.97f, 0.5f});
            widget->m_BulkAddMovementPointsButton = bulk;
            widget->m_BulkAddMovementPointsButtonText = bulk->Owner()->GetComponentInChildren<Engine::UI::Text>(true);
            back->Owner()->SetActive(false);
            return widget;
        }

        // The gold and gems counters, each with its plus button to the shop.
        std::vector<Engine::ObjectRef<Engine::SceneObject>> BuildCurrencies(Engine::SceneObject* root)
        {
            Engine::SceneObject* bar = Empty(root, "Currencies", {0.22f, 0.8f}, {0.72f, 0.86f});
            auto* panel = bar->AddComponent<CurrencyPanel>();
            const auto* settings =
                dynamic_cast<const Settings::CurrencySettings*>(Settings::SettingsManager::CurrencySettings());
            std::vector<Engine::ObjectRef<Engine::SceneObject>> plusButtons;
            // The second value is the counter's left edge. Each counter is 0.48 wide, so gold
            // spans 0 to 0.48 and gems 0.52 to 1, leaving a gap of 0.04 between them.
            const std::pair<const char*, float> counters[] = {{"Gold", 0}, {"Gems", 0.52f}};
            for (const auto& [name, left] : counters)
            {
                Engine::UI::Image* back = TemplateBox(bar, name, {left, 0}, {left + 0.48f, 1}, PanelColor);
                auto* display = back->Owner()->AddComponent<CurrencyDisplay>();
                // The settings cast can give null, in which case the counters are still built but
                // without a stat. Any name other than "Gold" takes the gems stat, so a third
                // currency needs a branch of its own. Building a std::string makes the comparison
                // go by content and not by pointer.
                if (settings != nullptr)
                    display->_Stat = std::string(name) == "Gold" ? settings->Gold.Shared() : settings->Gems.Shared();
                display->_StatIcon =
                    Quiet(TemplateBox(back->Owner(), "Icon", {0.02f, 0.1f}, {0.26f, 0.9f}, Engine::Color::White()));
                Engine::UI::Text* count = TemplateLabel(back->Owner(), "Count", "", 20, {0.28f, 0}, {0.72f, 1});
                auto* counter =
                    count->Owner()->AddComponent<Korvel::Framework::Components::TextAditionAnimationScript>();
                counter->CountLabel = count;
                display->StatCount = counter;
                Engine::UI::Button* plus = MapButton(back->Owner(), "Plus", "+", {0.76f, 0.1f}, {0.98f, 0.9f});
                plus->onClick.Bind(display, &CurrencyDisplay::PlusClick);
                // The buttons are collected in counter order, gold first, and handed back so the
                // screen can reach them as a group.
                plusButtons.emplace_back(plus->Owner());
                panel->CurrencuDisplays.emplace_back(display);
            }
            return plusButtons;
        }

        // Plays at the hero when it is sent home: a world effect under the map camera.
        Engine::Render::ParticleSystem* BuildPortalEffect(Engine::SceneObject* root)
        {
            // Created directly and not through Empty, because this is a world effect and has no
            // use for screen anchors.
            Engine::SceneObject* object = Engine::SceneObject::Create("PortalEffect", root);
            auto* portal = object->AddComponent<Engine::Render::ParticleSystem>();
            portal->SetShapeRadius(0.5f);
            portal->SetStartLifetime(0.8f);
            portal->SetStartSize(0.15f);
            portal->SetStartSpeed(0.8f);
            portal->SetStartColor({0.7f, 0.4f, 0.95f, 1});
            // At 60 particles a second, each living 0.8 seconds, about 48 are alive at once, so
            // the cap of 80 below leaves room and does not thin out the effect.
            portal->SetEmissionRate(60);
            portal->SetMaxParticles(80);
            portal->SetSortingOrder(100);
            object->SetActive(false);
            return portal;
        }
    } // namespace

    // Returns the root of the finished template. The screen component is added near the top
    // because later steps store references in it and bind its methods to buttons.
    Engine::SceneObject* BuildMapScreenTemplate()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("MapScreen");
        Stretch(root, {0, 0}, {1, 1});
        auto* group = root->AddComponent<Engine::UI::AlphaGroup>();
        auto* screen = root->AddComponent<MapScreen>();
        screen->m_CanvasGroup = group;

        // Where map rules put their widgets and overlays.
        Engine::SceneObject* overlays = Empty(root, "Overlays", {0, 0}, {1, 1});
        auto* parents = overlays->AddComponent<MapOverlays>();
        screen->Overlays = parents;
        // Pairs the address of each overlay field with its anchors, so one loop can create and
        // assign them all. The side strips are a fifth of the screen deep and overlap at the
        // corners: the bottom and left ones share the square from 0 to 0.2.
        const std::pair<Engine::ObjectRef<Engine::SceneObject>*, std::pair<Engine::Vector2, Engine::Vector2>> sides[] =
            {{&parents->FullScreenOverlayParent, {{0, 0}, {1, 1}}},
             {&parents->BottomScreenOverlayParent, {{0, 0}, {1, 0.2f}}},
             {&parents->TopScreenOverlayParent, {{0, 0.8f}, {1, 1}}},
             {&parents->LeftScreenOverlayParent, {{0, 0}, {0.2f, 1}}},
             {&parents->RightScreenOverlayParent, {{0.8f, 0}, {1, 1}}}};
        for (const auto& [parent, anchors] : sides)
            *parent = Empty(overlays, "Overlay", anchors.first, anchors.second);
        screen->ControlPanels.RightPanel = Empty(root, "RightPanel", {0.86f, 0.1f}, {0.99f, 0.3f});
        screen->ControlPanels.BottomPanel = Empty(root, "BottomPanel", {0.2f, 0.09f}, {0.8f, 0.16f});

        MapProgress* progress = BuildProgress(root);
        screen->MapProgress = progress;
        // The mini map slides out of its frame; the frame is what the interface switch hides.
        Engine::SceneObject* miniMapFrame = Empty(root, "MiniMapFrame", {0.62f, 0.64f}, {0.98f, 0.77f});
        screen->miniMapView = BuildMiniMap(miniMapFrame);
        InteractablesDetectorView* detector = BuildDetector(root);
        screen->DetactorView = detector;

        // The buttons over the map: the interface switch hides them together, each keeping its own
        // state for when they show again.
        Engine::SceneObject* controls = Empty(root, "Controls", {0, 0}, {1, 1});
        // The right column steps down in slots 0.07 high with gaps of 0.01: Detect from 0.55,
        // Center from 0.47, Home from 0.39 and Debug from 0.31. A button added or resized here has
        // to keep to that spacing, with the right panel starting just below at 0.3.
        Engine::UI::Button* recenter = MapButton(controls, "RecenterButton", "Center", {0.84f, 0.47f}, {0.97f, 0.54f});
        screen->RecenterButton = recenter;
        Engine::UI::Button* teleport = MapButton(controls, "TeleportOrigin", "Home", {0.84f, 0.39f}, {0.97f, 0.46f});
        teleport->onClick.Bind(screen, &MapScreen::OnMoveToOriginClick);
        screen->m_TeleportOrigin = teleport->Owner();
        // Back and World occupy exactly the same rectangle, so only one of them can usefully be
        // visible at a time.
        screen->BackButton = MapButton(controls, "BackButton", "Back", {0.02f, 0.93f}, {0.2f, 0.97f});
        screen->WorldMapButton = MapButton(controls, "WorldMapButton", "World", {0.02f, 0.93f}, {0.2f, 0.97f})->Owner();
        // The adventure's own buttons get their behaviour from the adventure screens, by name.
        screen->AdventureShopButton =
            MapButton(controls, "AdventureShopButton", "Shop", {0.02f, 0.7f}, {0.2f, 0.76f})->Owner();
        screen->AdventureInfoButton =
            MapButton(controls, "AdventureMapInfoButton", "Info", {0.02f, 0.62f}, {0.2f, 0.68f})->Owner();
        screen->AdventureShopButton->SetActive(false);
        screen->AdventureInfoButton->SetActive(false);
        screen->m_DebugButton = MapButton(controls, "DebugButton", "Debug", {0.84f, 0.31f}, {0.97f, 0.38f})->Owner();
        MapButton(controls, "QuestButton", "Quests", {0.02f, 0.54f}, {0.2f, 0.6f})
            ->onClick.Bind(screen, &MapScreen::OnQuestClick);
        // The groups hidden together by the interface switch. The currency counters, movement bar,
        // pickup row, dialog and debug panel are not listed, so that switch leaves them alone.
        screen->UIelemnts = {progress->Owner(), miniMapFrame, detector->Owner(), controls};
        screen->PlusButtons = BuildCurrencies(root);
        screen->m_MovementProgressBarWidget = BuildMovementBar(root);
        screen->PortalEffect = BuildPortalEffect(root);

        screen->PickupVIew = BuildPickup(root);
        screen->InfoDialog = BuildInfoDialog(root);
        screen->DebugPanel = BuildDebugPanel(root);

        Engine::UI::Text* loading = TemplateLabel(root, "Loading", "Loading...", 40, {0, 0.45f}, {1, 0.55f});
        // Built hidden and stored as a scene object, so the screen switches the whole label on and
        // off and never has to touch its text.
        loading->Owner()->SetActive(false);
        screen->Loading = loading->Owner();
        return root;
    }
} // namespace Scripts::Runtime::Screens
