/*
 * Checks how the persistent data assets load, save and announce changes, with real
 * PersistenceManager objects writing to the preferences store. Each test brings up an asset,
 * drives it through registration, load and save, and then compares the stored text with the
 * asset's value and its counters or events. The small classes here stand in for a game context, an
 * asset with a number and an event listener. The fixture gives each test its own manager and
 * backend.
 */
#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/TestPrefs.h"
#include "framework/Core/DependencyLocator.h"
#include "framework/Core/Errors.h"
#include "framework/Persistence/PersistenceManager.h"
#include "framework/Persistence/PlayerPrefsPersistenceService.h"
#include "framework/PersistentComponents/PersistenceScriptableObjectBase.h"
#include "framework/PersistentComponents/PersistentScriptableObject.h"
#include "framework/PersistentComponents/PersistentStateScriptableObject.h"
#include "framework/Testing/ServiceContext.h"

#include <gtest/gtest.h>

#include <any>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace Persistence = Korvel::Framework::Persistence;
namespace Assets = Korvel::Framework::ScriptableAssets::Persistence;
using Engine::Storage::Prefs;

namespace
{
    using Korvel::Framework::Testing::ServiceContext;

    class Context : public Korvel::Framework::Core::IContext
    {
    public:
        Korvel::Framework::Core::ILocator<Engine::RootType>* Locator() const override
        {
            // Locator is const but has to hand out a mutable locator. The tests create their
            // Context objects as non-const locals, so changing All through this pointer is well
            // defined.
            return const_cast<Korvel::Framework::Core::DependencyLocator<Engine::RootType>*>(&All);
        }
        void SetLocator(Korvel::Framework::Core::ILocator<Engine::RootType>*) override {}
        Korvel::Framework::Core::DependencyLocator<Engine::RootType> All{false};
    };

    // Counts its loads; its state is one number.
    class CardDatabase : public Engine::DataAssetOf<CardDatabase, Persistence::PersistenceScriptableObjectBase<int32_t>>
    {
    public:
        // A plain pointer without ownership: a test has to clear or replace it before the context
        // it points to goes away.
        Korvel::Framework::Core::IGameContext* Game = nullptr;
        int32_t Cards = 0;
        int Loads = 0;
        int Misses = 0;

        std::string Key() const override { return "Player_Cards"; }
        void OnLoadSuccessful(int32_t loaded) override
        {
            ++Loads;
            Cards = loaded;
        }
        void OnLoadUnSuccessful() override { ++Misses; }
        int32_t OnSave() override { return Cards; }

    protected:
        Korvel::Framework::Core::IGameContext* m_GameContext() const override { return Game; }
    };

    class PersistentAssetsTest : public ::testing::Test
    {
    protected:
        // Members are built in this order and destroyed in reverse. The manager is constructed
        // over the backend, so the backend has to be declared before it.
        Engine::Storage::Testing::ScopedPrefs prefs;
        Engine::Testing::HeadlessRuntime runtime;
        Persistence::PlayerPrefsPersistenceService backend;
        Persistence::PersistenceManager manager{backend};
    };
} // namespace

TEST_F(PersistentAssetsTest, ADataAssetWithoutAManagerUsesADefinitionOfItsOwnEachTime)
{
    ServiceContext none;
    auto saved = Engine::DataAsset::Create<CardDatabase>();
    saved->Game = &none;
    saved->Cards = 42;
    EXPECT_FALSE(saved->HasManager());
    saved->Save();
    EXPECT_EQ(Prefs::GetString("Player_Cards"), "42");

    auto loaded = Engine::DataAsset::Create<CardDatabase>();
    loaded->Game = &none;
    loaded->Load();
    // Without a manager nothing remembers an earlier load, so each call goes through to the stored
    // text and Loads reaches 2.
    loaded->Load();
    EXPECT_EQ(loaded->Cards, 42);
    EXPECT_EQ(loaded->Loads, 2);
}

TEST_F(PersistentAssetsTest, ADataAssetWithAManagerLoadsOnlyWhileTheManagerHasNotLoadedIt)
{
    ServiceContext game;
    game.Services.Register(&manager);
    Prefs::SetString("Player_Cards", "7");
    auto database = Engine::DataAsset::Create<CardDatabase>();
    database->Game = &game;
    // A second manager over the same backend shows which one wins: AdoptManager prefers the
    // context's, so the one passed in stays without objects.
    Persistence::PersistenceManager ignored{backend};
    database->RegisterToManager(ignored);
    EXPECT_TRUE(database->HasManager());
    EXPECT_EQ(manager.ManagedObjects().size(), 1u);
    EXPECT_EQ(ignored.ManagedObjects().size(), 0u);
    database->Load();
    // The manager reports the asset as loaded by now, so this call returns early and Loads stays
    // 1.
    database->Load();
    EXPECT_EQ(database->Loads, 1);
    EXPECT_EQ(database->Cards, 7);
}

TEST_F(PersistentAssetsTest, ADataAssetAdoptsTheManagerItIsGivenWhenTheContextHasNone)
{
    ServiceContext none;
    auto database = Engine::DataAsset::Create<CardDatabase>();
    database->Game = &none;
    database->RegisterToManager(manager);
    EXPECT_EQ(manager.ManagedObjects().size(), 1u);
    database->Load();
    // Nothing is stored under Player_Cards in this test, so the adopted manager reports a miss
    // instead of a load.
    EXPECT_EQ(database->Misses, 1);
}

TEST_F(PersistentAssetsTest, ADataAssetThatOutlivesItsGameContextUsesTheManagerOfTheNextOne)
{
    // A restart: the asset lives on, the first context and its manager go, a second one comes.
    auto database = Engine::DataAsset::Create<CardDatabase>();
    {
        // Both locals end with this block. The manager is declared first, so it outlives the
        // context that refers to it.
        Persistence::PersistenceManager first{backend};
        ServiceContext game;
        game.Services.Register(&first);
        database->Game = &game;
        database->RegisterToManager(first);
        database->Cards = 3;
        database->Save();
        // The context is about to be destroyed, so the asset must not keep pointing to it.
        database->Game = nullptr;
    }
    ServiceContext next;
    next.Services.Register(&manager);
    database->Game = &next;
    // Until this call the asset still caches a pointer to the first manager, which is gone.
    // Registration therefore has to come before Load or Save; it also drops the cached backend and
    // factory.
    database->RegisterToManager(manager);
    EXPECT_EQ(manager.ManagedObjects().size(), 1u);
    database->Load();
    // Cards was already 3 before the load, so the counter is what proves that the new manager read
    // the stored value.
    EXPECT_EQ(database->Loads, 1);
    EXPECT_EQ(database->Cards, 3);
    database->Cards = 4;
    database->Save();
    EXPECT_EQ(Prefs::GetString("Player_Cards"), "4");
}

namespace
{
    struct Change
    {
        int32_t From;
        int32_t To;
    };

    class Listener : public std::enable_shared_from_this<Listener>
    {
    public:
        void OnChanged(
            const Engine::DataAsset*,
            const Korvel::Framework::ScriptableAssets::SerializedModels::PersistentStateChangedEventArgs& args)
        {
            // This form of any_cast throws on a type mismatch, so a recorded change also proves
            // that both ends were sent as int32_t.
            Changes.push_back({std::any_cast<int32_t>(args.ChangedFrom), std::any_cast<int32_t>(args.ChangedTo)});
        }
        std::vector<Change> Changes;
    };

    // An int asset whose serialized value the test chooses.
    class AuthoredInt : public Engine::DataAssetOf<AuthoredInt, Assets::PersistentInt>
    {
    public:
        // Writes the field directly, past SetValue, so it neither saves nor announces.
        void Author(int32_t value) { _value = value; }
    };

    // Leaves the asset unregistered and unloaded: the tests call Initialize and OnStart
    // themselves. When base and serialized differ, as with 7 and 3, taking the base value shows up
    // as a change.
    std::shared_ptr<AuthoredInt> MakeInt(const std::string& key, int32_t base, int32_t serialized)
    {
        auto asset = Engine::DataAsset::Create<AuthoredInt>();
        asset->DataKey = key;
        asset->m_BaseValue = base;
        asset->Author(serialized);
        return asset;
    }
} // namespace

TEST_F(PersistentAssetsTest, AValueWithNothingStoredTakesItsBaseValueSavesItAndAnnouncesIt)
{
    Context context;
    context.All.Register(&manager);
    auto gems = MakeInt("Gems_Count", 7, 3);
    auto listener = std::make_shared<Listener>();
    // The listener has to be in place before OnStart, because the base value is announced during
    // that call.
    gems->OnStateChanged.Add(Assets::ValueChangedEvent::Handler(listener.get(), &Listener::OnChanged));

    gems->Initialize(context);
    // OnStart calls Load, the manager finds nothing stored, and OnLoadUnSuccessful sets the base
    // value: 3 becomes 7, "7" is saved and one change is raised.
    gems->OnStart();
    EXPECT_EQ(gems->Value(), 7);
    EXPECT_EQ(Prefs::GetString("Gems_Count"), "7");
    ASSERT_EQ(listener->Changes.size(), 1u);
    EXPECT_EQ(listener->Changes[0].From, 3);
    EXPECT_EQ(listener->Changes[0].To, 7);

    // Every set announces, also one that changes nothing; each writes through.
    gems->SetValue(7);
    gems->SetValue(9);
    // One change from the start plus two sets makes three, although the first of those sets put 7
    // over 7.
    EXPECT_EQ(listener->Changes.size(), 3u);
    EXPECT_EQ(Prefs::GetString("Gems_Count"), "9");
    // Starting again adds no change: Load skips an asset the manager has loaded, and a successful
    // load would write the field without raising the event.
    gems->OnStart();
    EXPECT_EQ(listener->Changes.size(), 3u);
}

TEST_F(PersistentAssetsTest, AStoredValueLoadsWithoutAnAnnouncement)
{
    Prefs::SetString("Speed_Factor", "1.5");
    Context context;
    context.All.Register(&manager);
    auto speed = Engine::DataAsset::Create<Assets::PerzistentFloat>();
    speed->DataKey = "Speed_Factor";
    int changes = 0;
    speed->OnStateChanged.Add([&changes](const Engine::DataAsset*, const auto&) { ++changes; });
    speed->Initialize(context);
    speed->OnStart();
    EXPECT_FLOAT_EQ(speed->Value(), 1.5f);
    // OnLoadSuccessful assigns _value directly, so a loaded value does not pass through SetValue,
    // which saves and announces.
    EXPECT_EQ(changes, 0);
}

TEST_F(PersistentAssetsTest, AnUnkeyedValueNeverLoadsOrSavesButStillAnnounces)
{
    Context context;
    context.All.Register(&manager);
    // Two assets share the empty key on purpose: registering both would make them collide, so
    // RegisterToManager skips them and the manager ends with no objects.
    auto first = MakeInt("", 5, 0);
    auto second = MakeInt("", 6, 0);
    int changes = 0;
    first->OnStateChanged.Add([&changes](const Engine::DataAsset*, const auto&) { ++changes; });
    first->Initialize(context);
    second->Initialize(context);
    // Load returns before it reaches the manager, so the base value 5 is not taken and nothing is
    // announced. The one change counted below comes from SetValue(4).
    first->OnStart();
    first->SetValue(4);
    first->DeInitialize();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(first->Value(), 4);
    EXPECT_EQ(manager.ManagedObjects().size(), 0u);
}

TEST_F(PersistentAssetsTest, InitializeWithoutAManagerRaisesTheMissingServiceError)
{
    Context empty;
    auto gems = MakeInt("Gems_Count", 1, 0);
    try
    {
        // The context has a locator but no manager in it, so the lookup gives null and the guard
        // throws.
        gems->Initialize(empty);
        FAIL() << "no error";
    }
    catch (const Korvel::Framework::Core::ArgumentNullError& error)
    {
        // The text names the member, and the header and line of the check that failed.
        const std::string header = "framework/PersistentComponents/PersistentScriptableObject.h";
        // The expected line number is looked up in the header itself, so edits that move the check
        // do not break this test. Rewording the check does, because the search needs that exact
        // text.
        std::ifstream source(std::string(ZELVAN_TEST_DIR) + "/../include/" + header);
        // Zero means not found, as lines count from 1; the assertion below also catches a header
        // that could not be opened.
        int checkLine = 0;
        std::string line;
        for (int number = 1; checkLine == 0 && std::getline(source, line); ++number)
            if (line.find("Guard::ThrowIfNull(m_persistenceManager)") != std::string::npos)
                checkLine = number;
        ASSERT_GT(checkLine, 0);

        const std::string text = error.what();
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(text.rfind("Initialize service not registered in game context locator!! while calling ", 0), 0u)
            << text;
        const std::string end = header + " at " + std::to_string(checkLine);
        // The size comparison has to come first: with a shorter text the unsigned subtraction
        // would wrap around and compare would throw.
        EXPECT_TRUE(text.size() > end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0) << text;
    }
}

namespace
{
    std::shared_ptr<Assets::PersistentString> MakeString(const std::string& key, const std::string& base)
    {
        // Fields are in place before the asset comes into being, as when it is loaded.
        auto asset = std::make_shared<Assets::PersistentString>();
        asset->DataKey = key;
        asset->m_BaseValue = std::make_shared<Assets::StringWrapper>(base);
        // Coming into being runs Init, which reads DataKey and m_BaseValue, so both have to be set
        // by now.
        asset->BringUp();
        return asset;
    }
} // namespace

TEST_F(PersistentAssetsTest, AStateWithNothingStoredIsACopyOfItsTemplateAndSavesOnEachChange)
{
    Engine::Log::ScopedCapture capture;
    auto nickname = MakeString("Nickname", "Guest");
    ASSERT_NE(nickname->Value(), nullptr);
    // This compares pointers: the asset must hold a clone, or changing its state would change the
    // template too.
    EXPECT_NE(nickname->Value(), nickname->m_BaseValue);
    EXPECT_EQ(nickname->Value()->Value, "Guest");
    // Taking the template's copy does not save; the first write comes with the first change.
    EXPECT_FALSE(Prefs::HasKey("Nickname"));

    nickname->Value()->Set("Ann");
    EXPECT_EQ(nickname->m_BaseValue->Value, "Guest");
    EXPECT_EQ(Prefs::GetString("Nickname"), R"({"Value":"Ann"})");
    // The format puts no space between the sender's text and the old value. Set stores the new
    // text before raising the event, so the sender already reads Ann, followed by Guest and Ann.
    EXPECT_TRUE(capture.Contains("change AnnGuest Ann"));

    // A state set through Value is saved, but its own changes are not followed yet.
    auto replacement = std::make_shared<Assets::StringWrapper>("Bo");
    nickname->SetValue(replacement);
    EXPECT_EQ(Prefs::GetString("Nickname"), R"({"Value":"Bo"})");
    // The asset has no handler on this object, so the change to Cy stays in memory and the store
    // keeps Bo.
    replacement->Set("Cy");
    EXPECT_EQ(Prefs::GetString("Nickname"), R"({"Value":"Bo"})");
    nickname->Disable();
    // Enabling runs Init again, which loads a new state from the store. The value is therefore Bo,
    // and the replacement holding Cy is dropped.
    nickname->Enable();
    EXPECT_EQ(nickname->Value()->Value, "Bo");
}

TEST_F(PersistentAssetsTest, AStoredStateLoadsAndAnUnreadableOneIsKeptAside)
{
    Prefs::SetString("Nickname", R"({"Value":"Stored"})");
    // The stored text wins over the template, which is used when loading fails.
    EXPECT_EQ(MakeString("Nickname", "Guest")->Value()->Value, "Stored");

    Prefs::SetString("Broken", "{not json");
    Engine::Log::ScopedCapture capture;
    // Parsing throws inside Load, which logs the error, copies the text to the side key and
    // returns false; Init then takes a copy of the template.
    auto broken = MakeString("Broken", "Guest");
    EXPECT_EQ(broken->Value()->Value, "Guest");
    EXPECT_TRUE(capture.Contains("Cannot parse from Broken Stack : "));
    EXPECT_EQ(Prefs::GetString("Broken_corrupt"), "{not json");
}
