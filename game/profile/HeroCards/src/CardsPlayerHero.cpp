/*
 * Wraps a hero definition as a card and forwards display data to it, answering with an empty
 * string or null when there is no definition. A GamePlayHero is made from such a card: its
 * definition is a clone, while the slot positions and upgrade details are handed over from the
 * card's shared ones, and it holds its own list of ability effects.
 */
#include "game/HeroCards/CardsPlayerHero.h"

#include "game/HeroCards/GamePlayHero.h"

#include <algorithm>

namespace Scripts::Cards
{
    CardsPlayerHero::CardsPlayerHero(std::shared_ptr<HeroDefinition> definition)
    {
        SetHero(std::move(definition));
    }

    std::shared_ptr<CardsPlayerHero> CardsPlayerHero::Create(std::shared_ptr<HeroDefinition> definition, int atRank,
                                                             int atLevel)
    {
        // The definition is passed on by copy, not moved, because its StartingRank is read again
        // two steps below.
        auto created = std::make_shared<CardsPlayerHero>(definition);
        // A value of -1 asks for the default. Create(definition, -1, -1) with a StartingRank of 2
        // gives level 1 and rank 2; with a null definition the rank stays -1.
        created->SetLevel(atLevel == -1 ? 1 : atLevel);
        created->SetRank(atRank == -1 && definition != nullptr ? definition->StartingRank : atRank);
        created->SetUpgradeDetails(std::make_shared<ZelvanCardUpgrade>());
        return created;
    }

    std::string CardsPlayerHero::DisplayName() const
    {
        return hero != nullptr ? hero->DisplayName() : std::string();
    }

    std::shared_ptr<Engine::Render::Sprite> CardsPlayerHero::Icon() const
    {
        return hero != nullptr ? hero->Icon() : nullptr;
    }

    const Korvel::Framework::MetaCards::GameCardType* CardsPlayerHero::Type() const
    {
        return hero != nullptr ? hero->Type() : nullptr;
    }

    std::string CardsPlayerHero::Description() const
    {
        return hero != nullptr ? hero->Description() : std::string();
    }

    const Korvel::Framework::MetaCards::GameCardRarity* CardsPlayerHero::Rarity() const
    {
        return hero != nullptr ? hero->Rarity() : nullptr;
    }

    std::shared_ptr<Runtime::Units::CardUnitStack> CardsPlayerHero::FindStack(int32_t unitCardId) const
    {
        if (Units == nullptr)
            return nullptr;
        // The first stack with the id wins, and stacks that are null or have no template are
        // passed over.
        for (const auto& stack : Units->Army())
            if (stack != nullptr && stack->UnitTemplate() != nullptr && stack->UnitTemplate()->Id() == unitCardId)
                return stack;
        return nullptr;
    }

    GamePlayHero::GamePlayHero(std::shared_ptr<HeroDefinition> definition) : CardsPlayerHero(std::move(definition)) {}

    std::shared_ptr<GamePlayHero> GamePlayHero::Create(const CardsPlayerHero& cardHero)
    {
        auto copy = std::make_shared<GamePlayHero>(cardHero.Hero() != nullptr ? cardHero.Hero()->CloneHero() : nullptr);
        copy->SetSharedStackPositions(cardHero.SharedStackPositions());
        copy->SetUpgradeDetails(cardHero.SharedUpgradeDetails());
        copy->Copy(cardHero);
        return copy;
    }

    void GamePlayHero::AddAbility(std::shared_ptr<IHeroAbilityEffect> effect)
    {
        m_AbilityEffects.push_back(std::move(effect));
    }

    void GamePlayHero::RemoveAbility(IHeroAbilityEffect* effect)
    {
        // Effects are matched by address, so an equal but separate object stays. If one effect was
        // added twice, a call takes out just the first entry; an address that is not held changes
        // nothing.
        auto found = std::find_if(m_AbilityEffects.begin(), m_AbilityEffects.end(),
                                  [effect](const auto& held) { return held.get() == effect; });
        if (found != m_AbilityEffects.end())
            m_AbilityEffects.erase(found);
    }
} // namespace Scripts::Cards
