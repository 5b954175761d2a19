#pragma once

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "framework/Components/Panels/GenericRecyclablePrefabPanel.h"
#include "game/Map/MapInstanceDetail.h"
#include "game/Map/MapState.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Campaing
{
    // Map tiles over map states, a tile kept per map id; every tile it makes passes its taps on
    // to the owner's handler until the panel goes.
    class MapInstancePanel final
        : public Engine::Behaviour<MapInstancePanel,
                                   Korvel::Framework::Components::Panels::GenericRecyclablePrefabPanel<
                                       Map::MapState, Map::MapInstanceDetail>>
    {
    public:
        // Set by the panel's owner.
        Engine::Transient<Engine::Delegate<void(const Map::MapState&)>> OnMapClick;

        // The first tile showing that map, or null.
        Map::MapInstanceDetail* GetInstance(int32_t mapId) const;

    protected:
        using GenericRecyclablePrefabPanel::SetupPrefab;
        using GenericRecyclablePrefabPanel::UpdatePrefab;
        void SetupPrefab(const Map::MapState& state, Map::MapInstanceDetail* tile) override;
        void UpdatePrefab(const Map::MapState& state, Map::MapInstanceDetail* tile) override;
        void OnDestroy() override;

    private:
        Engine::Transient<std::vector<Engine::ObjectRef<Map::MapInstanceDetail>>> subscribedInstances;
    };
} // namespace Scripts::Runtime::Campaing
