#pragma once

#include "engine/reflect/Describe.h"

#include <cstdint>

namespace Korvel::Framework::ScriptableAssets::SerializedModels
{
    // An object under an integer id, one row of an id-based repository.
    template <typename T> struct ObjectForId
    {
        int32_t Id = 0;
        T Object{};

        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<ObjectForId>("ObjectForId")
                .Field("Id", &ObjectForId::Id)
                .Field("Object", &ObjectForId::Object);
        }
    };
} // namespace Korvel::Framework::ScriptableAssets::SerializedModels
