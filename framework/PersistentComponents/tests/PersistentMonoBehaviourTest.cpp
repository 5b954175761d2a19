/*
 * Drives a persistent component through saving and loading on scoped preferences, and checks the
 * return values, the stored text, the logged lines and the number of backend writes. The fixture
 * registers a counting backend in a service context and hands that context to the view, so a save
 * travels from the view's current record through the backend into preferences. A load goes the
 * other way and ends in the view's list of loaded records. Tests change the view's public fields
 * first and then call Save or Load, or simulate a pause or a quit.
 */
#include "framework/PersistentComponents/PersistentMonoBehaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/runtime/Application.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/TestPrefs.h"
#include "framework/Encryption/Crypto.h"
#include "framework/Persistence/PlayerPrefsPersistenceService.h"
#include "framework/Testing/ServiceContext.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Persistence = Korvel::Framework::Persistence;
using Engine::Storage::Prefs;

namespace
{
    struct Wallet
    {
        int32_t Gold = 0;
        std::string Owner;
    };
} // namespace

// Field names and their order here decide the stored JSON, so Wallet{12, "Ann"} becomes
// {"Gold":12,"Owner":"Ann"}. The anonymous namespace is closed around this because a
// specialization must sit in a namespace that encloses the template, and it must come before the
// first use that instantiates it.
template <> constexpr auto Engine::Reflect::Describe<Wallet>()
{
    return Record<Wallet>("Wallet").Field("Gold", &Wallet::Gold).Field("Owner", &Wallet::Owner);
}

namespace
{
    // Counts the writes that reach it.
    class CountingService : public Persistence::PlayerPrefsPersistenceService
    {
    public:
        ENGINE_DECLARE_BASES(CountingService, Persistence::PlayerPrefsPersistenceService);
        using PlayerPrefsPersistenceService::SaveData;
        void SaveData(const std::string& key, const std::string& value) override
        {
            // Counted before forwarding, so a write that throws still counts.
            ++Saves;
            PlayerPrefsPersistenceService::SaveData(key, value);
        }
        int Saves = 0;
    };

    using Korvel::Framework::Testing::ServiceContext;

    class WalletView : public Engine::Behaviour<WalletView, Persistence::PersistentMonoBehaviour<Wallet>>
    {
    public:
        // Not owned; it must outlive every save and load of the view.
        Korvel::Framework::Core::IGameContext* Context = nullptr;
        // Empty means there is no record, which makes Save return false.
        std::optional<Wallet> Current;
        std::vector<Wallet> Loaded;
        bool FailInLoaded = false;

    protected:
        void OnLoaded(Wallet data) override
        {
            // Recorded before the throw, so a failing load still shows which data arrived.
            Loaded.push_back(data);
            if (FailInLoaded)
                throw std::runtime_error("the wallet rejected it");
        }
        std::optional<Wallet> OnSave() override { return Current; }
        Korvel::Framework::Core::IGameContext* m_GameContext() const override { return Context; }
    };

    class PersistentMonoBehaviourTest : public ::testing::Test
    {
    protected:
        PersistentMonoBehaviourTest()
        {
            context.Services.Register(&service);
            view = Engine::SceneObject::Create("Wallet")->AddComponent<WalletView>();
            view->Context = &context;
            view->m_Persistent = true;
            // The key is also the encryption key text: 16 characters.
            view->m_UniqueDataKey = "Wallet_Data_0001";
            view->Current = Wallet{12, "Ann"};
        }

        // Members are built in this order and destroyed in reverse, so the preferences are scoped
        // before the runtime starts and stay so until it is gone.
        Engine::Storage::Testing::ScopedPrefs prefs;
        Engine::Testing::HeadlessRuntime runtime;
        CountingService service;
        ServiceContext context;
        WalletView* view = nullptr;
    };
} // namespace

TEST_F(PersistentMonoBehaviourTest, SavesPlainOrEncryptedAndReadsEitherFormWhateverItsSetting)
{
    struct Case
    {
        bool SavedEncrypted;
        bool LoadsEncrypted;
    };
    // The last two pairs load with the opposite setting from the one used to save, so the form
    // must be recognised from the text itself.
    const Case cases[] = {{false, false}, {true, true}, {true, false}, {false, true}};
    for (const auto& c : cases)
    {
        // The view is shared by the four cases; without this the size check below would fail from
        // the second case on.
        view->Loaded.clear();
        view->Encrypt = c.SavedEncrypted;
        ASSERT_TRUE(view->Save());
        const std::string stored = Prefs::GetString("Wallet_Data_0001");
        if (c.SavedEncrypted)
        {
            EXPECT_EQ(stored.find("Gold"), std::string::npos);
            EXPECT_EQ(Korvel::Framework::Core::Encryption::Crypto::Decrypt(stored, "Wallet_Data_0001"),
                      R"({"Gold":12,"Owner":"Ann"})");
        }
        else
        {
            EXPECT_EQ(stored, R"({"Gold":12,"Owner":"Ann"})");
        }

        view->Encrypt = c.LoadsEncrypted;
        // Begun after the save and renewed for each case, so only this load's errors are counted.
        Engine::Log::ScopedCapture capture;
        ASSERT_TRUE(view->Load());
        ASSERT_EQ(view->Loaded.size(), 1u);
        EXPECT_EQ(view->Loaded[0].Gold, 12);
        EXPECT_EQ(view->Loaded[0].Owner, "Ann");
        EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 0u);
    }
    // One write per case: loading text in the other form does not write it back.
    EXPECT_EQ(service.Saves, 4);
}

TEST_F(PersistentMonoBehaviourTest, TextThatIsNeitherIsOneErrorAndIsKept)
{
    Prefs::SetString("Wallet_Data_0001", "neither json nor cipher");
    Engine::Log::ScopedCapture capture;
    EXPECT_FALSE(view->Load());
    EXPECT_TRUE(view->Loaded.empty());
    // Stops the test on a mismatch, before the first captured line is indexed.
    ASSERT_EQ(capture.Count(Engine::LogLevel::Error), 1u);
    EXPECT_TRUE(capture.Lines()[0].starts_with("error: Cannot parse from Wallet_Data_0001 Stack : "))
        << capture.Lines()[0];
    // The unreadable text is kept unchanged under the key with _corrupt appended.
    EXPECT_EQ(Prefs::GetString("Wallet_Data_0001_corrupt"), "neither json nor cipher");
}

TEST_F(PersistentMonoBehaviourTest, AFailingOnLoadedIsTheComponentsErrorAndLeavesTheStoredTextAlone)
{
    view->FailInLoaded = true;
    for (const bool encrypted : {false, true})
    {
        SCOPED_TRACE(encrypted ? "encrypted" : "plain");
        view->Loaded.clear();
        view->Encrypt = encrypted;
        ASSERT_TRUE(view->Save());
        const std::string stored = Prefs::GetString("Wallet_Data_0001");
        // Taken after the save, so the comparison at the end shows that the failing load wrote
        // nothing through the backend.
        const int saves = service.Saves;

        Engine::Log::ScopedCapture capture;
        EXPECT_FALSE(view->Load());
        ASSERT_EQ(view->Loaded.size(), 1u);
        EXPECT_EQ(view->Loaded[0].Gold, 12);
        // Compares the whole capture, so an extra line of any level would fail too.
        EXPECT_EQ(capture.Lines(), std::vector<std::string>{"error: Cannot fill data from Wallet_Data_0001 in "
                                                            "OnLoaded of (anonymous namespace).WalletView Stack : "
                                                            "the wallet rejected it"});
        EXPECT_EQ(Prefs::GetString("Wallet_Data_0001"), stored);
        // The text did parse and only the callback threw, so no corrupt copy is made.
        EXPECT_FALSE(Prefs::HasKey("Wallet_Data_0001_corrupt"));
        EXPECT_EQ(service.Saves, saves);
    }
}

TEST_F(PersistentMonoBehaviourTest, NothingHappensWhileNotPersistentOrWithNothingToLoadOrSave)
{
    view->m_Persistent = false;
    EXPECT_FALSE(view->Save());
    // Valid text is put in place directly, so the refused load is due to the flag and not to a
    // missing key, and the backend's count stays at 0.
    Prefs::SetString("Wallet_Data_0001", R"({"Gold":1})");
    EXPECT_FALSE(view->Load());
    Engine::Application::SimulatePause(true);
    Engine::Application::RequestQuit();
    runtime.RunFrames(1);
    EXPECT_EQ(service.Saves, 0);
    EXPECT_TRUE(view->Loaded.empty());
}

TEST_F(PersistentMonoBehaviourTest, NoRecordSavesNothingAndNoKeyLoadsNothing)
{
    Engine::Log::ScopedCapture capture;
    view->Current.reset();
    EXPECT_FALSE(view->Save());
    EXPECT_FALSE(view->Load());
    EXPECT_FALSE(Prefs::HasKey("Wallet_Data_0001"));
    // Having nothing to save or load is a normal state: both calls return false without logging.
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(PersistentMonoBehaviourTest, SavesWhenPausedAndWhenQuittingButNotOnResume)
{
    Engine::Application::SimulatePause(true);
    EXPECT_EQ(service.Saves, 1);
    Engine::Application::SimulatePause(false);
    EXPECT_EQ(service.Saves, 1);
    // A different record shows that quitting stores the current data, not what the pause saved.
    view->Current = Wallet{99, "Bo"};
    Engine::Application::RequestQuit();
    // The quit request is followed by a frame before its save is checked.
    runtime.RunFrames(1);
    EXPECT_EQ(service.Saves, 2);
    // Encrypt is not set in this test, so decrypting here relies on the component encrypting by
    // default.
    EXPECT_EQ(
        Korvel::Framework::Core::Encryption::Crypto::Decrypt(Prefs::GetString("Wallet_Data_0001"), "Wallet_Data_0001"),
        R"({"Gold":99,"Owner":"Bo"})");
}

TEST_F(PersistentMonoBehaviourTest, WithoutABackendInTheContextItUsesThePreferencesStore)
{
    ServiceContext empty;
    auto* other = Engine::SceneObject::Create("Other")->AddComponent<WalletView>();
    other->Context = &empty;
    other->m_Persistent = true;
    // Plain text can be compared directly, and the ten-character key below does not have to serve
    // as an encryption key.
    other->Encrypt = false;
    other->m_UniqueDataKey = "Other_Data";
    other->Current = Wallet{3, ""};
    EXPECT_TRUE(other->Save());
    // The fixture's backend belongs to the other context and must not see this write.
    EXPECT_EQ(service.Saves, 0);
    EXPECT_EQ(Prefs::GetString("Other_Data"), R"({"Gold":3,"Owner":""})");
}
