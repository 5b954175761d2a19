#pragma once

#include "engine/core/TypeInfo.h"
#include "engine/reflect/Describe.h"
#include "framework/Core/Serialization/SerializableTimeSpan.h"

#include <cstdint>
#include <string>

namespace Scripts::Runtime::Rewards
{
    // What the chest catalogue keeps of one chest, so that a chest reference answers without
    // loading the chest.
    class ZelvanRewardChestPayload
    {
    public:
        ENGINE_DECLARE_BASES(ZelvanRewardChestPayload);
        virtual ~ZelvanRewardChestPayload() = default;

        // The chest asset's name.
        std::string Name;
        int32_t Id = 0;
        // The name of the chest's kind asset.
        std::string RewardTypeName;
        // The kind's unlock time.
        Korvel::Framework::Core::Serialization::SerializableTimeSpan UnlockTime;
    };
} // namespace Scripts::Runtime::Rewards

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::ZelvanRewardChestPayload>()
{
    using T = Scripts::Runtime::Rewards::ZelvanRewardChestPayload;
    return Record<T>("ZelvanRewardChestPayload")
        .Field("Name", &T::Name)
        .Field("Id", &T::Id)
        .Field("RewardTypeName", &T::RewardTypeName)
        .Field("UnlockTime", &T::UnlockTime);
}
