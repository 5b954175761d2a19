#include "game/DebugService/DebugServiceInstaller.h"

#include "framework/Core/DependencyDescriptor.h"
#include "framework/Core/Services/IDependencyManager.h"
#include "game/DebugService/DebugService.h"

namespace Scripts::Runtime::DebugService
{
    DebugServiceInstaller::DebugServiceInstaller() = default;
    DebugServiceInstaller::~DebugServiceInstaller() = default;

    void DebugServiceInstaller::RegisterServices(Scripts::Runtime::Boothstrap::IZelvanGameContext& context)
    {
        using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;
        auto service = std::make_shared<DebugService>();
        *m_Service = service;
        context.DependencyManager().Register(Descriptor(service.get()));
    }
} // namespace Scripts::Runtime::DebugService
