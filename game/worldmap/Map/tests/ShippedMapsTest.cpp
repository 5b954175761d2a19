// The maps the game ships, read from their files.
#include "engine/assets/DataAssetTypes.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/LayoutElement.h"
#include "game/Combat/BattleEnvironmentSetup.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "game/Interaction/BattleSetup.h"
#include "game/Interaction/HeroSetup.h"
#include "game/Map/Extensions/IPreBattleMapExtension.h"
#include "game/Map/Extensions/Kinds/CounterTemplates.h"
#include "game/Map/Extensions/Kinds/GlobalBuffWithCounterMapExtentsion.h"
#include "game/Map/Extensions/Kinds/PreFightOverlayBuffCounterView.h"
#include "game/Map/Extensions/MapExtensionsRepository.h"
#include "game/Map/MapSettings.h"
#include "game/Players/UnitBuffCombatModificator.h"
#include "game/Settings/MapDefinition.h"
#include "game/Shop/CurrencyView.h"
#include "game/Units/UnitConditions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>

namespace
{
    using Json = Engine::Reflect::Json::Any;

    // The kinds of map object the map's own list sets up.
    const std::set<std::string> MapObjectKinds{"MapInteractableObject", "MapInteractableTrigger",
                                               "MapInteractableZone"};

    // What one scene file says about its map objects. Both sets hold strings of the same form, so
    // a plain lookup tells whether an object is on the list.
    struct MapObjects
    {
        // Whether the map names its objects; when it does not, it takes every one below it.
        bool Listed = false;
        // Entries are taken from the scene exactly as written, with no clean-up, so a different
        // path or kind counts as a different object.
        std::set<std::string> Named;
        // "#/path:Kind" of every map object in the document.
        std::set<std::string> Present;
    };

    // Walks the scene depth first and gathers both sets in one pass. An object "Camp" under the
    // root "WorldMap" with a MapInteractableObject is stored as
    // "#/WorldMap/Camp:MapInteractableObject". Two siblings with the same name and kind fall
    // together into one entry.
    MapObjects Collect(const std::filesystem::path& file)
    {
        std::ifstream in(file);
        const Json document = Json::parse(in);
        MapObjects found;
        // A std::function rather than a plain lambda, because the walk calls itself by name. It
        // captures by reference and is used only inside Collect.
        const std::function<void(const Json&, const std::string&)> walk =
            [&](const Json& object, const std::string& parent)
        {
            // The parent's full path goes in front, so equal names under different parents stay
            // apart. A missing name leaves an empty step in the path and does not stop the walk.
            const std::string path = parent + "/" + object.value("name", "");
            if (const auto components = object.find("components"); components != object.end())
                for (const Json& component : *components)
                {
                    // A component without a type reads as the empty string, which matches no kind
                    // and is passed over.
                    const std::string kind = component.value("$type", "");
                    if (MapObjectKinds.contains(kind))
                        found.Present.insert("#" + path + ":" + kind);
                    if (kind != "MapInteractables")
                        continue;
                    // An empty list counts the same as a missing one: Listed stays false and the
                    // test skips the map. If several components in a scene carry a list, their
                    // entries end up in one set.
                    if (const auto list = component.find("m_MonoInteractables");
                        list != component.end() && !list->empty())
                    {
                        found.Listed = true;
                        for (const Json& entry : *list)
                            found.Named.insert(entry.get<std::string>());
                    }
                }
            if (const auto children = object.find("children"); children != object.end())
                for (const Json& child : *children)
                    walk(child, path);
        };
        for (const Json& root : document.at("objects"))
            walk(root, "");
        return found;
    }
} // namespace

// A map object left out of its map's list is never set up: a tap walks the hero to it and
// nothing happens. Every object of a shipped map that lists its objects is on its list.
TEST(ShippedMapsTest, EveryObjectOfAShippedMapIsOnTheListItsMapSetsUp)
{
    // Counts objects, not maps, summed over the maps that have a list.
    size_t checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(ZELVAN_SOURCE_DIR) + "/content/maps"))
    {
        const std::filesystem::path file = entry.path() / "map.scene.json";
        if (!std::filesystem::exists(file))
            continue;
        const MapObjects objects = Collect(file);
        // With no list the map takes every object below it, so none can be left out.
        if (!objects.Listed)
            continue;
        for (const std::string& object : objects.Present)
        {
            // Checked with EXPECT, so one run reports each object left out, with its map, and not
            // just the first.
            EXPECT_TRUE(objects.Named.contains(object)) << entry.path().filename().string() << ": " << object;
            ++checked;
        }
    }
    // Keeps the test from passing when the folder is empty or when no list or object kind is
    // recognised any more.
    EXPECT_GT(checked, 10u) << "the shipped maps name their objects";
}

// Every battle in the crypt takes one from the attack of the player's units, the opponent's
// keep theirs, until a torch picked up there holds it off.
TEST(ShippedMapsTest, EveryBattleInTheCryptChillsTheAttackOfThePlayersUnitsOnly)
{
    using namespace Scripts::Runtime::Map;
    using namespace Scripts::Runtime::Map::MapExtensions;
    Engine::Testing::HeadlessRuntime runtime;
    // Types are registered before FromJson, which has to build the extension and its buffs from
    // the type names in the text.
    MapSettings::RegisterTypes();
    // The game's start files the condition kinds the modifiers name.
    Engine::Reflect::TypeRegistry::Register<Scripts::Runtime::Units::PlayerNumberCondition>("PlayerNumberCondition");
    std::ifstream in(std::string(ZELVAN_SOURCE_DIR) + "/content/maps/DungeonCrypt/DungeonCryptSettings.asset.json");
    std::stringstream text;
    text << in.rdbuf();
    const auto settings =
        std::dynamic_pointer_cast<MapSettings>(Engine::DataAssetTypes::FromJson(text.str(), "DungeonCryptSettings"));
    ASSERT_NE(settings, nullptr);
    // An ASSERT, since the next step reads the first element.
    ASSERT_EQ(settings->MapExtensions.size(), 1u);
    const auto* chill =
        dynamic_cast<const GlobalBuffWithCounterMapExtentsionSettings*>(settings->MapExtensions[0].get());
    ASSERT_NE(chill, nullptr);
    // The same pick-up that the next test loads; this key ties the chill's counter to it.
    EXPECT_EQ(chill->CounterInteractable.Key(), "assets/pickups/Torch");
    ASSERT_EQ(chill->Buffs.size(), 1u);
    const auto& modifier = chill->Buffs[0];
    ASSERT_EQ(modifier->Buffs->size(), 1u);
    ASSERT_NE(modifier->Buffs->at(0).Buff, nullptr);
    EXPECT_EQ(modifier->Buffs->at(0).Buff->Name, "CryptChill");
    EXPECT_EQ(modifier->Buffs->at(0).Value, -1);
    // The second argument is the side: 0 for the player, 1 for the opponent. This condition needs
    // nothing from the first argument, which is null here.
    EXPECT_TRUE(modifier->IsConditionMet(nullptr, 0)) << "the player's side";
    EXPECT_FALSE(modifier->IsConditionMet(nullptr, 1)) << "the crypt's guardians";

    // The repository works on a store started for this test and is loaded before the extension is
    // created from it. No torch is picked up here, so nothing holds the chill off.
    Scripts::Runtime::Firebase::Testing::TestPersistenceContext persistence;
    persistence.Start({});
    MapExtensionsRepository repository{persistence.Manager};
    repository.Load();
    MapDefinition crypt;
    crypt.Id = 301;
    const std::shared_ptr<IMapExtension> extension = settings->MapExtensions[0]->Create(repository, crypt);
    extension->Activate();
    // Acting before a battle is a separate interface that the extension is asked for by a cast.
    // The pointer does not own anything: it is good only while extension lives.
    auto* battles = dynamic_cast<IPreBattleMapExtension*>(extension.get());
    ASSERT_NE(battles, nullptr);
    // Two battles show that the chill neither wears off nor piles up. The environment is new in
    // each pass, so the second PreBattle has to fill it again, and with exactly one modifier.
    for (int battle = 0; battle < 2; ++battle)
    {
        External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup environment;
        battles->PreBattle({}, {}, environment);
        ASSERT_TRUE(environment.Unitbuffs.has_value());
        ASSERT_EQ(environment.Unitbuffs->size(), 1u) << "battle " << battle;
        // The battle gets the modifier held by the settings, so the condition checked above also
        // decides which side it hits.
        EXPECT_EQ(environment.Unitbuffs->at(0), modifier);
        battles->PostBattle({}, {}, environment, nullptr);
    }
    extension->Deactivate();
}

// The crypt's torch: a pick-up kind of its own with a baked icon, and the looks the chill
// shows its charges with, which the map registers in code.
TEST(ShippedMapsTest, TheCryptsTorchIsAPickUpKindWhoseCountAndPreFightOverlayLoad)
{
    using namespace Scripts::Runtime::Map::MapExtensions;
    Engine::Testing::HeadlessRuntime runtime;
    Scripts::Runtime::Map::MapSettings::RegisterTypes();
    Engine::Reflect::TypeRegistry::Register<Scripts::Runtime::Units::PlayerNumberCondition>("PlayerNumberCondition");
    // A file that cannot be opened gives an empty string and no error here; the failure then shows
    // up where the text is used.
    const auto read = [](const std::string& file)
    {
        std::ifstream in(std::string(ZELVAN_SOURCE_DIR) + "/content/" + file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    Engine::DataAssetTypes::RegisterOnce<Scripts::Runtime::Interaction::PickableItemType>("PickableItemType");
    const auto torch = std::dynamic_pointer_cast<Scripts::Runtime::Interaction::PickableItemType>(
        Engine::DataAssetTypes::FromJson(read("assets/pickups/Torch.asset.json"), "Torch"));
    ASSERT_NE(torch, nullptr);
    EXPECT_EQ(torch->PickupId(), 3) << "apart from gold's";
    EXPECT_EQ(torch->IconReference().Key(), "sprites/map/torch");
    // The icon's key alone does not prove that there is a picture, so the key is also looked up in
    // the list of baked sprites.
    EXPECT_TRUE(Json::parse(read("art.json"))["icons"]["sprites"].contains("sprites/map/torch")) << "its icon is baked";

    const auto settings =
        std::dynamic_pointer_cast<Scripts::Runtime::Map::MapSettings>(Engine::DataAssetTypes::FromJson(
            read("maps/DungeonCrypt/DungeonCryptSettings.asset.json"), "DungeonCryptSettings"));
    ASSERT_NE(settings, nullptr);
    // A cast to a reference throws std::bad_cast for another kind of extension, which fails the
    // test at once. The reference points into settings, which must outlive it.
    const auto& chill = dynamic_cast<const GlobalBuffWithCounterMapExtentsionSettings&>(*settings->MapExtensions[0]);
    // Has to come before the first call of made, which finds only templates that are already
    // registered.
    CounterTemplates::Register();
    // Builds the template behind a reference and puts an instance of it into the world. Null means
    // that no template has the key; each caller asserts on that and prints the key.
    const auto made = [](const Engine::AssetRef& reference) -> Engine::SceneObject*
    {
        const Engine::TemplateRegistry::Entry* entry = Engine::TemplateRegistry::Find(reference.Key());
        return entry != nullptr ? Engine::Instantiate(entry->Build()) : nullptr;
    };

    Engine::SceneObject* widget = made(chill.CounterViewReference);
    ASSERT_NE(widget, nullptr) << chill.CounterViewReference.Key();
    const auto* count = widget->GetComponentInChildren<Scripts::Runtime::Shop::CurrencyView>(true);
    ASSERT_NE(count, nullptr);
    EXPECT_TRUE(count->Icon && count->Text) << "the torch's icon and the count";

    Engine::SceneObject* overlay = made(chill.PreFightOverlay);
    ASSERT_NE(overlay, nullptr) << chill.PreFightOverlay.Key();
    auto* view = overlay->GetComponentInChildren<PreFightOverlayBuffCounterView>(true);
    ASSERT_NE(view, nullptr);
    // Asserted before ShowRule is called, so a missing view is reported here first.
    ASSERT_TRUE(view->CurrencyView);
    auto* look = overlay->GetComponent<CounterRuleLook>();
    ASSERT_NE(look, nullptr);
    // Off first, then on, so a view that never changes its look fails one of the two rounds.
    // Exactly one of the two objects may be active at a time.
    for (const bool on : {false, true})
    {
        view->ShowRule(on);
        EXPECT_EQ(look->On->ActiveSelf(), on);
        EXPECT_EQ(look->Off->ActiveSelf(), !on);
    }

    // The torch's warmth over the folding rows lies over their list, out of its layout; the
    // chill's frost covers the map screen. Both draw baked pictures.
    const auto art = Json::parse(read("art.json"))["icons"]["sprites"];
    Engine::SceneObject* warmth = made(chill.CounterOverlayReference);
    ASSERT_NE(warmth, nullptr) << chill.CounterOverlayReference.Key();
    const auto* outside = warmth->GetComponent<Engine::UI::LayoutElement>();
    ASSERT_NE(outside, nullptr);
    EXPECT_TRUE(outside->IgnoreLayout());
    // The flag is separate from the reference: a ScreenOverlay that builds does not show that the
    // setting is turned on.
    EXPECT_TRUE(chill.HasScreenOverlay);
    Engine::SceneObject* frost = made(chill.ScreenOverlay);
    ASSERT_NE(frost, nullptr) << chill.ScreenOverlay.Key();
    // Building the templates does not prove that their pictures exist, so both are looked up among
    // the baked sprites too.
    for (const char* sprite : {"sprites/map/chillmelting", "sprites/map/cryptchill"})
        EXPECT_TRUE(art.contains(sprite)) << sprite;
}
