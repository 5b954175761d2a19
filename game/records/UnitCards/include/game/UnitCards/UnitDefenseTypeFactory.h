#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/log/Logger.h"
#include "engine/reflect/Describe.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/UnitCards/AbilityToDefenseMap.h"
#include "game/UnitCards/UnitCard.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::Units
{
    // Builds each battle unit's defense: a copy of the default defense holding the effects of
    // the card's defense abilities in card order.
    class UnitDefenseTypeFactory : public Engine::DataAssetOf<UnitDefenseTypeFactory>,
                                   public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(UnitDefenseTypeFactory, Boothstrap::IInitializableContext);

        UnitDefenseTypeFactory();
        UnitDefenseTypeFactory(const UnitDefenseTypeFactory& other);

        // The category of defense abilities.
        Engine::AssetLink<UnitCardAbilityType> Defense;
        Engine::AssetLink<BasicDefense> DefaultDefense;

        void Initialize(Boothstrap::IZelvanGameContext& context) override { m_GameContext = &context; }
        void DeInitialize() override {}

        // The unit's defense from the card's stats at its level. An ability entry without its
        // asset is logged and left out, so the unit always gets a defense (none only without
        // a default defense).
        std::shared_ptr<UnitDefense> GetDefense(const Scripts::Cards::UnitCardReference& card,
                                                const UnitStats& currentStats);
        // `card` is not read.
        std::shared_ptr<UnitDefense> GetDefense(const Scripts::Cards::UnitCardReference& card,
                                                const std::vector<UnitAbilityStats>& defenseAbilities);

    private:
        Boothstrap::IZelvanGameContext* m_GameContext = nullptr;
        Engine::Logger m_Log;
    };
} // namespace Scripts::Runtime::Units

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Units::UnitDefenseTypeFactory>()
{
    using T = Scripts::Runtime::Units::UnitDefenseTypeFactory;
    return Record<T>("UnitDefenseTypeFactory")
        .Field("Defense", &T::Defense)
        .Field("DefaultDefense", &T::DefaultDefense);
}
