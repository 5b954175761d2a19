/*
 * Turns challenge settings into running challenges. Each CreateChallenge resolves the points
 * settings ids of its record into fresh calculators, gives each calculator to a module that counts
 * one kind of event, and wraps the modules in a Challenge. The context type passed to Calculator
 * ties the two together: settings that price a different context are refused with an exception
 * while the challenge is being created. Calculators and modules are owned through unique_ptr, so a
 * failure halfway frees whatever was already built.
 */
#include "game/Challenges/ChallengeSettingsTypes.h"

#include "framework/Logging/LoggingConfiguration.h"
#include "game/Challenges/Challenge.h"
#include "game/Challenges/Modules/GameEventModules.h"
#include "game/Challenges/Modules/HeroSpellCardModules.h"
#include "game/Challenges/Modules/UnitCardModules.h"
#include "game/Challenges/Points/ChallengePointsSettingsTypes.h"

#include <stdexcept>

namespace Scripts::Runtime::Challenges
{
    namespace
    {
        using Modules = std::vector<std::unique_ptr<IChallengeModule>>;

        // A fresh calculator of the record the id names, which must price the module's context.
        template <typename TContext>
        std::unique_ptr<ChallengePointCalculator<TContext>> Calculator(const Settings::ChallengePointsSettingsId& id,
                                                                       const ChallengeSettings& owner)
        {
            Settings::ChallengePointsSettingsId lookup = id;
            // Asking for the base class of this context covers two mistakes at once: an id that
            // leads nowhere and one that leads to settings for another context both come back as
            // null. That is why the message names both.
            auto* settings = lookup.GetSettings<ChallengePointsSettings<TContext>>();
            if (settings == nullptr)
                throw std::invalid_argument("The challenge " + owner.GetName() + " names points settings '" + id.I +
                                            "' that are not there or count another kind of event.");
            return settings->GetCalculator();
        }

        // The settings are passed by reference and the module list is moved, leaving the caller's
        // list spent.
        std::unique_ptr<IChallenge> Make(const ChallengeSettings& settings, Modules modules)
        {
            return std::make_unique<Challenge>(settings, std::move(modules));
        }

        // The ability module lists its table on the screen, so only the tier table will do.
        std::unique_ptr<LevelHeroAbilityChallengePointCalculator> AbilityCalculator(
            const Settings::ChallengePointsSettingsId& id, const ChallengeSettings& owner)
        {
            // The common lookup runs first, so a missing record gets the general message and only
            // a record of the right context but the wrong calculator gets the one below.
            auto calculator = Calculator<HeroAbilityLevelChallengePointsContext>(id, owner);
            // The check comes before release(), while the first pointer still owns the calculator,
            // so the throw doesn't leak it.
            if (dynamic_cast<LevelHeroAbilityChallengePointCalculator*>(calculator.get()) == nullptr)
                throw std::invalid_argument("The challenge " + owner.GetName() + " names points settings '" + id.I +
                                            "' that do not price abilities by tier.");
            // The cast is known to hold after the check above. release() passes ownership to the
            // narrower pointer, so exactly one of them deletes the object.
            return std::unique_ptr<LevelHeroAbilityChallengePointCalculator>(
                static_cast<LevelHeroAbilityChallengePointCalculator*>(calculator.release()));
        }

        // Used by both card challenges for a type outside their switch. The type is logged as its
        // number, since such a value may have no name.
        void WarnCardType(const ChallengeSettings& settings, CardType type)
        {
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<ChallengeSettings>().Warning(
                "The challenge {} counts cards of type {}, which is no card type.", settings.GetName(),
                static_cast<int32_t>(type));
        }
    } // namespace

    std::unique_ptr<IChallenge> CollectCardsChallengeSettings::CreateChallenge() const
    {
        Modules modules;
        // Resolved before the switch, so bad points settings throw whatever the card type is. One
        // calculator is enough because a single branch takes it.
        auto calculator = Calculator<CardCountChallengePointsContext>(PointsSettings, *this);
        switch (m_Type)
        {
        case CardType::Unit:
            modules.push_back(std::make_unique<UnitCollectingModule>(std::move(calculator), UnitConditions));
            break;
        case CardType::Hero:
            // The hero module takes no conditions, whereas the unit and spell modules each receive
            // their own set.
            modules.push_back(std::make_unique<HeroCollectingModule>(std::move(calculator)));
            break;
        case CardType::Spell:
            modules.push_back(std::make_unique<SpellCollectingModule>(std::move(calculator), SpellConditions));
            break;
        default:
            // An unsupported type is logged and not thrown. The challenge is still created, but
            // with no modules, so none is there to count cards, and the unused calculator is freed
            // on return.
            WarnCardType(*this, m_Type);
        }
        return Make(*this, std::move(modules));
    }

    // Built like the collecting challenge, but the calculator prices a card's level instead of a
    // card count, so the two kinds of points settings can't be swapped: Calculator would throw.
    std::unique_ptr<IChallenge> UpgradeCardsChallengeSettings::CreateChallenge() const
    {
        Modules modules;
        auto calculator = Calculator<CardLevelChallengePointsContext>(PointsSettings, *this);
        switch (m_Type)
        {
        case CardType::Unit:
            modules.push_back(std::make_unique<UnitUpgradeModule>(std::move(calculator), UnitConditions));
            break;
        case CardType::Hero:
            modules.push_back(std::make_unique<HeroUpgradeModule>(std::move(calculator)));
            break;
        case CardType::Spell:
            modules.push_back(std::make_unique<SpellUpgradeModule>(std::move(calculator), SpellConditions));
            break;
        default:
            WarnCardType(*this, m_Type);
        }
        return Make(*this, std::move(modules));
    }

    std::unique_ptr<IChallenge> CurrencyObtainedChallengeSettings::CreateChallenge() const
    {
        Modules modules;
        // ForSpend comes from the record here, while DungeonChallengeSettings fixes the same
        // argument to false.
        modules.push_back(std::make_unique<CurrencyObtainedChallengeModule>(
            Calculator<CurrencyObtainedChallengePointsContext>(PointsSettings, *this), Currencies, ForSpend));
        return Make(*this, std::move(modules));
    }

    std::unique_ptr<IChallenge> DungeonFinishedChallengeSettings::CreateChallenge() const
    {
        Modules modules;
        modules.push_back(std::make_unique<DungeonFinishedChallengeModule>(
            Calculator<DungeonClassChallengePointsContext>(PointsSettings, *this), DungeonClasses));
        return Make(*this, std::move(modules));
    }

    // Combines three modules in one challenge: finished dungeons, map interactables and
    // currencies. Each has its own points settings id, and all three must resolve or no challenge
    // is created.
    std::unique_ptr<IChallenge> DungeonChallengeSettings::CreateChallenge() const
    {
        Modules modules;
        modules.push_back(std::make_unique<DungeonFinishedChallengeModule>(
            Calculator<DungeonClassChallengePointsContext>(DungeonFinisPointsSettings, *this), DungeonClasses));
        modules.push_back(std::make_unique<PickMapInteractablesChallengeModule>(
            Calculator<MapInteractableTypePointsContext>(MapBattlePointsSettings, *this), Maps, MapsName));
        // The flag is fixed to false, so this record has no setting for it, unlike
        // CurrencyObtainedChallengeSettings.
        modules.push_back(std::make_unique<CurrencyObtainedChallengeModule>(
            Calculator<CurrencyObtainedChallengePointsContext>(KeyPickupPointsSettings, *this), Currencies, false));
        return Make(*this, std::move(modules));
    }

    std::unique_ptr<IChallenge> FightArenaChallengeSettings::CreateChallenge() const
    {
        Modules modules;
        // The only module here that takes nothing beyond its calculator and is built from the
        // general lookup without a card type or filter.
        modules.push_back(std::make_unique<FightArenaChallengeModule>(
            Calculator<ArenaFightChallengePointsContext>(PointsSettings, *this)));
        return Make(*this, std::move(modules));
    }

    std::unique_ptr<IChallenge> OpenChestsChallengeSettings::CreateChallenge() const
    {
        Modules modules;
        modules.push_back(std::make_unique<OpenChestsChallengeModule>(
            Calculator<ChestChallengePointsContext>(PointsSettings, *this), Chests));
        return Make(*this, std::move(modules));
    }

    std::unique_ptr<IChallenge> PickMapInteractablesChallengeSettings::CreateChallenge() const
    {
        Modules modules;
        // The same module and filters as in DungeonChallengeSettings, but alone and priced by this
        // record's own PointsSettings.
        modules.push_back(std::make_unique<PickMapInteractablesChallengeModule>(
            Calculator<MapInteractableTypePointsContext>(PointsSettings, *this), Maps, MapsName));
        return Make(*this, std::move(modules));
    }

    std::unique_ptr<IChallenge> UpgradeHeroAbilityChallengeSettings::CreateChallenge() const
    {
        Modules modules;
        // Goes through AbilityCalculator because the module needs the concrete tier calculator and
        // not just any calculator for ability levels.
        modules.push_back(
            std::make_unique<UpgradeHeroAbilityChallengeModule>(AbilityCalculator(PointsSettings, *this)));
        return Make(*this, std::move(modules));
    }

    // Covers hero levels and hero abilities in one challenge, with a separate points settings id
    // for each. The first uses the plain lookup, since HeroUpgradeModule accepts a calculator by
    // its context; the second must be the tier calculator.
    std::unique_ptr<IChallenge> UpgradeHeroChallengeSetting::CreateChallenge() const
    {
        Modules modules;
        modules.push_back(std::make_unique<HeroUpgradeModule>(
            Calculator<CardLevelChallengePointsContext>(RankPointsSettings, *this)));
        modules.push_back(
            std::make_unique<UpgradeHeroAbilityChallengeModule>(AbilityCalculator(AbilityPointsSettings, *this)));
        return Make(*this, std::move(modules));
    }
} // namespace Scripts::Runtime::Challenges
