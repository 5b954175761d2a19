/*
 * Checks the wallet, the currency settings and currency equality against in-memory fakes. The
 * wallet fixture registers the fakes and the wallet as services, initializes them, and then turns
 * every message on the three currency channels into a line of text in one shared list. Comparing
 * that list checks content and order together, and an empty list shows that nothing was announced.
 * The settings and equality tests build their own objects and need no services.
 */
#include "game/Currencies/CurrenciesProcessingService.h"
#include "game/Currencies/CurrencyReasons.h"
#include "game/Currencies/CurrencyTransactionArgs.h"
#include "game/Rewards/ZelvanCurrency.h"
#include "game/Settings/CurrencySettings.h"

#include "engine/core/Vector3.h"
#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Core/Messages.h"
#include "game/Events/ChannelId.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "game/ProfileTesting/PlayerDetailsStub.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Scripts::Runtime::Currencies;
using Engine::Storage::Prefs;
using Scripts::Runtime::Events::ChannelId;
using Scripts::Runtime::Settings::CurrencyExchangeRate;
using Scripts::Runtime::Settings::CurrencyRewardsSerialised;

namespace
{
    // Shared ownership lets the test and several links point to the same currency object, which
    // the pointer comparisons below depend on.
    std::shared_ptr<GameCurrency> Currency(int32_t id, const std::string& name, int32_t start = 0)
    {
        auto currency = std::make_shared<GameCurrency>();
        currency->SetId(id);
        currency->SetName(name);
        currency->StartValue = start;
        return currency;
    }

    // Records what the wallet hands on.
    // Counts the score and experience the wallet routes to the account.
    class FakeDetails final : public Scripts::Testing::PlayerDetailsStub
    {
    public:
        ENGINE_DECLARE_BASES(FakeDetails, Scripts::Testing::PlayerDetailsStub);
        FakeDetails() { ArenaRank = 0; }
        void AddScore(int32_t amount) override { ScoreAdded += amount; }
        void AddAccountExperience(int32_t amount) override { ExperienceAdded += amount; }
        int32_t Experience() const override { return ExperienceAdded; }
        int32_t Score() const override { return ScoreAdded; }
        int32_t ScoreAdded = 0;
        int32_t ExperienceAdded = 0;
    };

    // Counts the hero experience the wallet routes to the player's heroes.
    class FakeHeroes final : public Korvel::Framework::Core::IService, public IHeroExperienceReceiver
    {
    public:
        // The wallet looks this object up as IHeroExperienceReceiver, which is not itself a
        // service, so the fake derives from both and declares both.
        ENGINE_DECLARE_BASES(FakeHeroes, Korvel::Framework::Core::IService, IHeroExperienceReceiver);
        void AddHeroExperience(int32_t experience) override { HeroExperienceAdded += experience; }
        int32_t HeroExperienceAdded = 0;
    };

    // Gold (2, start 100) and gems (3, start 5) are stored; score (4), experience (5) and hero
    // experience (7) are routed; movement points (6) have no save key.
    class WalletTest : public ::testing::Test
    {
    public:
        WalletTest()
        {
            // The settings must be complete before the services are initialized below, because the
            // wallet reads the save keys only then. The links decide which currencies Add routes.
            settings.Gold = CurrencyLink(gold);
            settings.Gems = CurrencyLink(gems);
            settings.Score = CurrencyLink(score);
            settings.Experience = CurrencyLink(experience);
            settings.HeroExperience = CurrencyLink(heroExperience);
            settings.MapMovementPoints = CurrencyLink(movement);
            // Movement points are linked above but left out here on purpose of the unkeyed case:
            // reads give 0 and writes are dropped.
            settings.CurrencyPersistenceKeys = {{CurrencyLink(gold), "Gold"}, {CurrencyLink(gems), "Gems"}};
            using Descriptor = Scripts::Runtime::Firebase::Testing::TestPersistenceContext::Descriptor;
            // Both fakes have to be registered before Initialize, where the wallet fetches them.
            // Otherwise it would hold null and only log an error when score or experience is
            // added.
            context.Services().Register(Descriptor(&details));
            context.Services().Register(Descriptor(&heroes));
            context.Services().Register(Descriptor(&wallet));
            context.Services().Initialize();
            // Subscribed after initialization, so the list starts with the first change a test
            // makes.
            Korvel::Framework::Core::Messages::Subscribe(ChannelId::CURRENCY_CHANGE, onChange);
            Korvel::Framework::Core::Messages::Subscribe(ChannelId::CURRENCY_CHANGE_UI, onChangeUi);
            Korvel::Framework::Core::Messages::Subscribe(ChannelId::CURRENCY_TRANSACTION, onTransaction);
        }
        ~WalletTest() override
        {
            // The delegates point to this fixture while the message channels are reached
            // statically, so leaving them subscribed would let a later publish call a destroyed
            // object.
            Korvel::Framework::Core::Messages::Unsubscribe(ChannelId::CURRENCY_CHANGE, onChange);
            Korvel::Framework::Core::Messages::Unsubscribe(ChannelId::CURRENCY_CHANGE_UI, onChangeUi);
            Korvel::Framework::Core::Messages::Unsubscribe(ChannelId::CURRENCY_TRANSACTION, onTransaction);
        }

        // Copies the value into text at once, since the wallet passes a pointer to a local that is
        // gone after Set returns.
        void Change(Korvel::Framework::Currencies::CurrencyChange* change)
        {
            messages.push_back("change " + std::to_string(change->Value));
        }
        void ChangeUi(Korvel::Framework::Currencies::CurrencyChange* change, Engine::Vector3 at)
        {
            // The suffix makes the position part of the comparison: a decrease must arrive with
            // the zero vector.
            messages.push_back("ui " + std::to_string(change->Value) + (at == Engine::Vector3{} ? " at zero" : ""));
        }
        void Transaction(Scripts::Events::CurrencyTransactionArgs* args)
        {
            // A dash stands for an absent reason, so a missing one shows up in the expected text.
            messages.push_back("transaction " + std::to_string(args->Value) + " " + std::to_string(args->BalanceAfter) +
                               " " + args->Reason.value_or("-") + " " + args->Subreason.value_or("-"));
        }

        // Declared first, so it is constructed before the other members and destroyed after them.
        Engine::Testing::HeadlessRuntime runtime;
        Scripts::Runtime::Firebase::Testing::TestPersistenceContext context;
        std::shared_ptr<GameCurrency> gold = Currency(2, "Gold", 100);
        std::shared_ptr<GameCurrency> gems = Currency(3, "Gems", 5);
        std::shared_ptr<GameCurrency> score = Currency(4, "Score");
        std::shared_ptr<GameCurrency> experience = Currency(5, "Experience");
        std::shared_ptr<GameCurrency> movement = Currency(6, "MovementPoints");
        std::shared_ptr<GameCurrency> heroExperience = Currency(7, "HeroExperience");
        CurrencySettings settings;
        FakeDetails details;
        FakeHeroes heroes;
        // Takes the address of the settings, which are declared earlier and therefore outlive the
        // wallet. Being given settings, it doesn't ask the settings manager for any.
        CurrenciesProcessingService wallet{&settings};
        std::vector<std::string> messages;
        // Kept as members so that the destructor unsubscribes the same delegates the constructor
        // subscribed.
        Engine::Delegate<void(Korvel::Framework::Currencies::CurrencyChange*)> onChange{this, &WalletTest::Change};
        Engine::Delegate<void(Korvel::Framework::Currencies::CurrencyChange*, Engine::Vector3)> onChangeUi{
            this, &WalletTest::ChangeUi};
        Engine::Delegate<void(Scripts::Events::CurrencyTransactionArgs*)> onTransaction{this, &WalletTest::Transaction};
    };

    TEST_F(WalletTest, ASpendIsSavedAndAnnouncedInOrderWithItsReason)
    {
        EXPECT_EQ(wallet[*gold], 100) << "a new player starts at the start value";
        EXPECT_EQ(wallet[*gems], 5);
        // 100 - 30 leaves 70, so the transaction line shows the change, then the balance after it,
        // then both reasons.
        wallet.WithReason(CurrencyReasons::ShopProduct, "starter pack")->Spend(*gold, 30);
        EXPECT_EQ(messages, (std::vector<std::string>{"change -30", "ui -30 at zero",
                                                      "transaction -30 70 shop_product starter pack"}));
        // The balance is already in the preferences under its save key, without a separate save
        // call.
        EXPECT_EQ(Prefs::GetString("Gold"), "70");

        messages.clear();
        // A gain gives no UI line, and a plain Add carries no reasons, hence the two dashes. The
        // balance goes from 70 to 82.
        wallet.Add(*gold, 12);
        EXPECT_EQ(messages, (std::vector<std::string>{"change 12", "transaction 12 82 - -"}));
    }

    TEST_F(WalletTest, NoChangeIsStillAnnouncedAndSavedButMakesNoTransaction)
    {
        // Both calls end in Set with 100 on a balance of 100. The difference is 0, so Set returns
        // after the first message, but by then it has saved.
        wallet.Add(*gold, 0);
        wallet.Set(*gold, 100);
        EXPECT_EQ(messages, (std::vector<std::string>{"change 0", "change 0"}));
        EXPECT_EQ(Prefs::GetString("Gold"), "100");
    }

    TEST_F(WalletTest, ChecksDoNotSumTheirEntriesAndAFailedCheckIsReportedOnce)
    {
        // Starts out non-null so that the check after the first call proves HasEnough clears it.
        const GameCurrency* notEnough = gems.get();
        Korvel::Framework::Currencies::CurrencyChange fifty, sixty, tenGems;
        fifty.Currency = CurrencyLink(gold);
        fifty.Value = 50;
        sixty.Currency = CurrencyLink(gold);
        sixty.Value = 60;
        tenGems.Currency = CurrencyLink(gems);
        tenGems.Value = 10;
        // Passes although 50 + 60 is 110 and only 100 is there, because each entry is compared
        // with the whole balance.
        EXPECT_TRUE(wallet.HasEnough({fifty, sixty}, notEnough, std::nullopt));
        EXPECT_EQ(notEnough, nullptr);

        std::vector<std::string> reports;
        // Reads the currency's name through the link, which works because gems have a stored
        // balance and the wallet therefore fills the link.
        const Engine::Delegate<void(const Korvel::Framework::Currencies::InsuficcientCurencyArgs&)> onShort(
            [&](const Korvel::Framework::Currencies::InsuficcientCurencyArgs& args)
            {
                reports.push_back(args.Transaction.Currency->Name() + " " + std::to_string(args.Transaction.Value) +
                                  " " + args.Source);
            });
        wallet.OnInsufficientCurrency().Add(onShort);
        // Gold 50 passes against 100, then gems 10 fails against 5. The single report names the 10
        // asked for and the source given here.
        EXPECT_FALSE(wallet.HasEnough({fifty, tenGems}, notEnough, "upgrade_popup"));
        EXPECT_EQ(notEnough, gems.get());
        EXPECT_EQ(reports, (std::vector<std::string>{"Gems 10 upgrade_popup"}));

        // 150 is more than 100, so TrySpend stops at the check: the balance stays and no message
        // is sent. The listener is still attached, but its list was already compared.
        EXPECT_FALSE(wallet.TrySpend(*gold, 150));
        EXPECT_EQ(wallet[*gold], 100);
        EXPECT_TRUE(messages.empty());
        // The listener captures the local list by reference, while the wallet lives on until the
        // fixture is destroyed.
        wallet.OnInsufficientCurrency().Remove(onShort);
    }

    TEST_F(WalletTest, ScoreAndExperienceGoToThePlayerDetailsAndAnUnkeyedCurrencyIsASeriousBug)
    {
        wallet.Add(*score, 20);
        wallet.Add(*experience, 7);
        // The reason is accepted but goes no further, since the receiver takes only the amount.
        wallet.WithReason("battle_reward", std::nullopt)->Add(*heroExperience, 40);
        EXPECT_EQ(details.ScoreAdded, 20);
        EXPECT_EQ(details.ExperienceAdded, 7);
        EXPECT_EQ(heroes.HeroExperienceAdded, 40) << "a battle's hero experience reaches the heroes";
        // Routed amounts bypass Set, so no currency channel hears of them.
        EXPECT_TRUE(messages.empty());

        // Captures from here on, so the error count below covers only the movement point calls.
        Engine::Log::ScopedCapture log;
        EXPECT_EQ(wallet[*movement], 0);
        wallet.Add(*movement, 3);
        EXPECT_TRUE(messages.empty()) << "a write to it is dropped";
        // One error comes from the direct read. Add then reads the balance through the same
        // operator and passes the result to Set, and each of those logs once more.
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 3u) << "the read, and the add's read and write";
        EXPECT_TRUE(log.Contains("Currency MovementPoints not found in the dictionary, THIS IS SERIOUS BUG , Missing "
                                 "Definition in the CurrencySettings.CurrencyPersistenceKeys ?"));
    }

    TEST(CurrencySettingsTest, ExchangeRatesRoundHalfToEvenAndLookupsFollowTheirOrder)
    {
        Engine::Testing::HeadlessRuntime runtime;
        auto gold = Currency(2, "Gold");
        auto gems = Currency(3, "Gems");
        auto premium = Currency(9, "Premium");
        CurrencySettings settings;
        settings.Gold = CurrencyLink(gold);
        settings.Gems = CurrencyLink(gems);
        settings.CompetitionsPremiumCurrency = CurrencyLink(premium);
        settings.DefaultCurrencyExchangeRate = 0.5f;

        // No rate is set for gems in particular, so this one is built from the default of 0.5 with
        // gems as its currency.
        const CurrencyExchangeRate rate = settings.GetExchangeRate(gems);
        EXPECT_EQ(rate.Currency.Get(), gems.get());
        struct Case
        {
            float Money;
            int32_t Amount;
        };
        // The amount is money divided by the rate. 1.25 gives 2.5 and rounds down to 2, while 1.75
        // gives 3.5 and rounds up to 4: halves go to the even neighbour. 1.5 gives exactly 3. All
        // these values are exact in binary, so the ties are real.
        for (const Case c : {Case{1.25f, 2}, Case{1.75f, 4}, Case{1.5f, 3}})
            EXPECT_EQ(rate.CalculateCurrencyAmount(c.Money), c.Amount) << c.Money;
        // The reverse direction multiplies: 7 * 0.5 is 3.5, with no rounding.
        EXPECT_FLOAT_EQ(rate.CalculateMonetaryValue(7), 3.5f);

        EXPECT_EQ(settings.GetCurrency(3), gems);
        // Gold and gems are found by id through their own links, but the premium currency is not,
        // even though its link is set. The lookup by name does find it.
        EXPECT_THROW(settings.GetCurrency(9), std::out_of_range) << "a competition currency needs a save key";
        EXPECT_EQ(settings.GetCurrencyByName("Premium"), premium);
        // With a save key in place the same lookup by id succeeds.
        settings.CurrencyPersistenceKeys = {{CurrencyLink(premium), "Premium"}};
        EXPECT_EQ(settings.GetCurrency(9), premium);
        Engine::Log::ScopedCapture log;
        // An unknown name gives null and a log entry, whereas an unknown id throws.
        EXPECT_EQ(settings.GetCurrencyByName("Nothing"), nullptr);
        EXPECT_TRUE(log.Contains("Currency with name Nothing was not found."));

        Korvel::Framework::Currencies::CurrencyChange hundredGold, fiveGems;
        hundredGold.Currency = CurrencyLink(gold);
        hundredGold.Value = 100;
        fiveGems.Currency = CurrencyLink(gems);
        fiveGems.Value = 5;
        const CurrencyRewardsSerialised rewards({hundredGold, fiveGems}, settings);
        // Two conversions of the same rewards must give separate entries that still share the
        // currency objects, so changing an amount in one list leaves the other alone.
        const auto first = rewards.AsGameRewards(settings);
        const auto second = rewards.AsGameRewards(settings);
        ASSERT_EQ(first.size(), 2u);
        ASSERT_EQ(second.size(), 2u);
        EXPECT_NE(&first[0], &second[0]);
        EXPECT_EQ(first[1].Currency.Get(), second[1].Currency.Get());
        EXPECT_EQ(second[0].Value, 100);
        EXPECT_EQ(second[1].Value, 5);
    }
} // namespace

namespace
{
    TEST(ZelvanCurrencyTest, GameCurrenciesAreEqualByIdButOnlyAZelvanCurrencyEqualsOne)
    {
        Engine::Testing::HeadlessRuntime runtime;
        ZelvanCurrency a, b;
        a.SetId(2);
        b.SetId(2);
        GameCurrency plain;
        plain.SetId(2);
        EXPECT_TRUE(a == b);
        EXPECT_TRUE(a.Equals(&b));
        // Equals looks at the class as well as the id, so the shared id 2 is not enough here.
        EXPECT_FALSE(a.Equals(&plain)) << "a plain currency of the same id is another class";
        EXPECT_FALSE(a.Equals(nullptr));
        // Equal currencies must have equal hash codes, or hashed lookups would miss them.
        EXPECT_EQ(a.GetHashCode(), b.GetHashCode());

        // Currency types follow the same rule: two separate objects with id 1 are equal through
        // both the operator and Equals.
        CurrencyType ore, sameOre;
        ore.SetId(1);
        sameOre.SetId(1);
        EXPECT_TRUE(ore == sameOre);
        EXPECT_TRUE(ore.Equals(&sameOre));
    }
} // namespace
