#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/core/Color.h"
#include "engine/reflect/ColorJson.h"
#include "engine/reflect/Describe.h"

#include <cstdint>

namespace Scripts::Runtime::Notifications
{
    // A kind of badge (the small count on a button), a designer asset. Badges are counted by the
    // kind's asset name; two kinds are the same kind when their ids are.
    class MiniNotificationType : public Engine::DataAssetOf<MiniNotificationType>
    {
    public:
        int32_t Id = 0;
        Engine::Color Color{1.0f, 1.0f, 1.0f, 1.0f};

        bool operator==(const MiniNotificationType& other) const { return this == &other || Id == other.Id; }
        int32_t GetHashCode() const { return Id; }
    };
} // namespace Scripts::Runtime::Notifications

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Notifications::MiniNotificationType>()
{
    using T = Scripts::Runtime::Notifications::MiniNotificationType;
    return Record<T>("MiniNotificationType").Field("Id", &T::Id).Field("Color", &T::Color);
}
