/*
 * Holds the data that challenges are built from: each class has plain public fields, a table of
 * those fields for the reflection code, and, where it is final, a CreateChallenge override. The
 * tables name the base record first, so a derived record carries its base's fields along with its
 * own. Once the fields are filled, CreateChallenge hands back an IChallenge that the caller owns.
 * It is const, so the ordinary fields of the record are not altered by making a challenge from it.
 * The two card records add no fields to their shared base and differ only in their type name and
 * in the challenge they make.
 */
#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/VectorJson.h"
#include "framework/Currencies/GameCurrency.h"
#include "game/Challenges/ChallengeSettings.h"
#include "game/Challenges/Points/ChallengePointsContexts.h"
#include "game/Rewards/ZelvanRewardChest.h"
#include "game/Settings/DungeonClass.h"
#include "game/Spells/SpellCondition.h"
#include "game/Units/UnitConditions.h"

#include <cstdint>
#include <vector>

// The challenge types. Each makes one Challenge with its modules in the order listed; maps are
// named by their ids.
namespace Scripts::Runtime::Challenges
{
    using ChallengeCurrency = Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency>;

    // What the card challenges have in common: their points, the card type they count and the
    // conditions on the units and the spells. A type beyond unit, hero and spell makes no module.
    class CardsChallengeSettings : public ChallengeSettings
    {
    public:
        KORVEL_ABSTRACT_SETTING(CardsChallengeSettings, ChallengeSettings);

        Settings::ChallengePointsSettingsId PointsSettings;
        // Starts as Unit, so a record built in code that never sets it is a unit card challenge.
        CardType m_Type = CardType::Unit;
        // Both condition sets are stored whatever m_Type is. Nothing in the record clears or
        // rejects spell conditions on a unit challenge, or the reverse.
        Units::UnitConditions UnitConditions;
        Spells::SpellConditions SpellConditions;

    protected:
        // Protected, so only derived records can be constructed. It has to be spelled out because
        // declaring the copy constructor below suppresses the implicit default one.
        CardsChallengeSettings() = default;
        // Protected as well, so outside code cannot slice a derived record into a bare
        // CardsChallengeSettings. Declaring it also suppresses the implicit move constructor, so
        // moving a derived record still copies this part.
        CardsChallengeSettings(const CardsChallengeSettings&) = default;

    private:
        // Describe is private, and this friendship is what lets the reflection code call it. The
        // same pairing is repeated in the classes below.
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            using T = CardsChallengeSettings;
            // The strings are the names the fields have outside C++, and m_Type keeps its prefix
            // there. A member can be renamed freely while its string stays the same, but changing
            // a string breaks the match with data written under the old one.
            return Engine::Reflect::Record<T>("CardsChallengeSettings")
                .Base<ChallengeSettings>()
                .Field("PointsSettings", &T::PointsSettings)
                .Field("m_Type", &T::m_Type)
                .Field("UnitConditions", &T::UnitConditions)
                .Field("SpellConditions", &T::SpellConditions);
        }
    };

    // Cards collected.
    class CollectCardsChallengeSettings final : public CardsChallengeSettings
    {
    public:
        KORVEL_SETTING(CollectCardsChallengeSettings, CardsChallengeSettings);

        std::unique_ptr<IChallenge> CreateChallenge() const override;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            // There are no Field calls because the base table already supplies the points, card
            // type and conditions. A member added to this class needs its own Field line here, or
            // reflection will not see it.
            return Engine::Reflect::Record<CollectCardsChallengeSettings>("CollectCardsChallengeSettings")
                .Base<CardsChallengeSettings>();
        }
    };

    // Card levels gained (ranks for heroes).
    class UpgradeCardsChallengeSettings final : public CardsChallengeSettings
    {
    public:
        KORVEL_SETTING(UpgradeCardsChallengeSettings, CardsChallengeSettings);

        std::unique_ptr<IChallenge> CreateChallenge() const override;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            // This record has exactly the same fields as the collecting one, so the type name is
            // the only thing in the data that tells the two apart.
            return Engine::Reflect::Record<UpgradeCardsChallengeSettings>("UpgradeCardsChallengeSettings")
                .Base<CardsChallengeSettings>();
        }
    };

    class CurrencyObtainedChallengeSettings final : public ChallengeSettings
    {
    public:
        KORVEL_SETTING(CurrencyObtainedChallengeSettings, ChallengeSettings);

        Settings::ChallengePointsSettingsId PointsSettings;
        // Links to currency assets, not the currencies themselves, kept in the listed order. The
        // record accepts an empty list and repeated entries without complaint.
        std::vector<ChallengeCurrency> Currencies;
        // Starts false, so a record that leaves it alone keeps the plain obtained form.
        bool ForSpend = false;

        std::unique_ptr<IChallenge> CreateChallenge() const override;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            using T = CurrencyObtainedChallengeSettings;
            return Engine::Reflect::Record<T>("CurrencyObtainedChallengeSettings")
                .Base<ChallengeSettings>()
                .Field("PointsSettings", &T::PointsSettings)
                .Field("Currencies", &T::Currencies)
                .Field("ForSpend", &T::ForSpend);
        }
    };

    // Carries the same pair of data as the finished-dungeon part of DungeonChallengeSettings,
    // points and dungeon classes, without the map and key parts.
    class DungeonFinishedChallengeSettings final : public ChallengeSettings
    {
    public:
        KORVEL_SETTING(DungeonFinishedChallengeSettings, ChallengeSettings);

        Settings::ChallengePointsSettingsId PointsSettings;
        std::vector<Map::DungeonClass> DungeonClasses;

        std::unique_ptr<IChallenge> CreateChallenge() const override;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            using T = DungeonFinishedChallengeSettings;
            return Engine::Reflect::Record<T>("DungeonFinishedChallengeSettings")
                .Base<ChallengeSettings>()
                .Field("PointsSettings", &T::PointsSettings)
                .Field("DungeonClasses", &T::DungeonClasses);
        }
    };

    // Dungeons finished, map objects used up on the dungeon maps and keys picked up, into one total.
    class DungeonChallengeSettings final : public ChallengeSettings
    {
    public:
        KORVEL_SETTING(DungeonChallengeSettings, ChallengeSettings);

        // Each of the three sources has its own points settings, so a key, a used map object and a
        // finished dungeon can be worth different amounts although they add to one total.
        Settings::ChallengePointsSettingsId KeyPickupPointsSettings;
        std::vector<ChallengeCurrency> Currencies;
        // Plain integers rather than asset links, so the type gives no protection against an id
        // that belongs to no map.
        std::vector<int32_t> Maps;
        Settings::ChallengePointsSettingsId MapBattlePointsSettings;
        // One localised name for the whole list of maps. It is not derived from Maps, so a change
        // to the ids needs a matching change here by hand.
        Korvel::Framework::Localization::LocalizedTermId MapsName;
        // The table below uses this exact spelling as the data name, so the string has to stay as
        // it is for existing data to match.
        Settings::ChallengePointsSettingsId DungeonFinisPointsSettings;
        std::vector<Map::DungeonClass> DungeonClasses;

        std::unique_ptr<IChallenge> CreateChallenge() const override;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            using T = DungeonChallengeSettings;
            return Engine::Reflect::Record<T>("DungeonChallengeSettings")
                .Base<ChallengeSettings>()
                .Field("KeyPickupPointsSettings", &T::KeyPickupPointsSettings)
                .Field("Currencies", &T::Currencies)
                .Field("Maps", &T::Maps)
                .Field("MapBattlePointsSettings", &T::MapBattlePointsSettings)
                .Field("MapsName", &T::MapsName)
                .Field("DungeonFinisPointsSettings", &T::DungeonFinisPointsSettings)
                .Field("DungeonClasses", &T::DungeonClasses);
        }
    };

    // Only points are configured: the record itself has no field that narrows which arena fights
    // count.
    class FightArenaChallengeSettings final : public ChallengeSettings
    {
    public:
        KORVEL_SETTING(FightArenaChallengeSettings, ChallengeSettings);

        Settings::ChallengePointsSettingsId PointsSettings;

        std::unique_ptr<IChallenge> CreateChallenge() const override;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<FightArenaChallengeSettings>("FightArenaChallengeSettings")
                .Base<ChallengeSettings>()
                .Field("PointsSettings", &FightArenaChallengeSettings::PointsSettings);
        }
    };

    class OpenChestsChallengeSettings final : public ChallengeSettings
    {
    public:
        KORVEL_SETTING(OpenChestsChallengeSettings, ChallengeSettings);

        Settings::ChallengePointsSettingsId PointsSettings;
        // Chests are picked out by asset link, as currencies are in the records above, and an
        // empty list is accepted here too.
        std::vector<Engine::AssetLink<Rewards::ZelvanRewardChest>> Chests;

        std::unique_ptr<IChallenge> CreateChallenge() const override;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            using T = OpenChestsChallengeSettings;
            return Engine::Reflect::Record<T>("OpenChestsChallengeSettings")
                .Base<ChallengeSettings>()
                .Field("PointsSettings", &T::PointsSettings)
                .Field("Chests", &T::Chests);
        }
    };

    // Has the same kinds of data as the map part of DungeonChallengeSettings: map ids, one name
    // for them all and one points settings.
    class PickMapInteractablesChallengeSettings final : public ChallengeSettings
    {
    public:
        KORVEL_SETTING(PickMapInteractablesChallengeSettings, ChallengeSettings);

        std::vector<int32_t> Maps;
        Korvel::Framework::Localization::LocalizedTermId MapsName;
        Settings::ChallengePointsSettingsId PointsSettings;

        std::unique_ptr<IChallenge> CreateChallenge() const override;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            using T = PickMapInteractablesChallengeSettings;
            return Engine::Reflect::Record<T>("PickMapInteractablesChallengeSettings")
                .Base<ChallengeSettings>()
                .Field("Maps", &T::Maps)
                .Field("MapsName", &T::MapsName)
                .Field("PointsSettings", &T::PointsSettings);
        }
    };

    // Hero ability levels gained.
    class UpgradeHeroAbilityChallengeSettings final : public ChallengeSettings
    {
    public:
        KORVEL_SETTING(UpgradeHeroAbilityChallengeSettings, ChallengeSettings);

        Settings::ChallengePointsSettingsId PointsSettings;

        std::unique_ptr<IChallenge> CreateChallenge() const override;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<UpgradeHeroAbilityChallengeSettings>("UpgradeHeroAbilityChallengeSettings")
                .Base<ChallengeSettings>()
                .Field("PointsSettings", &UpgradeHeroAbilityChallengeSettings::PointsSettings);
        }
    };

    // Hero ranks and hero ability levels gained, into one total.
    class UpgradeHeroChallengeSetting final : public ChallengeSettings
    {
    public:
        KORVEL_SETTING(UpgradeHeroChallengeSetting, ChallengeSettings);

        // Ranks are also what the card upgrade record counts for heroes. Here they have points
        // settings separate from those of the ability levels, so the two gains can be weighted
        // differently before they are summed.
        Settings::ChallengePointsSettingsId RankPointsSettings;
        Settings::ChallengePointsSettingsId AbilityPointsSettings;

        std::unique_ptr<IChallenge> CreateChallenge() const override;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            using T = UpgradeHeroChallengeSetting;
            // The name ends in Setting, without the final s of the other records, and data that
            // names this type must spell it the same way.
            return Engine::Reflect::Record<T>("UpgradeHeroChallengeSetting")
                .Base<ChallengeSettings>()
                .Field("RankPointsSettings", &T::RankPointsSettings)
                .Field("AbilityPointsSettings", &T::AbilityPointsSettings);
        }
    };
} // namespace Scripts::Runtime::Challenges
