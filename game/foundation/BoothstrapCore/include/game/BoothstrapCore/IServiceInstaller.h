#pragma once

namespace Scripts::Runtime::Boothstrap
{
    // Puts an area's services into the context's container. The game context asks each of its
    // installers once, in hierarchy order, during the start flow.
    template <typename TContext> class IServiceInstaller
    {
    public:
        virtual ~IServiceInstaller() = default;
        virtual void RegisterServices(TContext& context) = 0;
    };
} // namespace Scripts::Runtime::Boothstrap
