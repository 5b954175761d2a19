#pragma once

#include "framework/Core/DependencyDescriptor.h"

#include <string>
#include <vector>

namespace Korvel::Framework::Services
{
    // The container's passes. Expected order: any number of Register calls, Initialize
    // once, Start once, OnUpdate once per frame, Deinitialize once.
    template <typename TDependencyBase> class IDependencyManager
    {
    public:
        using Descriptor = Core::DependencyDescriptor<TDependencyBase>;

        virtual ~IDependencyManager() = default;

        virtual void Register(Descriptor dependency) = 0;
        virtual void Register(Descriptor dependency, std::string name) = 0;
        virtual void Register(const std::vector<Descriptor>& dependencies) = 0;

        virtual void Initialize() = 0;
        virtual void Start() = 0;
        virtual void OnUpdate() = 0;
        virtual void Deinitialize() = 0;
    };
} // namespace Korvel::Framework::Services
