#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Persistence/IPersistentData.h"
#include "game/Firebase/PersistentObjectBase.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvel::Framework::Core
{
    class IGameContext;
}

namespace Scripts::Runtime::Analytics
{
    // The stored state of one event kind: its slot name and its text.
    struct AnalyticsEventData
    {
        std::string EventName;
        std::string JsonData;
    };

    struct AnalyticsDataCollection
    {
        std::vector<AnalyticsEventData> Data;
    };

    // The saved record of the event kinds' slots, kept on the device.
    struct AnalyticsData : AnalyticsDataCollection, Korvel::Framework::Persistence::IPersistentData
    {
        Korvel::Framework::Persistence::PersistentDataDestination PreferredDestination() const override
        {
            return Korvel::Framework::Persistence::PersistentDataDestination::Local;
        }
    };

    class IAnalyticsRepository
    {
    public:
        virtual ~IAnalyticsRepository() = default;
        virtual void Init(Korvel::Framework::Core::IGameContext& context) = 0;
        // Writes the slot (replacing its text, or appending it) and saves.
        virtual void Update(const AnalyticsEventData& data) = 0;
        virtual void Save() = 0;
        // The slot's text; empty when there is none.
        virtual std::string Load(const std::string& eventName) = 0;
        // Empties every slot and saves.
        virtual void Clear() = 0;
    };

    // The slots under "AnalyticsCollectionData", in the order they were first written. Before
    // Init it stores nothing and reads empty.
    class AnalyticsRepository final : public IAnalyticsRepository,
                                      public Firebase::PersistentObjectBase<std::shared_ptr<AnalyticsData>>
    {
    public:
        static constexpr const char* PersistenceKey = "AnalyticsCollectionData";

        AnalyticsRepository();

        void Init(Korvel::Framework::Core::IGameContext& context) override;
        void Update(const AnalyticsEventData& data) override;
        void Save() override;
        std::string Load(const std::string& eventName) override;
        void Clear() override;

        std::string Key() const override { return PersistenceKey; }
        void Load() override;
        void OnLoadSuccessful(std::shared_ptr<AnalyticsData> loadedData) override;
        void OnLoadUnSuccessful() override;
        std::shared_ptr<AnalyticsData> OnSave() override { return m_Data; }

        const AnalyticsData& Data() const { return *m_Data; }

    private:
        std::shared_ptr<AnalyticsData> m_Data;
        bool m_IsInitialized = false;
    };
} // namespace Scripts::Runtime::Analytics

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Analytics::AnalyticsEventData>()
{
    using T = Scripts::Runtime::Analytics::AnalyticsEventData;
    return Record<T>("AnalyticsEventData").Field("EventName", &T::EventName).Field("JsonData", &T::JsonData);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Analytics::AnalyticsData>()
{
    using T = Scripts::Runtime::Analytics::AnalyticsData;
    return Record<T>("AnalyticsData").Field("Data", &T::Data);
}
