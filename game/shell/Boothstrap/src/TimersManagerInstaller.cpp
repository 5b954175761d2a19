/*
 * Creates the server time service and the time components manager and registers both. The manager
 * is built with a pointer to the time service, so the service has to come first.
 */
#include "game/Boothstrap/TimersManagerInstaller.h"

#include "framework/Core/DependencyDescriptor.h"
#include "framework/Core/Services/IDependencyManager.h"
#include "game/Timers/ServerTimeService.h"
#include "game/Timers/ZelvanTimeComponentsManager.h"

namespace Scripts::Runtime::Boothstrap
{
    void TimersManagerInstaller::RegisterServices(IZelvanGameContext& context)
    {
        using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;
        auto timeService = std::make_shared<Timers::ServerTimeService>(true);
        *m_TimeService = timeService;
        context.DependencyManager().Register(Descriptor(timeService.get()));
        // The persistence manager is taken from the locator when the manager initializes.
        auto timers = std::make_shared<Timers::ZelvanTimeComponentsManager>(timeService.get(), nullptr,
                                                                            m_PersistenceKey, m_MigrationKey);
        *m_TimersManager = timers;
        // The container and the manager get raw pointers. The two members keep the objects alive
        // and must not be reset while either is in use.
        context.DependencyManager().Register(Descriptor(timers.get()));
    }
} // namespace Scripts::Runtime::Boothstrap
