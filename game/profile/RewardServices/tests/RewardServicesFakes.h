/*
 * Provides the cards, player services and reward services that the tests in RewardServicesTests
 * share. The free functions make rarities and cards with chosen ids, and the fake services answer
 * from public lists that a test fills directly. AmountServices joins them: it registers the fakes
 * in one game context and initializes the real amount services over it, so a test changes a fake
 * and watches what the service does. Random draws and the type registry are state of the whole
 * process, which AmountServices resets when it is destroyed.
 */
#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/core/Random.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/Localization/TextReference.h"
#include "framework/MetaCards/GameCardRarity.h"
#include "game/Combat/Players/Hero.h"
#include "game/Combat/Players/HeroCardReference.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/HeroCards/IHeroCardsService.h"
#include "game/ProfileTesting/FakeWallet.h"
#include "game/ProfileTesting/PlayerHeroesStub.h"
#include "game/RecordsTesting/FakeUnitDatabase.h"
#include "game/RecordsTesting/InMemoryUnitCards.h"
#include "game/RecordsTesting/OwnedSpellCardsStub.h"
#include "game/RewardServices/CardRewardAmountService.h"
#include "game/RewardServices/CurrencyAmountRewardService.h"
#include "game/RewardServices/HeroRewardService.h"
#include "game/RewardServices/PerkRewardAmountService.h"
#include "game/RewardServices/SpellCardAmountRewardService.h"
#include "game/RewardServices/UnitCardRewardAmountService.h"
#include "game/RewardServices/UpgradeCardRewardAmountService.h"
#include "game/Rewards/RewardAmountClasses.h"
#include "game/Spells/SpellCard.h"
#include "game/UnitCards/UnitCard.h"
#include "game/UnitCards/UnitCardsPlayerDatabaseService.h"

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace RewardServicesTests
{
    using Korvel::Framework::MetaCards::GameCardRarity;
    using Scripts::Cards::UnitCard;
    using Scripts::Cards::UnitCardReference;
    using Scripts::Cards::Spells::SpellCard;
    using Hero = External_Assets::HexCombat::Scripts::Core::Players::Hero;
    using HeroCardReference = External_Assets::HexCombat::Scripts::Core::Players::HeroCardReference;

    // Makes a new asset on each call, so two rarities of the same value are different objects. A
    // test that needs one shared rarity has to keep the pointer.
    inline std::shared_ptr<GameCardRarity> Rarity(int32_t value)
    {
        auto rarity = Engine::DataAsset::Create<GameCardRarity>();
        rarity->SetName("R" + std::to_string(value));
        rarity->Value = value;
        return rarity;
    }

    inline std::shared_ptr<UnitCard> Unit(int32_t id, const std::shared_ptr<GameCardRarity>& rarity)
    {
        auto card = std::make_shared<UnitCard>();
        card->SetId(id);
        card->SetName("Unit" + std::to_string(id));
        card->SetCardRarity(rarity);
        return card;
    }

    // A card class that lets a test set the rarity.
    template <typename Card> class WithRarity final : public Card
    {
    public:
        WithRarity(int32_t id, const std::shared_ptr<GameCardRarity>& rarity)
        {
            // The base class depends on the template parameter, so its members are found only
            // through this.
            this->SetId(id);
            this->SetName("Card" + std::to_string(id));
            this->m_Rarity = rarity;
        }
    };

    inline std::shared_ptr<SpellCard> Spell(int32_t id, const std::shared_ptr<GameCardRarity>& rarity)
    {
        // Handed out as a SpellCard, but the object's real class is WithRarity<SpellCard>. A
        // dynamic_cast to SpellCard works on it, an exact typeid comparison does not.
        return std::make_shared<WithRarity<SpellCard>>(id, rarity);
    }

    inline std::shared_ptr<Hero> HeroCard(int32_t id, const std::shared_ptr<GameCardRarity>& rarity)
    {
        return std::make_shared<WithRarity<Hero>>(id, rarity);
    }

    using FakeUnitCards = Scripts::Testing::InMemoryUnitCards;

    // The unlocked, owned and maxed spell cards a test lists; each owned card's top level takes
    // `MaxCards` copies.
    class FakeSpellCards final : public Scripts::Testing::OwnedSpellCardsStub
    {
    public:
        ENGINE_DECLARE_BASES(FakeSpellCards, OwnedSpellCardsStub);

        std::vector<std::shared_ptr<SpellCard>> Unlocked;
        std::vector<std::shared_ptr<Scripts::Runtime::Spells::ZelvanSpellCard>> Maxed;
        // The id and count of each AddZelvanCard call, in call order. The calls are only recorded:
        // they do not raise the count of an owned card.
        std::vector<std::pair<int32_t, int32_t>> Added;
        // Answers GetCardsNeededForLevel whatever the card and level, so owned cards in one test
        // share it. It starts at 0, so a test about the room left for copies has to set it.
        int32_t MaxCards = 0;

        std::vector<std::shared_ptr<SpellCard>> GetUnlockedCards() override { return Unlocked; }
        // The argument is ignored: the same list comes back as from the overload without one.
        std::vector<std::shared_ptr<SpellCard>> GetUnlockedCards(int32_t) override { return Unlocked; }
        std::vector<std::shared_ptr<Scripts::Runtime::Spells::ZelvanSpellCard>> GetMaxedCards() override
        {
            return Maxed;
        }
        void AddZelvanCard(int32_t card, int32_t count) override { Added.emplace_back(card, count); }
        int32_t GetCardsNeededForLevel(const Scripts::Runtime::Spells::ZelvanSpellCard&, int32_t) override
        {
            return MaxCards;
        }

        // An owned copy of the card: `count` copies at level 1 of 3, the next level at `next`.
        std::shared_ptr<Scripts::Runtime::Spells::ZelvanSpellCard> Own(const std::shared_ptr<SpellCard>& card,
                                                                       int32_t count, int32_t next)
        {
            auto stats = std::make_shared<Scripts::Runtime::Cards::Units::UnitDynamicStats>();
            // The id is copied from the card, so the player's stats and the card they belong to
            // agree.
            stats->id = card->Id();
            stats->count = count;
            stats->level = 1;
            auto upgrade = std::make_shared<Korvel::Framework::MetaCards::CardUpgradeDetails>();
            upgrade->SetCardsNeededForNextLevel(next);
            upgrade->SetMaxLevel(3);
            auto owned = std::make_shared<Scripts::Runtime::Spells::ZelvanSpellCard>();
            // The card gets the same stats object that was filled above, not the separate numbers,
            // so the three parts must be complete before this call.
            owned->Setup(card, stats, upgrade);
            Owned.push_back(owned);
            return owned;
        }
    };

    // The unlocked heroes a test lists.
    class FakeUnlockedHeroes final : public Scripts::Cards::IHeroCardsService
    {
    public:
        ENGINE_DECLARE_BASES(FakeUnlockedHeroes, IHeroCardsService);

        // Independent of Unlocked: a hero that should be found in both has to be put in both.
        std::vector<HeroCardReference> All;
        std::vector<HeroCardReference> Unlocked;

        // Returns a reference to the member, so a change to All shows through a result obtained
        // earlier, whereas GetUnlockedCards gives a copy.
        const std::vector<HeroCardReference>& GetAll() const override { return All; }
        std::vector<HeroCardReference> GetUnlockedCards() override { return Unlocked; }
        std::vector<std::shared_ptr<Scripts::Cards::UnOwnedZelvanCard>> GetUnOwnedCards(
            Scripts::Runtime::Player::IPlayerHeroes&) override
        {
            // No hero counts as unowned here, whatever All and the player's heroes hold.
            return {};
        }
    };

    using FakeUnitDatabase = Scripts::Testing::FakeUnitDatabase;

    // The player's services behind the amount services, and the services themselves, set up over
    // them: the unit, spell and hero services before the card dispatcher in the factory.
    struct AmountServices
    {
        // The context and the fakes are declared before the services, so they are built first and
        // destroyed last. The context receives the plain addresses of the fakes, so an object of
        // this struct has to stay where it was built: a copy or a move would leave its context
        // pointing into the old one.
        Scripts::Testing::FakeGameContext Context;
        Scripts::Testing::FakeWallet Wallet;
        FakeUnitCards UnitCards;
        FakeUnitDatabase UnitDatabase;
        FakeSpellCards SpellCards;
        FakeUnlockedHeroes HeroCards;
        Scripts::Testing::PlayerHeroesStub Heroes;

        std::shared_ptr<Scripts::Runtime::Rewards::CurrencyAmountRewardService> Currency =
            Engine::DataAsset::Create<Scripts::Runtime::Rewards::CurrencyAmountRewardService>();
        std::shared_ptr<Scripts::Runtime::Rewards::UnitCardRewardAmountService> Units =
            Engine::DataAsset::Create<Scripts::Runtime::Rewards::UnitCardRewardAmountService>();
        std::shared_ptr<Scripts::Runtime::Rewards::SpellCardAmountRewardService> Spells =
            Engine::DataAsset::Create<Scripts::Runtime::Rewards::SpellCardAmountRewardService>();
        std::shared_ptr<Scripts::Runtime::Rewards::HeroRewardService> HeroService =
            Engine::DataAsset::Create<Scripts::Runtime::Rewards::HeroRewardService>();
        std::shared_ptr<Scripts::Runtime::Rewards::UpgradeCardRewardAmountService> Upgrades =
            Engine::DataAsset::Create<Scripts::Runtime::Rewards::UpgradeCardRewardAmountService>();
        std::shared_ptr<Scripts::Runtime::Rewards::CardRewardAmountService> Cards =
            Engine::DataAsset::Create<Scripts::Runtime::Rewards::CardRewardAmountService>();

        // The services already exist when this body runs, created by the member initializers. What
        // remains is to register the fakes, connect the card dispatcher and initialize the
        // services.
        AmountServices()
        {
            Scripts::Runtime::Rewards::RegisterRewardAmountClasses();
            auto& services = Context.DependencyManager();
            // The fakes have to be in the context before the Initialize calls below, which are
            // given that context to find them in.
            services.Register(&Wallet);
            services.Register(&UnitCards);
            services.Register(&UnitDatabase);
            services.Register(&SpellCards);
            services.Register(&HeroCards);
            services.Register(&Heroes);
            // The dispatcher gets the very objects held by this struct, so a card amount sent
            // through Cards and one given to Units, Spells or HeroService directly meet the same
            // state. The spell service belongs in the member named SellCardAmountService.
            Cards->SellCardAmountService = Spells;
            Cards->UnitCardAmountService = Units;
            Cards->HeroRewardAmountService = HeroService;
            Currency->Initialize(Context);
            Units->Initialize(Context);
            Spells->Initialize(Context);
            HeroService->Initialize(Context);
            Upgrades->Initialize(Context);
        }
        ~AmountServices()
        {
            // This body runs before the members are destroyed, so the services and fakes still
            // exist during both resets. Without them, draws scripted by one test and classes
            // registered by the constructor would carry over into the next test of the same
            // process.
            Engine::Random::Reset();
            Engine::Reflect::TypeRegistry::Reset();
        }
    };
} // namespace RewardServicesTests
