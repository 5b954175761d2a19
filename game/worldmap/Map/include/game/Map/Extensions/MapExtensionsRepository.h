#pragma once

#include "engine/reflect/FieldJson.h"
#include "game/Firebase/PersistentObjectBase.h"
#include "game/Map/Extensions/MapExtensionsDataModule.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <string>

namespace Scripts::Runtime::Map
{
    // The saved records of the map extensions ("MapExtensionsData"): one JSON text per map and
    // extension id.
    class MapExtensionsRepository final
        : public Firebase::PersistentObjectBase<std::shared_ptr<MapExtensionsDataModule>>
    {
    public:
        static constexpr const char* PersistenceKey = "MapExtensionsData";

        // Registers with the manager.
        explicit MapExtensionsRepository(Korvel::Framework::Persistence::IPersistenceManager& persistenceManager);

        std::string Key() const override { return PersistenceKey; }
        // Asks the manager only when it has not loaded the record yet.
        void Load() override;
        void OnLoadSuccessful(std::shared_ptr<MapExtensionsDataModule> loaded) override;
        void OnLoadUnSuccessful() override;
        std::shared_ptr<MapExtensionsDataModule> OnSave() override { return m_Data; }

        // Stores the record for the map and extension and saves at once.
        template <typename T> void SaveExtensionData(int32_t mapId, const std::string& extensionId, const T& data)
        {
            Store(mapId, extensionId, Engine::Reflect::FieldJson::ToJson(data));
            Save();
        }

        // False, with data left at its default, when nothing is stored or the text does not read.
        template <typename T> bool TryGetExtensionData(int32_t mapId, const std::string& extensionId, T& data) const
        {
            data = T{};
            const std::string* text = Find(mapId, extensionId);
            if (text == nullptr)
                return false;
            try
            {
                data = Engine::Reflect::FieldJson::FromJson<T>(*text);
                return true;
            }
            catch (const std::exception& error)
            {
                data = T{};
                LogUnreadable(mapId, extensionId, error);
                return false;
            }
        }

    private:
        void Store(int32_t mapId, const std::string& extensionId, std::string text);
        const std::string* Find(int32_t mapId, const std::string& extensionId) const;
        void LogUnreadable(int32_t mapId, const std::string& extensionId, const std::exception& error) const;

        std::shared_ptr<MapExtensionsDataModule> m_Data = std::make_shared<MapExtensionsDataModule>();
    };
} // namespace Scripts::Runtime::Map
