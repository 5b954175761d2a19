/*
 * Collects the services, installers and initializable components of one loaded game scene and
 * passes them on to the game context through a common interface. ProcessObjects fills three lists
 * in the scene root, and the registration and initialization steps come after it because those
 * lists are its result. Two derived roots add designer lists of their own: one names scene objects
 * and can also be updated, the other names assets and can be started but not updated. The found
 * objects are shared between the steps through transient members, which stay out of the reflection
 * records at the end.
 */
#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/reflect/Describe.h"
#include "framework/Core/IStarteable.h"
#include "framework/Core/IUpdateable.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/BoothstrapCore/IServiceInstaller.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/BoothstrapCore/ServiceComponents.h"

#include <vector>

namespace Scripts::Runtime::Boothstrap
{
    // The installer of one game scene: the scene loader scans it once the scene is loaded,
    // and the game context registers, initializes, starts and updates it.
    class ISceneRoot : public IServiceInstaller<IZelvanGameContext>
    {
    public:
        using Descriptor = ServiceComponents::Descriptor;

        // The services to register, each as what it is.
        virtual std::vector<Descriptor> RegisteringServices() = 0;
        // Has to run before the found services are asked for, since the lists hold nothing from
        // the scene until the scan has filled them.
        virtual void ProcessObjects() = 0;
    };

    // Initialization comes in through IInitializableContext here and is not declared by
    // ISceneRoot, so a caller that holds an ISceneRoot pointer needs the other interface to reach
    // it.
    class SceneRoot : public Engine::Behaviour<SceneRoot>, public ISceneRoot, public IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(SceneRoot, ISceneRoot, IInitializableContext);

        // Scans SceneObjects (every other root object of the scene when it is empty): services,
        // initializables that are not services, and installers, in object and component order.
        void ProcessObjects() override;
        // The vector is returned by value, so a caller can reorder or extend its copy without
        // changing m_Services.
        std::vector<Descriptor> RegisteringServices() override;
        void RegisterServices(IZelvanGameContext& context) override;
        void Initialize(IZelvanGameContext& context) override;
        void DeInitialize() override;

        // Designer field.
        std::vector<Engine::ObjectRef<Engine::SceneObject>> SceneObjects;

        // Found by the scan.
        const std::vector<Engine::ObjectRef<IServiceInstaller<IZelvanGameContext>>>& Installers() const
        {
            return *m_Installers;
        }
        const std::vector<Descriptor>& Services() const { return *m_Services; }
        // A component that is both a service and an initializable is found in Services alone, so
        // code that walks only this list misses it.
        const std::vector<IInitializableContext*>& Initiliazables() const { return *m_Initiliazables; }

    protected:
        void OnDestroy() override;

        // Protected rather than private, so that the derived roots can work on the scan results
        // directly.
        Engine::Transient<std::vector<Engine::ObjectRef<IServiceInstaller<IZelvanGameContext>>>> m_Installers;
        Engine::Transient<std::vector<Descriptor>> m_Services;
        // Plain pointers that do not own the components: each one is usable only while its
        // component exists.
        Engine::Transient<std::vector<IInitializableContext*>> m_Initiliazables;
        Engine::Transient<bool> m_Initialized;
    };

    // A scene root that also starts and updates components of listed objects.
    class MonoBoothstrapSceneRoot : public Engine::Behaviour<MonoBoothstrapSceneRoot, SceneRoot>,
                                    public Korvel::Framework::Core::IStarteable,
                                    public Korvel::Framework::Core::IUpdateable
    {
    public:
        ENGINE_DECLARE_BASES(MonoBoothstrapSceneRoot, SceneRoot, Korvel::Framework::Core::IStarteable,
                             Korvel::Framework::Core::IUpdateable);

        // Replaces the SceneRoot version for virtual calls, so the scanned services are in the
        // result only if the override calls the base method.
        std::vector<Descriptor> RegisteringServices() override;
        void Initialize(IZelvanGameContext& context) override;
        void OnStart() override;
        void OnUpdate() override;

        // Designer fields.
        std::vector<Engine::ObjectRef<Engine::SceneObject>> MonoServices;
        // The lists are independent: an object named here is not thereby named in
        // StartableMonoObject or UpdatableMonoObject.
        std::vector<Engine::ObjectRef<Engine::SceneObject>> InitializableMonoObjects;
        std::vector<Engine::ObjectRef<Engine::SceneObject>> StartableMonoObject;
        std::vector<Engine::ObjectRef<Engine::SceneObject>> UpdatableMonoObject;

    private:
        // Interface pointers, kept apart from the designer lists of scene objects above; like
        // m_Initiliazables they own nothing.
        Engine::Transient<std::vector<Korvel::Framework::Core::IStarteable*>> m_Starteables;
        Engine::Transient<std::vector<Korvel::Framework::Core::IUpdateable*>> m_Updatables;
    };

    // A scene root whose extra services and initializables are designer assets.
    class ScriptableBoothstrapSceneRoot : public Engine::Behaviour<ScriptableBoothstrapSceneRoot, SceneRoot>,
                                          public Korvel::Framework::Core::IStarteable
    {
    public:
        // IUpdateable is absent, unlike in MonoBoothstrapSceneRoot, so this root gets no per-frame
        // call through that interface.
        ENGINE_DECLARE_BASES(ScriptableBoothstrapSceneRoot, SceneRoot, Korvel::Framework::Core::IStarteable);

        std::vector<Descriptor> RegisteringServices() override;
        void Initialize(IZelvanGameContext& context) override;
        void DeInitialize() override;
        void OnStart() override;

        // Designer fields (asset addresses).
        std::vector<Engine::AssetRef> PriorityScriptableServices;
        // These entries are asset references and not scene objects, so the scan of SceneObjects
        // does not cover them.
        std::vector<Engine::AssetRef> ScriptableServices;
        std::vector<Engine::AssetRef> InitializableScriptableObjects;
        std::vector<Engine::AssetRef> StartableScriptableObject;
    };
} // namespace Scripts::Runtime::Boothstrap

namespace Engine::Reflect
{
    // A specialization has to be visible before the first use of Describe for its type, which is
    // why it sits in the header beside the class.
    template <> constexpr auto Describe<Scripts::Runtime::Boothstrap::SceneRoot>()
    {
        using T = Scripts::Runtime::Boothstrap::SceneRoot;
        // In a scene with five root objects, this one included, an empty SceneObjects means four
        // are scanned, while a list of two means just those two.
        return Record<T>("SceneRoot").Field("SceneObjects", &T::SceneObjects);
    }

    template <> constexpr auto Describe<Scripts::Runtime::Boothstrap::MonoBoothstrapSceneRoot>()
    {
        using T = Scripts::Runtime::Boothstrap::MonoBoothstrapSceneRoot;
        // Base links to the SceneRoot record, so SceneObjects is not repeated here. The names are
        // plain strings: renaming a member does not change the recorded name.
        return Record<T>("MonoBoothstrapSceneRoot")
            .Base<Scripts::Runtime::Boothstrap::SceneRoot>()
            .Field("MonoServices", &T::MonoServices)
            .Field("InitializableMonoObjects", &T::InitializableMonoObjects)
            .Field("StartableMonoObject", &T::StartableMonoObject)
            .Field("UpdatableMonoObject", &T::UpdatableMonoObject);
    }

    template <> constexpr auto Describe<Scripts::Runtime::Boothstrap::ScriptableBoothstrapSceneRoot>()
    {
        using T = Scripts::Runtime::Boothstrap::ScriptableBoothstrapSceneRoot;
        return Record<T>("ScriptableBoothstrapSceneRoot")
            .Base<Scripts::Runtime::Boothstrap::SceneRoot>()
            .Field("PriorityScriptableServices", &T::PriorityScriptableServices)
            .Field("ScriptableServices", &T::ScriptableServices)
            .Field("InitializableScriptableObjects", &T::InitializableScriptableObjects)
            .Field("StartableScriptableObject", &T::StartableScriptableObject);
    }
} // namespace Engine::Reflect
