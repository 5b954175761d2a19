#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/reflect/Describe.h"

namespace Scripts::Runtime::Boothstrap
{
    // The application's entry point: prepares the platform (the notification permission is
    // asked for once) and loads the start-up scene in place of this one.
    class FirstScene : public Engine::Behaviour<FirstScene>
    {
    public:
        // Designer field: the start-up scene.
        Engine::AssetRef m_LoadingScene;

        // What Start runs; completes once the start-up scene is loaded.
        Engine::Task<> RunAsync();

    protected:
        void Start() override;
    };
} // namespace Scripts::Runtime::Boothstrap

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Boothstrap::FirstScene>()
{
    using T = Scripts::Runtime::Boothstrap::FirstScene;
    return Record<T>("FirstScene").Field("m_LoadingScene", &T::m_LoadingScene);
}
