#pragma once

#include "framework/Core/DependencyLocator.h"
#include "framework/Core/Errors.h"
#include "framework/Core/IInitializable.h"
#include "framework/Core/IStarteable.h"
#include "framework/Core/IUpdateable.h"
#include "framework/Core/Services/IDependencyManager.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace Korvel::Framework::Services
{
    namespace detail
    {
        template <typename... Lists> struct Concat;

        template <> struct Concat<>
        {
            using type = Engine::TypeList<>;
        };

        template <typename... A> struct Concat<Engine::TypeList<A...>>
        {
            using type = Engine::TypeList<A...>;
        };

        template <typename... A, typename... B, typename... Rest>
        struct Concat<Engine::TypeList<A...>, Engine::TypeList<B...>, Rest...>
        {
            using type = typename Concat<Engine::TypeList<A..., B...>, Rest...>::type;
        };

        template <typename T> struct DirectBases
        {
            using type = Engine::TypeList<>;
        };

        template <typename T>
        requires requires
        {
            typename T::Bases;
            typename T::BasesOwner;
        } && std::is_same_v<typename T::BasesOwner, T>
        struct DirectBases<T>
        {
            using type = typename T::Bases;
        };

        template <typename T> struct SelfAndBases;

        template <typename T, typename List> struct Expand;

        template <typename T, typename... Bs> struct Expand<T, Engine::TypeList<Bs...>>
        {
            using type = typename Concat<Engine::TypeList<T>, typename SelfAndBases<Bs>::type...>::type;
        };

        // T, then its declared bases depth first: the context types a service may accept,
        // the container's own first.
        template <typename T> struct SelfAndBases
        {
            using type = typename Expand<T, typename DirectBases<T>::type>::type;
        };
    } // namespace detail

    // A locator that also drives its services through initialization with a context,
    // start, a per-frame update and deinitialization. A service takes part in a pass when
    // it declares the matching interface among its bases (IInitializable<...>, IStarteable,
    // IUpdateable).
    //
    // Each pass walks one list; when a service changes that list from inside the pass
    // (registering during initialization, initializing again during a start, update or
    // deinitialization, deinitializing during initialization or update), the pass stops at
    // its next step with InvalidOperationError. An exception from a service leaves the pass
    // at once and reaches the caller.
    template <typename TDependencyBase, typename TContext>
    class DependencyManager : public Core::DependencyLocator<TDependencyBase>,
                              public IDependencyManager<TDependencyBase>
    {
    public:
        using Descriptor = Core::DependencyDescriptor<TDependencyBase>;
        using Pointer = Core::LocatorPointer<TDependencyBase>;

        // `enableTests` is accepted and changes nothing. The context is not owned and must
        // outlive the container.
        DependencyManager(TContext& context, bool registerDependenciesSelf, bool enableTests)
            : Core::DependencyLocator<TDependencyBase>(registerDependenciesSelf), m_Context(&context)
        {
            (void)enableTests;
        }

        void Register(Descriptor dependency) override
        {
            this->RequireInstance(dependency);
            m_Dependencies.push_back(dependency);
            ++m_DependenciesVersion;
            this->File(dependency);
        }

        void Register(Descriptor dependency, std::string name) override
        {
            dependency.Name = std::move(name);
            Register(std::move(dependency));
        }

        // Files each element without a name, in order.
        void Register(const std::vector<Descriptor>& dependencies) override
        {
            for (const auto& dependency : dependencies)
                this->RequireInstance(dependency);
            m_Dependencies.insert(m_Dependencies.end(), dependencies.begin(), dependencies.end());
            ++m_DependenciesVersion;
            for (const auto& dependency : dependencies)
                this->File(this->Unnamed(dependency));
        }

        void Initialize() override
        {
            Walk(m_Dependencies, m_DependenciesVersion, "initialization",
                 [this](const Descriptor& dependency)
                 {
                     const Initialized initialized =
                         FindInitializable(dependency, typename detail::SelfAndBases<TContext>::type{});
                     if (initialized.Target != nullptr)
                     {
                         initialized.Initialize(initialized.Target, *m_Context);
                         m_Initializable.push_back(initialized);
                         ++m_InitializableVersion;
                     }
                     if (void* updateable = dependency.CastTo(Engine::TypeInfo::Of<Core::IUpdateable>()))
                     {
                         m_Updateable.push_back(static_cast<Core::IUpdateable*>(updateable));
                         ++m_UpdateableVersion;
                     }
                     if (void* starteable = dependency.CastTo(Engine::TypeInfo::Of<Core::IStarteable>()))
                         AddStarteable(static_cast<Core::IStarteable*>(starteable));
                     OnDependencyInitialize(dependency.Instance);
                 });
            OnDependenciesInitialized();
        }

        void Start() override
        {
            Walk(m_Starteable, m_StarteableVersion, "start",
                 [](Core::IStarteable* starteable) { starteable->OnStart(); });
        }

        void OnUpdate() override
        {
            Walk(m_Updateable, m_UpdateableVersion, "update",
                 [](Core::IUpdateable* updateable) { updateable->OnUpdate(); });
        }

        void Deinitialize() override
        {
            Walk(m_Initializable, m_InitializableVersion, "deinitialization",
                 [](const Initialized& initialized) { initialized.DeInitialize(initialized.Target); });
            m_Dependencies.clear();
            ++m_DependenciesVersion;
            m_Updateable.clear();
            ++m_UpdateableVersion;
            m_Initializable.clear();
            ++m_InitializableVersion;
            OnDeinitialize();
        }

    protected:
        // Files one starter; the base keeps them in registration order.
        virtual void AddStarteable(Core::IStarteable* starteable)
        {
            m_Starteable.push_back(starteable);
            ++m_StarteableVersion;
        }

        // After each service of the initialization pass.
        virtual void OnDependencyInitialize(Pointer dependency) { (void)dependency; }
        // After a complete initialization pass.
        virtual void OnDependenciesInitialized() {}
        // After a complete deinitialization.
        virtual void OnDeinitialize() {}

        // Walks a list that must not change meanwhile; the check runs before every step
        // and after the last, as an enumerator's would.
        template <typename List, typename Step>
        static void Walk(const List& list, const uint64_t& version, const char* pass, Step&& step)
        {
            const uint64_t started = version;
            for (size_t i = 0;; ++i)
            {
                if (version != started)
                    throw Core::InvalidOperationError(std::string("The service list changed during the ") + pass +
                                                      " pass; the pass cannot go on.");
                if (i >= list.size())
                    break;
                auto item = list[i];
                step(item);
            }
        }

        // One initialized service: the interface it was initialized through.
        struct Initialized
        {
            void* Target = nullptr;
            void (*Initialize)(void*, TContext&) = nullptr;
            void (*DeInitialize)(void*) = nullptr;
        };

        template <typename TAccepted> static void InitializeAs(void* target, TContext& context)
        {
            static_cast<Core::IInitializable<TAccepted>*>(target)->Initialize(context);
        }

        template <typename TAccepted> static void DeInitializeAs(void* target)
        {
            static_cast<Core::IInitializable<TAccepted>*>(target)->DeInitialize();
        }

        // The first context type, the container's own first, that the service accepts.
        template <typename... TAccepted>
        static Initialized FindInitializable(const Descriptor& dependency, Engine::TypeList<TAccepted...>)
        {
            Initialized found;
            const auto tryOne = [&]<typename TOne>()
            {
                if (found.Target != nullptr)
                    return;
                if (void* target = dependency.CastTo(Engine::TypeInfo::Of<Core::IInitializable<TOne>>()))
                    found = Initialized{target, &InitializeAs<TOne>, &DeInitializeAs<TOne>};
            };
            (tryOne.template operator()<TAccepted>(), ...);
            return found;
        }

        TContext* m_Context;
        // Every registration in order; a repeated one is listed again.
        std::vector<Descriptor> m_Dependencies;
        std::vector<Initialized> m_Initializable;
        std::vector<Core::IUpdateable*> m_Updateable;
        std::vector<Core::IStarteable*> m_Starteable;

        uint64_t m_DependenciesVersion = 0;
        uint64_t m_InitializableVersion = 0;
        uint64_t m_UpdateableVersion = 0;
        uint64_t m_StarteableVersion = 0;
    };
} // namespace Korvel::Framework::Services
