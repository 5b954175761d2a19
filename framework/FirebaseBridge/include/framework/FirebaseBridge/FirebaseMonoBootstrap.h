#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transient.h"
#include "framework/FirebaseBridge/FirebaseServices.h"

#include <memory>

namespace Korvel::Framework::FirebaseBridge::FirebaseServices
{
    // The scene component that owns the initialisation service: made when the component
    // awakes, with the subclass's services added, and ticked every frame.
    template <typename TDerived> class FirebaseMonoBootstrap : public Engine::Behaviour<TDerived>
    {
    public:
        IFirebaseInitialization* InitializationService() const { return m_InitializationService->get(); }

    protected:
        virtual IFirebaseInitialisationBridge& GetProjectBridge() = 0;
        virtual void CreateFirebaseServices() = 0;

        void Awake() override
        {
            *m_InitializationService = std::make_unique<FirebaseInitialisationService>(GetProjectBridge());
            CreateFirebaseServices();
        }

        void Update() override
        {
            if (auto* service = m_InitializationService->get())
                service->Tick();
        }

    private:
        Engine::Transient<std::unique_ptr<IFirebaseInitialization>> m_InitializationService;
    };
} // namespace Korvel::Framework::FirebaseBridge::FirebaseServices
