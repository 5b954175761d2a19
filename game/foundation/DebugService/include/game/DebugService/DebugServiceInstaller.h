#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transient.h"
#include "game/BoothstrapCore/IServiceInstaller.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"

#include <functional>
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

        // What the installer registers: the inert menu unless a developer build hands in one that
        // records (an empty factory restores the inert one).
        using ServiceFactory = std::function<std::shared_ptr<DebugService>()>;
        static void SetServiceFactory(ServiceFactory factory);

    private:
        Engine::Transient<std::shared_ptr<DebugService>> m_Service;
    };
} // namespace Scripts::Runtime::DebugService
