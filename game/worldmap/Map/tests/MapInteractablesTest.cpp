/*
 * Checks how the records of a map's objects are classified, scaled and handed over. The first
 * tests work on plain settings: lookups by id, building records of several classes and deep
 * copies. The dynamic tests feed a source value to GetSettings, which picks a range and returns a
 * scaled record, with GoldRates turning money into coins. The component tests build a small scene
 * whose parts write to one shared log, so comparing that log proves both what arrived and in which
 * order. The last tests cover the choice of templates and ranges read from JSON.
 */
#include "game/Map/Interactables/MapInteractables.h"
#include "game/Interaction/CurrencyPickableItemType.h"
#include "game/Interaction/IMapPortal.h"
#include "game/Interaction/ISettingsTarget.h"
#include "game/Interaction/PickupSettings.h"
#include "game/Map/Interactables/DynamicMapInteractableSettings.h"

#include "engine/core/MathCs.h"

#include "engine/assets/Catalog.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "game/FoundationTesting/TestPersistenceContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Scripts::Runtime::Map::Interactables;
using Scripts::Runtime::Interaction::IMapInteractable;
using Scripts::Runtime::Interaction::ISettingsTarget;

namespace
{
    BattleInteractableSettings Battle(int32_t id, float difficulty = 0)
    {
        BattleInteractableSettings battle;
        battle.SetId(id);
        battle.DifficultyModificator = difficulty;
        return battle;
    }

    // A guard above 0 makes the resource draw on the guarded part of a range's value, a guard of 0
    // on the free part. The default value of 7 differs from the amounts that scaling writes in
    // these tests, so a value left alone can be told apart.
    ResourceInteractableSettings Resource(int32_t id, int32_t type, float share, int32_t guard, int32_t value = 7)
    {
        ResourceInteractableSettings resource;
        resource.SetId(id);
        resource.Type = type;
        resource.DynamicModificator = share;
        resource.Guard = guard;
        resource.Value = value;
        return resource;
    }

    // The pointer is typed as the base class while the object stays a T, so one list can mix kinds
    // of building and still reach each one's own overrides.
    template <typename T> std::shared_ptr<BuildingInteractableSettings> Building(int32_t id)
    {
        auto building = std::make_shared<T>();
        building->SetId(id);
        return building;
    }

    // Pick-up kind 1 is gold at 2 money per coin (half to even); kind 9 is no currency.
    class GoldRates final : public ICurrencyPickupRates
    {
    public:
        std::optional<int32_t> CalculateCurrencyAmount(int32_t pickupType, float monetaryValue) const override
        {
            if (pickupType != 1)
                return std::nullopt;
            // Noted after the kind check, so Asked holds just the sums put forward for kind 1. For
            // 480 money it notes 480 and returns 240.
            Asked.push_back(monetaryValue);
            return Engine::MathCs::RoundToInt(static_cast<double>(monetaryValue / 2.0f));
        }
        // Mutable because the conversion is const in the interface, yet each call has to leave a
        // trace.
        mutable std::vector<float> Asked;
    };

    DynamicMapInteractableSettings TwoRanges()
    {
        DynamicMapInteractableSettings settings;
        settings.BattlePowerModifier = 1.5f;
        // A range lists its upper bound, the power interval, the resource value, the free share of
        // that value and the exchange modifier. The resource values are 0 here, as these ranges
        // serve battle power alone.
        settings.DynamicRanges = {{100, {1000, 2000}, 0, 0, 1}, {200, {3000, 5000}, 0, 0, 1}};
        settings.Battles = {Battle(1, 0.25f)};
        return settings;
    }
} // namespace

TEST(MapInteractablesSettingsTest, TypesFollowBuildingResourceChestBattleOrder)
{
    MapInteractablesSettings settings;
    // Ids 2 and 6 come back in the building and resource lists below. A lookup that tried battles
    // first would answer Battle for both, so these two ids pin the order of the lists.
    settings.Battles = {Battle(1), Battle(2), Battle(6)};
    settings.Resources = {Resource(3, 1, 0, 0), Resource(6, 1, 0, 0)};
    ChestInteractableSettings chest;
    chest.SetId(4);
    settings.Chests = {chest};
    settings.Buildings = {Building<MineInteractableSettings>(2), Building<GateInteractableSettings>(5)};

    struct Case
    {
        int32_t Id;
        MapInetractableType Type;
    };
    for (const Case c : {Case{1, MapInetractableType::Battle}, Case{2, MapInetractableType::Building},
                         Case{3, MapInetractableType::Resource}, Case{4, MapInetractableType::Chest},
                         Case{5, MapInetractableType::Building}, Case{6, MapInetractableType::Resource},
                         Case{99, MapInetractableType::Other}})
        EXPECT_EQ(settings.GetInteractableType(c.Id), c.Type) << c.Id;
    EXPECT_EQ(settings.GetBuildingType(2), InteractableBuildingType::Mine);
    EXPECT_EQ(settings.GetBuildingType(5), InteractableBuildingType::Gate);
    // No building gives nullopt, not Other: id 1 is a battle and id 99 is in no list at all.
    EXPECT_EQ(settings.GetBuildingType(1), std::nullopt);
    EXPECT_EQ(settings.GetBuildingType(99), std::nullopt);
}

TEST(MapInteractablesSettingsTest, AddedBuildingsTakeTheirTypesClassAndCopiesAreDeep)
{
    MapInteractablesSettings settings;
    settings.AddBulding(InteractableBuildingType::Mine);
    settings.AddBulding(InteractableBuildingType::Castle);
    settings.AddBulding(InteractableBuildingType::Other);
    settings.AddBulding(static_cast<InteractableBuildingType>(42));
    ASSERT_EQ(settings.Buildings.size(), 4u);
    EXPECT_NE(dynamic_cast<MineInteractableSettings*>(settings.Buildings[0].get()), nullptr);
    EXPECT_EQ(settings.Buildings[0]->BuildingType(), InteractableBuildingType::Mine);
    EXPECT_EQ(settings.Buildings[1]->BuildingType(), InteractableBuildingType::Castle);
    EXPECT_NE(dynamic_cast<OtherInteractableSettings*>(settings.Buildings[2].get()), nullptr);
    // typeid compares the exact class; a dynamic_cast to the base would succeed for the other
    // entries too. The undeclared value 42 yields the plain base record, whereas Other has a class
    // of its own.
    EXPECT_EQ(typeid(*settings.Buildings[3]), typeid(BuildingInteractableSettings));
    EXPECT_TRUE(settings.Buildings[0]->Description.empty());

    // BuildingId reads and writes each class's own field.
    settings.Buildings[0]->SetBuildingId(static_cast<int32_t>(MineType::Ruby));
    // The static_cast relies on the checks above: entry 0 is a mine and entry 1 a castle.
    EXPECT_EQ(static_cast<MineInteractableSettings&>(*settings.Buildings[0]).Mine, MineType::Ruby);
    settings.Buildings[1]->SetBuildingId(12);
    EXPECT_EQ(static_cast<CastleInteractableSettings&>(*settings.Buildings[1]).CastleId, 12);

    // The list holds shared pointers, so a memberwise copy would share the buildings and the 30
    // written below would show up in the original. The copy also has to keep each record's class,
    // not just its base part.
    MapInteractablesSettings copy(settings);
    copy.Buildings[1]->SetBuildingId(30);
    EXPECT_EQ(settings.Buildings[1]->BuildingId(), 12);
    EXPECT_EQ(copy.Buildings[0]->BuildingType(), InteractableBuildingType::Mine);
}

TEST(DynamicMapInteractableSettingsTest, BattlePowerComesFromTheRangeOfTheSourceValue)
{
    const DynamicMapInteractableSettings settings = TwoRanges();
    GoldRates rates;
    struct Case
    {
        float Source;
        float Power;
    };
    // Below 100: the first range; 150: the second with excess 50; 250: the last with excess
    // 150; exactly 100: the next range (excess 0).
    for (const Case c : {Case{50, 1875}, Case{150, 5325}, Case{250, 5475}, Case{100, 5250}})
    {
        const MapInteractablesSettings scaled = settings.GetSettings(c.Source, rates);
        // The figures follow modifier * (low + difficulty * (high - low) + excess). Source 50: 1.5
        // * (1000 + 0.25 * 1000) = 1875, with no excess in the first range. Source 150: 1.5 *
        // (3000 + 0.25 * 2000 + 50) = 5325. The excess is counted from 100, the bound of the range
        // before, even when the source is beyond the last bound.
        EXPECT_FLOAT_EQ(scaled.Battles[0].Power, c.Power) << c.Source;
    }
    EXPECT_FLOAT_EQ(settings.Battles[0].Power, 0.0f) << "the asset itself is not changed";

    DynamicMapInteractableSettings empty;
    // With no range there is nothing to fall back on, so the call throws instead of returning
    // unscaled records.
    EXPECT_THROW(empty.GetSettings(10, rates), std::logic_error);
}

TEST(DynamicMapInteractableSettingsTest, CurrencyResourcesShareTheRangesValue)
{
    DynamicMapInteractableSettings settings;
    // 1000 in value, a fifth of it free; exchange modifier 1.
    settings.DynamicRanges = {{500, {0, 0}, 1000, 0.2f, 1}};
    settings.Resources = {
        Resource(1, 1, 3, 5),    // guarded: 3/5 of 800 = 480 money -> 240 gold
        Resource(2, 1, 1, 5),    // guarded: 1/5 of 800 = 160 money -> 80 gold
        Resource(3, 1, 1, 0),    // free: all 200 money -> 100 gold
        Resource(4, 9, 1, 5, 7), // no currency: keeps its value, but its share counts
        Resource(5, 1, 0, 0),    // free, no share: amount 0 becomes 1
    };
    GoldRates rates;
    const MapInteractablesSettings scaled = settings.GetSettings(10, rates);
    // The guarded shares add up to 3 + 1 + 1 = 5, including the one of resource 4, which takes no
    // money itself. Were it left out, the first pile would get 3/4 of 800 = 600 money, or 300
    // gold. Guarded and free piles are summed apart, so resource 3 gets the whole free part.
    EXPECT_EQ(scaled.Resources[0].Value, 240);
    EXPECT_EQ(scaled.Resources[1].Value, 80);
    EXPECT_EQ(scaled.Resources[2].Value, 100);
    EXPECT_EQ(scaled.Resources[3].Value, 7);
    EXPECT_EQ(scaled.Resources[4].Value, 1);
}

TEST(DynamicMapInteractableSettingsTest, AZeroShareSumGivesOneAndNoNaNIsConverted)
{
    DynamicMapInteractableSettings settings;
    settings.DynamicRanges = {{500, {0, 0}, 1000, 0.5f, 1}};
    // The guarded shares sum to 0, so a plain share / sum would be 0 / 0, which is NaN in floating
    // point. The two gold piles must come out as 1, while kind 9 keeps its 4.
    settings.Resources = {Resource(1, 1, 0, 5), Resource(2, 1, 0, 5), Resource(3, 9, 0, 5, 4)};
    GoldRates rates;
    const MapInteractablesSettings scaled = settings.GetSettings(10, rates);
    EXPECT_EQ(scaled.Resources[0].Value, 1);
    EXPECT_EQ(scaled.Resources[1].Value, 1);
    EXPECT_EQ(scaled.Resources[2].Value, 4);
    for (const float asked : rates.Asked)
        EXPECT_TRUE(std::isfinite(asked));
}

namespace
{
    // A map object whose components note what reached them, in order.
    class Thing final : public Engine::Behaviour<Thing>,
                        public IMapInteractable,
                        public Korvel::Framework::Core::IUpdateable
    {
    public:
        // The interactable interface and the component base both have a name. Forwarding keeps one
        // name behind the two, here and in SetName.
        const std::string& Name() const override { return Engine::Component::Name(); }
        Engine::Vector3 InteractionPoint() const override { return {}; }
        Engine::Vector3 WorldPosition() const override { return {}; }
        float InteractionRadius() const override { return 1; }
        void Interact() override {}
        Engine::Task<std::shared_ptr<Scripts::Runtime::Interaction::InteractionResultsCollection>> InteractAsync()
            override
        {
            return {};
        }
        void SetName(std::string name) override { Engine::Component::SetName(std::move(name)); }
        void SetInteractionPoint(Engine::Vector3) override {}
        int32_t Id() const override { return m_Id; }
        void SetId(int32_t id) override { m_Id = id; }
        Engine::Event<IMapInteractable*>& OnDestroyed() override { return m_Destroyed; }
        bool CountsAsMapProgress() const override { return true; }
        bool UseAsActiveId() const override { return true; }
        // Setup and update are told apart by the suffix, and the id in front shows which object
        // was reached. Log must be set before either method runs.
        void Initialize() override { Log->push_back(std::to_string(m_Id) + " init"); }
        Engine::Component* MonoObject() const override { return const_cast<Thing*>(this); }
        void OnUpdate() override { Log->push_back(std::to_string(m_Id) + " tick"); }
        // Raises the event without removing the component, so a test sees how a listener reacts
        // while the pointer is still valid.
        void Kill() { m_Destroyed.Invoke(this); }

        // Borrowed from the scene, which sets it in Add.
        std::vector<std::string>* Log = nullptr;

    private:
        int32_t m_Id = 0;
        Engine::Event<IMapInteractable*> m_Destroyed;
    };

    class BattleTarget final : public Engine::Behaviour<BattleTarget>,
                               public ISettingsTarget<BattleInteractableSettings>
    {
    public:
        void LoadFrom(const BattleInteractableSettings& settings) override
        {
            // The tag separates two targets on the same object, which would otherwise write
            // identical lines.
            Log->push_back(Tag + " battle " + std::to_string(settings.Id()));
        }
        std::vector<std::string>* Log = nullptr;
        std::string Tag;
    };

    class ResourceTarget final : public Engine::Behaviour<ResourceTarget>,
                                 public ISettingsTarget<ResourceInteractableSettings>
    {
    public:
        void LoadFrom(const ResourceInteractableSettings& settings) override
        {
            Log->push_back("resource " + std::to_string(settings.Value));
        }
        std::vector<std::string>* Log = nullptr;
    };

    class PickupTarget final : public Engine::Behaviour<PickupTarget>,
                               public ISettingsTarget<Scripts::Runtime::Interaction::PickupSettings>
    {
    public:
        void LoadFrom(const Scripts::Runtime::Interaction::PickupSettings& settings) override
        {
            // Reads the kind through settings.Type, so this target needs a kind to be present. The
            // line shows kind, amount and resource id, for example "pickup 2 x40 of 7".
            Log->push_back("pickup " + std::to_string(settings.Type->PickupId()) + " x" +
                           std::to_string(settings.Value) + " of " + std::to_string(settings.ResourceId));
        }
        std::vector<std::string>* Log = nullptr;
    };

    // A portal as the map sees one; the campaigns' portal behaviour is one too.
    class Portal final : public Engine::Behaviour<Portal>, public Scripts::Runtime::Interaction::IMapPortal
    {
    };

    struct MapScene
    {
        MapScene() { Root = Engine::SceneObject::Create("Interactables"); }
        // The component collects the objects when it is made, as when its scene loads.
        MapInteractables* Make()
        {
            // Objects added after this point are not in the collection, so the tests call Add for
            // all of theirs first.
            Objects = Root->AddComponent<MapInteractables>();
            return Objects;
        }
        Thing* Add(int32_t id)
        {
            // Being a child of Root is what puts the object within reach of the component that
            // Make places on Root.
            Engine::SceneObject* object = Engine::SceneObject::Create("Object " + std::to_string(id), Root);
            Thing* thing = object->AddComponent<Thing>();
            thing->SetId(id);
            thing->Log = &Log;
            return thing;
        }
        // Declared first, so the runtime exists before the constructor creates Root and is torn
        // down after the other members. Log goes before it, so nothing may write to the log during
        // teardown.
        Engine::Testing::HeadlessRuntime Runtime;
        Engine::SceneObject* Root = nullptr;
        MapInteractables* Objects = nullptr;
        std::vector<std::string> Log;
    };
} // namespace

TEST(MapInteractablesTest, RecordsReachTheTargetsInComponentOrderThenTheObjectInitialises)
{
    MapScene scene;
    Thing* battle = scene.Add(1);
    auto* first = battle->Owner()->AddComponent<BattleTarget>();
    first->Log = &scene.Log;
    first->Tag = "first";
    auto* second = battle->Owner()->AddComponent<BattleTarget>();
    second->Log = &scene.Log;
    second->Tag = "second";
    Thing* pickup = scene.Add(2);
    pickup->Owner()->AddComponent<ResourceTarget>()->Log = &scene.Log;
    // Has no record in the settings below, and the expected log has no "3 init": an object without
    // a record is not initialised by the setup.
    scene.Add(3);

    MapInteractablesSettings settings;
    settings.Resources = {Resource(2, 1, 0, 0, 40)};
    // No object has id 77. Such a record is passed over without an error.
    settings.Battles = {Battle(1), Battle(77)};
    scene.Make()->SetupInteractableSettings(&settings);
    EXPECT_EQ(scene.Log,
              (std::vector<std::string>{"first battle 1", "second battle 1", "1 init", "resource 40", "2 init"}));
    // Compares addresses: the component keeps the caller's pointer, not a copy, so the settings
    // must stay alive while they are read through it.
    EXPECT_EQ(scene.Objects->InteractableSettings(), &settings);
}

// A record names its pick-up kind by id: the pick-up steps get the kind the content files under
// that id, ahead of the record itself; a kind the content lacks leaves them as designed.
TEST(MapInteractablesTest, AResourceRecordHandsThePickupStepsItsKindFromTheContent)
{
    MapScene scene;
    auto gold = std::make_shared<Scripts::Runtime::Interaction::CurrencyPickableItemType>();
    // The lookup goes by this id and not by the asset's address in the catalogue, whose text has
    // no number in it.
    gold->m_PickupId = 2;
    Engine::Catalog::Current().Add("assets/pickups/Gold", gold);
    for (const int32_t id : {5, 6})
    {
        Thing* pile = scene.Add(id);
        pile->Owner()->AddComponent<PickupTarget>()->Log = &scene.Log;
        pile->Owner()->AddComponent<ResourceTarget>()->Log = &scene.Log;
    }

    MapInteractablesSettings settings;
    ResourceInteractableSettings known = Resource(5, 2, 0, 0, 40);
    known.ResourceId = 7;
    // Kind 99 is not in the catalogue, so object 6 gets no pickup line, yet its resource record
    // and its initialisation still arrive.
    settings.Resources = {known, Resource(6, 99, 0, 0, 3)};
    scene.Make()->SetupInteractableSettings(&settings);
    EXPECT_EQ(scene.Log,
              (std::vector<std::string>{"pickup 2 x40 of 7", "resource 40", "5 init", "resource 3", "6 init"}));
}

TEST(MapInteractablesTest, TwoObjectsWithOneIdCannotBeSetUp)
{
    MapScene scene;
    scene.Add(4);
    scene.Add(4);
    MapInteractablesSettings settings;
    // The settings are empty, so the clash of object ids alone is enough to be refused.
    EXPECT_THROW(scene.Make()->SetupInteractableSettings(&settings), std::invalid_argument);
}

TEST(MapInteractablesTest, PortalsAreToldByTheirBehaviourAndBuildingsComeFirst)
{
    MapScene scene;
    scene.Add(1);
    scene.Add(2)->Owner()->AddComponent<Portal>();
    scene.Add(3)->Owner()->AddComponent<Portal>();
    MapInteractablesSettings settings;
    // Object 3 is a portal, a battle and a building at once; the building has to win over both.
    settings.Battles = {Battle(3)};
    settings.Buildings = {Building<ShrineInteractableSettings>(3)};
    scene.Make()->SetupInteractableSettings(&settings);
    EXPECT_EQ(scene.Objects->GetObjectType(1), MapInetractableType::Other);
    EXPECT_EQ(scene.Objects->GetObjectType(2), MapInetractableType::Portal);
    EXPECT_EQ(scene.Objects->GetObjectType(3), MapInetractableType::Building);
    // An id without an object gives the same answer as object 1, which has neither a record nor a
    // portal.
    EXPECT_EQ(scene.Objects->GetObjectType(50), MapInetractableType::Other);
    EXPECT_EQ(scene.Objects->GetBuildingType(3), InteractableBuildingType::Shrine);
    EXPECT_EQ(scene.Objects->GetBuildingType(1), std::nullopt);
}

namespace
{
    struct Listener
    {
        void Destroyed(IMapInteractable* object) { Seen.push_back(object->Id()); }
        std::vector<int32_t> Seen;
    };
} // namespace

TEST(MapInteractablesTest, ADestroyedObjectIsNeitherListedNorTicked)
{
    MapScene scene;
    scene.Add(1);
    Thing* doomed = scene.Add(2);
    scene.Add(3);
    Listener listener;
    // The subscription is on the collection, not on the objects, so the listener hears of a
    // destroyed object only if the collection passes the event on.
    scene.Make()->OnDestroyed().Add(Engine::Event<IMapInteractable*>::Handler(&listener, &Listener::Destroyed));
    Scripts::Runtime::Firebase::Testing::TestPersistenceContext context;
    // Nothing is set up from settings in this test, so the log holds ticks and no "init" lines.
    scene.Objects->Initialize(context);
    scene.Objects->OnUpdate();
    EXPECT_EQ(scene.Log, (std::vector<std::string>{"1 tick", "2 tick", "3 tick"}));

    doomed->Kill();
    scene.Log.clear();
    scene.Objects->OnUpdate();
    EXPECT_EQ(scene.Log, (std::vector<std::string>{"1 tick", "3 tick"}));
    // The list closes the gap and keeps its order: of 1, 2, 3 the objects 1 and 3 remain, with 3
    // moving to index 1.
    ASSERT_EQ(scene.Objects->Interactables().size(), 2u);
    EXPECT_EQ(scene.Objects->Interactables()[1]->Id(), 3);
    EXPECT_EQ(listener.Seen, (std::vector<int32_t>{2}));
    // The context was declared after the scene and is destroyed before it, so the component is
    // shut down while the context still exists.
    scene.Objects->DeInitialize();
}

#include "game/Map/Interactables/MapInteractablesPrefabSettings.h"

TEST(MapInteractablesPrefabSettingsTest, TemplatesForBattlesBuildingsAndResources)
{
    Engine::Testing::HeadlessRuntime runtime;
    const Engine::SceneObject* battle = Engine::SceneObject::CreateTemplate("Battle");
    const Engine::SceneObject* finalFight = Engine::SceneObject::CreateTemplate("Final");
    const Engine::SceneObject* a = Engine::SceneObject::CreateTemplate("A");
    const Engine::SceneObject* b = Engine::SceneObject::CreateTemplate("B");
    const Engine::SceneObject* pile = Engine::SceneObject::CreateTemplate("Pile");
    const Engine::SceneObject* bigPile = Engine::SceneObject::CreateTemplate("BigPile");

    MapInteractablesPrefabSelectorSettings settings;
    settings.BattlePrefab = battle;
    settings.ResourcePrefab = pile;
    BattleInteractableSettings record = Battle(1);
    // The text in AdditionalData marks the final fight. It takes effect once a final-fight
    // template is set; until then the ordinary battle template is the fallback.
    record.AdditionalData = "the final fight";
    EXPECT_EQ(settings.GetBattlePrefab(record), battle) << "no final-fight template set";
    settings.FinalFightPrefab = finalFight;
    EXPECT_EQ(settings.GetBattlePrefab(record), finalFight);
    record.AdditionalData = "ambush";
    EXPECT_EQ(settings.GetBattlePrefab(record), battle);

    MineInteractableSettings mine;
    mine.SetBuildingId(3);
    // The id -1 stands for a mine of any id. The entry for id 3 matches exactly and is preferred.
    settings.BuildingPrefab = {{InteractableBuildingType::Mine, 3, a}, {InteractableBuildingType::Mine, -1, b}};
    EXPECT_EQ(settings.GetBuildingPrefab(mine), a);
    // An exact entry with a null template counts as no match, so the search goes on to the -1
    // entry.
    settings.BuildingPrefab[0].Prefab = nullptr;
    EXPECT_EQ(settings.GetBuildingPrefab(mine), b);
    settings.BuildingPrefab = {{InteractableBuildingType::Castle, -1, a}};
    // The -1 matches any id within its own type only: a castle entry does not serve a mine, and
    // buildings have no default template, hence null.
    EXPECT_EQ(settings.GetBuildingPrefab(mine), nullptr);

    // The override needs both the type and an amount within 100 to 500. The upper end is included,
    // so 500 gets the big pile and 501 the ordinary one, as does type 2 with 200.
    settings.ResourcePrefabOverrideSettings = {{1, {100, 500}, bigPile}};
    EXPECT_EQ(settings.GetResourcesPrefab(Resource(1, 1, 0, 0, 500)), bigPile);
    EXPECT_EQ(settings.GetResourcesPrefab(Resource(1, 1, 0, 0, 501)), pile);
    EXPECT_EQ(settings.GetResourcesPrefab(Resource(1, 2, 0, 0, 200)), pile);

    FactionBuildingVisuals visuals;
    EXPECT_EQ(visuals.GetLabel(), "None");
}

#include "engine/reflect/FieldJson.h"

TEST(DynamicMapInteractableSettingsTest, RangesReadFromTheDesignerRecord)
{
    RegisterInteractableSettingsTypes();
    DynamicMapInteractableSettings settings;
    // Mirrors the ranges of TwoRanges, with x and y as the low and high end of the power interval.
    // The resource fields are left out, as battle power does not need them.
    Engine::Reflect::FieldJson::Populate(
        R"({"Battles": [{"m_Id": 1, "DifficultyModificator": 0.25}], "BattlePowerModifier": 1.5,
            "DynamicRanges": [{"Range": 100, "PowerInterval": {"x": 1000, "y": 2000}},
                              {"Range": 200, "PowerInterval": {"x": 3000, "y": 5000}}]})",
        settings);
    GoldRates rates;
    // The same 5325 as in the test on ranges built in code, so the bounds, the interval, the
    // difficulty and the modifier must all have been read.
    EXPECT_FLOAT_EQ(settings.GetSettings(150, rates).Battles[0].Power, 5325.0f);
}
