#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/log/Logger.h"
#include "engine/reflect/Describe.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/UnitCards/AbilityToAttackMap.h"
#include "game/UnitCards/UnitCard.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::Units
{
    // Builds each battle unit's attack from its card's attack abilities: the template of the
    // last ability that overrides the attack (else the default of the card's kind), named after
    // that ability, with the effects of every attack ability in card order.
    class UnitAttackTypeFactory : public Engine::DataAssetOf<UnitAttackTypeFactory>,
                                  public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(UnitAttackTypeFactory, Boothstrap::IInitializableContext);

        UnitAttackTypeFactory();
        UnitAttackTypeFactory(const UnitAttackTypeFactory& other);

        // The category of attack abilities.
        Engine::AssetLink<UnitCardAbilityType> AttackAbilityType;
        // The default melee and ranged templates.
        AbilityToAttackMap Default;

        void Initialize(Boothstrap::IZelvanGameContext& context) override { m_GameContext = &context; }
        void DeInitialize() override {}

        // The unit's attack from the card's stats at its level. An ability entry without its
        // asset is logged and left out, so the unit always gets an attack (none only when the
        // card's kind has no template).
        std::shared_ptr<IUnitAttack> GetAttack(const Scripts::Cards::UnitCardReference& card,
                                               const UnitStats& currentStats);
        std::shared_ptr<UnitAttack> GetAttack(const Scripts::Cards::UnitCardReference& card,
                                              const std::vector<UnitAbilityStats>& attackAbilities);
        // The ranged template for a ranged card, else the melee one.
        static BasicAttack* GetAttackTemplateFromMap(const Scripts::Cards::UnitCardReference& card,
                                                     const AbilityToAttackMap& mapping);

    private:
        Boothstrap::IZelvanGameContext* m_GameContext = nullptr;
        Engine::Logger m_Log;
    };
} // namespace Scripts::Runtime::Units

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Units::UnitAttackTypeFactory>()
{
    using T = Scripts::Runtime::Units::UnitAttackTypeFactory;
    return Record<T>("UnitAttackTypeFactory")
        .Field("AttackAbilityType", &T::AttackAbilityType)
        .Field("Default", &T::Default);
}
