#pragma once

#include "engine/testing/TestPrefs.h"
#include "framework/Core/DependencyDescriptor.h"
#include "framework/Core/Services/PrioritizedDependencyManager.h"
#include "framework/Persistence/Migration/MigrationObjectDefinitionFactory.h"
#include "framework/Persistence/Migration/PersitenceManagerWithMigration.h"
#include "framework/Persistence/PlayerPrefsPersistenceService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"

#include <initializer_list>
#include <map>
#include <string>

namespace Scripts::Runtime::Firebase::Testing
{
    // The preferences store, counting the records written under each key.
    class CountingPrefsPersistence final : public Korvel::Framework::Persistence::PlayerPrefsPersistenceService
    {
    public:
        ENGINE_DECLARE_BASES(CountingPrefsPersistence, Korvel::Framework::Persistence::PlayerPrefsPersistenceService);

        void WriteRecord(const std::string& key,
                         const Korvel::Framework::Persistence::SerializedRecord& record) override
        {
            ++m_Writes[key];
            PlayerPrefsPersistenceService::WriteRecord(key, record);
        }
        int WriteCount(const std::string& key) const
        {
            const auto found = m_Writes.find(key);
            return found != m_Writes.end() ? found->second : 0;
        }

    private:
        std::map<std::string, int> m_Writes;
    };

    // For tests of saved objects: a game context whose container holds a migrating persistence
    // manager over a preferences store in a temporary folder. Further services are registered
    // into Container before Initialize runs the container's passes.
    class TestPersistenceContext final : public Boothstrap::IZelvanGameContext
    {
    public:
        using IService = Korvel::Framework::Core::IService;
        using Container = Korvel::Framework::Services::PrioritizedDependencyManager<IService, IZelvanGameContext>;
        using Descriptor = Korvel::Framework::Core::DependencyDescriptor<IService>;

        TestPersistenceContext()
        {
            m_Container.Register(Descriptor(&Factory));
            m_Container.Register(Descriptor(&Manager));
        }

        Korvel::Framework::Core::ILocator<IService>& ServiceLocator() const override { return m_Container; }
        Boothstrap::IZelvanGameState* GameState() const override { return nullptr; }
        Korvel::Framework::Core::ILocator<Engine::RootType>* GeneralLocator() const override { return nullptr; }
        Korvel::Framework::Services::IDependencyManager<IService>& DependencyManager() const override
        {
            return m_Container;
        }
        Container& Services() { return m_Container; }
        // Registers the services after the persistence manager, in order, then initializes and
        // starts the container as the game context does.
        void Start(std::initializer_list<Descriptor> services)
        {
            for (const Descriptor& service : services)
                m_Container.Register(service);
            m_Container.Initialize();
            m_Container.Start();
        }

        Engine::Storage::Testing::ScopedPrefs Prefs;
        CountingPrefsPersistence Backend;
        Korvel::Framework::Persistence::Migration::MigrationObjectDefinitionFactory Factory{Backend};
        Korvel::Framework::Persistence::Migration::PersitenceManagerWithMigration Manager{Factory};

    private:
        mutable Container m_Container{*const_cast<TestPersistenceContext*>(this), false, true};
    };
} // namespace Scripts::Runtime::Firebase::Testing
