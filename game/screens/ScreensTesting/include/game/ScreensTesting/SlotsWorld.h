#pragma once

#include "framework/Persistence/DataStorage/BasicDataStorage.h"
#include "framework/Testing/ManualClock.h"
#include "game/ChestSlots/ChestSlots.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "game/Timers/ZelvanTimeComponentsManager.h"

#include <memory>
#include <string>
#include <vector>

namespace ChestSlotsTesting
{
    using Engine::TimeSpan;
    using Record = std::shared_ptr<Scripts::Runtime::ChestSlots::ChestSlots>;

    // The clock, the saved data and one session of the timers manager and the slots' storage;
    // Open starts another session over the same data, as a restart of the game does.
    class SlotsWorld
    {
    public:
        static constexpr const char* Key = "Chest_Slots_System";

        SlotsWorld() { Open(); }

        void Open()
        {
            // The timers manager saves its timers as the game closes.
            if (timers != nullptr)
                timers->DeInitialize();
            managers.push_back(
                std::make_unique<Korvel::Framework::Persistence::Migration::PersitenceManagerWithMigration>(
                    context.Factory));
            timers = std::make_unique<Scripts::Runtime::Timers::ZelvanTimeComponentsManager>(
                &clock, managers.back().get(), "Timers_Test", "Timers_Test_Old");
            timers->Initialize();
            timers->OnStart();
            storage = std::make_shared<Korvel::Framework::Persistence::DataStorage::BasicDataStorage<Record>>(Key);
            storage->RegisterToManager(*managers.back());
        }

        // The clock moves on and the timers manager makes its pass.
        void Tick(TimeSpan span = TimeSpan::Zero())
        {
            clock.Advance(span);
            clock.Frame += 0.2f;
            timers->OnUpdate();
        }

        std::string Saved() { return context.Backend.GetData(Key); }

        Korvel::Framework::Testing::ManualClock clock;
        Scripts::Runtime::Firebase::Testing::TestPersistenceContext context;
        std::vector<std::unique_ptr<Korvel::Framework::Persistence::IPersistenceManager>> managers;
        std::unique_ptr<Scripts::Runtime::Timers::ZelvanTimeComponentsManager> timers;
        std::shared_ptr<Korvel::Framework::Persistence::DataStorage::BasicDataStorage<Record>> storage;
    };
} // namespace ChestSlotsTesting
