/*
 * Connects the cloud-save service and a persistence manager with migration to the context, and
 * decides when the game is saved. RegisterServices builds both, and Initialize starts the save
 * interval and finds the source of screen changes, waiting for it if needed. A screen change saves
 * asynchronously once the interval has passed, while pausing or quitting saves at once. All of
 * these saves happen only while the game is running.
 */
#include "game/Boothstrap/PersistenceInstaller.h"

#include "engine/async/Awaiters.h"
#include "engine/runtime/Time.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Persistence/Migration/MigrationObjectDefinitionFactory.h"
#include "framework/Persistence/Migration/PersitenceManagerWithMigration.h"
#include "game/Firebase/FirebaseBoothstrap.h"
#include "game/Firebase/FirebaseService.h"
#include "game/Screens/IScreenChange.h"
#include "game/Screens/ScreenHolderLocator.h"

#include <stdexcept>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::Boothstrap
{
    using Korvel::Framework::Persistence::Migration::MigrationObjectDefinitionFactory;
    using Korvel::Framework::Persistence::Migration::PersitenceManagerWithMigration;
    using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;
    using ScreenChangeHandler = Engine::Delegate<void(const Engine::TypeInfo*, const Engine::TypeInfo*)>;
    using HolderSetHandler = Engine::Delegate<void(Korvel::Framework::Screens::IScreenHolder*)>;

    struct PersistenceInstaller::Stack
    {
        explicit Stack(Firebase::FirebaseService& backend) : Factory(backend), Manager(Factory) {}

        // The factory must stay declared above the manager: members are constructed in declaration
        // order, and the manager is built from the factory.
        MigrationObjectDefinitionFactory Factory;
        PersitenceManagerWithMigration Manager;
    };

    // Throws before registering anything when the bootstrap or its service is missing, so the
    // later steps can rely on a backend.
    void PersistenceInstaller::RegisterServices(IZelvanGameContext& context)
    {
        Firebase::FirebaseBoothstrap* bootstrap = Firebase::FirebaseBoothstrap::Instance();
        Firebase::FirebaseService* backend = bootstrap != nullptr ? bootstrap->FirebasePersistentService() : nullptr;
        if (backend == nullptr)
            throw std::logic_error("The persistence installer needs the cloud-save service of the cloud SDK "
                                   "bootstrap, and there is none.");
        *_persistenceService = backend;
        auto& container = context.DependencyManager();
        container.Register(Descriptor(backend));
        if (UseOverrides)
            container.Register(Descriptor(backend));
        // The container gets pointers into this object, so the copy kept in m_Stack has to live as
        // long as they are used.
        auto stack = std::make_shared<Stack>(*backend);
        *m_Stack = stack;
        container.Register(Descriptor(&stack->Factory));
        container.Register(Descriptor(&stack->Manager));
        bootstrap->RegisterToPersistenceManager(stack->Manager);
    }

    void PersistenceInstaller::Initialize(IZelvanGameContext& context)
    {
        *m_Context = &context;
        PushNextUpdate();
        if (UseOverrides && *_persistenceService != nullptr)
            (*_persistenceService)->Initialize(context);
        // If the screen source is available already, one subscription settles it and the locator
        // is not needed.
        if (auto* screenChange = context.ServiceLocator().Get<Screens::IScreenChange>())
        {
            SubscribeTo(screenChange);
            return;
        }
        // The holder is filed later: subscribe once it registers in the locator.
        auto* locator =
            dynamic_cast<Screens::ScreenHolderLocator*>(context.ServiceLocator().Get<Screens::IScreenHolderLocator>());
        if (locator == nullptr)
            return;
        locator->OnScreenHolderSet().Add(HolderSetHandler(this, &PersistenceInstaller::OnScreenHolderSet));
        *m_WaitedLocator = locator;
    }

    // Undoes whichever subscription is active, on the locator or on the screen source. Both
    // pointers are cleared, so a second call does nothing.
    void PersistenceInstaller::DeInitialize()
    {
        if (auto* locator = *m_WaitedLocator)
            locator->OnScreenHolderSet().Remove(HolderSetHandler(this, &PersistenceInstaller::OnScreenHolderSet));
        *m_WaitedLocator = nullptr;
        if (auto* screenChange = *m_ScreenChange)
            screenChange->OnScreenChange().Remove(ScreenChangeHandler(this, &PersistenceInstaller::OnScreenChange));
        *m_ScreenChange = nullptr;
    }

    void PersistenceInstaller::SubscribeTo(Screens::IScreenChange* screenChange)
    {
        // The first source wins, which keeps OnScreenChange from being subscribed twice.
        if (*m_ScreenChange != nullptr)
            return;
        *m_ScreenChange = screenChange;
        screenChange->OnScreenChange().Add(ScreenChangeHandler(this, &PersistenceInstaller::OnScreenChange));
    }

    void PersistenceInstaller::OnScreenHolderSet(Korvel::Framework::Screens::IScreenHolder* holder)
    {
        // A holder that does not report screen changes is ignored, and the wait goes on. A
        // suitable one ends it, and the locator subscription is removed.
        auto* screenChange = dynamic_cast<Screens::IScreenChange*>(holder);
        if (screenChange == nullptr)
            return;
        SubscribeTo(screenChange);
        if (auto* locator = *m_WaitedLocator)
            locator->OnScreenHolderSet().Remove(HolderSetHandler(this, &PersistenceInstaller::OnScreenHolderSet));
        *m_WaitedLocator = nullptr;
    }

    // A context or game state that is not there counts as not running, so an early pause or quit
    // saves nothing.
    bool PersistenceInstaller::GameRunning() const
    {
        const IZelvanGameContext* context = *m_Context;
        return context != nullptr && context->GameState() != nullptr && context->GameState()->GameRunning();
    }

    Korvel::Framework::Persistence::IPersistenceManager* PersistenceInstaller::PersistenceManager() const
    {
        return *m_Stack ? &(*m_Stack)->Manager : nullptr;
    }

    // With an interval of 60 seconds, a save at 100 moves the mark to 160. A screen change at 150
    // or exactly 160 is passed over, and one at 161 saves.
    void PersistenceInstaller::PushNextUpdate()
    {
        *nextUpdate = Engine::Time::ScaledTime() + static_cast<float>(SaveInterval.TotalSeconds());
    }

    void PersistenceInstaller::OnScreenChange(const Engine::TypeInfo*, const Engine::TypeInfo*)
    {
        if (GameRunning() && Engine::Time::ScaledTime() > *nextUpdate && PersistenceManager() != nullptr)
            SaveManagerAsync();
    }

    void PersistenceInstaller::SaveManagerAsync()
    {
        LoggingConfiguration::GetLogger<PersistenceInstaller>().Debug("Saving persistence objects async");
        SaveAllAsync().Forget();
    }

    Engine::Task<> PersistenceInstaller::SaveAllAsync()
    {
        // The mark moves before the first wait, so another screen change during this save does not
        // start a second one straight away.
        PushNextUpdate();
        // After the code that changed the screen has finished.
        co_await Engine::NextFrame();
        // The manager's save is awaited so that it completes before the backend starts its write
        // to the server. That write is not awaited.
        if (auto* manager = PersistenceManager())
            co_await manager->SaveAllAsync();
        if (auto* backend = *_persistenceService)
            backend->WriteToServerAsync(false).Forget();
    }

    // Counterpart of SaveAllAsync for pause and quit. It keeps the order of manager first and
    // backend second but does not wait for a next frame, which might not come.
    void PersistenceInstaller::SaveManager()
    {
        LoggingConfiguration::GetLogger<PersistenceInstaller>().Debug("Saving persistence objects");
        PushNextUpdate();
        if (auto* manager = PersistenceManager())
            manager->SaveAll();
        if (auto* backend = *_persistenceService)
            backend->WriteAllData();
    }

    void PersistenceInstaller::OnApplicationPause(bool paused)
    {
        // Only entering the pause saves; returning from it does not.
        if (paused && GameRunning())
            SaveManager();
    }

    void PersistenceInstaller::OnApplicationQuit()
    {
        if (GameRunning())
            SaveManager();
    }
} // namespace Scripts::Runtime::Boothstrap
