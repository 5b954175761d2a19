/*
 * Checks that a free avatar counts as unlocked without a saved flag, that a bought one is unlocked
 * and written to storage at once, and that hero avatars without a hero and unknown avatars read as
 * locked. The service first runs over a small in-memory collection. The preferences are then
 * reopened and the flag is loaded through a fresh persistence manager, so only what reached
 * storage can satisfy the last check.
 */
#include "game/Player/ProfileAvatarInventoryService.h"

#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/HeadlessRuntime.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "game/Rewards/ProfileAvatarSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Scripts::Runtime::Player;
using Engine::Storage::Prefs;
using Scripts::Runtime::Settings::ProfileAvatarSettings;

namespace
{
    std::shared_ptr<ProfileAvatarSettings> Avatar(const std::string& name, bool free, int32_t heroId = 0)
    {
        auto avatar = std::make_shared<ProfileAvatarSettings>();
        avatar->SetName(name);
        avatar->SetGuid(Korvel::Framework::Settings::Guid::NewGuid());
        avatar->IsFree = free;
        // An id of 0 means no hero: Lord, made with 3, gets HasHero true, while Knight and Archer
        // get false.
        avatar->HasHero = heroId != 0;
        avatar->HeroId = heroId;
        return avatar;
    }

    // A collection of Knight (free), Archer (bought) and Lord (hero 3), walked in that order.
    class AvatarCollection final : public Scripts::Runtime::Settings::ProfileAvatarSettingsCollection
    {
    public:
        // The avatars are declared below but already exist here, since member initializers run
        // before the constructor body.
        AvatarCollection()
        {
            for (const auto& avatar : {knight, archer, lord})
                AddSettingObject(avatar, m_Children);
        }
        std::shared_ptr<ProfileAvatarSettings> knight = Avatar("Knight", true);
        std::shared_ptr<ProfileAvatarSettings> archer = Avatar("Archer", false);
        std::shared_ptr<ProfileAvatarSettings> lord = Avatar("Lord", false, 3);
    };

    TEST(ProfileAvatarInventoryTest, FreeAvatarsAreUnlockedAndABoughtOneIsSavedAtOnce)
    {
        Engine::Testing::HeadlessRuntime runtime;
        Scripts::Runtime::Firebase::Testing::TestPersistenceContext context;
        AvatarCollection avatars;
        {
            // The inner scope destroys the service before the preferences are reopened, so its
            // in-memory state cannot help the final check.
            ProfileAvatarInventoryService inventory(&avatars);
            inventory.Initialize(context);
            EXPECT_TRUE(inventory[*avatars.knight]);
            EXPECT_FALSE(inventory[*avatars.archer]);
            // Capturing starts just before the Lord lookup, so the zero error count covers that
            // lookup alone; the same capture later picks up the stranger's message.
            Engine::Log::ScopedCapture log;
            EXPECT_FALSE(inventory[*avatars.lord]) << "the player's heroes do not exist yet";
            EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);

            inventory.UnlockAvatar(*avatars.knight);
            EXPECT_FALSE(Prefs::HasKey("Knight")) << "a free avatar keeps no flag";
            inventory.UnlockAvatar(*avatars.archer);
            EXPECT_TRUE(inventory[*avatars.archer]);

            // Never added to the collection, so the lookup must answer false and log rather than
            // throw.
            const auto stranger = Avatar("Stranger", false);
            EXPECT_FALSE(inventory[*stranger]);
            EXPECT_TRUE(log.Contains("Avatar Stranger not found in the dictionary, THIS IS SERIOUS BUG"));
        }
        // No save of all objects ran: the flag was written by the unlock itself, so a restart
        // after a crash reads it back.
        context.Prefs.Reopen();
        Korvel::Framework::Persistence::Migration::MigrationObjectDefinitionFactory factory{context.Backend};
        Korvel::Framework::Persistence::Migration::PersitenceManagerWithMigration manager{factory};
        // The flag is stored under the avatar's name, so this must match the name given to the
        // bought avatar.
        PersistentProfileAvatar archer("Archer");
        archer.RegisterToManager(manager);
        archer.Load();
        EXPECT_TRUE(archer.IsUnlocked);
    }
} // namespace
