#pragma once

#include "engine/reflect/Describe.h"
#include "engine/reflect/VectorJson.h"
#include "game/Settings/ChallengesSettingsCollection.h"

#include <string>
#include <vector>

namespace Scripts::Runtime::Challenges
{
    // One running challenge in the saved record: its settings id and its progress as JSON text.
    struct ChallengeUserData
    {
        Settings::ChallengeSettingId ChallengeId;
        std::string SerializedData;
    };

    // The saved record "Challenges": the running challenges in the order they were first saved.
    struct ChallengesUserDataCollection
    {
        std::vector<ChallengeUserData> ActiveChallenges;
    };
} // namespace Scripts::Runtime::Challenges

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Challenges::ChallengeUserData>()
{
    using T = Scripts::Runtime::Challenges::ChallengeUserData;
    return Record<T>("ChallengeUserData")
        .Field("ChallengeId", &T::ChallengeId)
        .Field("SerializedData", &T::SerializedData);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Challenges::ChallengesUserDataCollection>()
{
    using T = Scripts::Runtime::Challenges::ChallengesUserDataCollection;
    return Record<T>("ChallengesUserDataCollection").Field("ActiveChallenges", &T::ActiveChallenges);
}
