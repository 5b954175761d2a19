/*
 * Keeps a list of shared portions in step with a saved record. Initialize registers the component
 * for saving and empties the list, and OnStart then loads and falls back to CreatePortions if the
 * list is still empty. Loading turns each record into a portion through the subclass's
 * LoadPortion, and saving copies each portion back into a plain record. Initialize has to run
 * before OnStart, because loading appends to whatever the list holds.
 */
#pragma once

#include "engine/core/Transient.h"
#include "framework/Persistence/IPersistenceManager.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Firebase/MigrationMonoPersistentObject.h"
#include "game/Rewards/TimedRewards/TimedRewardsData.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Scripts::Runtime::Rewards::TimedRewards
{
    // A scene component whose list of portions saves itself: rebuilt from the saved record at
    // start, made afresh by the subclass when nothing (or an empty list) was saved.
    template <typename T>
    class RewardPortionDataHolder : public Firebase::MigrationMonoPersistentObject<TimedRewardsData>
    {
    public:
        using Record = std::shared_ptr<TimedRewardsData>;
        using PortionList = std::vector<std::shared_ptr<T>>;

        virtual const PortionList& Portions() const { return *m_Portions; }
        void SetPortions(PortionList portions) { *m_Portions = std::move(portions); }

        virtual void Initialize(Boothstrap::IZelvanGameContext& context)
        {
            // Without a persistence manager the registration is skipped, but the list is still
            // cleared.
            if (auto* persistence = context.ServiceLocator().Get<Korvel::Framework::Persistence::IPersistenceManager>())
                this->RegisterToManager(*persistence);
            m_Portions->clear();
        }

        virtual void OnStart()
        {
            this->Load();
            // The list is also empty here when the record was null or LoadPortion turned down each
            // saved portion.
            if (m_Portions->empty())
                CreatePortions();
        }

        void OnLoadSuccessful(Record data) override
        {
            if (data == nullptr)
                return;
            *m_ActivePortion = data->ActivePortion;
            // Portions are appended in saved order, and a null from LoadPortion drops that record
            // without stopping the rest.
            for (const RewardPortionData& record : data->Portions)
                if (std::shared_ptr<T> portion = LoadPortion(record.Index, &record))
                    m_Portions->push_back(std::move(portion));
        }

        void OnLoadUnSuccessful() override { CreatePortions(); }
        void OnMigratedLoaded(Record data) override { OnLoadSuccessful(std::move(data)); }

        Record OnSave() override
        {
            auto data = std::make_shared<TimedRewardsData>();
            data->ActivePortion = *m_ActivePortion;
            // The braces fill RewardPortionData by position, so their order must match its
            // members; the last value is Active.
            for (const std::shared_ptr<T>& portion : *m_Portions)
                data->Portions.push_back(
                    {portion->Index, portion->RewardId, portion->Claimed, portion->Expired, false});
            return data;
        }

    protected:
        virtual void CreatePortions() = 0;
        // One portion from its saved record, or from nothing; none to leave it out.
        virtual std::shared_ptr<T> LoadPortion(int32_t index, const RewardPortionData* data) = 0;

        PortionList& MutablePortions() { return *m_Portions; }

    private:
        Engine::Transient<PortionList> m_Portions;
        Engine::Transient<int32_t> m_ActivePortion;
    };
} // namespace Scripts::Runtime::Rewards::TimedRewards
