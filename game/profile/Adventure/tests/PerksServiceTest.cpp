/*
 * Runs the perk service against small hand-made settings and a test persistence context, covering
 * rolls, reroll prices, merging, reset and the saved record. Start builds a fresh service each
 * time, optionally over a given record, so a restart is simulated by passing the saved text back
 * in. Rolling only returns perks; they are held and saved when a test hands them to AddPerks or
 * SetPreRolledPerks. Random draws are scripted in the order the roll asks for them: rarity, then a
 * key per faction, then a key per buff.
 */
#include "game/Adventure/PerksService.h"

#include "engine/assets/DataAsset.h"
#include "engine/core/Random.h"
#include "engine/storage/Prefs.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "game/RecordsTesting/UnlockedFactionCards.h"
#include "game/Rewards/PerksSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Scripts::Runtime::Adventure::PerksService;
using Scripts::Runtime::Heroes::Fraction;
using Scripts::Runtime::Settings::Perk;
using PerkList = Scripts::Runtime::Adventure::IPerksService::PerkList;

namespace
{
    using Descriptor = Scripts::Runtime::Firebase::Testing::TestPersistenceContext::Descriptor;

    // Sets both identities of a buff: merging goes by the name, while the saved record refers to
    // the id.
    std::shared_ptr<Scripts::Runtime::Units::UnitBuffTemplate> Buff(const std::string& name, int32_t id)
    {
        auto buff = std::make_shared<Scripts::Runtime::Units::UnitBuffTemplate>();
        buff->Name = name;
        buff->Id = id;
        return buff;
    }

    class PerksServiceTest : public ::testing::Test
    {
    protected:
        PerksServiceTest()
        {
            // Ids start at 1 and follow the list order, so the faction with a given id sits at
            // index id - 1. MakePerk and the tests rely on this.
            for (int32_t id : {1, 2, 3})
            {
                auto fraction = Engine::DataAsset::Create<Fraction>();
                fraction->m_Id = id;
                Fractions.push_back(fraction);
                Settings.PerkFractions.emplace_back(fraction);
            }
            // The weights add up to 100, so a draw times 100 can be compared directly with the
            // running sums 60, 90 and 100. The values 5, 10 and 15 tell the rarities apart in a
            // rolled perk.
            const float weights[] = {60, 30, 10};
            const float values[] = {5, 10, 15};
            for (int32_t i = 0; i < 3; ++i)
            {
                auto rarity = Engine::DataAsset::Create<Korvel::Framework::MetaCards::GameCardRarity>();
                rarity->Value = i + 1;
                Settings.PerkRaritySettings.push_back({rarity, weights[i], values[i]});
            }
            Settings.PerkBuffTemplates = {Buff("Attack", 901), Buff("Health", 902)};
            Settings.RollPerksCost.Value = 100;
            for (int32_t price : {10, 20, 40})
            {
                Korvel::Framework::Currencies::CurrencyChange cost;
                cost.Value = price;
                Settings.ReRollPerksBaseCosts.push_back(cost);
            }
        }
        ~PerksServiceTest() override { Engine::Random::Reset(); }

        // A game start over the record saved before (none when empty).
        PerksService& Start(const std::string& saved = {})
        {
            // The old service is destroyed before its context is replaced. References returned by
            // an earlier Start dangle from here on.
            m_Service.reset();
            m_Context = std::make_unique<Scripts::Runtime::Firebase::Testing::TestPersistenceContext>();
            // The record has to be in place before the service is started below, because the start
            // is what rebuilds the perks from it.
            if (!saved.empty())
                Engine::Storage::Prefs::SetString(PerksService::PersistenceKey, saved);
            // The service gets the address of the fixture's settings, so a test that changes
            // Settings before calling Start has its changes used.
            m_Service = std::make_unique<PerksService>(
                std::make_unique<PerksService::Storage>(PerksService::PersistenceKey), &Settings);
            m_Context->Start({Descriptor(&Cards), Descriptor(m_Service.get())});
            return *m_Service;
        }

        static std::string Saved() { return Engine::Storage::Prefs::GetString(PerksService::PersistenceKey); }

        // The faction is given by its id, counted from 1, but the rarity by its index, counted
        // from 0: rarity 2 means the third entry, whose Value is 3.
        std::shared_ptr<Perk> MakePerk(int32_t fraction,
                                       const std::shared_ptr<Scripts::Runtime::Units::UnitBuffTemplate>& buff,
                                       float value, int32_t rarity = 0)
        {
            auto perk = std::make_shared<Perk>();
            perk->Fraction = Fractions[static_cast<size_t>(fraction - 1)];
            perk->BuffTemplate = buff;
            perk->Value = value;
            perk->Rarity = Settings.PerkRaritySettings[static_cast<size_t>(rarity)].Rarity.Shared();
            return perk;
        }

        std::vector<std::shared_ptr<Fraction>> Fractions;
        Scripts::Runtime::Settings::PerksSettings Settings;
        Scripts::Testing::UnlockedFactionCards Cards;

    private:
        // Members are destroyed in reverse order, so the service goes before the context, and both
        // go before the settings, factions and cards declared above.
        std::unique_ptr<Scripts::Runtime::Firebase::Testing::TestPersistenceContext> m_Context;
        std::unique_ptr<PerksService> m_Service;
    };
} // namespace

TEST_F(PerksServiceTest, TheRarityRollTakesTheFirstWeightItsDrawReaches)
{
    PerksService& service = Start();
    struct Case
    {
        float Draw;
        int32_t Rarity;
        float Value;
    };
    // Weights 60, 30, 10: 0.6 still reaches the first share.
    for (const Case& test : {Case{0.6f, 1, 5}, Case{0.61f, 2, 10}, Case{1.0f, 3, 15}})
    {
        // Only the rarity draw is scripted. The faction and buff are drawn as well, but the test
        // doesn't look at them. A draw of 0.61 stands for 61, which passes the first sum of 60 and
        // is reached by the second, 90, giving rarity 2.
        Engine::Random::ScriptDraws({test.Draw});
        const PerkList rolled = service.RollPerks({}, 1);
        ASSERT_EQ(rolled.size(), 1u);
        EXPECT_EQ(rolled[0]->Rarity->Value, test.Rarity) << test.Draw;
        EXPECT_EQ(rolled[0]->Value, test.Value) << test.Draw;
        EXPECT_EQ(rolled[0]->Chance, 0) << test.Draw;
    }
}

TEST_F(PerksServiceTest, APerkTakesTheAllowedFactionAndTheBuffWithTheLowestKey)
{
    PerksService& service = Start();
    struct Case
    {
        std::vector<int32_t> Unlocked;
        std::vector<int32_t> Restricted;
        // The rarity draw, a key per allowed faction, a key per buff.
        std::vector<float> Draws;
        int32_t Fraction;
        int32_t Buff;
    };
    // In the first case the keys 0.9, 0.1 and 0.5 go to factions 1, 2 and 3, so faction 2 wins;
    // the keys 0.7 and 0.2 then pick the second buff, 902. In the second case faction 1 is barred
    // and draws no key, so 0.5 and 0.1 belong to factions 2 and 3. The third shows that barring a
    // faction removes its repeated entries too, which leaves a single faction key.
    const std::vector<Case> cases{
        {{1, 2, 3}, {}, {0, 0.9f, 0.1f, 0.5f, 0.7f, 0.2f}, 2, 902},
        {{1, 2, 3}, {1}, {0, 0.5f, 0.1f, 0.1f, 0.2f}, 3, 901},
        {{1, 1, 2}, {1}, {0, 0.5f, 0.1f, 0.2f}, 2, 901},
        // Every unlocked faction barred, or none unlocked: any perk faction, the barred ones too.
        {{1, 2}, {1, 2}, {0, 0.9f, 0.1f, 0.5f, 0.1f, 0.2f}, 2, 901},
        {{}, {}, {0, 0.9f, 0.8f, 0.1f, 0.1f, 0.2f}, 3, 901},
    };
    for (size_t i = 0; i < cases.size(); ++i)
    {
        const Case& test = cases[i];
        // The cards change while the same service keeps running, so each roll has to read the
        // unlocked factions anew.
        Cards.Unlock(test.Unlocked);
        std::vector<std::shared_ptr<Fraction>> restricted;
        for (int32_t id : test.Restricted)
            restricted.push_back(Fractions[static_cast<size_t>(id - 1)]);
        Engine::Random::ScriptDraws(test.Draws);
        const PerkList rolled = service.RollPerks(restricted, 1);
        // Draws left over would mean that fewer factions or buffs got a key than the case expects,
        // even if the right perk came out by chance.
        EXPECT_EQ(Engine::Random::ScriptedDrawsLeft(), 0u) << "case " << i;
        ASSERT_EQ(rolled.size(), 1u);
        EXPECT_EQ(rolled[0]->Fraction->Id(), test.Fraction) << "case " << i;
        EXPECT_EQ(rolled[0]->BuffTemplate->Id, test.Buff) << "case " << i;
    }
}

TEST_F(PerksServiceTest, RollingChangesNothingAndRollsTheAskedCount)
{
    PerksService& service = Start();
    EXPECT_EQ(service.RollPerks({}, 3).size(), 3u);
    EXPECT_TRUE(service.GetCurrentPerks().empty());
    EXPECT_TRUE(service.PreRolledPerks().empty());
    EXPECT_TRUE(Saved().empty()) << "a roll saves nothing";
}

TEST_F(PerksServiceTest, TheRerollPriceFollowsTheRerollsBoughtAndStaysAtTheLast)
{
    PerksService& service = Start();
    EXPECT_EQ(service.GetPerksRollCost().Value, 100);
    // Carries over from row to row, because the service has no way here to set the count directly:
    // going from 3 to 7 buys four more.
    int32_t bought = 0;
    for (const auto& [count, price] :
         std::vector<std::pair<int32_t, int32_t>>{{0, 10}, {1, 20}, {2, 40}, {3, 40}, {7, 40}})
    {
        while (bought < count)
        {
            service.IncreaseReRollCount();
            ++bought;
        }
        // The count serves as an index into the prices 10, 20 and 40. Index 2 is the last, so 3
        // and 7 rerolls still cost 40.
        EXPECT_EQ(service.GetPerksReRollCost().Value, price) << count << " rerolls";
    }
    // Only the price stops at the last entry; the stored count goes on.
    EXPECT_EQ(service.Data().ReRollCount, 7);
}

TEST_F(PerksServiceTest, MergingSumsOneFactionAndBuffWithTheFirstPerksRarity)
{
    PerksService& service = Start();
    // Another template object of the same asset name is the same buff.
    service.AddPerks({MakePerk(1, Settings.PerkBuffTemplates[0], 5, 0), MakePerk(2, Settings.PerkBuffTemplates[0], 3),
                      MakePerk(1, Buff("Attack", 901), 7, 2)});

    // The first and third perks share faction 1 and the buff name, so their values give 5 + 7 =
    // 12. The merged perk keeps rarity 1 from the first, not 3 from the third, and the groups come
    // in the order in which they first appear.
    const PerkList merged = service.GetMergedPerks();
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged[0]->Fraction->Id(), 1);
    EXPECT_EQ(merged[0]->Value, 12);
    EXPECT_EQ(merged[0]->Rarity->Value, 1);
    EXPECT_EQ(merged[1]->Fraction->Id(), 2);
    EXPECT_EQ(merged[1]->Value, 3);
    // The run's own perks keep their values.
    const PerkList current = service.GetCurrentPerks();
    ASSERT_EQ(current.size(), 3u);
    // Had merging added into the first held perk instead of a copy, this value would be 12 and
    // would grow with each further merge.
    EXPECT_EQ(current[0]->Value, 5);
    EXPECT_EQ(current[2]->Value, 7);
}

TEST_F(PerksServiceTest, ResetEmptiesTheHeldListsTheCountAndTheRecord)
{
    PerksService& service = Start();
    service.AddPerks({MakePerk(1, Settings.PerkBuffTemplates[0], 5)});
    service.SetPreRolledPerks({MakePerk(2, Settings.PerkBuffTemplates[1], 10)});
    service.IncreaseReRollCount();
    PerkList& held = service.PreRolledPerks();
    ASSERT_EQ(held.size(), 1u);

    service.Reset();

    EXPECT_TRUE(held.empty()) << "a list taken before the reset is emptied too";
    EXPECT_TRUE(service.GetCurrentPerks().empty());
    // With the count back at zero the price is the first entry again.
    EXPECT_EQ(service.GetPerksReRollCost().Value, 10);
    // The record is overwritten with an empty one, not removed. The exact text is compared, so a
    // change to a field's name or order shows up here.
    EXPECT_EQ(Saved(), R"({"SerializedPerks":[],"PreRolledPerks":[],"ReRollCount":0})");
}

TEST_F(PerksServiceTest, TheNextStartRebuildsThePerksFromTheRecord)
{
    PerksService& first = Start();
    first.AddPerks({MakePerk(3, Settings.PerkBuffTemplates[1], 10, 1)});
    first.SetPreRolledPerks({MakePerk(1, Settings.PerkBuffTemplates[0], 5)});
    first.IncreaseReRollCount();
    // Copied now, since the next Start destroys the service that wrote it.
    std::string saved = Saved();
    // A perk of a buff the settings no longer hold comes back without it.
    const std::string offered = R"("PreRolledPerks":[)";
    // Inserted straight after the opening bracket, so this perk becomes the first in the list. Its
    // trailing comma parts it from the one already saved, which moves to index 1.
    saved.insert(saved.find(offered) + offered.size(),
                 R"({"Chance":0,"Value":2,"BuffTemplateId":999,"RarityId":1,"FractionId":2},)");

    PerksService& second = Start(saved);

    const PerkList current = second.GetCurrentPerks();
    ASSERT_EQ(current.size(), 1u);
    // These checks compare pointers: a rebuilt perk refers to the very objects in the settings,
    // found by their saved ids.
    EXPECT_EQ(current[0]->BuffTemplate, Settings.PerkBuffTemplates[1]);
    EXPECT_EQ(current[0]->Fraction, Fractions[2]);
    EXPECT_EQ(current[0]->Rarity->Value, 2);
    EXPECT_EQ(current[0]->Value, 10);
    const PerkList& offeredPerks = second.PreRolledPerks();
    ASSERT_EQ(offeredPerks.size(), 2u);
    EXPECT_EQ(offeredPerks[0]->BuffTemplate, nullptr);
    EXPECT_EQ(offeredPerks[0]->Fraction, Fractions[1]);
    EXPECT_EQ(offeredPerks[1]->BuffTemplate, Settings.PerkBuffTemplates[0]);
    EXPECT_EQ(second.GetPerksReRollCost().Value, 20);
}

TEST_F(PerksServiceTest, SettingsWithoutRaritiesBuffsOrPricesFailTheirOperation)
{
    // Each block empties one list, starts a new service and puts the list back, so a failure can
    // only come from the list being tested.
    const auto rarities = std::move(Settings.PerkRaritySettings);
    // A vector that has been moved from is valid but its contents are unspecified, so clearing it
    // makes sure that it is empty.
    Settings.PerkRaritySettings.clear();
    EXPECT_THROW(Start().RollPerks({}, 1), std::out_of_range);
    Settings.PerkRaritySettings = rarities;

    const auto buffs = std::move(Settings.PerkBuffTemplates);
    Settings.PerkBuffTemplates.clear();
    EXPECT_THROW(Start().RollPerks({}, 1), std::out_of_range);
    Settings.PerkBuffTemplates = buffs;

    Settings.ReRollPerksBaseCosts.clear();
    EXPECT_THROW(Start().GetPerksReRollCost(), std::out_of_range);
}
