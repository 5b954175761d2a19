#pragma once

#include "engine/assets/DataAsset.h"
#include "framework/Core/IContext.h"
#include "framework/Persistence/IPersistenObjectDefinitionFactory.h"
#include "framework/Persistence/IPersistenceManager.h"
#include "framework/Persistence/IPersistentObject.h"
#include "framework/Persistence/IPersistentService.h"
#include "framework/Persistence/PlayerPrefsPersistenceService.h"
#include "framework/PersistentComponents/PersistentMonoBehaviour.h"

#include <memory>

namespace Korvel::Framework::Persistence
{
    namespace detail
    {
        IPersistenceManager* ContextManager(const Core::IGameContext* context);
    }

    // A data asset that persists itself as a persistent data object: through the
    // persistence manager of the game context when there is one (which then decides
    // whether it is loaded), otherwise through a fresh definition of its own over the
    // storage backend (or over a preferences backend when no backend is registered).
    template <typename T>
    class PersistenceScriptableObjectBase : public Engine::DataAsset, public virtual IPersistentDataObject<T>
    {
    public:
        std::string Key() const override = 0;

        bool HasManager() { return PersistenceManager() != nullptr; }

        // Adopts `manager` unless the context has one, then registers with its manager.
        void RegisterToManager(IPersistenceManager& manager) override
        {
            AdoptManager(manager).template Register<T>(*this);
        }

        void Load() override
        {
            if (IPersistenceManager* manager = PersistenceManager())
            {
                if (!manager->template IsLoaded<T>(*this))
                    manager->template Load<T>(*this);
                return;
            }
            if (auto definition = PersistentFactory()->template Create<T>(*this))
                definition->Load();
        }

        void Save() override
        {
            if (IPersistenceManager* manager = PersistenceManager())
            {
                manager->template Save<T>(*this);
                return;
            }
            if (auto definition = PersistentFactory()->template Create<T>(*this))
                definition->Save();
        }

    protected:
        PersistenceScriptableObjectBase() = default;
        PersistenceScriptableObjectBase(const PersistenceScriptableObjectBase& other) : Engine::DataAsset(other) {}

        virtual Core::IGameContext* m_GameContext() const = 0;

        // The manager from this registration on: the context's, else the one given. The asset
        // outlives a game context (a restart builds a new one), so every registration looks
        // it up again and forgets what it kept of the last context.
        IPersistenceManager& AdoptManager(IPersistenceManager& manager)
        {
            _pesistenceManager = detail::ContextManager(m_GameContext());
            if (_pesistenceManager == nullptr)
                _pesistenceManager = &manager;
            _persistentService = nullptr;
            _persistenceFactory.reset();
            m_OwnService.reset();
            return *_pesistenceManager;
        }

        virtual IPersistentService* Service()
        {
            if (_persistentService != nullptr)
                return _persistentService;
            _persistentService = detail::ContextService(m_GameContext());
            if (_persistentService == nullptr)
            {
                m_OwnService = std::make_shared<PlayerPrefsPersistenceService>();
                _persistentService = m_OwnService.get();
            }
            return _persistentService;
        }

        // The cached manager, else the game context's (which may be none).
        virtual IPersistenceManager* PersistenceManager()
        {
            if (_pesistenceManager == nullptr)
                _pesistenceManager = detail::ContextManager(m_GameContext());
            return _pesistenceManager;
        }

        virtual IPersistenObjectDefinitionFactory* PersistentFactory()
        {
            if (!_persistenceFactory)
                _persistenceFactory = std::make_shared<DefaultPersistenceObjectDefinitionFactory>(*Service());
            return _persistenceFactory.get();
        }

        IPersistenceManager* _pesistenceManager = nullptr;

    private:
        // Caches of this asset only: a copy finds its own.
        IPersistentService* _persistentService = nullptr;
        std::shared_ptr<IPersistenObjectDefinitionFactory> _persistenceFactory;
        std::shared_ptr<IPersistentService> m_OwnService;
    };
} // namespace Korvel::Framework::Persistence
