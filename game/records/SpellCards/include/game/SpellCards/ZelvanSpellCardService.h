/*
 * Declares the service that joins three sources: the designers' spells, the player's card database
 * and the card repository. Initialize has to run first, since it stores the two services and files
 * the spells by id; after that, most calls take the card list from the repository and pass it to
 * the database. The configuration is optional and matters only for the unlock query by rank. The
 * service keeps no card state of its own, so counts and levels come from the database at each
 * call.
 */
#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/SpellCards/IZelvanSpellCardService.h"
#include "game/Spells/HeroSpell.h"

#include <map>
#include <memory>
#include <vector>

namespace Scripts::Runtime::Configuration
{
    // Forward declarations are enough here, as the header uses these types only through pointers
    // and references; the source file includes the full definitions.
    class IZelvanConfiguration;
}

namespace Scripts::Runtime::Spells
{
    class ISpellCardsPlayerDatabase;
    class ISpellCardsRepositoryService;

    // Turns owned spell cards into the spells heroes cast, and answers the card screens' and
    // rewards' questions about spell cards. A designer asset that is a service.
    class ZelvanSpellCardService : public Engine::DataAssetOf<ZelvanSpellCardService>,
                                   public IZelvanSpellCardService,
                                   public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(ZelvanSpellCardService, IZelvanSpellCardService, Boothstrap::IInitializableContext);

        // Files the spells under their card ids; two spells of one card throw.
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        // Leaves the filed spells and the service pointers in place; the next Initialize replaces
        // them.
        void DeInitialize() override {}
        // The same with the services given (tests and tools).
        void Initialize(ISpellCardsPlayerDatabase& database, ISpellCardsRepositoryService& repository,
                        Configuration::IZelvanConfiguration* configuration);

        // The designer list as it was set, including links that do not load, which Initialize
        // skips. It can be read before Initialize.
        const std::vector<Engine::AssetLink<HeroSpell>>& SpellDefinitions() const { return Spells; }

        DynamicHeroSpell GetHeroSpell(int32_t cardId) override;
        std::vector<std::shared_ptr<ZelvanSpellCard>> GeOwnedCards() override;
        std::shared_ptr<ZelvanSpellCard> GetZelvanCard(const std::shared_ptr<SpellCard>& spellCard) override;
        std::shared_ptr<ZelvanSpellCard> GetZelvanCard(int32_t spellCardId) override;
        Korvel::Framework::MetaCards::IConcreteCard& AddZelvanCard(Korvel::Framework::MetaCards::IConcreteCard& card,
                                                                   int32_t count) override;
        ZelvanSpellCard& AddZelvanCard(ZelvanSpellCard& card, int32_t count) override;
        void AddZelvanCard(int32_t card, int32_t count) override;
        std::vector<std::shared_ptr<Scripts::Cards::UnOwnedZelvanCard>> GetUnOwnedCards() override;
        std::vector<std::shared_ptr<Scripts::Cards::UnOwnedZelvanCard>> GetUnOwnedCards(int32_t arenaRank) override;
        std::vector<std::shared_ptr<SpellCard>> GetUnlockedCards() override;
        std::vector<std::shared_ptr<SpellCard>> GetUnlockedCards(int32_t arenaRank) override;
        Korvel::Framework::MetaCards::IConcreteCard& UpgradeZelvanCard(
            Korvel::Framework::MetaCards::IConcreteCard& card) override;
        ZelvanSpellCard& UpgradeZelvanCard(ZelvanSpellCard& card) override;
        std::vector<std::shared_ptr<ZelvanSpellCard>> GetMaxedCards() override;
        std::vector<std::shared_ptr<SpellCard>> GetAllCards() override;
        std::shared_ptr<Korvel::Framework::MetaCards::IGameCardUpgrade> GetCardUpgradeDetails(
            const ZelvanSpellCard& card, int32_t level) override;
        int32_t GetCardsNeededForLevel(const ZelvanSpellCard& card, int32_t level) override;

        // Designer field: the spells, each tied to its card.
        std::vector<Engine::AssetLink<HeroSpell>> Spells;

    private:
        // Both accessors throw std::logic_error until Initialize has run. Go through them and not
        // through the raw pointers, so that a call made too early fails with a clear message and
        // not on a null pointer.
        ISpellCardsPlayerDatabase& Database() const;
        ISpellCardsRepositoryService& Repository() const;

        // The index built from Spells, from which it differs in name only by the capital letter.
        // GetHeroSpell searches this map, so a change to Spells has no effect on it until
        // Initialize runs again.
        std::map<int32_t, std::shared_ptr<HeroSpell>> spells;
        // Not owned, like the two pointers below: the services must outlive their use here.
        ISpellCardsPlayerDatabase* m_PlayerCardsDatabase = nullptr;
        ISpellCardsRepositoryService* m_CardRepository = nullptr;
        // May be null even after Initialize; GetUnlockedCards with a rank then returns an empty
        // list.
        Configuration::IZelvanConfiguration* m_ZelvanConfiguration = nullptr;
    };
} // namespace Scripts::Runtime::Spells

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Spells::ZelvanSpellCardService>()
{
    using T = Scripts::Runtime::Spells::ZelvanSpellCardService;
    return Record<T>("ZelvanSpellCardService").Field("Spells", &T::Spells);
}
