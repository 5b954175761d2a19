#pragma once

#include "engine/core/TypeInfo.h"
#include "engine/reflect/FormatError.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Persistence/IPersistenceManager.h"
#include "framework/Persistence/IPersistentObject.h"

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace Scripts::Runtime::Firebase
{
    // The base through which a plain service object saves and loads its record T through the
    // persistence manager it registered with. The derived class names the key and supplies the
    // data hooks; the manager decides how the record is read and written.
    template <typename T>
    class PersistentObjectBase : public virtual Korvel::Framework::Persistence::IPersistentDataObject<T>
    {
    public:
        // Keeps the manager and registers with it.
        void RegisterToManager(Korvel::Framework::Persistence::IPersistenceManager& manager) override
        {
            m_PresistenceManager = &manager;
            manager.template Register<T>(*this);
        }

        void Save() override { Manager().template Save<T>(*this); }

        // A stored record that does not parse (the persistence core has kept its text under the
        // key + "_corrupt") is logged and treated as no record, so one corrupt record never
        // stops the start.
        void Load() override
        {
            try
            {
                Manager().template Load<T>(*this);
            }
            catch (const Engine::Reflect::FormatError& error)
            {
                Korvel::Framework::Logging::LoggingConfiguration::GetLogger<PersistentObjectBase>().Error(
                    "Cannot fill data from {} int OnLoaded(data) method at {} Stack : {}", this->Key(),
                    Engine::DemangledName(typeid(*this)), error.what());
                this->OnLoadUnSuccessful();
            }
        }

    protected:
        Korvel::Framework::Persistence::IPersistenceManager* m_PresistenceManager = nullptr;

    private:
        Korvel::Framework::Persistence::IPersistenceManager& Manager()
        {
            if (m_PresistenceManager == nullptr)
                throw std::logic_error("The saved object " + this->Key() +
                                       " is used before it registered with a persistence manager.");
            return *m_PresistenceManager;
        }
    };
} // namespace Scripts::Runtime::Firebase
