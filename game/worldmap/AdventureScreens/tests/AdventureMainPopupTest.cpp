// The adventure popup over fake services: the layouts, the paid roll and reroll and what they
// announce, a roll that fails, a player who cannot pay, play, and the army power's colour.
#include "AdventureStackFixture.h"
#include "engine/core/ColorHsv.h"
#include "engine/ui/AlphaGroup.h"
#include "framework/Settings/BaseSettingsManager.h"
#include "game/RecordsTesting/SettingsRegistryLoad.h"
#include "game/Rewards/PerksSettings.h"
#include "game/Units/UnitTemplateConstrains.h"

#include <cmath>
#include <limits>

using namespace AdventureScreensTests;

namespace
{
    using Scripts::Runtime::AdventureScreens::AdventurePerkVisualAnimated;

    class AdventureMainPopupTest : public AdventureStackFixture
    {
    protected:
        float PowerPanelAlpha(AdventureMainPopup& popup) { return popup.m_ArmyPowerPanel->Alpha(); }

        // Reads the text on the card itself, so it checks what the player sees. The index must be
        // below the number of cards in the panel.
        std::string CardValue(AdventureMainPopup& popup, size_t i)
        {
            return popup.m_PerksPanel->m_PerkVisuals[i]->m_AdventurePerkVisual->m_ValueText->GetText();
        }

        // The popup has two layouts that exclude each other: play with reroll for an existing run,
        // or the first roll alone.
        void ExpectPlayLayout(AdventureMainPopup& popup, bool play)
        {
            EXPECT_EQ(Shown(popup.m_PlayButton), play);
            EXPECT_EQ(Shown(popup.m_ReRollPerksButton), play);
            EXPECT_EQ(Shown(popup.m_RollPerksButton), !play);
        }

        // Covers all three buttons whatever the layout, so the hidden ones must be locked and
        // unlocked along with the visible ones.
        void ExpectInteractable(AdventureMainPopup& popup, bool interactable)
        {
            EXPECT_EQ(popup.m_PlayButton->Interactable(), interactable);
            EXPECT_EQ(popup.m_ReRollPerksButton->Interactable(), interactable);
            EXPECT_EQ(popup.m_RollPerksButton->Interactable(), interactable);
        }
    };
} // namespace

TEST_F(AdventureMainPopupTest, SavedPerksShowUncoveredAtOnceWithTheArmyPowerAndThePlayLayout)
{
    adventure.Inner.Initialized = true;
    // The values test the rounding to whole percents. Both 12.5 and 13.5 lie halfway and go to the
    // even neighbour, giving 12 and 14, while 0.4 drops to 0 and keeps its plus sign.
    perks.Inner.PreRolled = {MakePerk(12.5f, kingdom, attack, rare), MakePerk(13.5f, kingdom, attack, rare),
                             MakePerk(0.4f, kingdom, attack, rare)};
    army.Score = 1500;
    AdventureMainPopup* popup = ShowPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(CardValue(*popup, 0), "+12%");
    EXPECT_EQ(CardValue(*popup, 1), "+14%");
    EXPECT_EQ(CardValue(*popup, 2), "+0%");
    EXPECT_FLOAT_EQ(PowerPanelAlpha(*popup), 1);
    EXPECT_EQ(popup->m_ArmyPowerText->GetText(), "1500");
    ExpectPlayLayout(*popup, true);
    ExpectInteractable(*popup, true);
    EXPECT_EQ(adventure.Inner.Rolls, 0);
    EXPECT_TRUE(generated.empty()) << "nothing rolled, nothing announced";
    EXPECT_TRUE(popup->m_AdventureMapDetails->Owner()->ActiveSelf()) << "a run exists: its details show";
}

// Only the slots that hold a restricted faction's icon show; the others are not left as plain boxes.
TEST_F(AdventureMainPopupTest, TheDetailsShowOneSlotPerRestrictedFactionAndHideTheRest)
{
    adventure.Inner.Initialized = true;
    AdventureMainPopup* popup = ShowPopup();
    ASSERT_NE(popup, nullptr);
    // One restricted faction, wildwood, fills the first of three slots. The size is asserted first
    // because the checks below index all three.
    const auto& slots = popup->m_AdventureMapDetails->m_FractionImages;
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_TRUE(slots[0]->Owner()->ActiveSelf());
    EXPECT_EQ(slots[0]->GetSprite(), wildwood->Icon());
    EXPECT_FALSE(slots[1]->Owner()->ActiveSelf());
    EXPECT_FALSE(slots[2]->Owner()->ActiveSelf());
}

TEST_F(AdventureMainPopupTest, WithoutARunThePopupOffersTheRollAndHidesTheDetailsAndThePower)
{
    AdventureMainPopup* popup = ShowPopup();
    ASSERT_NE(popup, nullptr);
    ExpectPlayLayout(*popup, false);
    // The power panel is hidden by its alpha and the details by switching off their object, so the
    // two need different checks.
    EXPECT_FLOAT_EQ(PowerPanelAlpha(*popup), 0);
    EXPECT_FALSE(popup->m_AdventureMapDetails->Owner()->ActiveSelf());
    EXPECT_EQ(popup->m_RollPerksCost->Currency().Value, 50);
    EXPECT_EQ(popup->m_ReRollPerksCost->Currency().Value, 10);
}

TEST_F(AdventureMainPopupTest, ARollPaysRollsTheRunAndThreePerksAnnouncesItAndEndsOnThePlayLayout)
{
    // Enough for one roll at 50, leaving 30. The log must hold that single payment, so a second
    // charge would show even if it were given back.
    wallet.Balances[1] = 80;
    army.Score = 900;
    AdventureMainPopup* popup = ShowPopup();
    ASSERT_NE(popup, nullptr);
    auto roll = popup->RollPerksAsync();
    // One frame starts the roll without finishing it, which leaves the popup in the middle of its
    // animation. Buttons and closing must be locked at this point.
    runtime.RunFrames(1);
    EXPECT_TRUE(popup->IsRolling());
    ExpectInteractable(*popup, false);
    EXPECT_FALSE(popup->OnCanHideScreen(true)) << "no closing while rolling";
    runtime.Await(roll);

    EXPECT_EQ(wallet.Balances[1], 30);
    ASSERT_EQ(wallet.Log.size(), 1u);
    EXPECT_EQ(wallet.Log[0].Reason, AdventureMainPopup::SpendReason);
    EXPECT_EQ(adventure.Inner.Rolls, 1);
    ASSERT_EQ(generated.size(), 1u);
    EXPECT_EQ(generated[0].Uid, "0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_EQ(generated[0].Map, "maps/Adventure1/map");
    EXPECT_EQ(generated[0].Price, 50);
    EXPECT_EQ(generated[0].ArenaRank, 3);
    // The service's offered perks and the popup's own list must both match the roll, or play would
    // take other perks than those on the cards.
    EXPECT_EQ(perks.PreRolledPerks(), perks.Inner.Rolled) << "kept as the offered perks";
    EXPECT_EQ(popup->Perks(), perks.Inner.Rolled);
    EXPECT_EQ(CardValue(*popup, 2), "+7%");
    EXPECT_FALSE(popup->IsRolling());
    EXPECT_TRUE(popup->OnCanHideScreen(true));
    ExpectPlayLayout(*popup, true);
    ExpectInteractable(*popup, true);
    EXPECT_FLOAT_EQ(PowerPanelAlpha(*popup), 1);
    EXPECT_EQ(popup->m_ArmyPowerText->GetText(), "900");

    // The army is scored with the run's constraint and one buff per faction and buff: the two
    // kingdom attack perks (12.5 and 7) make one of 20 (19.5 rounded half to even).
    EXPECT_EQ(army.LastConstraints, 1u);
    ASSERT_EQ(army.LastBuffs.size(), 2u);
    EXPECT_EQ((*army.LastBuffs[0]->Buffs)[0].Value, 20);
    // The remaining perk shares its faction and buff with no other, so it keeps an entry of its
    // own worth 5.
    EXPECT_EQ((*army.LastBuffs[1]->Buffs)[0].Value, 5);
}

TEST_F(AdventureMainPopupTest, ARerollPaysTheShownPriceAnnouncesItAndRaisesThePrice)
{
    // Covers one reroll at 10 and leaves 5. The price then rises to 20, so the announcement has to
    // carry the price paid and not the next one.
    wallet.Balances[1] = 15;
    adventure.Inner.Initialized = true;
    // A single saved perk differs from what the fake deals, so the later comparison proves that
    // the reroll replaced the offer.
    perks.Inner.PreRolled = {MakePerk(1, kingdom, attack, rare)};
    AdventureMainPopup* popup = ShowPopup();
    ASSERT_NE(popup, nullptr);
    runtime.Await(popup->RerollPerksAsync());
    EXPECT_EQ(wallet.Balances[1], 5);
    EXPECT_EQ(adventure.Inner.Rolls, 0) << "a reroll keeps the run";
    ASSERT_EQ(rerolled.size(), 1u);
    EXPECT_EQ(rerolled[0].Price, 10) << "the price just paid";
    EXPECT_EQ(perks.Inner.ReRollCount, 1);
    EXPECT_EQ(popup->m_ReRollPerksCost->Currency().Value, 20) << "the next reroll's price";
    EXPECT_EQ(perks.PreRolledPerks(), perks.Inner.Rolled);
    ExpectPlayLayout(*popup, true);
    EXPECT_FALSE(popup->IsRolling());
}

TEST_F(AdventureMainPopupTest, ARollOrRerollThatFailsBeforeRollingGivesThePriceBackAndLetsThePopupClose)
{
    struct Case
    {
        const char* what;
        bool reroll;
    };
    for (const Case c : {Case{"roll without an open map pool", false}, Case{"reroll without perk rarities", true}})
    {
        SCOPED_TRACE(c.what);
        // Both cases share one fixture, so the balance and the log are reset to keep the first
        // case's entries out of the second.
        wallet.Balances[1] = 100;
        wallet.Log.clear();
        // Each case breaks the step that its own path depends on: the map roll for a new run, the
        // perk roll for a reroll. The reroll case also starts with a run in place.
        adventure.FailRoll = !c.reroll;
        perks.FailRolls = c.reroll;
        adventure.Inner.Initialized = c.reroll;
        AdventureMainPopup* popup = ShowPopup();
        ASSERT_NE(popup, nullptr);
        auto operation = c.reroll ? popup->RerollPerksAsync() : popup->RollPerksAsync();
        // The error must reach the caller even though the popup has tidied up after itself. The
        // checks below cover that tidying: price returned, buttons unlocked, closing allowed
        // again.
        EXPECT_THROW(runtime.Await(operation), std::out_of_range) << "the error goes on to the frame loop";
        EXPECT_EQ(wallet.Balances[1], 100) << "the price came back";
        // An unchanged balance alone could also mean that nothing was ever paid. Two entries show
        // the payment and its return.
        EXPECT_EQ(wallet.Log.size(), 2u) << "paid, then given back";
        EXPECT_FALSE(popup->IsRolling());
        EXPECT_TRUE(popup->OnCanHideScreen(true));
        ExpectInteractable(*popup, true);
        EXPECT_TRUE(generated.empty());
        EXPECT_TRUE(rerolled.empty());
        popup->Close();
        // Closing takes some frames. It has to be over before the next case shows the popup again.
        runtime.RunFrames(30);
        EXPECT_FALSE(popup->IsScreenOnStack()) << "the popup closes again";
    }
}

TEST_F(AdventureMainPopupTest, APlayerWhoCannotPayIsSentToTheShopAtTheCurrencyAndNothingIsRolled)
{
    // One short of the price of 50, so the test sits right at the edge of being able to pay.
    wallet.Balances[1] = 49;
    std::vector<int32_t> requested;
    Korvel::Framework::Core::Messages::Subscribe(
        Scripts::Runtime::Events::ChannelId::Shop::CURRENCY_REQUESTED,
        Engine::Delegate<void(Korvel::Framework::Currencies::GameCurrency*)>(
            [&requested](Korvel::Framework::Currencies::GameCurrency* currency)
            { requested.push_back(currency != nullptr ? currency->Id() : 0); }));
    AdventureMainPopup* popup = ShowPopup();
    ASSERT_NE(popup, nullptr);
    runtime.Await(popup->RollPerksAsync());
    EXPECT_EQ(requested, std::vector<int32_t>{1}) << "the shop is asked for at the missing currency";
    EXPECT_EQ(adventure.Inner.Rolls, 0);
    EXPECT_EQ(wallet.Balances[1], 49);
    EXPECT_TRUE(generated.empty());
    EXPECT_FALSE(popup->IsRolling());
}

TEST_F(AdventureMainPopupTest, PlayTakesTheOfferedPerksIntoTheRunEntersItAndCloses)
{
    adventure.Inner.Initialized = true;
    // The offer is what the popup hands over on play. Filling it with the known rolled perks lets
    // the held ones be compared directly.
    perks.Inner.PreRolled = perks.Inner.Rolled;
    AdventureMainPopup* popup = ShowPopup();
    ASSERT_NE(popup, nullptr);
    runtime.Await(popup->PlayAsync());
    EXPECT_EQ(perks.Inner.Held, perks.Inner.Rolled);
    EXPECT_EQ(perks.PreRolledPerks(), perks.Inner.Rolled) << "the offered perks stay";
    EXPECT_EQ(adventure.Inner.Entries, 1);
    // The popup leaves the stack over several frames, so the check comes only after they have run.
    runtime.RunFrames(30);
    EXPECT_FALSE(popup->IsScreenOnStack());
}

TEST(AdventureArmyPower, SaturationGrowsFromAnEqualScoreTowardsTheBandsColours)
{
    // The two colours differ in brightness, 0.9 against 0.8, so the value check tells the bands
    // apart even where the saturation is 0.
    const Engine::Color best{0.1f, 0.9f, 0.3f, 1};
    const Engine::Color worst{0.8f, 0.2f, 0.1f, 1};
    const Engine::Hsv bestHsv = Engine::ColorHsv::RGBToHSV(best);
    const Engine::Hsv worstHsv = Engine::ColorHsv::RGBToHSV(worst);
    struct Case
    {
        float ratio;
        float saturation;
        bool bestBand;
    };
    // Above 1 the saturation is the ratio minus 1: 1.5 gives 0.5, and from 2 on it stays at 1.
    // Below 1 the distance counts double: 0.75 gives 0.5, and from 0.5 down it stays at 1. A ratio
    // that is not a number counts as an equal score.
    const Case cases[] = {
        {1, 0, true},         {1.5f, 0.5f, true}, {2, 1, true},     {3, 1, true},
        {0.75f, 0.5f, false}, {0.5f, 1, false},   {0.1f, 1, false}, {std::numeric_limits<float>::quiet_NaN(), 0, true}};
    for (const Case& c : cases)
    {
        const Engine::Hsv shown = Engine::ColorHsv::RGBToHSV(AdventureMainPopup::PowerColor(c.ratio, best, worst));
        const Engine::Hsv& band = c.bestBand ? bestHsv : worstHsv;
        EXPECT_NEAR(shown.s, c.saturation, 1e-4f) << c.ratio;
        EXPECT_NEAR(shown.v, band.v, 1e-4f) << c.ratio;
        // A colour without saturation is grey and has no meaningful hue, so the hue is compared
        // only where there is some.
        if (c.saturation > 0)
        {
            EXPECT_NEAR(shown.h, band.h, 1e-4f) << c.ratio;
        }
    }
}

// The tutorial's two scripted rolls are free: the run is rolled and announced with the shown
// price, the perks are the fixed ones of the settings' first entries, and the reroll's first and
// last perks share their faction and buff.
TEST_F(AdventureMainPopupTest, TheTutorialsFreeRollsDealTheFixedPerksAndAnnounceThemWithoutPaying)
{
    using Scripts::Runtime::Settings::PerksSettings;
    // The registry is a named local, so the settings it loads stay available until the test ends.
    Scripts::Testing::SettingsRegistryLoad registry(
        "PerkSettings", {{"$type", "PerksSettings"}, {"ID", Scripts::Testing::SettingsRegistryLoad::NewId()}});
    auto* settings = Korvel::Framework::Settings::BaseSettingsManager::Get<PerksSettings>();
    ASSERT_NE(settings, nullptr);
    const auto ember = Faction(3);
    const auto health = Buff("health");
    const auto common = Rarity(1);
    for (const auto& faction : {kingdom, wildwood, ember})
        settings->PerkFractions.emplace_back(faction);
    // The last number of each row is the perk value that the deals below show: 5 for common, 10
    // for rare and 15 for epic.
    settings->PerkRaritySettings = {{Engine::AssetLink<Korvel::Framework::MetaCards::GameCardRarity>(common), 60, 5},
                                    {Engine::AssetLink<Korvel::Framework::MetaCards::GameCardRarity>(rare), 30, 10},
                                    {Engine::AssetLink<Korvel::Framework::MetaCards::GameCardRarity>(epic), 10, 15}};
    settings->PerkBuffTemplates = {attack, health};
    // The fixture restricts wildwood, while the scripted deals include a wildwood perk, so the
    // restriction is lifted here.
    adventure.Inner.Restricted.clear();

    AdventureMainPopup* popup = ShowPopup();
    ASSERT_NE(popup, nullptr);
    runtime.Await(popup->TutorialRollPerks());
    // Factions and buffs are compared by address, so a perk must point at the very objects placed
    // in the settings, not at equal copies.
    struct Dealt
    {
        float value;
        const Scripts::Runtime::Heroes::Fraction* faction;
        const Scripts::Runtime::Units::UnitBuffTemplate* buff;
        bool operator==(const Dealt&) const = default;
    };
    const auto dealt = [&]
    {
        std::vector<Dealt> perks;
        for (const auto& perk : popup->Perks())
            perks.push_back({perk->Value, perk->Fraction.get(), perk->BuffTemplate.get()});
        return perks;
    };
    // The first deal walks through the three factions in order. With only two buff templates,
    // attack comes round again for the third perk.
    EXPECT_EQ(dealt(), (std::vector<Dealt>{{5, kingdom.get(), attack.get()},
                                           {5, wildwood.get(), health.get()},
                                           {10, ember.get(), attack.get()}}));
    EXPECT_EQ(adventure.Inner.Rolls, 1);
    ASSERT_EQ(generated.size(), 1u);
    EXPECT_EQ(generated[0].Price, 50) << "the shown price, though nothing was paid";
    EXPECT_EQ(perks.PreRolledPerks(), popup->Perks());
    ExpectPlayLayout(*popup, true);

    runtime.Await(popup->TutorialRerollPerks());
    // The reroll deals epic, rare and epic. Its first and last perks are alike in value, faction
    // and buff, which is what lets them merge below.
    EXPECT_EQ(dealt(), (std::vector<Dealt>{{15, kingdom.get(), attack.get()},
                                           {10, wildwood.get(), health.get()},
                                           {15, kingdom.get(), attack.get()}}));
    ASSERT_EQ(rerolled.size(), 1u);
    // The paid reroll raises this count to 1. A scripted one leaves it at 0.
    EXPECT_EQ(perks.Inner.ReRollCount, 0) << "a scripted reroll is not counted";
    // Checked after both rolls, so it covers the two together: no payment, and no payment that was
    // returned either.
    EXPECT_TRUE(wallet.Log.empty()) << "both rolls are free";
    EXPECT_FALSE(popup->IsRolling());
    // The reroll's first and last perks merge in the army power: 15 + 15 on kingdom's attack.
    ASSERT_EQ(army.LastBuffs.size(), 2u);
    EXPECT_EQ((*army.LastBuffs[0]->Buffs)[0].Value, 30);
}
