#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transient.h"
#include "game/BoothstrapCore/IServiceInstaller.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"

#include <memory>

namespace Scripts::Runtime::DebugService
{
    class DebugService;

    // Registers the inert debug menu, so that the services and commands that fetch it find one.
    class DebugServiceInstaller
        : public Engine::Behaviour<DebugServiceInstaller>,
          public Scripts::Runtime::Boothstrap::IServiceInstaller<Scripts::Runtime::Boothstrap::IZelvanGameContext>
    {
    public:
        DebugServiceInstaller();
        ~DebugServiceInstaller() override;

        void RegisterServices(Scripts::Runtime::Boothstrap::IZelvanGameContext& context) override;

    private:
        Engine::Transient<std::shared_ptr<DebugService>> m_Service;
    };
} // namespace Scripts::Runtime::DebugService
