/*
 * Works out which hero cards count as unlocked and builds previews of the heroes the player does
 * not own. Both Initialize overloads end in Setup, which keeps pointers to the services and a copy
 * of the hero references, and has to run before any query. GetUnOwnedCards filters and sorts those
 * references, then hands each loaded definition to ConstructUnOwned, which combines the hero
 * configuration, the unlock rules and the highest arena reached.
 */
#include "game/HeroCards/HeroCardsService.h"

#include "framework/Logging/LoggingConfiguration.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/BoothstrapCore/IZelvanConfiguration.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Configuration/HeroConfigurations.h"
#include "game/HeroCards/HeroesSettingCollection.h"
#include "game/HeroCards/IPlayerHeroes.h"
#include "game/RemoteConfig/ZelvanRemoteConfigService.h"
#include "game/Settings/SettingsManager.h"
#include "game/UnitCards/CardUnlocking.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Cards
{
    namespace
    {
        using External_Assets::HexCombat::Scripts::Core::Players::Hero;
        using External_Assets::HexCombat::Scripts::Core::Players::HeroAbility;

        // Without a configuration there are no unlock rules either. Callers take null as "nothing
        // is unlocked by rule" rather than as an error.
        const CardUnlocking* UnlockingOf(const Runtime::Configuration::IZelvanConfiguration* configuration)
        {
            return configuration != nullptr ? configuration->CardUnlocks() : nullptr;
        }
    } // namespace

    void HeroCardsService::Initialize(Runtime::Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        const auto* progress = locator.Get<Runtime::Arena::IBattleProgressService>();
        // The battle progress is the one service required here, since Setup takes it by reference.
        // The others are passed on as pointers and may be null.
        if (progress == nullptr)
            throw std::invalid_argument("The hero cards need the battle progress.");
        const auto* heroes = dynamic_cast<const HeroesSettingCollection*>(
            Runtime::Settings::SettingsManager::HeroesSettingsCollection());
        // A missing or wrongly typed collection costs the hero list but not the start of the
        // service: Setup receives null and keeps an empty list.
        if (heroes == nullptr)
            LoggingConfiguration::GetLogger<HeroCardsService>().Warning(
                "The settings registry row \"Heroes\" is not a HeroesSettingCollection: no hero cards are "
                "listed.");
        Setup(locator.Get<Runtime::Configuration::IZelvanConfiguration>(), *progress,
              locator.Get<Runtime::Player::IPlayerHeroes>(), heroes,
              locator.Get<Runtime::RemoteConfig::IZelvanRemoteConfigService>());
    }

    void HeroCardsService::Initialize(const Runtime::Configuration::IZelvanConfiguration& configuration,
                                      const Runtime::Arena::IBattleProgressService& progress,
                                      Runtime::Player::IPlayerHeroes* playerHeroes,
                                      const HeroesSettingCollection& heroes,
                                      Runtime::RemoteConfig::IZelvanRemoteConfigService* remoteConfig)
    {
        Setup(&configuration, progress, playerHeroes, &heroes, remoteConfig);
    }

    void HeroCardsService::Setup(const Runtime::Configuration::IZelvanConfiguration* configuration,
                                 const Runtime::Arena::IBattleProgressService& progress,
                                 Runtime::Player::IPlayerHeroes* playerHeroes, const HeroesSettingCollection* heroes,
                                 Runtime::RemoteConfig::IZelvanRemoteConfigService* remoteConfig)
    {
        m_ZelvanConfiguration = configuration;
        m_BattleProgressService = &progress;
        m_PlayerHeroes = playerHeroes;
        m_RemoteConfig = remoteConfig;
        // The references are copied, so a later change to the settings collection is not seen here
        // until Setup runs again.
        m_Heroes = heroes != nullptr ? heroes->GetAll() : std::vector<HeroCardReference>();
    }

    // Joins two sources: the cards the unlock rules grant for the highest arena reached, then the
    // owned heroes missing from that list. A hero the player got before reaching its arena
    // therefore still counts as unlocked.
    std::vector<HeroCardsService::HeroCardReference> HeroCardsService::GetUnlockedCards()
    {
        std::vector<HeroCardReference> unlocked;
        if (const CardUnlocking* unlocking = UnlockingOf(m_ZelvanConfiguration))
            unlocked = unlocking->GetUnlockedHeroCards(m_BattleProgressService->MaxArenaReached());
        // With no player heroes to ask, the result of the unlock rules stands alone.
        if (m_PlayerHeroes == nullptr)
            return unlocked;
        for (const HeroCardReference& reference : m_Heroes)
        {
            std::shared_ptr<CardsPlayerHero> owned;
            if (!m_PlayerHeroes->TryToGetHero(reference.Id(), owned))
                continue;
            // A hero that is both unlocked by arena and owned must appear once, so it is looked up
            // before it is added.
            if (std::find(unlocked.begin(), unlocked.end(), reference) == unlocked.end())
                unlocked.push_back(reference);
        }
        return unlocked;
    }

    std::vector<std::shared_ptr<UnOwnedZelvanCard>> HeroCardsService::GetUnOwnedCards(
        Runtime::Player::IPlayerHeroes& playerHeroes)
    {
        // The pointers lead into m_Heroes, which stays unchanged during this call, so sorting
        // moves pointers instead of whole references.
        std::vector<const HeroCardReference*> notOwned;
        for (const HeroCardReference& reference : m_Heroes)
        {
            const std::string name = reference.Name();
            const auto& owned = playerHeroes.PlayerHeroes();
            // Ownership is decided by an exact comparison of names, not by id as in
            // GetUnlockedCards. Null entries in the player's list match nothing.
            const bool isOwned =
                std::any_of(owned.begin(), owned.end(),
                            [&name](const auto& hero) { return hero != nullptr && hero->DisplayName() == name; });
            if (!isOwned)
                notOwned.push_back(&reference);
        }
        // Orders by faction id, then by rarity within a faction. The sort is stable, so ties keep
        // the order of the settings: factions 3, 1, 3 with equal rarity become 1, 3, 3 with the
        // two 3s in their former order.
        std::stable_sort(notOwned.begin(), notOwned.end(),
                         [](const HeroCardReference* a, const HeroCardReference* b)
                         {
                             const int32_t factionA = a->FractionId();
                             const int32_t factionB = b->FractionId();
                             if (factionA != factionB)
                                 return factionA < factionB;
                             return a->Rarity() < b->Rarity();
                         });
        std::vector<std::shared_ptr<UnOwnedZelvanCard>> previews;
        for (const HeroCardReference* reference : notOwned)
        {
            // A definition that cannot be loaded is logged and skipped, so one bad entry does not
            // cost the player the other previews. The result can be shorter than the list of
            // heroes not owned.
            const std::shared_ptr<Hero> card = reference->GetHero();
            if (card == nullptr)
            {
                LoggingConfiguration::GetLogger<HeroCardsService>().Error(
                    "The hero card {} cannot be loaded for its preview.", reference->ToString());
                continue;
            }
            previews.push_back(ConstructUnOwned(card));
        }
        return previews;
    }

    std::shared_ptr<UnOwnedZelvanCard> HeroCardsService::ConstructUnOwned(const std::shared_ptr<Hero>& card) const
    {
        const Runtime::Configuration::HeroConfigurations* heroConfig =
            m_ZelvanConfiguration != nullptr ? m_ZelvanConfiguration->HeroConfig() : nullptr;
        // Previews cannot be priced or ranked without this configuration. The exception is not
        // caught in GetUnOwnedCards, so it ends the whole list, unlike a single definition that
        // fails to load.
        if (heroConfig == nullptr)
            throw std::logic_error("The root configuration names no hero configurations.");
        if (card->Rarity() == nullptr)
            throw std::out_of_range("The hero card '" + card->Name() + "' has no rarity.");

        // The two -1 arguments give the preview level 1 and the definition's own starting rank,
        // the state in which the abilities and upgrade details below are worked out.
        std::shared_ptr<CardsPlayerHero> preview = CardsPlayerHero::Create(card, -1, -1);
        // Abilities are fetched up to the highest rank of the rarity, not the preview's rank, so
        // the locked ones are listed too. At rank 1, an ability with UnlockRank 3 is added at
        // level 1 with its Unlocked flag false.
        const int topRank = heroConfig->GetHeroMaxRank(*card->Rarity());
        preview->Abilities.clear();
        for (const auto& setup : card->GetAbilities(topRank))
            preview->Abilities.push_back(HeroAbility{setup, 1, preview->Rank() >= setup->UnlockRank});
        preview->SetUpgradeDetails(std::make_shared<ZelvanCardUpgrade>(heroConfig->GetHeroUpgradeDetails(*preview)));
        preview->RefreshMana();

        auto unOwned = std::make_shared<UnOwnedZelvanCard>();
        unOwned->Card = preview;
        // Names match exactly: two different names never match, whatever their hash codes.
        const std::string name = card->Name();
        const auto namedHere = [&name](const auto& reference) { return reference.Name() == name; };
        // INT_MAX stands for "no arena unlocks this hero". With arena 5 reached, an entry of rank
        // 4 gives 5 >= 4 and the hero is unlocked; with no entry the same comparison fails.
        unOwned->UnlockRank = INT_MAX;
        unOwned->UnlockInCompetitions = false;
        if (const CardUnlocking* unlocking = UnlockingOf(m_ZelvanConfiguration))
        {
            // The search stops at the first entry that lists the hero, so the order of
            // RankUnlockCards decides when a hero is listed under several ranks.
            for (const ArenaRankCards& entry : unlocking->RankUnlockCards)
                if (std::any_of(entry.HeroCards.begin(), entry.HeroCards.end(), namedHere))
                {
                    unOwned->UnlockRank = entry.Rank;
                    break;
                }
            unOwned->UnlockInCompetitions = std::any_of(unlocking->CompetitionUnlockCards.begin(),
                                                        unlocking->CompetitionUnlockCards.end(), namedHere);
        }
        unOwned->Unlocked = m_BattleProgressService->MaxArenaReached() >= unOwned->UnlockRank;
        unOwned->UnlockInShop = card->ShopOnly;
        return unOwned;
    }
} // namespace Scripts::Cards
