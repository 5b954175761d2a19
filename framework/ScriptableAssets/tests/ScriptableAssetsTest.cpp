/*
 * Exercises the asset repositories, value state, graphic lookups, enumeration assets and the
 * loader through small concrete types defined at the top. The first tests build their objects
 * directly, filling fields from JSON or by assignment, and check first match, default and change
 * events. The later ones use a fixture that brings up a headless runtime, points the catalog at
 * the test content folder and resets the loader's static pointer before and after each test, since
 * that pointer outlives a single test.
 */
#include "engine/assets/Catalog.h"
#include "engine/assets/DataAssetTypes.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/reflect/Enum.h"
#include "engine/reflect/FieldJson.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/ScriptableAssets/GraphicLookups.h"
#include "framework/ScriptableAssets/IdBasedScriptableRepository.h"
#include "framework/ScriptableAssets/ScriptableEnum.h"
#include "framework/ScriptableAssets/ScriptableObjectLoader.h"
#include "framework/ScriptableAssets/ScriptableRepository.h"
#include "framework/ScriptableAssets/ValueStateScriptableObject.h"

#include <gtest/gtest.h>

using namespace Korvel::Framework::ScriptableAssets;
using namespace Korvel::Framework::ScriptableAssets::SerializedModels;

namespace
{
    // The JSON rows below write these keys as numbers, so the order matters: 0 is Attack, 1 is
    // Defense and 2 is Health.
    enum class UnitStat
    {
        Attack,
        Defense,
        Health,
    };

    struct StatName : KeyValueObject<UnitStat, std::string>
    {
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<StatName>("StatName").Base<KeyValueObject<UnitStat, std::string>>();
        }
    };

    class StatNames final : public Engine::DataAssetOf<StatNames, ScriptableRepository<UnitStat, std::string, StatName>>
    {
    public:
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<StatNames>("StatNames")
                .Base<ScriptableRepository<UnitStat, std::string, StatName>>();
        }
    };

    struct ArenaDrawer : ObjectForId<std::string>
    {
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<ArenaDrawer>("ArenaDrawer").Base<ObjectForId<std::string>>();
        }
    };

    class Arenas final : public Engine::DataAssetOf<Arenas, IdBasedScriptableRepository<std::string, ArenaDrawer>>
    {
    public:
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<Arenas>("Arenas")
                .Base<IdBasedScriptableRepository<std::string, ArenaDrawer>>();
        }
    };

    class Gold final : public Engine::DataAssetOf<Gold, ValueStateScriptableObject<int>>
    {
    public:
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<Gold>("Gold").Base<ValueStateScriptableObject<int>>();
        }
    };

    class Rarity final : public Engine::DataAssetOf<Rarity, ScriptableEnum<Rarity>>
    {
    public:
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<Rarity>("Rarity").Base<ScriptableEnum<Rarity>>();
        }
    };

    struct Changes
    {
        std::vector<std::pair<int, int>> Seen;
        void OnChanged(ValueStateScriptableObject<int>* asset, ValueChange<int> change)
        {
            (void)asset;
            Seen.emplace_back(change.From, change.To);
        }
    };
} // namespace

TEST(ScriptableRepository, AnswersTheFirstMatchingRowOrTheDefault)
{
    auto names = Engine::DataAsset::Create<StatNames>();
    Engine::Reflect::FieldJson::Populate(R"({"_Default": "?", "_IdRepository": [
        {"Key": 0, "Value": "ATK"}, {"Key": 2, "Value": "HP"}, {"Key": 0, "Value": "second ATK"}]})",
                                         *names);
    // Attack has two rows and the first, ATK, wins; Defense has none, so the default answers.
    const struct
    {
        UnitStat Key;
        const char* Expected;
    } cases[] = {{UnitStat::Attack, "ATK"}, {UnitStat::Health, "HP"}, {UnitStat::Defense, "?"}};
    for (const auto& c : cases)
        EXPECT_EQ(names->GetObject(c.Key), c.Expected);

    // With no rows left, even a key that matched before falls to the default, which is stored
    // apart from the rows.
    names->m_IdRepository.clear();
    EXPECT_EQ(names->GetObject(UnitStat::Attack), "?");
}

TEST(IdBasedScriptableRepository, AnswersTheFirstRowWithTheIdOrTheDefault)
{
    auto arenas = Engine::DataAsset::Create<Arenas>();
    // Id 3 appears twice and the earlier row, swamp, must win; id 2 has no row and yields meadow.
    Engine::Reflect::FieldJson::Populate(R"({"_Default": "meadow", "_IdRepository": [
        {"Id": 1, "Object": "desert"}, {"Id": 3, "Object": "swamp"}, {"Id": 3, "Object": "ice"}]})",
                                         *arenas);
    EXPECT_EQ(arenas->GetObject(1), "desert");
    EXPECT_EQ(arenas->GetObject(3), "swamp");
    EXPECT_EQ(arenas->GetObject(2), "meadow");
}

TEST(ValueStateScriptableObject, EveryWriteNotifiesAndInitializeDoesNot)
{
    auto gold = Engine::DataAsset::Create<Gold>();
    Engine::Reflect::FieldJson::Populate(R"({"m_BaseValue": 100, "m_Value": 5})", *gold);
    EXPECT_EQ(gold->Value(), 5) << "the stored value until the owner initializes";

    Changes changes;
    gold->OnStateChanged += {&changes, &Changes::OnChanged};
    // Puts the base value 100 over the stored 5 and raises nothing, although the listener is
    // already attached.
    gold->Initialize();
    EXPECT_EQ(gold->Value(), 100);
    gold->SetValue(120);
    gold->SetValue(120);
    gold->SetValue(90);
    // Three writes give three entries: 100 to 120, then 120 to 120 because an equal value still
    // notifies, then 120 to 90. The step from 5 to 100 is absent.
    EXPECT_EQ(changes.Seen, (std::vector<std::pair<int, int>>{{100, 120}, {120, 120}, {120, 90}}));

    gold->Initialize();
    EXPECT_EQ(gold->Value(), 100);
    // An explicit argument takes the place of the base value, and the count below stays at 3
    // because this form is just as silent.
    gold->Initialize(42);
    EXPECT_EQ(gold->Value(), 42);
    EXPECT_EQ(changes.Seen.size(), 3u);

    // Removal matches on an equal object and method pair, so a freshly built delegate detaches the
    // earlier one; the write of 1 then adds no entry.
    gold->OnStateChanged -= {&changes, &Changes::OnChanged};
    gold->SetValue(1);
    EXPECT_EQ(changes.Seen.size(), 3u);
}

TEST(GraphicLookups, ProgressStatesAndIdsFallBackAsDesigned)
{
    ProgressStateBasedColor colors;
    colors.m_Unlocked = Engine::Color::White();
    colors.m_Locked = Engine::Color::Gray();
    colors.m_Completed = Engine::Color::Green();
    // The last case casts 7, a value none of the other cases uses, and expects the unlocked colour
    // as the fallback.
    const struct
    {
        ItemProgressState State;
        Engine::Color Expected;
    } cases[] = {
        {ItemProgressState::Locked, Engine::Color::Gray()},
        {ItemProgressState::Unlocked, Engine::Color::White()},
        {ItemProgressState::Completed, Engine::Color::Green()},
        {static_cast<ItemProgressState>(7), Engine::Color::White()},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(colors.GetGraphic(c.State) == c.Expected) << static_cast<int>(c.State);

    IdBasedColor byId;
    byId.m_Default = Engine::Color::Black();
    byId.m_IdColor = {{3, Engine::Color::Red()}, {3, Engine::Color::Blue()}};
    EXPECT_TRUE(byId.GetColor(3) == Engine::Color::Red());
    EXPECT_TRUE(byId.GetColor(4) == Engine::Color::Black());
}

namespace
{
    class ScriptableAssetsRuntimeTest : public ::testing::Test
    {
    protected:
        ScriptableAssetsRuntimeTest()
        {
            Engine::DataAssetTypes::Register<Rarity>("Rarity");
            catalog.SetContentRoot(std::string(ZELVAN_TEST_DIR) + "/fixtures/content");
            ScriptableObjectLoader::ResetInstance();
        }
        // This body runs before the runtime member is destroyed, so the static pointer is dropped
        // first and cannot carry a loader over into the next test.
        ~ScriptableAssetsRuntimeTest() override
        {
            ScriptableObjectLoader::ResetInstance();
            Engine::Reflect::TypeRegistry::Reset();
        }

        ScriptableObjectLoader* MakeLoader(std::vector<std::shared_ptr<Engine::DataAsset>> assets)
        {
            Engine::SceneObject* object = Engine::SceneObject::Create("Loader");
            // An inactive object puts off the component's Awake until SetActive(true), by which
            // time the asset list is filled; otherwise Awake would index an empty list.
            object->SetActive(false);
            auto* loader = object->AddComponent<ScriptableObjectLoader>();
            loader->RuntimeScriptableObjects = std::move(assets);
            object->SetActive(true);
            return loader;
        }

        // Declared before the catalog reference because members initialize in declaration order,
        // and Current is asked only once the runtime is up.
        Engine::Testing::HeadlessRuntime runtime;
        Engine::Catalog& catalog = Engine::Catalog::Current();
    };
} // namespace

TEST_F(ScriptableAssetsRuntimeTest, EnumerationAssetsComeFromTheirFolderUnderEnums)
{
    const auto all = Rarity::GetAll("Rarity");
    std::vector<std::string> names;
    for (const auto& rarity : all)
        names.push_back(rarity->Name() + "=" + std::to_string(rarity->m_Id));
    EXPECT_EQ(names, (std::vector<std::string>{"Common=0", "Rare=1"}));

    EXPECT_EQ(Rarity::GetByName("Rare", "Rarity")->m_Id, 1);
    // The second argument picks the folder: the Common under Faction carries 9, while the one
    // under Rarity carries 0.
    EXPECT_EQ(Rarity::GetByName("Common", "Faction")->m_Id, 9);
    // Names are matched by exact case, so rare misses Rare and throws just as an absent name does.
    EXPECT_THROW(Rarity::GetByName("rare", "Rarity"), Korvel::Framework::Core::InvalidOperationError);
    EXPECT_THROW(Rarity::GetByName("Epic", "Rarity"), Korvel::Framework::Core::InvalidOperationError);
}

TEST_F(ScriptableAssetsRuntimeTest, TheNewestLoaderServesTheAssetsByName)
{
    auto gold = Engine::DataAsset::Create<Gold>();
    gold->SetName("Gold");
    auto arenas = Engine::DataAsset::Create<Arenas>();
    arenas->SetName("Arenas");

    ScriptableObjectLoader* first = MakeLoader({gold});
    EXPECT_EQ(ScriptableObjectLoader::Instance(), first);
    // A weak pointer observes the object without keeping it alive, which would get in the way of
    // its destruction.
    std::weak_ptr<Engine::Object> firstObject = first->Owner()->weak_from_this();

    ScriptableObjectLoader* second = MakeLoader({gold, arenas, nullptr});
    EXPECT_EQ(ScriptableObjectLoader::Instance(), second);
    // The replaced loader's destruction is given a frame to complete, and the checks after it show
    // that its OnDestroy left the newer pointer alone.
    runtime.RunFrames(1);
    EXPECT_TRUE(firstObject.expired() || firstObject.lock()->IsDestroyed());
    EXPECT_EQ(ScriptableObjectLoader::Instance(), second);

    EXPECT_EQ(second->Get<Arenas>("Arenas"), arenas);
    EXPECT_EQ(second->GetAll<Gold>(), (std::vector<std::shared_ptr<Gold>>{gold}));
    // The name exists but the asset has another type, which is told apart from a missing name:
    // bad_cast here, a runtime_error carrying the name below.
    EXPECT_THROW(second->Get<Gold>("Arenas"), std::bad_cast);
    try
    {
        second->Get<Rarity>("Silver");
        ADD_FAILURE() << "found";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "Silver Scriptable object not found in runtime DB");
    }
}

TEST_F(ScriptableAssetsRuntimeTest, TwoAssetsWithOneNameFailTheLoader)
{
    auto one = Engine::DataAsset::Create<Gold>();
    one->SetName("Gold");
    auto two = Engine::DataAsset::Create<Gold>();
    two->SetName("Gold");
    // The engine reports what the creation hook throws.
    Engine::Log::ScopedCapture log;
    MakeLoader({one, two});
    EXPECT_TRUE(log.Contains("An item with the same key has already been added. Key: Gold"));
    // The second Gold throws before Awake reaches the assignment of the live pointer, so it is
    // still null from the fixture's reset.
    EXPECT_EQ(ScriptableObjectLoader::Instance(), nullptr);
}
