/*
 * Keeps typed key-value pairs in one in-memory record and hands the whole record to the storage
 * after each set. The overloads choose the list by value type, so a key used with two types has
 * two independent values. Initialize registers the storage, and OnStart swaps in the loaded
 * record.
 */
#pragma once

#include "framework/Core/Interfaces/IPrioritizedStarteable.h"
#include "framework/Persistence/DataStorage/IDataStorage.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Data/GameStateData.h"
#include "game/Data/IGameStateDataService.h"

#include <memory>

namespace Scripts::Runtime::Data
{
    // The game state data store over its keyed storage ("GameStateData"). It loads when it
    // starts (priority 2); before that it holds an empty record.
    class GameStateDataService final : public IGameStateDataService,
                                       public Korvel::Framework::Core::Interfaces::IPrioritizedStarteable,
                                       public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(GameStateDataService, IGameStateDataService,
                             Korvel::Framework::Core::Interfaces::IPrioritizedStarteable,
                             Boothstrap::IInitializableContext);

        using Record = std::shared_ptr<GameStateData>;
        using Storage = Korvel::Framework::Persistence::DataStorage::IDataStorage<Record>;

        // The storage is built with this name, so changing it would leave records saved under the
        // old name unread.
        static constexpr const char* PersistenceKey = "GameStateData";

        explicit GameStateDataService(std::unique_ptr<Storage> dataStorage);

        // Registers the storage with the context's persistence manager.
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        // Nothing is left to flush here, since each set has already passed the record to the
        // storage.
        void DeInitialize() override {}
        int32_t Priority() const override { return 2; }
        void OnStart() override;

        using IGameStateDataService::SetValue;
        // The using declaration above keeps the base's const char* overload visible, which these
        // overrides would otherwise hide. Without it a text literal would convert to bool and land
        // in the wrong list.
        void SetValue(const std::string& key, bool value) override
        {
            Set(m_StateData->boolKeyValuePairLists, key, value);
        }
        void SetValue(const std::string& key, int32_t value) override
        {
            Set(m_StateData->intKeyValuePairLists, key, value);
        }
        void SetValue(const std::string& key, const std::string& value) override
        {
            Set(m_StateData->stringKeyValuePairLists, key, value);
        }
        void SetValue(const std::string& key, float value) override
        {
            Set(m_StateData->floatKeyValuePairLists, key, value);
        }

        // A miss overwrites value with the type's default, so a fallback the caller put there
        // beforehand is lost.
        bool TryGetValue(const std::string& key, bool& value) const override
        {
            return m_StateData->boolKeyValuePairLists.TryGetValue(key, value);
        }
        bool TryGetValue(const std::string& key, int32_t& value) const override
        {
            return m_StateData->intKeyValuePairLists.TryGetValue(key, value);
        }
        bool TryGetValue(const std::string& key, std::string& value) const override
        {
            return m_StateData->stringKeyValuePairLists.TryGetValue(key, value);
        }
        bool TryGetValue(const std::string& key, float& value) const override
        {
            return m_StateData->floatKeyValuePairLists.TryGetValue(key, value);
        }

    private:
        // Every write is saved at once.
        template <typename TList, typename T> void Set(TList& list, const std::string& key, T value)
        {
            // T is deduced as a plain value type, so the string overload's const reference arrives
            // as a copy that may be moved from.
            list.TrySetValue(key, std::move(value));
            // The save runs even when the new value equals the old one, and it covers the full
            // record, so frequent sets are costly.
            m_DataStorage->SaveData(m_StateData);
        }

        std::unique_ptr<Storage> m_DataStorage;
        // Starts non-null and OnStart keeps it so, which is why the accessors dereference it
        // without a check.
        Record m_StateData = std::make_shared<GameStateData>();
    };
} // namespace Scripts::Runtime::Data
