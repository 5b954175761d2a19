/*
 * Owns the player's live heroes and keeps the saved record in step with them. Initialize stores
 * the services and registers with the persistence manager; OnStart then loads the record or
 * creates default heroes, builds live heroes from it, picks the leader and subscribes to stat
 * changes. From then on the live heroes are the source: methods that change them call FlushData,
 * which rewrites the record and saves it. Paid upgrades spend currency before the rank or level is
 * raised, and changes are announced through messages.
 */
#include "game/HeroCards/PlayerHeroesService.h"

#include "engine/core/MathCs.h"
#include "framework/Core/Messages.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Persistence/IPersistenceManager.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/BoothstrapCore/IZelvanConfiguration.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Configuration/HeroConfigurations.h"
#include "game/Configuration/PlayerCardsChangeArgs.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/Events/ChannelId.h"
#include "game/Events/ProfileEventArgs.h"
#include "game/HeroCards/HeroLevelUpArgs.h"
#include "game/HeroCards/HeroesSettingCollection.h"
#include "game/HeroCards/IHeroCardsService.h"
#include "game/HeroCards/PlayerDataHelper.h"
#include "game/Settings/SettingsManager.h"
#include "game/UnitCards/IZelvanUnitCardService.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::Player
{
    namespace
    {
        using Korvel::Framework::Core::Messages;

        bool HasTemplateId(const std::shared_ptr<Units::CardUnitStack>& stack, int32_t cardId)
        {
            return stack != nullptr && stack->UnitTemplate() != nullptr && stack->UnitTemplate()->Id() == cardId;
        }

        // Shared by the grant on level-up and the recount on start, which have to agree or heroes
        // would gain or lose points after a restart.
        constexpr int32_t StatPointsPerLevel = 5;
    } // namespace

    void PlayerHeroesService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        auto* manager = locator.Get<Korvel::Framework::Persistence::IPersistenceManager>();
        const auto* progress = locator.Get<Arena::IBattleProgressService>();
        const auto* configuration = locator.Get<Configuration::IZelvanConfiguration>();
        auto* heroCards = locator.Get<Scripts::Cards::IHeroCardsService>();
        auto* unitCards = locator.Get<Cards::Units::IZelvanUnitCardService>();
        auto* army = locator.Get<IPlayerArmy>();
        auto* currencies = locator.Get<Currencies::ICurrencyInventory>();
        // The cast gives null both for a missing collection and for one of another type, so a
        // single check below covers the two cases.
        const auto* heroSettings = dynamic_cast<const Scripts::Cards::HeroesSettingCollection*>(
            Settings::SettingsManager::HeroesSettingsCollection());
        // The other overload takes references, so every pointer has to be checked before it is
        // dereferenced for that call.
        if (manager == nullptr || progress == nullptr || configuration == nullptr || heroCards == nullptr ||
            unitCards == nullptr || army == nullptr || currencies == nullptr)
            throw std::invalid_argument("The player heroes need the persistence manager, the battle progress, the root "
                                        "configuration, the hero cards, the unit cards, the player army and the "
                                        "wallet.");
        if (heroSettings == nullptr)
            throw std::invalid_argument("The hero settings (row \"Heroes\" of the settings registry) are missing or "
                                        "are not a HeroesSettingCollection.");
        Initialize(*manager, *progress, *configuration, *heroCards, *unitCards, *army, *currencies, *heroSettings);
    }

    void PlayerHeroesService::Initialize(Korvel::Framework::Persistence::IPersistenceManager& manager,
                                         const Arena::IBattleProgressService& progress,
                                         const Configuration::IZelvanConfiguration& configuration,
                                         Scripts::Cards::IHeroCardsService& heroCards,
                                         Cards::Units::IZelvanUnitCardService& unitCards, IPlayerArmy& army,
                                         Currencies::ICurrencyInventory& currencies,
                                         const Scripts::Cards::HeroesSettingCollection& heroSettings)
    {
        m_BattleProgress = &progress;
        m_Configuration = &configuration;
        m_HeroCards = &heroCards;
        m_UnitCardService = &unitCards;
        m_PlayerArmy = &army;
        m_Currencies = &currencies;
        m_HeroSettings = &heroSettings;
        // Registration comes last, when all service pointers are set, so a callback from the
        // manager does not meet a half-prepared service.
        RegisterToManager(manager);
    }

    void PlayerHeroesService::DeInitialize()
    {
        // The delegate is built from the same object and method as in Listen, so that it equals
        // the one to be removed. Emptying the list afterwards lets Listen subscribe the same
        // heroes again.
        for (CardsPlayerHero* hero : m_Listened)
            hero->OnHeroStatsChange.Remove(Engine::Delegate<void(IPlayerHero*, const PlayerHeroChange&)>(
                this, &PlayerHeroesService::OnHeroStatsChanged));
        m_Listened.clear();
    }

    void PlayerHeroesService::OnLoadSuccessful(std::shared_ptr<HeroCardsData> loadedData)
    {
        // A load that succeeds without data is handled as a failed one, which keeps m_Data usable
        // for the code that dereferences it.
        if (loadedData == nullptr)
        {
            OnLoadUnSuccessful();
            return;
        }
        m_Data = std::move(loadedData);
        m_RecordLoaded = true;
    }

    void PlayerHeroesService::OnLoadUnSuccessful()
    {
        // A record a migration placed is kept.
        if (!m_RecordPlaced)
            m_Data = std::make_shared<HeroCardsData>();
        // This flag speaks for the load alone. A placed record is remembered by m_RecordPlaced,
        // and OnStart accepts either.
        m_RecordLoaded = false;
    }

    void PlayerHeroesService::PlaceMigratedRecord(std::shared_ptr<HeroCardsData> record)
    {
        // A null record becomes an empty one. It still counts as stored, and OnStart falls back to
        // the default heroes when no hero can be built from it.
        m_Data = record != nullptr ? std::move(record) : std::make_shared<HeroCardsData>();
        m_RecordPlaced = true;
        Save();
    }

    void PlayerHeroesService::OnStart()
    {
        // The flag is cleared first so that it reflects this load. It is read right after Load
        // returns, so the load callbacks must have run by then.
        m_RecordLoaded = false;
        Load();
        const bool fromStore = m_RecordLoaded || m_RecordPlaced;
        if (!fromStore)
            SetupDefaultHeroes();
        // Heroes are built from the record even when it was just filled with defaults, so new and
        // returning players go through the same path.
        BuildHeroes();
        FixExperience();
        // The fallback is for stored records only. If the defaults themselves produced no hero, a
        // second attempt with the same configuration would gain nothing.
        if (m_PlayerHeroes.empty() && fromStore)
        {
            // Logged before the defaults are set up, because SetupDefaultHeroes replaces m_Data
            // and the old SelectedHero with it.
            LoggingConfiguration::GetLogger<PlayerHeroesService>().Error(
                "No valid player heroes loaded from save (SelectedHero={}). Restoring default heroes.",
                m_Data->SelectedHero);
            SetupDefaultHeroes();
            BuildHeroes();
        }

        m_PlayerHero = nullptr;
        for (const auto& hero : m_PlayerHeroes)
            if (hero->CardId() == m_Data->SelectedHero)
            {
                m_PlayerHero = hero;
                break;
            }
        // The saved choice may name a hero that was left out while building. The first hero then
        // leads, and the id is written back so that record and leader agree.
        if (m_PlayerHero == nullptr && !m_PlayerHeroes.empty())
            m_PlayerHero = m_PlayerHeroes.front();
        if (m_PlayerHero != nullptr)
            m_Data->SelectedHero = m_PlayerHero->CardId();

        // Subscribing waits until building is over. A stat event during BuildHeroes would
        // otherwise reach FlushData, which clears the very list of records being walked.
        for (const auto& hero : m_PlayerHeroes)
            Listen(*hero);
    }

    void PlayerHeroesService::SetupDefaultHeroes()
    {
        m_Data = std::make_shared<HeroCardsData>();
        const auto& defaults = m_Configuration->DefaultHeroes();
        // The first default also becomes the selected hero at the end, so it must exist; a null
        // entry further back is merely skipped.
        if (defaults.empty() || defaults.front() == nullptr)
        {
            // Nothing to lead the army: the player starts without a hero rather than not at all.
            LoggingConfiguration::GetLogger<PlayerHeroesService>().Error(
                "The root configuration names no default heroes: the player has no hero (SelectedHero=0).");
            return;
        }
        for (const auto& definition : defaults)
        {
            if (definition == nullptr)
                continue;
            try
            {
                // The hero works on a clone, so the configured definition keeps its own values. It
                // lives only long enough to be turned into a record, from which BuildHeroes makes
                // the lasting one.
                auto hero = CardsPlayerHero::Create(definition->CloneHero(), definition->StartingRank, 1);
                hero->RefreshMana();
                // The count has to be set before SetupUpgradeDetails, which compares it with the
                // cards needed for the next rank.
                hero->SetCount(1);
                SetupAbilities(*hero, nullptr);
                SetupUpgradeDetails(*hero);
                m_Data->Heroes.push_back(PlayerDataHelper::ConvertHeroToDataDetails(*hero));
            }
            catch (const std::exception& error)
            {
                // Each default is tried on its own, so one that fails does not keep the others
                // from the player.
                LoggingConfiguration::GetLogger<PlayerHeroesService>().Error("The default hero {} is left out: {}",
                                                                             definition->Id(), error.what());
            }
        }
        // This is the first configured default even if it was left out above. OnStart then finds
        // no such hero and lets the first one built lead.
        m_Data->SelectedHero = defaults.front()->Id();
    }

    void PlayerHeroesService::BuildHeroes()
    {
        m_PlayerHeroes.clear();
        const auto& allHeroes = m_HeroCards->GetAll();
        for (const HeroCardDetails& record : m_Data->Heroes)
        {
            try
            {
                auto hero = PlayerDataHelper::ConvertDataDetailsToHero(record, m_PlayerArmy->Army(), allHeroes);
                // Rank and count come from the conversion above and decide the upgrade details, so
                // this cannot move before it.
                SetupUpgradeDetails(*hero);
                SetupAbilities(*hero, &record.Abilites);
                // Replaces the saved number of unspent points with one derived from level and
                // stats.
                RecountStatPoints(*hero);
                m_PlayerHeroes.push_back(std::move(hero));
            }
            catch (const std::exception& error)
            {
                // The failure stays with this record: it is logged with its id and the loop goes
                // on to the next hero.
                LoggingConfiguration::GetLogger<PlayerHeroesService>().Error("The saved hero {} is left out: {}",
                                                                             record.Id, error.what());
            }
        }
    }

    // Lifts experience that is too low for the saved level up to the start of that level. If level
    // 3 began at 500, a saved 120 would become 500 and a saved 620 would stay. Heroes at the top
    // level are skipped.
    void PlayerHeroesService::FixExperience()
    {
        const auto* levels = m_HeroSettings->HeroLevelsConfig;
        if (levels == nullptr)
            throw std::logic_error("The hero settings have no level table (\"LevelsConfig\").");
        for (const auto& hero : m_PlayerHeroes)
        {
            if (hero->IsMaxLevel())
                continue;
            const float levelStart = levels->GetLevelXPRange(hero->Level()).x;
            if (static_cast<float>(hero->Experience()) < levelStart)
                hero->SetExperience(static_cast<int64_t>(levelStart));
        }
    }

    const Configuration::HeroConfigurations& PlayerHeroesService::HeroConfig() const
    {
        const Configuration::HeroConfigurations* config = m_Configuration->HeroConfig();
        if (config == nullptr)
            throw std::logic_error("The root configuration names no hero configurations.");
        return *config;
    }

    int PlayerHeroesService::HeroMaxRank(const CardsPlayerHero& hero) const
    {
        // The highest rank is looked up by rarity, so a hero without one is rejected here before
        // the pointer is dereferenced.
        if (hero.Rarity() == nullptr)
            throw std::out_of_range("The hero " + std::to_string(hero.CardId()) + " has no rarity.");
        return HeroConfig().GetHeroMaxRank(*hero.Rarity());
    }

    // Recomputes everything that depends on rank and count, so it has to run again after a rank
    // change.
    void PlayerHeroesService::SetupUpgradeDetails(CardsPlayerHero& hero) const
    {
        auto details = std::make_shared<Scripts::Cards::ZelvanCardUpgrade>(HeroConfig().GetHeroUpgradeDetails(hero));
        const bool fullyUpgraded = hero.Rank() >= HeroMaxRank(hero);
        hero.SetIsFullyUpgraded(fullyUpgraded);
        // Both conditions must hold. With a top rank of 5 and 10 cards needed, a rank 2 hero is
        // upgradable at 10 cards but not at 9, and a rank 5 hero is not at any count. The details
        // are read here because the next step but one moves them away.
        hero.SetIsUpgradable(!fullyUpgraded && hero.Count() >= details->CardsNeededForNextLevel());
        hero.SetUpgradeDetails(std::move(details));
    }

    // Rebuilds the list from the definition and takes only the levels from the saved data, so a
    // saved ability the definition no longer has disappears. A null list means a new hero, whose
    // abilities start at level 1.
    void PlayerHeroesService::SetupAbilities(CardsPlayerHero& hero, const std::vector<AbilityData>* saved) const
    {
        hero.Abilities.clear();
        if (hero.Hero() == nullptr)
            return;
        // Abilities are taken up to the highest rank of the hero's rarity. Those above the current
        // rank are present but locked, so a later rank-up only has to update the flags.
        for (const auto& setup : hero.Hero()->GetAbilities(HeroMaxRank(hero)))
        {
            if (setup == nullptr)
                continue;
            int32_t level = 1;
            if (saved != nullptr)
            {
                auto found =
                    std::find_if(saved->begin(), saved->end(),
                                 [&setup](const AbilityData& data) { return data.AbilityId == setup->HeroAbilityId; });
                if (found != saved->end())
                    level = found->AbilityLevel;
            }
            hero.Abilities.push_back(HeroAbility{setup, level, hero.Rank() >= setup->UnlockRank});
        }
    }

    void PlayerHeroesService::RecountStatPoints(CardsPlayerHero& hero) const
    {
        // The base stats come from the settings, not from the hero's own definition, which is a
        // clone that already contains the placed points.
        const auto* reference = m_HeroSettings->GetHero(hero.CardId());
        const auto base = reference != nullptr ? reference->GetHero() : nullptr;
        if (base == nullptr)
            throw std::out_of_range("Hero card with ID " + std::to_string(hero.CardId()) + " not found");
        int32_t placed = 0;
        for (int stat = 1; stat <= 5; ++stat)
            placed += std::max(0, hero.Hero()->Stats.GetStat(stat) - base->Stats.GetStat(stat));
        // Level 1 earns nothing and each further level earns 5. At level 4 that is 5 * 4 - 5 = 15;
        // stats raised by 2, 4 and 1 use 7 and leave 8. If more points are placed than earned, the
        // result is 0, not a negative number.
        hero.SetStatsToDistribute(std::max(0, StatPointsPerLevel * hero.Level() - StatPointsPerLevel - placed));
    }

    void PlayerHeroesService::Listen(CardsPlayerHero& hero)
    {
        // A second subscription would save twice for a single change, so a hero already in the
        // list is skipped.
        if (std::find(m_Listened.begin(), m_Listened.end(), &hero) != m_Listened.end())
            return;
        hero.OnHeroStatsChange.Add(Engine::Delegate<void(IPlayerHero*, const PlayerHeroChange&)>(
            this, &PlayerHeroesService::OnHeroStatsChanged));
        m_Listened.push_back(&hero);
    }

    void PlayerHeroesService::OnHeroStatsChanged(IPlayerHero*, const PlayerHeroChange&)
    {
        // The arguments are not needed, since every hero is written again whichever one changed.
        FlushData();
    }

    // For operations that make no sense without a leader. Methods that can give a sensible answer
    // without one test m_PlayerHero themselves.
    Scripts::Cards::CardsPlayerHero& PlayerHeroesService::Selected() const
    {
        if (m_PlayerHero == nullptr)
            throw std::logic_error("The player has no hero to lead the army.");
        return *m_PlayerHero;
    }

    int32_t PlayerHeroesService::HeroUnitSlots() const
    {
        return HeroConfig().GetUnitSlotCount(m_BattleProgress->MaxArenaReached());
    }

    void PlayerHeroesService::AddUnitToHero(int32_t unitId, int32_t slotIndex)
    {
        CardsPlayerHero& hero = Selected();
        // A unit the hero already leads just changes its slot. With unit 7 in slot 0, a call for
        // slot 2 updates the position and adds no second stack.
        if (hero.FindStack(unitId) == nullptr)
        {
            const auto& army = m_PlayerArmy->Army().Army();
            auto found = std::find_if(army.begin(), army.end(),
                                      [unitId](const auto& stack) { return HasTemplateId(stack, unitId); });
            if (found == army.end())
                throw std::invalid_argument("The player army has no stack of unit card " + std::to_string(unitId) +
                                            " to give the hero.");
            // The hero and the player army now share this stack, so a change to it shows in both.
            hero.Units->Army().push_back(*found);
        }
        hero.StackPositions()[unitId] = slotIndex;
        FlushData();
    }

    void PlayerHeroesService::RemoveUnitFromHero(int32_t unitId)
    {
        CardsPlayerHero& hero = Selected();
        auto& stacks = hero.Units->Army();
        auto found = std::find_if(stacks.begin(), stacks.end(),
                                  [unitId](const auto& stack) { return HasTemplateId(stack, unitId); });
        // Only the hero lets go of the stack; the player army still holds it. A unit the hero does
        // not lead passes through without an error.
        if (found != stacks.end())
            stacks.erase(found);
        // Stack and slot have to go together before the save. A stack left without a slot would
        // make the conversion in FlushData throw.
        hero.StackPositions().erase(unitId);
        FlushData();
    }

    void PlayerHeroesService::AddHeroExperience(int32_t experience)
    {
        // Experience without a hero is logged and dropped rather than raised as an exception,
        // unlike the unit methods, which go through Selected.
        if (m_PlayerHero == nullptr)
        {
            LoggingConfiguration::GetLogger<PlayerHeroesService>().Error(
                "Hero experience {} is lost: the player has no hero.", experience);
            return;
        }
        AddHeroExperience(*m_PlayerHero, experience);
    }

    void PlayerHeroesService::AddHeroExperience(CardsPlayerHero& hero, int64_t experience)
    {
        if (hero.IsMaxLevel())
            return;
        // The sum is fixed before the loop, because the loop overwrites the hero's experience.
        // Thresholds are totals, not amounts per level. With 80 held, 250 gained and thresholds of
        // 100, 300 and 600, the total of 330 passes two of them: the hero rises two levels, gets
        // 10 points and ends at 330.
        const int64_t total = hero.Experience() + experience;
        bool leveled = false;
        while (!hero.IsMaxLevel())
        {
            const int64_t next = GetNextLevelExperience(hero);
            if (total < next)
                break;
            // Experience is set to the threshold just passed, so it already fits the new level if
            // that level turns out to be the last.
            hero.SetExperience(next);
            hero.SetLevel(hero.Level() + 1);
            hero.SetStatsToDistribute(hero.StatsToDistribute() + StatPointsPerLevel);
            hero.RefreshMana();
            leveled = true;
        }
        if (leveled)
        {
            // At the cap the hero stays at the start of its level and the rest is dropped.
            if (!hero.IsMaxLevel())
                hero.SetExperience(total);
            Messages::Publish(Events::ChannelId::HERO_LEVELED_UP, Scripts::Events::HeroLevelUpArgs::Create(&hero));
        }
        else if (experience > 0)
        {
            // Reached when no threshold was passed. A gain of zero or less leaves the experience
            // as it is.
            hero.SetExperience(hero.Experience() + experience);
        }
        FlushData();
    }

    // Reads the threshold for leaving the hero's current level, so AddHeroExperience has to ask
    // again after each level gained.
    int64_t PlayerHeroesService::GetNextLevelExperience(const CardsPlayerHero& hero) const
    {
        const auto* levels = m_HeroSettings->HeroLevelsConfig;
        if (levels == nullptr)
            throw std::logic_error("The hero settings have no level table (\"LevelsConfig\").");
        return levels->GetNextLevelExperience(hero.Level());
    }

    void PlayerHeroesService::ChangeHero(IPlayerHero* hero)
    {
        // Heroes are compared by address, so a preview or copy with the same card id is refused.
        // The owned pointer is cast to the interface first because the two may differ in address
        // within one object.
        for (const auto& owned : m_PlayerHeroes)
            if (static_cast<IPlayerHero*>(owned.get()) == hero)
            {
                m_PlayerHero = owned;
                FlushData();
                return;
            }
        throw std::invalid_argument("Only an owned hero can lead the army.");
    }

    std::vector<ArmyStackCard> PlayerHeroesService::GetHeroCardArmy()
    {
        std::vector<ArmyStackCard> cards;
        // A player without a hero gets an empty list, not an exception.
        if (m_PlayerHero == nullptr)
            return cards;
        for (const auto& stack : m_PlayerHero->Units->Army())
        {
            const int32_t id = stack->UnitTemplate()->Id();
            // Joins the stack with the unit card looked up under the same id, so the caller gets
            // both without another search.
            cards.push_back(ArmyStackCard{id, m_UnitCardService->GetZelvanCard(id), stack});
        }
        return cards;
    }

    bool PlayerHeroesService::TryToGetHero(const Hero& hero, std::shared_ptr<CardsPlayerHero>& found) const
    {
        return TryToGetHero(hero.Id(), found);
    }

    bool PlayerHeroesService::TryToGetHero(int32_t heroId, std::shared_ptr<CardsPlayerHero>& found) const
    {
        for (const auto& hero : m_PlayerHeroes)
            if (hero->CardId() == heroId)
            {
                found = hero;
                return true;
            }
        // The output is reset on failure, so a caller that passes in a pointer already in use does
        // not go on with the former hero.
        found = nullptr;
        return false;
    }

    // Adds cards to an owned hero or creates the hero if it is new. Both paths end in the same
    // announcement and save.
    void PlayerHeroesService::AddHero(int32_t heroId, int32_t count)
    {
        std::shared_ptr<CardsPlayerHero> hero;
        int32_t oldCount = 0;
        if (TryToGetHero(heroId, hero))
        {
            oldCount = hero->Count();
            hero->SetCount(oldCount + count);
            const auto* details = hero->UpgradeDetails();
            // The rank has not changed, so the existing upgrade details still apply and only the
            // flag is computed again. Without details the required number is taken as 0.
            hero->SetIsUpgradable(!hero->IsFullyUpgraded() &&
                                  hero->Count() >= (details != nullptr ? details->CardsNeededForNextLevel() : 0));
        }
        else
        {
            const auto* reference = m_HeroSettings->GetHero(heroId);
            const auto definition = reference != nullptr ? reference->GetHero() : nullptr;
            if (definition == nullptr)
                throw std::out_of_range("Hero card with ID " + std::to_string(heroId) + " not found");
            hero = CardsPlayerHero::Create(definition->CloneHero(), reference->StartingRank(), 1);
            // A new hero starts with at least one card, so a count of 0 or less still gives 1. As
            // with the defaults, the count comes before SetupUpgradeDetails, which reads it.
            hero->SetCount(std::max(count, 1));
            hero->RefreshMana();
            SetupUpgradeDetails(*hero);
            SetupAbilities(*hero, nullptr);
            m_PlayerHeroes.push_back(hero);
            // Points spent on a new hero are saved like those of the heroes owned at start.
            Listen(*hero);
            // A player who had no hero gets this one as leader at once, so the army can be used
            // without a call to ChangeHero.
            if (m_PlayerHero == nullptr)
                m_PlayerHero = hero;
        }
        // The change is taken from the real counts, not from the argument. Adding 3 to a hero with
        // 5 reports 3; a new hero added with a count of 0 reports 1 and is marked as new.
        PublishCardChange(*hero, hero->Count() - oldCount, oldCount == 0, 0);
        FlushData();
    }

    void PlayerHeroesService::PublishCardChange(const CardsPlayerHero& hero, int32_t countChange, bool isNew,
                                                int32_t levelChange) const
    {
        // The first message carries plain numbers and goes out for any hero card. The second needs
        // the definition and is skipped when there is none.
        Messages::Publish(Events::ChannelId::Cards::HERO_CARD_CHANGED,
                          Scripts::Events::CardChangeArgs{hero.CardId(), countChange, isNew, levelChange, 0});
        if (hero.Hero() == nullptr)
            return;
        auto change = Scripts::Events::PlayerCardsChangeArgs::Create(*hero.Hero(), isNew);
        // The message points to a local object, so a listener must not keep the pointer after the
        // call.
        Messages::Publish(Events::ChannelId::Cards::PLAYER_CARD_CHANGED, &change);
    }

    // Finds the lowest unused slot. With 4 slots and positions 0, 1 and 3 taken it returns 2. With
    // all slots taken, or without a hero, it returns -1, so callers must check before using the
    // result as a position.
    int32_t PlayerHeroesService::GetFreeSlotPosition() const
    {
        if (m_PlayerHero == nullptr)
            return -1;
        const auto& positions = m_PlayerHero->StackPositions();
        // The number of slots follows from the highest arena reached, so a full hero can have a
        // free slot again after progress.
        const int32_t slots = HeroUnitSlots();
        for (int32_t slot = 0; slot < slots; ++slot)
        {
            const bool used = std::any_of(positions.begin(), positions.end(),
                                          [slot](const auto& entry) { return entry.second == slot; });
            if (!used)
                return slot;
        }
        return -1;
    }

    bool PlayerHeroesService::CanUpgradeHeroRank(IPlayerHero* hero) const
    {
        const auto* card = dynamic_cast<const CardsPlayerHero*>(hero);
        if (card == nullptr || card->UpgradeDetails() == nullptr)
            return false;
        // Tests rank and count afresh instead of relying on the stored flags. Currency is a
        // separate question, answered by HaveEnoughCurrencyForUpgrade.
        return card->Rank() < HeroMaxRank(*card) && card->Count() >= card->UpgradeDetails()->CardsNeededForNextLevel();
    }

    bool PlayerHeroesService::HaveEnoughCurrencyForUpgrade(Korvel::Framework::MetaCards::IConcreteCard& hero,
                                                           const std::optional<std::string>& checkSource)
    {
        const auto* details = dynamic_cast<const Scripts::Cards::ZelvanCardUpgrade*>(hero.UpgradeDetails());
        // Upgrade details that are absent or of another type carry no known price, so the answer
        // is no.
        if (details == nullptr)
            return false;
        // Each cost is checked by itself. An empty list of costs counts as affordable.
        return std::all_of(details->Resources.begin(), details->Resources.end(),
                           [&](const CurrencyChange& change) { return m_Currencies->HasEnough(change, checkSource); });
    }

    void PlayerHeroesService::UpgradeHeroRank(IPlayerHero* hero, bool freeUpdate)
    {
        auto* card = dynamic_cast<CardsPlayerHero*>(hero);
        if (card == nullptr)
            throw std::invalid_argument("Only a hero card can rank up.");
        // The costs are read before SetRank and SetupUpgradeDetails, since the latter replaces the
        // details with those of the following rank. A free upgrade skips the payment but takes all
        // the other steps.
        if (!freeUpdate)
            if (const auto* details = card->ZelvanUpgradeDetails())
            {
                // Hero cards are not spent: the count is a cumulative threshold.
                auto transaction = m_Currencies->WithReason(
                    std::string("hero_rank_up"),
                    card->Hero() != nullptr ? std::optional<std::string>(card->Hero()->Name()) : std::nullopt);
                for (const CurrencyChange& change : details->Resources)
                    transaction->Spend(change);
            }
        card->SetRank(card->Rank() + 1);
        SetupUpgradeDetails(*card);
        // The list already holds the abilities of higher ranks, so only the flags are updated and
        // the levels reached so far are kept. Going from rank 2 to 3 unlocks those with an
        // UnlockRank of 3.
        for (HeroAbility& ability : card->Abilities)
            if (ability.Settings != nullptr)
                ability.Unlocked = card->Rank() >= ability.Settings->UnlockRank;
        // Saved before the announcement, so the record already holds the new rank when listeners
        // run.
        FlushData();
        PublishCardChange(*card, 0, false, 1);
    }

    std::vector<Korvel::Framework::Currencies::CurrencyChange> PlayerHeroesService::GetAbilityUpgradeCost(
        const HeroAbility& ability, int32_t levelSetupLevel) const
    {
        // Prices depend on the tier and the target level. Missing settings and a missing tier end
        // in the same exception.
        const auto* tier = ability.Settings != nullptr ? ability.Settings->Tier.Get() : nullptr;
        if (tier == nullptr)
            throw std::out_of_range("The ability has no tier to price its levels by.");
        return HeroConfig().GetAbilitySettings(*tier, levelSetupLevel).UpgradeCost;
    }

    void PlayerHeroesService::UpgradeAbility(HeroAbility& ability, int32_t levelSetupLevel, bool isFree)
    {
        if (!isFree)
        {
            auto transaction = m_Currencies->WithReason(
                std::string("hero_ability_level_up"),
                ability.Settings != nullptr ? std::optional<std::string>(ability.Settings->Name()) : std::nullopt);
            // The price is that of the level being bought, not of the current one. The list is
            // fetched in full before the loop starts, so a missing tier throws before any currency
            // is spent.
            for (const CurrencyChange& change : GetAbilityUpgradeCost(ability, levelSetupLevel))
                transaction->Spend(change);
        }
        // The ability is changed in place. FlushData saves the new level only when the object
        // belongs to the Abilities of an owned hero.
        ability.AbilityLevel = levelSetupLevel;
        FlushData();
        Messages::Publish(Events::ChannelId::Cards::HERO_ABILITY_LEVELUP, ability.Settings.get(), levelSetupLevel);
    }

    // Checks level and rank but not the price, for which HaveAbilityUpgradeCost is the
    // counterpart.
    bool PlayerHeroesService::CanUpgradeAbility(const HeroAbility& ability, int32_t level, int32_t heroRank) const
    {
        if (!ability.Unlocked || ability.Settings == nullptr)
            return false;
        const auto& levels = ability.Settings->AbilityLevels;
        int32_t highest = 0;
        for (const auto& setup : levels)
            highest = std::max(highest, setup.Level);
        // At most one level can be gained at a time: from level 2, level 3 passes and level 4 is
        // refused. The bounds on level also protect the index used below.
        if (highest < level || level - ability.AbilityLevel > 1 || level < 1 ||
            static_cast<size_t>(level) > levels.size())
            return false;
        // Levels count from 1 and the list from 0, so level 3 is read at index 2.
        return heroRank >= levels[static_cast<size_t>(level - 1)].UnlockRank;
    }

    int32_t PlayerHeroesService::GetRequiredRankForAbilityLevel(const HeroAbility& ability, int32_t level) const
    {
        // A level outside the list is an error here because there is no rank to return, whereas
        // CanUpgradeAbility answers the same case with false.
        if (ability.Settings == nullptr || level < 1 ||
            static_cast<size_t>(level) > ability.Settings->AbilityLevels.size())
            throw std::out_of_range("The ability has no level " + std::to_string(level) + ".");
        return ability.Settings->AbilityLevels[static_cast<size_t>(level - 1)].UnlockRank;
    }

    bool PlayerHeroesService::HaveAbilityUpgradeCost(const HeroAbility& ability, int32_t level)
    {
        // Uses the same price list as UpgradeAbility, so check and payment agree. An ability that
        // costs nothing passes, and one without a tier throws.
        const auto cost = GetAbilityUpgradeCost(ability, level);
        return std::all_of(cost.begin(), cost.end(),
                           [this](const CurrencyChange& change)
                           { return m_Currencies->HasEnough(change, std::string("AbilityUpgrade")); });
    }

    std::shared_ptr<Korvel::Framework::MetaCards::IConcreteCard> PlayerHeroesService::GetZelvanCard(
        int32_t heroCardId) const
    {
        std::shared_ptr<CardsPlayerHero> hero;
        // A hero the player does not own gives null, even if the settings know the id.
        if (!TryToGetHero(heroCardId, hero))
            return nullptr;
        return hero;
    }

    // Rewrites the whole hero list from the live heroes instead of patching single records, so a
    // caller needs to finish its changes first and then call this once.
    void PlayerHeroesService::FlushData()
    {
        m_Data->Heroes.clear();
        for (const auto& hero : m_PlayerHeroes)
            m_Data->Heroes.push_back(PlayerDataHelper::ConvertHeroToDataDetails(*hero));
        // Without a leader the id already in the record is left as it is.
        if (m_PlayerHero != nullptr)
            m_Data->SelectedHero = m_PlayerHero->CardId();
        Save();
    }
} // namespace Scripts::Runtime::Player
