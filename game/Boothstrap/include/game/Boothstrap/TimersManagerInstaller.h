/*
 * Declares the scene component that registers the server time service with the game context and
 * has a member to keep it in.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transient.h"
#include "game/BoothstrapCore/IServiceInstaller.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"

#include <memory>

namespace Scripts::Runtime::Timers
{
    // Declaring the name is enough for a shared pointer member, so users of this header do not
    // pull in the service's own header.
    class ServerTimeService;
}

namespace Scripts::Runtime::Boothstrap
{
    // The game's clock: the server time service, interpolating between server hits.
    class TimersManagerInstaller : public Engine::Behaviour<TimersManagerInstaller>,
                                   public IServiceInstaller<IZelvanGameContext>
    {
    public:
        void RegisterServices(IZelvanGameContext& context) override;

    private:
        Engine::Transient<std::shared_ptr<Timers::ServerTimeService>> m_TimeService;
    };
} // namespace Scripts::Runtime::Boothstrap
