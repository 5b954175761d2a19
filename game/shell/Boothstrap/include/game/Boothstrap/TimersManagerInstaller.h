#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transient.h"
#include "engine/reflect/Describe.h"
#include "game/BoothstrapCore/IServiceInstaller.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"

#include <memory>
#include <string>

namespace Scripts::Runtime::Timers
{
    class ServerTimeService;
    class ZelvanTimeComponentsManager;
} // namespace Scripts::Runtime::Timers

namespace Scripts::Runtime::Boothstrap
{
    // The game's clock, the server time service interpolating between server hits, and the
    // timers manager running on it.
    class TimersManagerInstaller : public Engine::Behaviour<TimersManagerInstaller>,
                                   public IServiceInstaller<IZelvanGameContext>
    {
    public:
        void RegisterServices(IZelvanGameContext& context) override;

        // Designer fields: where the timers are saved, and where an older version saved them.
        // Saved games depend on them: never change either.
        std::string m_PersistenceKey = "Timers_Manager_Data";
        std::string m_MigrationKey = "TimeComponentsCollection";

    private:
        Engine::Transient<std::shared_ptr<Timers::ServerTimeService>> m_TimeService;
        Engine::Transient<std::shared_ptr<Timers::ZelvanTimeComponentsManager>> m_TimersManager;
    };
} // namespace Scripts::Runtime::Boothstrap

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Boothstrap::TimersManagerInstaller>()
{
    using T = Scripts::Runtime::Boothstrap::TimersManagerInstaller;
    return Record<T>("TimersManagerInstaller")
        .Field("m_PersistenceKey", &T::m_PersistenceKey)
        .Field("m_MigrationKey", &T::m_MigrationKey);
}
