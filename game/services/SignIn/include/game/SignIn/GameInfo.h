#pragma once

#include "framework/Core/Serialization/SerializableDateTime.h"

#include <cstdint>
#include <string>

namespace Scripts::Runtime::SignIn
{
    // The short game summary a cloud profile carries, shown when two profiles compete. Saved
    // by the field-based serializer, fields in this order.
    struct GameInfo
    {
        GameInfo() = default;
        // From a record's summary text (Base64 of the ASCII JSON); nothing, or anything that
        // does not decode, leaves every field at its default.
        explicit GameInfo(const std::string& data);

        int64_t a = 0;
        Korvel::Framework::Core::Serialization::SerializableDateTime ls;
        int64_t bp = 0;
        std::string v;

        int64_t ArenaRank() const { return a; }
        int64_t BattlesPlayed() const { return bp; }

        // The text of "Progress/Info" with {0} the arena rank, {1} the battles played and {2}
        // the end of the last session; empty when it cannot be made.
        std::string GetGameInfoDesc() const;
    };
} // namespace Scripts::Runtime::SignIn

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::SignIn::GameInfo>()
{
    using T = Scripts::Runtime::SignIn::GameInfo;
    return Record<T>("GameInfo").Field("a", &T::a).Field("ls", &T::ls).Field("bp", &T::bp).Field("v", &T::v);
}
