#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transient.h"
#include "engine/core/TypeInfo.h"
#include "engine/reflect/FormatError.h"
#include "framework/Core/IContext.h"
#include "framework/Core/ILocator.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Persistence/IPersistenceManager.h"
#include "framework/Persistence/Migration/IMigrationPersistentDataObject.h"
#include "framework/Persistence/Migration/PersitenceManagerWithMigration.h"

#include <memory>
#include <string>
#include <typeinfo>

namespace Scripts::Runtime::Firebase
{
    // A scene component that saves its own record T under a key set on it, and reads a record
    // found only under its older key the same way. Without a manager that migrates, the older
    // key is not read.
    template <typename T>
    class MigrationMonoPersistentObject
        : public Engine::Component,
          public virtual Korvel::Framework::Persistence::Migration::IMigrationPersistentDataObject<std::shared_ptr<T>,
                                                                                                   std::shared_ptr<T>>
    {
    public:
        using Record = std::shared_ptr<T>;

        // Designer fields.
        std::string PersistentKey;
        std::string MigrationPersistentKey;

        std::string Key() const override { return PersistentKey; }
        std::string MigrationKey() const override { return MigrationPersistentKey; }

        // Registers with the context's persistence manager; without one it stays unregistered.
        virtual void Initialize(Korvel::Framework::Core::IGameContext& context)
        {
            if (auto* manager =
                    context.ServiceLocator().template Get<Korvel::Framework::Persistence::IPersistenceManager>())
                RegisterToManager(*manager);
        }

        void RegisterToManager(Korvel::Framework::Persistence::IPersistenceManager& manager) override
        {
            *m_Manager = &manager;
            using Migrating = Korvel::Framework::Persistence::Migration::IPersitenceManagerWithMigration;
            if (auto* migrating = dynamic_cast<Migrating*>(&manager))
                migrating->template Register<Record, Record>(*this);
            else
                manager.template Register<Record>(*this);
        }

        // Nothing is saved before the component registered.
        void Save() override
        {
            if (*m_Manager != nullptr)
                (*m_Manager)->template Save<Record>(*this);
        }

        // A stored record that does not parse is logged and read as no record.
        void Load() override
        {
            if (*m_Manager == nullptr)
            {
                this->OnLoadUnSuccessful();
                return;
            }
            try
            {
                (*m_Manager)->template Load<Record>(*this);
            }
            catch (const Engine::Reflect::FormatError& error)
            {
                Korvel::Framework::Logging::LoggingConfiguration::GetLogger<MigrationMonoPersistentObject>().Error(
                    "Cannot read the saved {} of {}: {}", this->Key(), Engine::DemangledName(typeid(*this)),
                    error.what());
                this->OnLoadUnSuccessful();
            }
        }

    protected:
        bool Registered() const { return *m_Manager != nullptr; }

    private:
        Engine::Transient<Korvel::Framework::Persistence::IPersistenceManager*> m_Manager;
    };
} // namespace Scripts::Runtime::Firebase
