#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Persistence/DataStorage/BasicDataStorage.h"
#include "game/Map/IArmyAutoHeal.h"

#include <memory>

namespace Scripts::Runtime::Map
{
    // The saved auto-heal state ("AutoHeal"); the periods themselves come with the world map's
    // auto-heal offers.
    struct AutoHealData
    {
    };

    // Until auto-heal periods can be bought, none is ever running.
    class ArmyAutoHealService final : public IArmyAutoHeal
    {
    public:
        ENGINE_DECLARE_BASES(ArmyAutoHealService, IArmyAutoHeal);

        using Storage = Korvel::Framework::Persistence::DataStorage::BasicDataStorage<std::shared_ptr<AutoHealData>>;
        static constexpr const char* PersistenceKey = "AutoHeal";

        explicit ArmyAutoHealService(std::unique_ptr<Storage> storage) : m_Storage(std::move(storage)) {}

        bool IsAutoHealActive() override;
        Storage& DataStorage() { return *m_Storage; }

    private:
        std::unique_ptr<Storage> m_Storage;
    };
} // namespace Scripts::Runtime::Map

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Map::AutoHealData>()
{
    return Record<Scripts::Runtime::Map::AutoHealData>("AutoHealData");
}
