/*
 * Backs the player details getters with public fields that a test writes at any time, before or
 * after handing the object over. Fields and events are not linked: writing a field raises nothing,
 * so a test that wants listeners to react sets the field first and then raises the matching event.
 * The mutators touch neither fields nor events.
 */
#pragma once

#include "game/Player/IPlayerDetails.h"

#include <cstdint>
#include <string>

namespace Scripts::Testing
{
    // Player details a test sets directly: loaded from the start, never saved; changes are
    // ignored unless a test overrides them. Its events are there to be raised by the test.
    class PlayerDetailsStub : public Scripts::Runtime::Player::IPlayerDetails
    {
    public:
        ENGINE_DECLARE_BASES(PlayerDetailsStub, IPlayerDetails);

        std::string Name;
        int32_t PlayerScore = 0;
        // Level and experience are independent here: raising PlayerExperience never moves
        // PlayerLevel, so a test sets both to agree.
        int32_t PlayerLevel = 1;
        int32_t PlayerExperience = 0;
        int32_t ArenaRank = 1;

        int32_t Level() const override { return PlayerLevel; }
        int32_t Experience() const override { return PlayerExperience; }
        std::string Username() const override { return Name; }
        // Stays empty even after SetPlayerId, which drops its argument.
        std::string PlayerId() const override { return {}; }
        void SetPlayerId(const std::string&) override {}
        int32_t Score() const override { return PlayerScore; }
        bool IsLoaded() const override { return true; }
        float CurrentArenaProgress() const override { return 0.0f; }
        int32_t CurrentArenaRank() const override { return ArenaRank; }
        Scripts::Runtime::Settings::ProfileAvatarSettings* ProfileAvatar() const override { return nullptr; }
        void SetProfileAvatar(Scripts::Runtime::Settings::ProfileAvatarSettings*) override {}
        // Refers to the public member below, so the reference is valid only as long as the stub
        // lives. The other two event getters work the same way.
        Engine::Event<Scripts::Events::IntChangeArgs>& OnScoreChange() override { return ScoreChanged; }
        Engine::Event<const std::string&>& OnUsernameChanged() override { return Renamed; }
        Engine::Event<>& OnPlayerDetailsLoaded() override { return Loaded; }
        void AddAccountExperience(int32_t) override {}
        void ChangeUsername(const std::string&) override {}
        // With PlayerScore at 0, AddScore(50) leaves Score() at 0 and ScoreChanged silent;
        // assigning PlayerScore = 50 makes Score() return 50, still without an event.
        void AddScore(int32_t) override {}

        Engine::Event<Scripts::Events::IntChangeArgs> ScoreChanged;
        Engine::Event<const std::string&> Renamed;
        Engine::Event<> Loaded;
    };
} // namespace Scripts::Testing
