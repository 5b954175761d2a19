#pragma once

#include "game/Challenges/IChallengeModule.h"
#include "game/Challenges/IChallengeRewards.h"
#include "game/Settings/ChallengesSettingsCollection.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Scripts::Runtime::Boothstrap
{
    class IZelvanGameContext;
}

namespace Scripts::Runtime::Challenges
{
    class IChallengeDataRepository;

    // A running challenge: initialised (progress loaded or made), started (listening), finished
    // at its window's end (not listening, progress deleted) and deinitialised.
    class IChallenge
    {
    public:
        virtual ~IChallenge() = default;

        virtual const Settings::ChallengeSettingId& ChallengeId() const = 0;
        virtual IChallengeRewards& Rewards() = 0;
        virtual const std::vector<std::unique_ptr<IChallengeModule>>& Modules() const = 0;
        virtual int32_t CurrentPoints() const = 0;
        // Set for a challenge with new progress until the screen has shown it.
        virtual bool IsFreshStart() const = 0;
        virtual void SetIsFreshStart(bool value) = 0;
        virtual void Initialise(Boothstrap::IZelvanGameContext& context, IChallengeDataRepository& repository) = 0;
        virtual void DeInitialize() = 0;
        virtual void Start() = 0;
        virtual void Finish() = 0;
    };
} // namespace Scripts::Runtime::Challenges
