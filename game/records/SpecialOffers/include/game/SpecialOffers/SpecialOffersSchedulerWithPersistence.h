#pragma once

#include "framework/Core/Guard.h"
#include "framework/Core/IStarteable.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Persistence/DataStorage/BasicDataStorage.h"
#include "framework/Persistence/IPersistenceManager.h"
#include "game/SpecialOffers/SpecialOffersScheduler.h"

#include <exception>
#include <memory>
#include <string>
#include <typeinfo>

namespace Scripts::Runtime::Shop::SpecialOffers
{
    // A scheduler with one stored record (TData) of its own, kept under its settings asset's
    // name. A scheduler whose asset has no payload has no name to keep it under: it gets no
    // storage and saves nothing (logged), rather than share one record under an empty key
    // with every other such scheduler.
    template <typename TSetting, typename TData, typename TPayload = SpecialOfferPayload>
    class SpecialOffersSchedulerWithPersistence : public SpecialOffersScheduler<TSetting, TPayload>,
                                                  public virtual Korvel::Framework::Core::IStarteable
    {
    public:
        // The stored record, or a new one when nothing is stored or the stored one cannot be
        // read (then saved at once; the persistence layer keeps the unreadable text aside).
        void OnStart() override
        {
            std::shared_ptr<TData> data;
            bool loaded = false;
            if (m_DataStorage != nullptr)
            {
                try
                {
                    loaded = m_DataStorage->TryLoadData(data);
                }
                catch (const std::exception& error)
                {
                    Korvel::Framework::Logging::LoggingConfiguration::GetLogger<SpecialOfferScheduler>().Error(
                        "The record of the offer scheduler '{}' could not be read ({}): a new one replaces it.",
                        this->Name(), error.what());
                }
            }
            if (!loaded || data == nullptr)
            {
                m_PersistentData = std::make_shared<TData>();
                SaveData();
                return;
            }
            m_PersistentData = std::move(data);
        }

        // Concrete schedulers call it after changing their record.
        void SaveData()
        {
            if (m_DataStorage != nullptr)
                m_DataStorage->SaveData(m_PersistentData);
        }

        TData* PersistentData() const { return m_PersistentData.get(); }
        bool HasStorage() const { return m_DataStorage != nullptr; }

    protected:
        SpecialOffersSchedulerWithPersistence() = default;
        SpecialOffersSchedulerWithPersistence(const SpecialOffersSchedulerWithPersistence& other)
            : SpecialOffersScheduler<TSetting, TPayload>(other), m_PersistentData(other.m_PersistentData)
        {
        }

        virtual void OnInitializing(Boothstrap::IZelvanGameContext&, TPayload&) {}
        virtual void OnDeinitializing() {}

        void OnInitialize(Boothstrap::IZelvanGameContext& context, TPayload& payload) final
        {
            m_DataStorage = nullptr;
            if (payload.Name.empty())
            {
                Korvel::Framework::Logging::LoggingConfiguration::GetLogger<SpecialOfferScheduler>().Error(
                    "The offer scheduler '{}' has no payload for its setting '{}': its record is not kept.",
                    this->Name(), this->m_SettingReference.Key());
            }
            else
            {
                m_DataStorage = std::make_unique<Storage>(payload.Name);
                auto* manager = context.ServiceLocator().Get<Korvel::Framework::Persistence::IPersistenceManager>();
                Korvel::Framework::Core::Guard::ThrowIfNull(manager, "OnInitialize", __FILE__, __LINE__);
                m_DataStorage->RegisterToManager(*manager);
            }
            OnInitializing(context, payload);
        }

        void OnDeinitialize() final { OnDeinitializing(); }

    private:
        // Nothing stored reads as no record, so OnStart can make and save the first one.
        class Storage final
            : public Korvel::Framework::Persistence::DataStorage::BasicDataStorage<std::shared_ptr<TData>>
        {
        public:
            using Korvel::Framework::Persistence::DataStorage::BasicDataStorage<
                std::shared_ptr<TData>>::BasicDataStorage;

        protected:
            std::shared_ptr<TData> CreateDefaultState() override { return nullptr; }
        };

        std::shared_ptr<TData> m_PersistentData;
        std::unique_ptr<Storage> m_DataStorage;
    };
} // namespace Scripts::Runtime::Shop::SpecialOffers
