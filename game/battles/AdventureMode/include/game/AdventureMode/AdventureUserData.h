#pragma once

#include "framework/Persistence/IPersistentObject.h"
#include "game/Adventure/AdventureData.h"

#include <string>
#include <utility>

namespace Scripts::Runtime::Adventure
{
    // The adventure record under "Adventure_Data", registered with the manager it is made with.
    class AdventureUserData final : public Korvel::Framework::Persistence::IPersistentDataObject<AdventureData>
    {
    public:
        static constexpr const char* PersistenceKey = "Adventure_Data";

        // Registers at once.
        explicit AdventureUserData(Korvel::Framework::Persistence::IPersistenceManager& manager);

        std::string Key() const override { return PersistenceKey; }
        void RegisterToManager(Korvel::Framework::Persistence::IPersistenceManager& manager) override;
        // Unless loaded already.
        void Load() override;
        void Save() override;

        void OnLoadSuccessful(AdventureData loadedData) override { Data = std::move(loadedData); }
        // Nothing readable saved: a fresh record.
        void OnLoadUnSuccessful() override { Data = AdventureData(); }
        AdventureData OnSave() override { return Data; }

        AdventureData Data;

    private:
        Korvel::Framework::Persistence::IPersistenceManager* m_Manager = nullptr;
    };
} // namespace Scripts::Runtime::Adventure
