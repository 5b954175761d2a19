#pragma once

#include "engine/core/Event.h"
#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "game/Events/ProfileEventArgs.h"

#include <cstdint>
#include <string>

namespace Scripts::Runtime::Settings
{
    class ProfileAvatarSettings;
}

namespace Scripts::Runtime::Player
{
    // The player's account record: level, experience, name, arena score, avatar and backend id.
    class IPlayerDetails : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IPlayerDetails, Korvel::Framework::Core::IService);

        virtual int32_t Level() const = 0;
        virtual int32_t Experience() const = 0;
        virtual std::string Username() const = 0;
        virtual std::string PlayerId() const = 0;
        // Stores and saves at once.
        virtual void SetPlayerId(const std::string& playerId) = 0;
        virtual int32_t Score() const = 0;
        virtual bool IsLoaded() const = 0;
        // How far the score is inside the current arena, 0 to 1.
        virtual float CurrentArenaProgress() const = 0;
        virtual int32_t CurrentArenaRank() const = 0;
        virtual Settings::ProfileAvatarSettings* ProfileAvatar() const = 0;
        // Keeps it, writes its name into the record and saves.
        virtual void SetProfileAvatar(Settings::ProfileAvatarSettings* avatar) = 0;
        virtual Engine::Event<Scripts::Events::IntChangeArgs>& OnScoreChange() = 0;
        // Raised with the previous name.
        virtual Engine::Event<const std::string&>& OnUsernameChanged() = 0;
        virtual Engine::Event<>& OnPlayerDetailsLoaded() = 0;

        virtual void AddAccountExperience(int32_t experience) = 0;
        virtual void ChangeUsername(const std::string& newUsername) = 0;
        // Clamps, saves, walks the arena rank as far as the score reaches (one ARENA_MOVED per
        // step), then raises OnScoreChange.
        virtual void AddScore(int32_t score) = 0;
    };
} // namespace Scripts::Runtime::Player
