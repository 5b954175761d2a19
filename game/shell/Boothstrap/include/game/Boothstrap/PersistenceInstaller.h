#pragma once

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Transient.h"
#include "engine/reflect/Describe.h"
#include "framework/Core/IStarteable.h"
#include "framework/Core/Serialization/SerializableTimeSpan.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/BoothstrapCore/IServiceInstaller.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"

#include <memory>
#include <string>

namespace Korvel::Framework::Persistence
{
    class IPersistenceManager;
}

namespace Scripts::Runtime::Firebase
{
    class FirebaseService;
}

namespace Korvel::Framework::Screens
{
    class IScreenHolder;
}

namespace Scripts::Runtime::Screens
{
    class IScreenChange;
    class ScreenHolderLocator;
} // namespace Scripts::Runtime::Screens

namespace Scripts::Runtime::Boothstrap
{
    // Builds the persistence stack (the cloud-save service as the storage backend, the manager
    // with migrations) and owns the save policy: everything is saved when the top screen
    // changes while the game runs and SaveInterval has passed (then uploaded), and when the
    // application pauses or quits while the game runs (the local store is flushed, nothing is
    // uploaded).
    class PersistenceInstaller : public Engine::Behaviour<PersistenceInstaller>,
                                 public IServiceInstaller<IZelvanGameContext>,
                                 public IInitializableContext,
                                 public Korvel::Framework::Core::IStarteable
    {
    public:
        ENGINE_DECLARE_BASES(PersistenceInstaller, IInitializableContext, Korvel::Framework::Core::IStarteable);

        void RegisterServices(IZelvanGameContext& context) override;
        void Initialize(IZelvanGameContext& context) override;
        void DeInitialize() override;
        void OnStart() override {}

        bool GameRunning() const;
        Korvel::Framework::Persistence::IPersistenceManager* PersistenceManager() const;

        // Saves everything now, and flushes the local store.
        void SaveManager();
        // Saves everything on the next frame, then asks for an upload.
        Engine::Task<> SaveAllAsync();
        // SaveAllAsync, not awaited.
        void SaveManagerAsync();

        // Seconds of scaled game time.
        float NextUpdate() const { return *nextUpdate; }

        // Designer fields.
        bool UseOverrides = false;
        Korvel::Framework::Core::Serialization::SerializableTimeSpan SaveInterval = Engine::TimeSpan::FromSeconds(5);

    protected:
        void OnApplicationPause(bool paused) override;
        void OnApplicationQuit() override;

    private:
        void OnScreenChange(const Engine::TypeInfo* previous, const Engine::TypeInfo* next);
        // When the holder was not filed yet at initialisation.
        void OnScreenHolderSet(Korvel::Framework::Screens::IScreenHolder* holder);
        void SubscribeTo(Screens::IScreenChange* screenChange);
        void PushNextUpdate();

        struct Stack;
        Engine::Transient<std::shared_ptr<Stack>> m_Stack;
        Engine::Transient<Firebase::FirebaseService*> _persistenceService;
        Engine::Transient<IZelvanGameContext*> m_Context;
        Engine::Transient<Screens::IScreenChange*> m_ScreenChange;
        Engine::Transient<Screens::ScreenHolderLocator*> m_WaitedLocator;
        Engine::Transient<float> nextUpdate{1.0f};
    };
} // namespace Scripts::Runtime::Boothstrap

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Boothstrap::PersistenceInstaller>()
{
    using T = Scripts::Runtime::Boothstrap::PersistenceInstaller;
    return Record<T>("PersistenceInstaller")
        .Field("UseOverrides", &T::UseOverrides)
        .Field("SaveInterval", &T::SaveInterval);
}
