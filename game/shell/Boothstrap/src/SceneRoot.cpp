/*
 * Collects the services, installers and initializable objects of a loaded scene and connects them
 * to the game context. ProcessObjects does the scan and has to run first; RegisterServices and
 * Initialize then work from the lists it filled, and DeInitialize undoes the initialization once.
 * One derived root adds further scene objects listed by the designer, the other adds assets loaded
 * by reference. Both build on the base steps and extend them.
 */
#include "game/Boothstrap/SceneRoot.h"

#include "engine/assets/Catalog.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/Runtime.h"
#include "framework/Logging/LoggingConfiguration.h"

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::Boothstrap
{
    namespace
    {
        // Gathers the components of type T in list order, skipping references whose object no
        // longer exists.
        template <typename T>
        std::vector<T*> ComponentsOf(const std::vector<Engine::ObjectRef<Engine::SceneObject>>& objects)
        {
            std::vector<T*> found;
            for (const auto& reference : objects)
                if (Engine::SceneObject* object = reference.Get())
                    for (T* component : object->GetComponents<T>())
                        found.push_back(component);
            return found;
        }

        // The designer asset behind the reference, kept for the run; null (with an error line)
        // when it cannot be loaded.
        std::shared_ptr<Engine::Object> LoadAsset(const Engine::AssetRef& reference)
        {
            // An empty reference, or a call with no runtime, gives null without an error line;
            // only a real load failure is logged.
            if (reference.Key().empty() || Engine::Runtime::Current() == nullptr)
                return nullptr;
            std::string error;
            auto asset = Engine::Catalog::Current().LoadPinned(reference.Key(), &error);
            if (!asset)
                LoggingConfiguration::GetLogger<SceneRoot>().Error("Scene root: cannot load '{}': {}", reference.Key(),
                                                                   error);
            return asset;
        }
    } // namespace

    void SceneRoot::ProcessObjects()
    {
        // An empty list means "the whole scene": it is filled with all root objects except the
        // owner. The filled list stays, so a later scan uses it as it is.
        if (SceneObjects.empty() && Owner() != nullptr && Owner()->GetScene() != nullptr)
            for (Engine::SceneObject* root : Owner()->GetScene()->GetRootObjects())
                if (root != Owner())
                    SceneObjects.emplace_back(root);

        // Cleared first so that a repeated scan does not enter components twice.
        m_Installers->clear();
        m_Services->clear();
        m_Initiliazables->clear();
        for (const auto& reference : SceneObjects)
        {
            Engine::SceneObject* object = reference.Get();
            if (object == nullptr)
                continue;
            for (Engine::Component* component : object->AllComponents())
            {
                // A root listing its own object would initialize itself, without end.
                if (component == this)
                    continue;
                // A component goes into one of these two lists only: one that is a service is not
                // also initialized by this root. The installer test below is separate, so a
                // service can be an installer too.
                if (auto service = ServiceComponents::DescriptorOf(*component))
                    m_Services->push_back(*service);
                else if (auto* initializable = dynamic_cast<IInitializableContext*>(component))
                    m_Initiliazables->push_back(initializable);
                if (auto* installer = dynamic_cast<IServiceInstaller<IZelvanGameContext>*>(component))
                    m_Installers->emplace_back(installer);
            }
        }
    }

    std::vector<SceneRoot::Descriptor> SceneRoot::RegisteringServices()
    {
        return *m_Services;
    }

    // The scene's own services are registered before any installer runs, so an installer can
    // already rely on them.
    void SceneRoot::RegisterServices(IZelvanGameContext& context)
    {
        context.DependencyManager().Register(RegisteringServices());
        // A copy: an installer may change what the scan found.
        const auto installers = *m_Installers;
        // Installers are held by reference and looked up at the moment of the call, so one
        // destroyed by an earlier installer is skipped.
        for (const auto& installer : installers)
            if (auto* target = installer.Get())
                target->RegisterServices(context);
    }

    void SceneRoot::Initialize(IZelvanGameContext& context)
    {
        *m_Initialized = true;
        // Works on a copy, since an Initialize call may lead to a new scan that changes the list
        // being walked.
        const auto initializables = *m_Initiliazables;
        for (IInitializableContext* initializable : initializables)
            initializable->Initialize(context);
    }

    void SceneRoot::DeInitialize()
    {
        // Makes the call repeatable: OnDestroy calls it again after an explicit DeInitialize, and
        // without a prior Initialize there is nothing to undo.
        if (!*m_Initialized)
            return;
        *m_Initialized = false;
        const auto initializables = *m_Initiliazables;
        for (IInitializableContext* initializable : initializables)
            initializable->DeInitialize();
    }

    void SceneRoot::OnDestroy()
    {
        DeInitialize();
    }

    std::vector<SceneRoot::Descriptor> MonoBoothstrapSceneRoot::RegisteringServices()
    {
        std::vector<Descriptor> services = *m_Services;
        for (Engine::Component* component : ComponentsOf<Engine::Component>(MonoServices))
            if (auto service = ServiceComponents::DescriptorOf(*component))
                services.push_back(*service);
        return services;
    }

    // The scanned objects are initialized first, then the listed ones.
    void MonoBoothstrapSceneRoot::Initialize(IZelvanGameContext& context)
    {
        SceneRoot::Initialize(context);
        for (IInitializableContext* initializable : ComponentsOf<IInitializableContext>(InitializableMonoObjects))
            initializable->Initialize(context);
        // Start and update targets are only collected here; OnStart and OnUpdate reach nothing
        // until this has run.
        for (auto* starteable : ComponentsOf<Korvel::Framework::Core::IStarteable>(StartableMonoObject))
            m_Starteables->push_back(starteable);
        for (auto* updateable : ComponentsOf<Korvel::Framework::Core::IUpdateable>(UpdatableMonoObject))
            m_Updatables->push_back(updateable);
    }

    void MonoBoothstrapSceneRoot::OnStart()
    {
        // A copy, so that a started object may change the list without breaking the loop.
        const auto starteables = *m_Starteables;
        for (auto* starteable : starteables)
            starteable->OnStart();
    }

    void MonoBoothstrapSceneRoot::OnUpdate()
    {
        const auto updatables = *m_Updatables;
        for (auto* updateable : updatables)
            updateable->OnUpdate();
    }

    // The order is the point of this override: priority assets, then the services found in the
    // scene, then the remaining assets. An asset that does not load or is not a service is
    // skipped.
    std::vector<SceneRoot::Descriptor> ScriptableBoothstrapSceneRoot::RegisteringServices()
    {
        std::vector<Descriptor> services;
        // The local pointer ends with each pass, so the descriptor relies on the asset staying
        // pinned by LoadAsset.
        for (const Engine::AssetRef& reference : PriorityScriptableServices)
            if (auto asset = LoadAsset(reference))
                if (auto service = ServiceComponents::DescriptorOf(*asset))
                    services.push_back(*service);
        services.insert(services.end(), m_Services->begin(), m_Services->end());
        for (const Engine::AssetRef& reference : ScriptableServices)
            if (auto asset = LoadAsset(reference))
                if (auto service = ServiceComponents::DescriptorOf(*asset))
                    services.push_back(*service);
        return services;
    }

    void ScriptableBoothstrapSceneRoot::Initialize(IZelvanGameContext& context)
    {
        SceneRoot::Initialize(context);
        for (const Engine::AssetRef& reference : InitializableScriptableObjects)
            if (auto asset = LoadAsset(reference))
                if (auto* initializable = dynamic_cast<IInitializableContext*>(asset.get()))
                    initializable->Initialize(context);
    }

    void ScriptableBoothstrapSceneRoot::DeInitialize()
    {
        // Read before the base call, which clears the flag; afterwards it could no longer tell
        // whether the assets were initialized.
        const bool initialized = *m_Initialized;
        SceneRoot::DeInitialize();
        if (!initialized)
            return;
        for (const Engine::AssetRef& reference : InitializableScriptableObjects)
            if (auto asset = LoadAsset(reference))
                if (auto* initializable = dynamic_cast<IInitializableContext*>(asset.get()))
                    initializable->DeInitialize();
    }

    // Assets are not scene components, so the root passes its own start on to those that implement
    // IStarteable.
    void ScriptableBoothstrapSceneRoot::OnStart()
    {
        for (const Engine::AssetRef& reference : StartableScriptableObject)
            if (auto asset = LoadAsset(reference))
                if (auto* starteable = dynamic_cast<Korvel::Framework::Core::IStarteable*>(asset.get()))
                    starteable->OnStart();
    }
} // namespace Scripts::Runtime::Boothstrap
