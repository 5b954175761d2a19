/*
 * Rolls card rewards in two layers. The base generator turns one fixed card and a count range into
 * an amount of that card's kind, and the hero generator builds on it by first choosing a hero from
 * a list. Both share the random source handed over through Setup, so Setup belongs before the
 * first roll. The definition overloads are the entry points behind the framework interface, while
 * the card overloads build the concrete amounts. The two rewards definitions pair entries with the
 * generator that rolls them, and the records at the end name the fields that are described as
 * data.
 */
#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/reflect/Describe.h"
#include "framework/Core/Randomization/IRandom.h"
#include "framework/MetaRewards/Definitions/RewardsDefinition.h"
#include "framework/MetaRewards/Generators/RewardGeneratorBase.h"
#include "framework/MetaRewards/Interfaces/IRewardGenerator.h"
#include "game/Combat/Players/Hero.h"
#include "game/Rewards/ConcreteCardRangeRewardDefinition.h"
#include "game/Rewards/HeroRangeRewardDefinition.h"
#include "game/Rewards/RewardTypes.h"
#include "game/Spells/SpellCard.h"
#include "game/UnitCards/UnitCard.h"

#include <cstdint>
#include <memory>

namespace Scripts::Runtime::Rewards
{
    // Forward declarations are enough here because the amounts appear only inside shared_ptr
    // return types. Code that converts one of these pointers to IRewardAmount needs the full
    // class, since the compiler must see the inheritance.
    class UnitCardRewardAmount;
    class SpellCardRewardAmount;
    class HeroRewardAmount;

    // Rolls a fixed card: a scaled count from Min to Max of the definition's card, as an amount
    // of the card's exact kind (unit card, spell card or hero); any other card gives none.
    class ConcreteCardRangeRewardGenerator
        : public Engine::DataAssetOf<ConcreteCardRangeRewardGenerator,
                                     Korvel::Framework::MetaRewards::Generators::RewardGeneratorBase>,
          public Korvel::Framework::MetaRewards::Interfaces::IRewardGenerator<ConcreteCardRangeRewardDefinition>
    {
    public:
        using IRewardAmount = Korvel::Framework::MetaRewards::Interfaces::IRewardAmount;
        using IRewardPreview = Korvel::Framework::MetaRewards::Interfaces::IRewardPreview;
        using RewardType = Korvel::Framework::MetaRewards::RewardType;
        using Hero = External_Assets::HexCombat::Scripts::Core::Players::Hero;

        // The field has the same name as its type, so the type is written with its full namespace;
        // inside this class the bare name means the field.
        Engine::AssetLink<Scripts::Runtime::Rewards::RewardTypes> RewardTypes;

        // Not virtual: the hero generator inherits it, so one call serves both kinds of definition
        // on that object. A later call replaces the earlier source.
        void Setup(std::shared_ptr<Korvel::Framework::Core::Randomization::IRandom> random)
        {
            // The parameter is already this call's own copy of the pointer, so moving it avoids a
            // second reference count change.
            m_Random = std::move(random);
        }

        // Told apart from the card overloads below by its arguments: a definition and a float
        // scaling here, a card pointer and a whole count there.
        std::shared_ptr<IRewardAmount> Generate(const ConcreteCardRangeRewardDefinition& definition,
                                                float rewardScaling) override;
        std::shared_ptr<IRewardPreview> Preview(const ConcreteCardRangeRewardDefinition& definition,
                                                float rewardScaling) override;
        // By the card's kind; the generic card type for another kind or no card.
        std::shared_ptr<RewardType> GetRewardPreviewType(const ConcreteCardRangeRewardDefinition& definition) const;

        // These three overloads are picked by the static type of the pointer, so the caller has to
        // cast the card to its kind first. They receive a finished count, with neither range nor
        // scaling.
        std::shared_ptr<UnitCardRewardAmount> Generate(const std::shared_ptr<Scripts::Cards::UnitCard>& card,
                                                       int32_t amount) const;
        std::shared_ptr<SpellCardRewardAmount> Generate(const std::shared_ptr<Scripts::Cards::Spells::SpellCard>& card,
                                                        int32_t amount) const;
        std::shared_ptr<HeroRewardAmount> Generate(const std::shared_ptr<Hero>& card, int32_t amount) const;

    protected:
        // Null until Setup has run. It is protected so that the hero generator can draw from the
        // same source.
        std::shared_ptr<Korvel::Framework::Core::Randomization::IRandom> m_Random;
    };

    // Fixed cards and the generator that rolls them.
    class ConcreteCardRangeRewardsDefinition
        : public Korvel::Framework::MetaRewards::Definitions::RewardsDefinition<ConcreteCardRangeRewardDefinition,
                                                                                ConcreteCardRangeRewardGenerator>
    {
    };

    // Rolls a hero drawn from the definition's list, as a fixed card of that hero. A list without
    // heroes yields nothing (and says so in the log).
    class HeroRangeRewardGenerator
        : public Engine::DataAssetOf<HeroRangeRewardGenerator, ConcreteCardRangeRewardGenerator>,
          public Korvel::Framework::MetaRewards::Interfaces::IRewardGenerator<HeroRangeRewardDefinition>
    {
    public:
        using ConcreteCardRangeRewardGenerator::Generate;
        using ConcreteCardRangeRewardGenerator::Preview;

        // Shown in previews.
        Engine::AssetLink<Engine::SpriteAsset> Icon;

        // Declaring Generate and Preview here would hide the base overloads of the same names. The
        // using declarations above bring them back, so a hero generator still accepts a fixed-card
        // definition or a card directly.
        std::shared_ptr<IRewardAmount> Generate(const HeroRangeRewardDefinition& definition,
                                                float rewardScaling) override;
        std::shared_ptr<IRewardPreview> Preview(const HeroRangeRewardDefinition& definition,
                                                float rewardScaling) override;
    };

    // Hero ranges and the generator that rolls them.
    class HeroRangeRewardsDefinition
        : public Korvel::Framework::MetaRewards::Definitions::RewardsDefinition<HeroRangeRewardDefinition,
                                                                                HeroRangeRewardGenerator>
    {
    };
} // namespace Scripts::Runtime::Rewards

// A specialization has to be declared before the first use that would instantiate the general
// template, which is why it stands in the same header as the class.
template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::ConcreteCardRangeRewardGenerator>()
{
    using T = Scripts::Runtime::Rewards::ConcreteCardRangeRewardGenerator;
    // The random source is left out: it is runtime state given by Setup, not authored data.
    return Record<T>("ConcreteCardRangeRewardGenerator").Field("RewardTypes", &T::RewardTypes);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::HeroRangeRewardGenerator>()
{
    using T = Scripts::Runtime::Rewards::HeroRangeRewardGenerator;
    // RewardTypes comes in through the base record, so only the added Icon is listed.
    return Record<T>("HeroRangeRewardGenerator")
        .Base<Scripts::Runtime::Rewards::ConcreteCardRangeRewardGenerator>()
        .Field("Icon", &T::Icon);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::ConcreteCardRangeRewardsDefinition>()
{
    using T = Scripts::Runtime::Rewards::ConcreteCardRangeRewardsDefinition;
    // Generator and Rewards are members of the RewardsDefinition base; the class itself is empty,
    // and the pointers reach them by inheritance.
    return Record<T>("ConcreteCardRangeRewardsDefinition")
        .Field("Generator", &T::Generator)
        .Field("Rewards", &T::Rewards);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::HeroRangeRewardsDefinition>()
{
    using T = Scripts::Runtime::Rewards::HeroRangeRewardsDefinition;
    return Record<T>("HeroRangeRewardsDefinition").Field("Generator", &T::Generator).Field("Rewards", &T::Rewards);
}
