#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/Describe.h"

#include <string>
#include <vector>

namespace Scripts::Runtime::Boothstrap
{
    // Removes named leftovers that survive scene loads (objects kept across loads by an
    // earlier run of the start-up scene) when it is created.
    class Cleanup : public Engine::Behaviour<Cleanup>
    {
    public:
        // Exact names of the kept root objects to destroy.
        std::vector<std::string> CleanupObjects;

    protected:
        void Awake() override;
    };
} // namespace Scripts::Runtime::Boothstrap

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Boothstrap::Cleanup>()
{
    using T = Scripts::Runtime::Boothstrap::Cleanup;
    return Record<T>("Cleanup").Field("CleanupObjects", &T::CleanupObjects);
}
