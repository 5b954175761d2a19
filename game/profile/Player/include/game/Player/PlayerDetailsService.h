#pragma once

#include "framework/Core/Interfaces/IPrioritizedStarteable.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Firebase/PersistentObjectBase.h"
#include "game/Player/IPlayerDetails.h"
#include "game/Player/PlayerAccountDetailsData.h"

#include <memory>
#include <string>

namespace Scripts::Runtime::Arena
{
    class ArenaRankConfiguration;
    class IBattleProgressService;
} // namespace Scripts::Runtime::Arena

namespace Scripts::Runtime::Settings
{
    class ProfileAvatarSettingsCollection;
}

namespace Scripts::Runtime::Player
{
    // The account record, saved under "Player_Account_Details" at once after every change, and
    // the one place where a change of the arena score moves the arena rank. It starts at
    // priority 1, after the battle progress whose arena record it moves.
    class PlayerDetailsService final : public IPlayerDetails,
                                       public Korvel::Framework::Core::Interfaces::IPrioritizedStarteable,
                                       public Boothstrap::IInitializableContext,
                                       public Firebase::PersistentObjectBase<std::shared_ptr<PlayerAccountDetailsData>>
    {
    public:
        ENGINE_DECLARE_BASES(PlayerDetailsService, IPlayerDetails,
                             Korvel::Framework::Core::Interfaces::IPrioritizedStarteable,
                             Boothstrap::IInitializableContext);

        static constexpr const char* PersistenceKey = "Player_Account_Details";

        explicit PlayerDetailsService(std::shared_ptr<const PlayerDetailsSettings> settings);

        // Registers with the persistence manager; takes the battle progress, the arena ranks and
        // (when not given) the avatars of the settings registry.
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        int32_t Priority() const override { return 1; }
        void OnStart() override { Load(); }
        // The same with the services given (tests and tools).
        void Initialize(Korvel::Framework::Persistence::IPersistenceManager& manager,
                        Arena::IBattleProgressService& progress, const Arena::ArenaRankConfiguration& ranks,
                        Settings::ProfileAvatarSettingsCollection* avatars);

        int32_t Level() const override { return m_PlayerData->Level; }
        int32_t Experience() const override { return m_PlayerData->Experience; }
        std::string Username() const override { return m_PlayerData->Username; }
        std::string PlayerId() const override { return m_PlayerData->PlayerId; }
        void SetPlayerId(const std::string& playerId) override;
        int32_t Score() const override { return m_PlayerData->Score; }
        bool IsLoaded() const override { return m_Loaded; }
        float CurrentArenaProgress() const override;
        int32_t CurrentArenaRank() const override;
        Settings::ProfileAvatarSettings* ProfileAvatar() const override { return m_ProfileAvatar; }
        void SetProfileAvatar(Settings::ProfileAvatarSettings* avatar) override;
        // An old single-record profile's account part becomes the record, with no avatar; saved.
        void MigrateFromPlayerData(int32_t level, const std::string& username, int32_t score, int32_t experience);
        Engine::Event<Scripts::Events::IntChangeArgs>& OnScoreChange() override { return m_OnScoreChange; }
        Engine::Event<const std::string&>& OnUsernameChanged() override { return m_OnUsernameChanged; }
        Engine::Event<>& OnPlayerDetailsLoaded() override { return m_OnPlayerDetailsLoaded; }

        void AddAccountExperience(int32_t experience) override;
        void ChangeUsername(const std::string& newUsername) override;
        void AddScore(int32_t score) override;

        std::string Key() const override { return PersistenceKey; }
        void OnLoadSuccessful(std::shared_ptr<PlayerAccountDetailsData> loadedData) override;
        void OnLoadUnSuccessful() override;
        std::shared_ptr<PlayerAccountDetailsData> OnSave() override { return m_PlayerData; }

    private:
        // One step of the rank towards the score; whether another is needed.
        bool ArenaMoveStep();
        Settings::ProfileAvatarSettings* AvatarNamed(const std::string& name) const;

        Engine::Event<> m_OnPlayerDetailsLoaded;
        Engine::Event<Scripts::Events::IntChangeArgs> m_OnScoreChange;
        Engine::Event<const std::string&> m_OnUsernameChanged;
        Arena::IBattleProgressService* m_BattleProgress = nullptr;
        const Arena::ArenaRankConfiguration* m_ArenaConfig = nullptr;
        Settings::ProfileAvatarSettingsCollection* m_Avatars = nullptr;
        std::shared_ptr<PlayerAccountDetailsData> m_PlayerData = std::make_shared<PlayerAccountDetailsData>();
        Settings::ProfileAvatarSettings* m_ProfileAvatar = nullptr;
        std::shared_ptr<const PlayerDetailsSettings> m_PlayerDetailsSettings;
        bool m_HasRecord = false;
        bool m_Loaded = false;
    };
} // namespace Scripts::Runtime::Player
