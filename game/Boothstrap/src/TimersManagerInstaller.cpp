/*
 * Creates the server time service and registers it with the dependency manager under IService.
 */
#include "game/Boothstrap/TimersManagerInstaller.h"

#include "framework/Core/DependencyDescriptor.h"
#include "framework/Core/Services/IDependencyManager.h"
#include "game/Timers/ServerTimeService.h"

namespace Scripts::Runtime::Boothstrap
{
    void TimersManagerInstaller::RegisterServices(IZelvanGameContext& context)
    {
        auto timeService = std::make_shared<Timers::ServerTimeService>(true);
        *m_TimeService = timeService;
        // Only a raw pointer goes into the descriptor; the copy stored through m_TimeService keeps
        // the service alive after this method returns.
        context.DependencyManager().Register(
            Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>(timeService.get()));
    }
} // namespace Scripts::Runtime::Boothstrap
