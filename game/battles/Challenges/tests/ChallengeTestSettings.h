/*
 * Builds the JSON settings that the challenge tests load, along with a switchable condition and a
 * reward factory that logs its calls. A ChallengeSettingsJson takes its record ids on
 * construction; a test then adds extras and schedules and calls Build, which ties the records
 * together through those ids. The unlock condition is written as a TestFlag record, and its
 * condition answers from the process-wide maps in Flags. RegisterTypes has to run as part of the
 * load, so that the type names in the JSON can be resolved.
 */
#pragma once

#include "engine/reflect/Json.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/Commands/Conditions/Condition.h"
#include "framework/Core/Randomization/IRandom.h"
#include "game/Challenges/ChallengeTypes.h"
#include "game/Conditions/ConditionDefinition.h"
#include "game/FoundationTesting/FixedRewardAmount.h"
#include "game/RecordsTesting/SettingsRegistryLoad.h"
#include "game/RewardServices/ISerializedRewardFactory.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ChallengeTesting
{
    using Json = Engine::Reflect::Json::Any;

    // Designer conditions the tests switch by name; each counts how often it was asked.
    struct Flags
    {
        // A function-local static gives this header one map per program, shared by each source
        // file that includes it, with no initialisation order to mind.
        static std::map<std::string, bool>& Values()
        {
            static std::map<std::string, bool> values;
            return values;
        }
        static std::map<std::string, int>& Asked()
        {
            static std::map<std::string, int> asked;
            return asked;
        }
        // The maps outlive a single test, so a flag left true or a count left standing carries
        // over until this runs. Afterwards every flag reads false and every count starts again
        // from zero.
        static void Reset()
        {
            Values().clear();
            Asked().clear();
        }
    };

    class FlagCondition final : public Korvel::Framework::Conditions::Condition
    {
    public:
        explicit FlagCondition(std::string name) : m_Name(std::move(name)) {}
        bool IsTrue() override
        {
            // Both lookups insert a missing name, so a flag nobody has set answers false. The
            // count rises whatever the answer: three calls on an unset flag leave 3 in Asked and
            // false in Values.
            ++Flags::Asked()[m_Name];
            return Flags::Values()[m_Name];
        }
        std::string_view TypeName() const override { return "FlagCondition"; }

    private:
        std::string m_Name;
    };

    class TestFlag final : public Scripts::Runtime::Conditions::ConditionDefinition
    {
    public:
        ENGINE_DECLARE_BASES(TestFlag, Scripts::Runtime::Conditions::ConditionDefinition);
        std::shared_ptr<Korvel::Framework::Conditions::Condition> GetCondition() const override
        {
            // Each call makes a new condition, but conditions of the same name share their entries
            // in Flags: two of them, asked once each, give a count of 2. Switching the flag later
            // also reaches conditions that already exist.
            return std::make_shared<FlagCondition>(Name);
        }
        std::string Name;
    };
} // namespace ChallengeTesting

// An explicit specialisation must be declared before the first use that would instantiate it,
// hence its place ahead of RegisterTypes. The field name has to agree with the "Name" key that
// Flag() writes.
template <> constexpr auto Engine::Reflect::Describe<ChallengeTesting::TestFlag>()
{
    return Record<ChallengeTesting::TestFlag>("TestFlag").Field("Name", &ChallengeTesting::TestFlag::Name);
}

namespace ChallengeTesting
{
    // The name given to Register must equal the "$type" that Flag() writes. Tests pass this
    // function to the settings load instead of calling it themselves.
    inline void RegisterTypes()
    {
        Scripts::Runtime::Challenges::RegisterChallengeTypes();
        Engine::Reflect::TypeRegistry::Register<TestFlag>("TestFlag");
    }

    // A reward per description whose amount is the next draw: one seed, one set of amounts.
    // The filter, when given, is asked once and its answer recorded.
    class FakeRewardFactory final : public Scripts::Runtime::Rewards::ISerializedRewardFactory
    {
    public:
        ENGINE_DECLARE_BASES(FakeRewardFactory, Scripts::Runtime::Rewards::ISerializedRewardFactory);

        // Ignores the reward description and returns a reward even when the filter turns it down;
        // the refusal shows only in Accepted. A test can therefore check both what was asked for
        // and what the filter said.
        std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount> Create(
            const Scripts::Runtime::Rewards::SerializedReward&, Korvel::Framework::Core::Randomization::IRandom& random,
            int32_t arenaRank, Scripts::Runtime::Rewards::ISerializedRewardFilter* filter,
            const std::string& source) override
        {
            Sources.push_back(source);
            Ranks.push_back(arenaRank);
            // Exactly one draw per call, made before the filter is asked, so the nth reward takes
            // the nth draw from a generator used only here. Changing the order of the calls
            // changes which reward gets which amount.
            auto reward = std::make_shared<Scripts::Testing::FixedRewardAmount>(random.Range(1, 1000));
            // Calls without a filter add nothing here, so Accepted can be shorter than Sources and
            // Ranks, and its indices match theirs only if each call had a filter.
            if (filter != nullptr)
                Accepted.push_back(filter->IsValid(*reward));
            return reward;
        }

        std::vector<std::string> Sources;
        std::vector<int32_t> Ranks;
        std::vector<bool> Accepted;
    };

    // Wraps the flag in a condition list with a single entry that is expected to be true, so
    // switching the named flag switches the whole condition.
    inline Json Flag(const std::string& name)
    {
        return Json{{"m_ConditionType", 0},
                    {"m_Conditions",
                     Json::array({Json{{"Condition", {{"$type", "TestFlag"}, {"Name", name}}}, {"ShouldBe", true}}})}};
    }

    // A reference to another record, under the key "I"; a record's own id is written by Record
    // under "ID".
    inline Json Id(const std::string& id)
    {
        return Json{{"I", id}};
    }

    // The challenge settings of the tests: an arena challenge on odd ISO weeks from Monday 00:00
    // for 7 days, a unit-collecting challenge and a dungeon challenge every week; four steps on a
    // linear curve to 1000 points at every rank; the unlock condition is the flag "unlock".
    struct ChallengeSettingsJson
    {
        // These ids are drawn once per instance, so repeated Build calls and the test itself see
        // the same values. A test can use them to find a record again after loading.
        std::string ArenaId = Scripts::Testing::SettingsRegistryLoad::NewId();
        std::string CollectId = Scripts::Testing::SettingsRegistryLoad::NewId();
        std::string DungeonId = Scripts::Testing::SettingsRegistryLoad::NewId();
        std::string OddWeeksId = Scripts::Testing::SettingsRegistryLoad::NewId();
        std::string EveryWeekId = Scripts::Testing::SettingsRegistryLoad::NewId();
        std::string StepsId = Scripts::Testing::SettingsRegistryLoad::NewId();
        std::string ArenaPointsId = Scripts::Testing::SettingsRegistryLoad::NewId();
        std::string CardPointsId = Scripts::Testing::SettingsRegistryLoad::NewId();
        std::string ClassPointsId = Scripts::Testing::SettingsRegistryLoad::NewId();
        std::string ObjectPointsId = Scripts::Testing::SettingsRegistryLoad::NewId();
        std::string KeyPointsId = Scripts::Testing::SettingsRegistryLoad::NewId();
        std::string HeroId = Scripts::Testing::SettingsRegistryLoad::NewId();
        std::string LevelPointsId = Scripts::Testing::SettingsRegistryLoad::NewId();
        std::string AbilityPointsId = Scripts::Testing::SettingsRegistryLoad::NewId();
        float UpdateInterval = 60;
        // Stays empty until Schedule is called. Build always writes the challenges and schedulers,
        // but a challenge is paired with a scheduler only through an entry here.
        Json Schedules = Json::array();
        // Further arena challenges, each with a weekly scheduler of its own starting on the day.
        struct Extra
        {
            std::string ChallengeId;
            std::string SchedulerId;
            int32_t StartDay;
        };
        std::vector<Extra> Extras;
        // The number of empty reward entries in each challenge, extras included. Set it before
        // Build; zero gives an empty list.
        int32_t Steps = 4;

        static Json Record(const std::string& type, const std::string& id) { return Json{{"$type", type}, {"ID", id}}; }

        // Fills in what the challenge kinds have in common; the caller adds the points references
        // that differ by kind. All challenges refer to the same step settings, so a change to the
        // curve affects every one of them.
        Json Challenge(const std::string& type, const std::string& id, const std::string& name) const
        {
            Json challenge = Record(type, id);
            challenge["Name"] = {{"m_TermId", name}};
            challenge["StepSettings"] = Id(StepsId);
            challenge["Rewards"] = Json::array();
            for (int32_t i = 0; i < Steps; ++i)
                challenge["Rewards"].push_back(Json::object());
            return challenge;
        }

        // The returned reference is valid only until the next AddExtra, since a growing vector may
        // move its elements. Copy the ids first when adding several. The extra still needs a
        // Schedule call with its two ids.
        const Extra& AddExtra(int32_t startDay)
        {
            Extras.push_back({Scripts::Testing::SettingsRegistryLoad::NewId(),
                              Scripts::Testing::SettingsRegistryLoad::NewId(), startDay});
            return Extras.back();
        }

        // Entries keep the order of the calls. The ids are not checked here against the records
        // that Build writes, and without a condition an empty object is stored.
        void Schedule(const std::string& challenge, const std::string& scheduler, Json condition = Json::object())
        {
            Schedules.push_back({{"Challenge", Id(challenge)}, {"Scheduler", Id(scheduler)}, {"Condition", condition}});
        }

        // Each collection is completed before it is placed in the folder. The collections take new
        // ids on every call, which is harmless because no other record refers to them.
        Json Build() const
        {
            Json folder = Record("ChallengesSettingsCollection", Scripts::Testing::SettingsRegistryLoad::NewId());
            folder["ChallangesDisplay"] = 3;
            folder["UpdateInterval"] = UpdateInterval;
            folder["ChallengeSchedules"] = Schedules;

            Json challenges = Record("ChallengeSettingsCollection", Scripts::Testing::SettingsRegistryLoad::NewId());
            challenges["UnlockCondition"] = Flag("unlock");
            Json arena = Challenge("FightArenaChallengeSettings", ArenaId, "Challenges/Arena");
            arena["PointsSettings"] = Id(ArenaPointsId);
            Json collect = Challenge("CollectCardsChallengeSettings", CollectId, "Challenges/Collect");
            collect["PointsSettings"] = Id(CardPointsId);
            collect["m_Type"] = 0;
            Json dungeon = Challenge("DungeonChallengeSettings", DungeonId, "Challenges/Dungeon");
            dungeon["KeyPickupPointsSettings"] = Id(KeyPointsId);
            dungeon["Maps"] = Json::array({7});
            dungeon["MapBattlePointsSettings"] = Id(ObjectPointsId);
            dungeon["DungeonFinisPointsSettings"] = Id(ClassPointsId);
            // Class 2 is also the one class that the class points below list, with 300 points, so
            // the two numbers have to change together.
            dungeon["DungeonClasses"] = Json::array({2});
            Json hero = Challenge("UpgradeHeroChallengeSetting", HeroId, "Challenges/Hero");
            hero["RankPointsSettings"] = Id(LevelPointsId);
            hero["AbilityPointsSettings"] = Id(AbilityPointsId);
            challenges["$children"] = {{"Arena", arena}, {"Collect", collect}, {"Dungeon", dungeon}, {"Hero", hero}};
            for (const Extra& extra : Extras)
            {
                Json more =
                    Challenge("FightArenaChallengeSettings", extra.ChallengeId, "Challenges/" + extra.ChallengeId);
                more["PointsSettings"] = Id(ArenaPointsId);
                // The id in the key keeps extras apart; a fixed key would let each one overwrite
                // the one before.
                challenges["$children"]["Extra" + extra.ChallengeId] = more;
            }

            Json schedulers =
                Record("TimeSchedulerSettingsCollection", Scripts::Testing::SettingsRegistryLoad::NewId());
            Json odd = Record("WeekInConstantIntervalTimeSchedulerSettings", OddWeeksId);
            odd["WeekInterval"] = 2;
            odd["WeekNumber"] = 1;
            odd["StartDay"] = 1;
            // Ten million ticks make a second, so seven days are 604,800 s, or 6,048,000,000,000
            // ticks. The LL suffix keeps the product in 64 bits, as it would overflow a 32-bit
            // int.
            odd["Lenght"] = {{"_ticks", 7LL * 24 * 3600 * 10'000'000LL}};
            Json every = Record("WeekInConstantIntervalTimeSchedulerSettings", EveryWeekId);
            every["WeekInterval"] = 1;
            every["WeekNumber"] = 0;
            every["StartDay"] = 1;
            every["Lenght"] = {{"_ticks", 7LL * 24 * 3600 * 10'000'000LL}};
            schedulers["$children"] = {{"OddWeeks", odd}, {"EveryWeek", every}};
            for (const Extra& extra : Extras)
            {
                Json weekly = every;
                // The id must be replaced, or the extra would share EveryWeekId and could not be
                // referred to separately. The length stays at seven days, so a later start day
                // runs on into the following week.
                weekly["ID"] = extra.SchedulerId;
                weekly["StartDay"] = extra.StartDay;
                schedulers["$children"]["Day" + extra.SchedulerId] = weekly;
            }

            Json steps =
                Record("ChallengeStepPointsSettingsCollection", Scripts::Testing::SettingsRegistryLoad::NewId());
            Json linear = Record("ChallengeStepPointsSettings", StepsId);
            // Tangents of 1 at both ends make a cubic through (0, 0) and (1, 1) a straight line:
            // time 0.25 gives 0.25, which is 250 of 1000 points. Other tangents would bend it and
            // space the steps unevenly.
            linear["StepProgres"] = {
                {"keys", Json::array({Json{{"time", 0}, {"value", 0}, {"inTangent", 1}, {"outTangent", 1}},
                                      Json{{"time", 1}, {"value", 1}, {"inTangent", 1}, {"outTangent", 1}}})}};
            linear["PointsSetup"] = Json::array({Json{{"ArenaRank", 0}, {"MaxPoints", 1000}}});
            steps["$children"] = {{"Linear", linear}};

            Json points = Record("ChallengePointsSettingsCollection", Scripts::Testing::SettingsRegistryLoad::NewId());
            Json arenaPoints = Record("ArenaFightChallengePointsSettings", ArenaPointsId);
            arenaPoints["WinPoints"] = 250;
            arenaPoints["LosePoints"] = 100;
            Json cardPoints = Record("RarityCardChallengePointsSettings", CardPointsId);
            // The empty list leaves a record for CardPointsId to point at while defining no card
            // points.
            cardPoints["Counts"] = Json::array();
            Json classPoints = Record("DungeonClassChallengePointsSettings", ClassPointsId);
            classPoints["ClassPoints"] = Json::array({Json{{"Class", 2}, {"Points", 300}}});
            Json objectPoints = Record("MapInteractableTypePointsSettings", ObjectPointsId);
            objectPoints["Types"] = Json::array({Json{{"Type", 1}, {"Points", 50}}});
            Json keyPoints = Record("CurrencyObtainedChallengePointSettings", KeyPointsId);
            keyPoints["CurrencyPoints"] = Json::array();
            Json levelPoints = Record("LevelCardChallengePointsSettings", LevelPointsId);
            levelPoints["Points"] = Json::array({Json{{"Level", 0}, {"Points", 10}}});
            Json abilityPoints = Record("LevelHeroAbilityChallengePointsSettings", AbilityPointsId);
            abilityPoints["AbilityUpgradePoints"] = Json::array();
            points["$children"] = {{"Levels", levelPoints}, {"Abilities", abilityPoints}, {"Arena", arenaPoints},
                                   {"Cards", cardPoints},   {"Classes", classPoints},     {"Objects", objectPoints},
                                   {"Keys", keyPoints}};

            folder["$children"] = {{"Challenges", challenges},
                                   {"Schedulers", schedulers},
                                   {"StepPointSettings", steps},
                                   {"PointCalculators", points}};
            return folder;
        }
    };
} // namespace ChallengeTesting
