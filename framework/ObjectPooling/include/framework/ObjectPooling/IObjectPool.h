#pragma once

namespace Korvel::Framework::Core::ObjectPooling
{
    // A pool whose first instances can be made ahead of time, when the scene is built.
    class IObjectPool
    {
    public:
        virtual ~IObjectPool() = default;
        virtual bool PreInstantiateInBuild() const = 0;
        virtual void InstantiatePool() = 0;
    };
} // namespace Korvel::Framework::Core::ObjectPooling
