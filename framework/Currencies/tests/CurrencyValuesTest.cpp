/*
 * Checks currencies as values: equality and hashing by id, reading from designer JSON, amounts
 * that name their currency by catalog address, and the payloads of the two event assets. The
 * fixture registers the currency types before each test and resets the type registry after it, so
 * the tests do not depend on each other's registrations. The Currency helper builds assets in
 * memory for the tests that need no file.
 */
#include "framework/Currencies/CurrencyChange.h"
#include "framework/Currencies/CurrencyEvents.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/Currencies/GameCurrencyRewards.h"

#include "engine/assets/Catalog.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/DataAssetTypes.h"
#include "engine/reflect/FieldJson.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

using namespace Korvel::Framework::Currencies;

namespace
{
    // Counts how often its id is read.
    class CountingCurrency : public GameCurrency
    {
    public:
        // Mutable because Id() is const and still has to count.
        mutable int Reads = 0;
        int32_t Id() const override
        {
            ++Reads;
            return GameCurrency::Id();
        }
    };

    std::shared_ptr<GameCurrency> Currency(int32_t id, const char* name = "Gold")
    {
        // The asset is built through DataAsset::Create, like the events below, and then gets only
        // an id and a name; the other fields keep their defaults.
        auto currency = Engine::DataAsset::Create<GameCurrency>();
        currency->SetId(id);
        currency->SetName(name);
        return currency;
    }

    class CurrencyValuesTest : public ::testing::Test
    {
    protected:
        CurrencyValuesTest() { RegisterCurrencyTypes(); }
        ~CurrencyValuesTest() override { Engine::Reflect::TypeRegistry::Reset(); }

        Engine::Testing::HeadlessRuntime runtime;
    };
} // namespace

TEST_F(CurrencyValuesTest, CurrenciesWithOneIdAreTheSameCurrencyWhicheverAssetTheyAre)
{
    const auto gold = Currency(2, "Gold");
    // The same id under another name: the name must play no part in equality.
    const auto goldCopy = Currency(2, "Gold (old asset)");
    const auto gems = Currency(3, "Gems");
    EXPECT_TRUE(GameCurrency::Equals(gold.get(), goldCopy.get()));
    EXPECT_TRUE(*gold == *goldCopy);
    EXPECT_FALSE(GameCurrency::Equals(gold.get(), gems.get()));
    EXPECT_EQ(gold->GetHashCode(), goldCopy->GetHashCode());
    EXPECT_TRUE(gold->Equals(static_cast<const Engine::Object*>(goldCopy.get())));
    auto other = Engine::DataAsset::Create<CurrencyValueChangedEvent>();
    // A real object of another class, as opposed to the null in the next check; both must give
    // false without an error.
    EXPECT_FALSE(gold->Equals(static_cast<const Engine::Object*>(other.get())));
    EXPECT_FALSE(gold->Equals(static_cast<const Engine::Object*>(nullptr)));

    std::unordered_map<const GameCurrency*, int, GameCurrencyHash, GameCurrencyEqual> balances;
    balances[gold.get()] = 10;
    // The copy has the same hash and compares equal, so it finds the entry made for gold: 10 + 5 =
    // 15 under one key.
    balances[goldCopy.get()] += 5;
    EXPECT_EQ(balances.size(), 1u);
    EXPECT_EQ(balances.at(gold.get()), 15);
}

TEST_F(CurrencyValuesTest, NoneEqualsOnlyNoneAndIsComparedWithoutReadingAnId)
{
    auto counted = Engine::DataAsset::Create<CountingCurrency>();
    EXPECT_TRUE(GameCurrency::Equals(nullptr, nullptr));
    EXPECT_FALSE(GameCurrency::Equals(counted.get(), nullptr));
    EXPECT_FALSE(GameCurrency::Equals(nullptr, counted.get()));
    // The same object on both sides is settled by comparing the pointers.
    EXPECT_TRUE(GameCurrency::Equals(counted.get(), counted.get()));
    // None of the four comparisons may read an id. Reading one through a null pointer would crash,
    // and an overridden Id() may do work of its own, as it does here.
    EXPECT_EQ(counted->Reads, 0);
}

TEST_F(CurrencyValuesTest, ACurrencyIsReadFromItsDesignerFileAndShowsItsNameWithoutACaption)
{
    // The second argument is the asset's name. It differs from the caption in the file, so the
    // check of GetCaption() shows that the caption wins.
    auto gold = std::dynamic_pointer_cast<GameCurrency>(Engine::DataAssetTypes::FromJson(
        R"({"$type":"GameCurrency","ID":"MyIRAFVEd2aImaq7zN3u_w","m_Id":2,"StartValue":100,"m_Caption":"Gold coins",
            "m_CanBeDoubledForAds":false,"Icon":"sprites/currencies/gold"})",
        "Gold"));
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->Id(), 2);
    EXPECT_EQ(gold->StartValue, 100);
    EXPECT_FALSE(gold->CanBeDoubledForAds());
    EXPECT_EQ(gold->GetCaption(), "Gold coins");
    EXPECT_EQ(gold->Icon.Key(), "sprites/currencies/gold");

    // The helper sets no caption, so the name is shown instead, and the flag keeps its default of
    // true.
    const auto plain = Currency(5, "Trophies");
    EXPECT_TRUE(plain->CanBeDoubledForAds());
    EXPECT_EQ(plain->GetCaption(), "Trophies");
}

TEST_F(CurrencyValuesTest, AmountsNameTheirCurrencyByAddressAndListsAreCopied)
{
    const auto gold = Currency(2);
    // The JSON holds only the address, so the catalog must know the asset before the link is
    // resolved by Get() below.
    Engine::Catalog::Current().Add("currencies/Gold", gold);
    const auto rewards = Engine::Reflect::FieldJson::FromJson<GameCurrencyRewards>(
        R"({"Rewards":[{"Currency":"currencies/Gold","Value":-30}]})");
    ASSERT_EQ(rewards.Rewards.size(), 1u);
    EXPECT_EQ(rewards.Rewards[0].Currency.Get(), gold.get());
    // A negative amount is kept as written, not clamped to zero.
    EXPECT_EQ(rewards.Rewards[0].Value, -30);

    EXPECT_TRUE(GameCurrencyRewards().Rewards.empty());
    CurrencyChange change;
    change.Currency = gold;
    change.Value = 7;
    std::vector<CurrencyChange> array{change};
    const GameCurrencyRewards fromArray(array);
    // Changing the source afterwards shows that the list holds its own copy: it still has 7.
    array[0].Value = 8;
    EXPECT_EQ(fromArray.Rewards[0].Value, 7);
    // A std::list goes through the template constructor, whereas the vector above uses the one
    // that takes a vector.
    const std::list<CurrencyChange> sequence{change, change};
    EXPECT_EQ(GameCurrencyRewards(sequence).Rewards.size(), 2u);
}

TEST_F(CurrencyValuesTest, TheEventAssetsCarryTheirPayloads)
{
    const auto gold = Currency(2);
    auto changed = Engine::DataAsset::Create<CurrencyValueChangedEvent>();
    int seen = 0;
    changed->Listen(CurrencyValueChangedEvent::Listener([&seen](CurrencyChange* change) { seen += change->Value; }));
    CurrencyChange change;
    change.Currency = gold;
    change.Value = 12;
    // The listener gets a pointer to this local variable, which is enough because it runs before
    // Invoke returns: seen is checked on the next line without running a frame.
    changed->Invoke(&change);
    EXPECT_EQ(seen, 12);

    auto insufficient = Engine::DataAsset::Create<InsufficientCurrencyEvent>();
    std::string source;
    // This payload comes by value, so the listener has its own copy of the arguments.
    insufficient->Listen(
        InsufficientCurrencyEvent::Listener([&source](InsuficcientCurencyArgs args) { source = args.Source; }));
    insufficient->Invoke(InsuficcientCurencyArgs{change, "card_upgrade"});
    EXPECT_EQ(source, "card_upgrade");
    // Registered by the fixture's constructor; creating the asset above does not show that content
    // files can name it.
    EXPECT_TRUE(Engine::DataAssetTypes::IsRegistered("InsufficientCurrencyEvent"));
}
