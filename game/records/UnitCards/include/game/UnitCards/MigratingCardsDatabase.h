#pragma once

#include "framework/MetaCards/MigrationCardData.h"
#include "framework/Persistence/IPersistenceManager.h"
#include "framework/Persistence/Migration/IMigrationPersistentDataObject.h"
#include "framework/Persistence/Migration/PersitenceManagerWithMigration.h"

#include <memory>
#include <utility>

namespace Scripts::Runtime::Cards::Units
{
    // A card database (TDatabase, a PlayerCardsDatabseScriptableService) whose cards an older
    // version kept under its MigrationKey as a MigrationCardData record: when only the old key
    // holds data, the record is converted once by MigrateData, saved under the database's own
    // key and the old key deleted.
    template <typename TDatabase>
    class MigratingCardsDatabase
        : public TDatabase,
          public Korvel::Framework::Persistence::Migration::IMigrationPersistentDataObject<
              typename TDatabase::State, std::shared_ptr<Korvel::Framework::MetaCards::MigrationCardData>>
    {
    public:
        using State = typename TDatabase::State;
        using MigrationRecord = std::shared_ptr<Korvel::Framework::MetaCards::MigrationCardData>;
        using Migrating =
            Korvel::Framework::Persistence::Migration::IMigrationPersistentDataObject<State, MigrationRecord>;

        // Migrating registration when the manager offers it, else a plain one.
        void RegisterToManager(Korvel::Framework::Persistence::IPersistenceManager& manager) override
        {
            using Korvel::Framework::Persistence::Migration::IPersitenceManagerWithMigration;
            auto* migrating = dynamic_cast<IPersitenceManagerWithMigration*>(&manager);
            if (migrating == nullptr)
            {
                TDatabase::RegisterToManager(manager);
                return;
            }
            this->AdoptManager(manager);
            migrating->template Register<State, MigrationRecord>(static_cast<Migrating&>(*this));
        }

        void OnMigratedLoaded(MigrationRecord data) override
        {
            OnLoadSuccessful(MigrateData(data != nullptr ? *data : Korvel::Framework::MetaCards::MigrationCardData{}));
        }

        // The saved record of an old one.
        virtual State MigrateData(const Korvel::Framework::MetaCards::MigrationCardData& data) = 0;

        // The record hooks, for both ways the manager may reach this object.
        void OnLoadSuccessful(State loaded) override { TDatabase::OnLoadSuccessful(std::move(loaded)); }
        void OnLoadUnSuccessful() override { TDatabase::OnLoadUnSuccessful(); }
        State OnSave() override { return TDatabase::OnSave(); }

    protected:
        MigratingCardsDatabase() = default;
        MigratingCardsDatabase(const MigratingCardsDatabase& other) : TDatabase(other) {}
    };
} // namespace Scripts::Runtime::Cards::Units
