/*
 * Covers the spell side of the card screens: the lists on the spell tab, the info popup with its
 * paging and upgrade, the shop that opens when an upgrade cannot be paid, and the separate detail
 * and library views. Tests on the fixture fill a fake spell book, a fake card service and a fake
 * wallet before they act, then work through clicks and run frames until popups have opened or
 * closed. One owned card object is shared by the book and the service, so an upgrade made by the
 * service shows in the views. The remaining tests build their panels by hand, without the card
 * screen.
 */
#include "CardScreensFixture.h"

#include "engine/assets/Catalog.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/Button.h"
#include "framework/Currencies/GameCurrency.h"
#include "game/CardScreens/CardInfoPopup.h"
#include "game/CardScreens/SpellLibraryPanel.h"
#include "game/CardScreens/SpellsPanel.h"
#include "game/Cards/ZelvanCardUpgrade.h"
#include "game/PlayerSpellBook/IPlayerSpellBook.h"
#include "game/ProfileTesting/FakeWallet.h"
#include "game/RecordsTesting/OwnedSpellCardsStub.h"
#include "game/ShopScreen/ShopScreen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace CardScreensTesting
{
    namespace
    {
        using Korvel::Framework::Currencies::CurrencyChange;
        using Korvel::Framework::Currencies::GameCurrency;
        using Korvel::Framework::MetaCards::GameCardRarity;
        using Scripts::Cards::Spells::SpellCardStats;
        using Scripts::Cards::Spells::SpellCardType;
        using Scripts::Runtime::CardScreens::CardDetailType;
        using Scripts::Runtime::CardScreens::HeroSpellCardPrefab;
        using Scripts::Runtime::CardScreens::LockedSpellCardPrefab;
        using Scripts::Runtime::CardScreens::SpellCardInfoPanel;
        using Scripts::Runtime::CardScreens::SpellsPanel;
        using Scripts::Runtime::Screens::CardInfoPopup;
        using Scripts::Runtime::Shop::ShopScreen;
        using Scripts::Runtime::Spells::ZelvanSpellCard;
        using ::testing::ElementsAre;
        using ::testing::IsEmpty;

        // Turns seconds into a number of frames for RunFrames, so the timed checks of the upgrade
        // effect can be written in seconds.
        constexpr int FramesPerSecond = 60;

        // Durations default to 0, so a test that is not about lasting spells can leave them out.
        SpellCardStats Level(int32_t mana, float value, int32_t durationMin = 0, int32_t durationMax = 0)
        {
            SpellCardStats stats;
            stats.ManaCost = mana;
            stats.Value = value;
            stats.DurationMin = durationMin;
            stats.DurationMax = durationMax;
            return stats;
        }

        // A spell card with its rarity, kind and levels as a test gives them.
        class TestSpellCard final : public Scripts::Cards::Spells::SpellCard
        {
        public:
            // The order of `levels` matters: the first entry holds the numbers of level 1, the
            // second those of level 2. Without a `type` the card kind is left as the base class
            // sets it.
            TestSpellCard(int32_t id, int32_t rarity, std::vector<SpellCardStats> levels,
                          std::shared_ptr<SpellCardType> type = nullptr)
            {
                SetId(id);
                auto look = std::make_shared<GameCardRarity>();
                look->Value = rarity;
                m_Rarity = look;
                if (type != nullptr)
                    m_CardType = Engine::AssetLink<GameCardType>(std::static_pointer_cast<GameCardType>(type));
                SetLevelAtributes(levels);
            }
        };

        // An owned card at level 1 holding `copies`, which are what each next level needs, up to
        // `maxLevel`, for `price`.
        std::shared_ptr<ZelvanSpellCard> OwnedCard(std::shared_ptr<TestSpellCard> definition, int32_t copies,
                                                   int32_t maxLevel, std::vector<CurrencyChange> price = {})
        {
            auto stats = std::make_shared<Scripts::Runtime::Cards::Units::UnitDynamicStats>();
            stats->id = definition->Id();
            stats->count = copies;
            auto upgrade = std::make_shared<Scripts::Cards::ZelvanCardUpgrade>();
            upgrade->SetCardsNeededForNextLevel(copies);
            upgrade->SetMaxLevel(maxLevel);
            upgrade->Resources = std::move(price);
            auto card = std::make_shared<ZelvanSpellCard>();
            // The definition is moved on here, after its id has been copied into the stats; moving
            // it any earlier would leave a null pointer to read the id from.
            card->Setup(std::move(definition), stats, upgrade);
            return card;
        }

        // Returns the cards in the order the test added them. That order is visible in the list,
        // where it decides between cards of equal rarity.
        class FakeSpellBook final : public Scripts::Runtime::Player::IPlayerSpellBook
        {
        public:
            ENGINE_DECLARE_BASES(FakeSpellBook, IPlayerSpellBook);

            std::vector<std::shared_ptr<ZelvanSpellCard>> Cards;
            std::vector<std::shared_ptr<Scripts::Runtime::Spells::DynamicHeroSpell>> Spells;

            std::vector<std::shared_ptr<ZelvanSpellCard>> PlayerSpellCards() override { return Cards; }
            const std::vector<std::shared_ptr<Scripts::Runtime::Spells::DynamicHeroSpell>>& PlayerSpells()
                const override
            {
                return Spells;
            }
        };

        // The spell cards of the book above and the ones not owned; an upgrade takes the next
        // level and writes it down.
        class FakeSpellCards final : public Scripts::Testing::OwnedSpellCardsStub
        {
        public:
            ENGINE_DECLARE_BASES(FakeSpellCards, OwnedSpellCardsStub);

            std::vector<std::shared_ptr<Scripts::Cards::UnOwnedZelvanCard>> NotOwned;
            std::vector<std::string> Upgrades;

            using OwnedSpellCardsStub::UpgradeZelvanCard;

            std::vector<std::shared_ptr<Scripts::Cards::UnOwnedZelvanCard>> GetUnOwnedCards() override
            {
                return NotOwned;
            }
            // Checks neither copies nor price, so an entry in `Upgrades` means the calling code
            // let the upgrade through. The same card object is changed and returned, which lets a
            // test compare pointers afterwards. The using declaration above keeps the base class's
            // other overloads visible, as this override would otherwise hide them.
            ZelvanSpellCard& UpgradeZelvanCard(ZelvanSpellCard& card) override
            {
                Upgrades.push_back("upgrade " + std::to_string(card.Id()));
                card.CurrentState()->SetLevel(card.CurrentState()->Level() + 1);
                card.CurrentState()->SetCount(0);
                return card;
            }
        };

        class SpellsPanelTest : public CardScreensFixture
        {
        protected:
            SpellsPanelTest()
            {
                // The three fakes are registered by address before a test opens the screen. Tests
                // can go on changing them afterwards, as the shop test does with its balances.
                context.DependencyManager().Register(
                    std::vector<Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>>{
                        {&book}, {&spellCards}, {&wallet}});
                RegisterShop();
                // These ids link the fakes: `wallet.Balances` is keyed by them, the wallet's log
                // names them, and the shop reports one of them as the currency it scrolled to.
                gold->SetId(1);
                gems->SetId(2);
            }

            // An owned spell card at level 1 with enough copies for level 2, which costs 100
            // gold and 5 gems.
            std::shared_ptr<ZelvanSpellCard> Own(int32_t id, int32_t rarity, std::vector<SpellCardStats> levels)
            {
                // Four copies are held and four are needed, so a fresh card lacks nothing but
                // money. Gold stands before gems in the price, and the wallet's log is expected in
                // that same order.
                auto owned = OwnedCard(std::make_shared<TestSpellCard>(id, rarity, std::move(levels)), 4, 3,
                                       {CurrencyChange{gold, 100}, CurrencyChange{gems, 5}});
                // Book and service get the same object, not two equal ones: a level raised through
                // the service is then the level the tab reads.
                book.Cards.push_back(owned);
                spellCards.Owned.push_back(owned);
                return owned;
            }

            void NotOwned(int32_t id, int32_t unlockRank)
            {
                auto record = std::make_shared<Scripts::Cards::UnOwnedZelvanCard>();
                // One level with mana 2 and value 10; the 2 is the cost that the test of a not
                // owned spell reads in the popup.
                record->Card = std::make_shared<TestSpellCard>(id, 1, std::vector<SpellCardStats>{Level(2, 10)});
                record->UnlockRank = unlockRank;
                spellCards.NotOwned.push_back(record);
            }

            // Null when the card screen is not on the stack. Views uses the result unchecked, so
            // it may be called only after Show has opened the screen.
            SpellsPanel* Spells() const
            {
                auto* screen = holder->GetOnStack<CardManagmentScreen>(false);
                return screen != nullptr ? screen->SpellsPanel.Get() : nullptr;
            }

            // The owned views by list position.
            std::vector<HeroSpellCardPrefab*> Views() const
            {
                // Sorts a local copy by Index, so the checks don't depend on the order in which
                // the panel stores its views, and the panel itself is left as it was.
                auto views = Spells()->SpellCards->Cards();
                std::sort(views.begin(), views.end(), [](auto* a, auto* b) { return a->Index < b->Index; });
                return views;
            }

            HeroSpellCardPrefab* View(int32_t id) const
            {
                for (auto* view : Views())
                    if (view->Id() == id)
                        return view;
                return nullptr;
            }

            // The id must belong to a listed owned card, because View gives null for an unknown id
            // and the result is used at once. The 30 frames give the popup time to open before it
            // is looked up.
            CardInfoPopup* Info(int32_t id)
            {
                HeroSpellCardPrefab* view = View(id);
                view->Click();
                view->InfoClick();
                runtime.RunFrames(30);
                return Popup();
            }

            CardInfoPopup* Popup() const { return holder->GetOnStack<CardInfoPopup>(true); }
            ShopScreen* Shop() const { return holder->GetOnStack<ShopScreen>(true); }
            // Needs an open popup. It gives 0 when the popup shows no owned card; the tests give
            // no card the id 0, so the two cannot be confused.
            int32_t ShownSpell() const
            {
                const auto& shown = Popup()->Data().ZelvanSpellCard;
                return shown != nullptr ? shown->Id() : 0;
            }

            FakeSpellBook book;
            FakeSpellCards spellCards;
            Scripts::Testing::FakeWallet wallet;
            std::shared_ptr<GameCurrency> gold = std::make_shared<GameCurrency>();
            std::shared_ptr<GameCurrency> gems = std::make_shared<GameCurrency>();
        };

        TEST_F(SpellsPanelTest, OwnedSpellsAreListedByRarityAndTheOthersByTheRankThatUnlocksThem)
        {
            // Rarities 3, 1, 3, 2 for cards 11 to 14 give the order 12, 14, 11, 13. The mana costs
            // all differ, so the second list shows that each view carries its own card's number.
            Own(11, 3, {Level(6, 40)});
            Own(12, 1, {Level(4, 20)});
            Own(13, 3, {Level(9, 50)});
            Own(14, 2, {Level(5, 30)});
            // Rank 2 puts card 22 first. Cards 21 and 23 tie at rank 7 and stay in the order they
            // were added.
            NotOwned(21, 7);
            NotOwned(22, 2);
            NotOwned(23, 7);
            ASSERT_NE(Show(CardNavigationTab::Spells), nullptr);
            ASSERT_TRUE(Spells()->Owner()->ActiveInHierarchy());

            std::vector<int32_t> owned;
            std::vector<std::string> mana;
            for (auto* view : Views())
            {
                owned.push_back(view->Id());
                mana.push_back(view->ManaCost->GetText());
                EXPECT_EQ(view->Owner()->SiblingIndex(), view->Index) << "shown in list order";
            }
            EXPECT_THAT(owned, ElementsAre(12, 14, 11, 13)) << "equal rarities keep the book's order";
            EXPECT_THAT(mana, ElementsAre("4", "5", "6", "9"));
            std::vector<int32_t> locked;
            for (auto* view : Spells()->LockedSpells->Cards())
                locked.push_back(view->Id());
            EXPECT_THAT(locked, ElementsAre(22, 21, 23));
        }

        // Each card is framed in its rarity's baked frame; a rarity without one is framed as a common card.
        TEST_F(SpellsPanelTest, EachCardIsFramedInItsRaritysFrame)
        {
            // The sprites have to be in the catalog before Show builds the cards. Rarity values
            // start at 1 and the vector at 0, so rarity 3 is `frames[2]`.
            std::vector<std::shared_ptr<Engine::Render::Sprite>> frames;
            for (int32_t value = 1; value <= 3; ++value)
            {
                frames.push_back(Engine::Render::Sprite::CreatePlaceholder("frame" + std::to_string(value), 4, 4));
                Engine::Catalog::Current().Add("sprites/cards/frame" + std::to_string(value),
                                               std::make_shared<Engine::SpriteAsset>(frames.back()));
            }
            Own(11, 3, {Level(6, 40)});
            Own(12, 1, {Level(4, 20)});
            Own(13, 2, {Level(9, 50)});
            // Rarity 7 has no sprite in the catalog, which is why card 14 is expected to share
            // `frames[0]` with the common card 12.
            Own(14, 7, {Level(5, 30)});
            ASSERT_NE(Show(CardNavigationTab::Spells), nullptr);

            const std::pair<int32_t, size_t> cases[] = {{11, 2}, {12, 0}, {13, 1}, {14, 0}};
            for (const auto& [id, frame] : cases)
            {
                const auto* look = View(id)->CardDetails->RarityComponents.Get();
                ASSERT_NE(look, nullptr) << id;
                EXPECT_EQ(look->RarityPanel->GetSprite(), frames[frame]) << "card " << id;
            }
        }

        TEST_F(SpellsPanelTest, InfoPagesThroughTheOwnedSpellsAndASecondInfoReusesThePopup)
        {
            // Rarities 1, 2 and 3 keep the list in id order, which gives card 12 a neighbour on
            // both sides. Only card 11 has a second level, so it alone can show a gain: mana falls
            // from 6 to 5, written as a green minus 1.
            Own(11, 1, {Level(6, 40), Level(5, 45)});
            Own(12, 2, {Level(4, 20)});
            Own(13, 3, {Level(9, 50)});
            Show(CardNavigationTab::Spells);

            CardInfoPopup* popup = Info(12);
            ASSERT_NE(popup, nullptr);
            EXPECT_EQ(ShownSpell(), 12);
            EXPECT_EQ(popup->Data().CardIndex, 1);
            EXPECT_EQ(popup->Data().CardsCount, 3);
            EXPECT_TRUE(popup->CardDetailPanel->SpellDetails->Owner()->ActiveSelf());
            EXPECT_FALSE(popup->CardDetailPanel->UnitDetails->Owner()->ActiveSelf());
            EXPECT_FALSE(popup->CardDetailPanel->UnitDetails->FractionHeader->Owner()->ActiveSelf())
                << "a spell has no faction";
            EXPECT_EQ(popup->CardDetailPanel->SpellDetails->ManaText->GetText(), "4");

            popup->Navigation->ForwardClick();
            EXPECT_EQ(ShownSpell(), 13);
            EXPECT_FALSE(popup->Navigation->ForwardButton->Owner()->ActiveSelf()) << "the last spell";
            // Two steps back from 13 pass 12 and end on 11, the first spell.
            popup->Navigation->BackwardsClick();
            popup->Navigation->BackwardsClick();
            EXPECT_EQ(ShownSpell(), 11);
            EXPECT_EQ(popup->CardDetailPanel->SpellDetails->ManaText->GetText(), "6 <color=green> - 1</color>");

            // The spell tab lies under the popup; its info goes to the popup on top.
            View(13)->InfoClick();
            runtime.RunFrames(30);
            EXPECT_EQ(Popup(), popup);
            EXPECT_EQ(ShownSpell(), 13);
            EXPECT_EQ(popup->Data().CardIndex, 2);
            // The event is static and so shared by the popups. Had the second info request added
            // the tab's handler again, the count would be 2 and one upgrade click would be handled
            // twice.
            EXPECT_EQ(CardInfoPopup::OnUpgradeSpellClick.Count(), 1u) << "listened to once";

            // Closing needs frames to finish; the handler counts are read after them, when the
            // popup is gone from the stack.
            popup->CloseButton->onClick.Invoke();
            runtime.RunFrames(30);
            EXPECT_EQ(Popup(), nullptr);
            EXPECT_EQ(CardInfoPopup::OnBackClick.Count(), 0u) << "the tab stops listening once it closes";
            EXPECT_EQ(CardInfoPopup::OnUpgradeSpellClick.Count(), 0u);
        }

        TEST_F(SpellsPanelTest, ANotOwnedSpellOpensItsFirstLevelWithoutPagingOrUpgrade)
        {
            Own(11, 1, {Level(6, 40)});
            NotOwned(21, 4);
            Show(CardNavigationTab::Spells);
            // `at` throws on an empty list instead of reading past its end, and the cast confirms
            // that the view is of the locked kind before it is clicked.
            auto* locked = dynamic_cast<LockedSpellCardPrefab*>(Spells()->LockedSpells->Cards().at(0));
            ASSERT_NE(locked, nullptr);
            locked->Click();
            runtime.RunFrames(30);

            CardInfoPopup* popup = Popup();
            ASSERT_NE(popup, nullptr);
            // A spell that is not owned arrives as a plain `SpellCard`, so it is read from that
            // field; ShownSpell looks at the owned card and is no use here.
            EXPECT_EQ(popup->Data().SpellCard->Id(), 21);
            EXPECT_FALSE(popup->Data().SetNavigation);
            EXPECT_FALSE(popup->Navigation->ForwardButton->Owner()->ActiveSelf());
            EXPECT_FALSE(popup->Navigation->BackwardButton->Owner()->ActiveSelf());
            EXPECT_EQ(popup->CardDetailPanel->SpellDetails->ManaText->GetText(), "2");
            EXPECT_FALSE(popup->CardDetailPanel->SpellDetails->UpgradeDetails->Owner()->ActiveSelf());
        }

        TEST_F(SpellsPanelTest, APaidUpgradeTakesTheNextLevelPaysItAndRedrawsThatCardOnly)
        {
            auto upgraded = Own(11, 1, {Level(6, 40), Level(5, 45)});
            Own(12, 2, {Level(4, 20), Level(3, 25)});
            Show(CardNavigationTab::Spells);
            // Kept as pointers, so the later comparison fails if even one view was destroyed and
            // made again, although its texts might look the same.
            const std::vector<HeroSpellCardPrefab*> before = Views();
            // A marker that no redraw would write: drawing card 12 again would put its mana cost
            // back, so the text surviving shows that the view was left alone.
            View(12)->ManaCost->SetText("untouched");
            // Exactly the price, 100 gold and 5 gems, so the test also covers the limit: a balance
            // equal to the cost is enough.
            wallet.Balances = {{1, 100}, {2, 5}};
            CardInfoPopup* popup = Info(11);
            ASSERT_NE(popup, nullptr);
            std::vector<std::shared_ptr<ZelvanSpellCard>> heard;
            CardInfoPopup::OnUpgradeSpellClick.Add(Engine::Event<const std::shared_ptr<ZelvanSpellCard>&>::Handler(
                [&heard](const std::shared_ptr<ZelvanSpellCard>& card) { heard.push_back(card); }));

            popup->CardDetailPanel->SpellDetails->UpgradeClick();
            EXPECT_THAT(spellCards.Upgrades, ElementsAre("upgrade 11"));
            EXPECT_EQ(upgraded->CurrentState()->Level(), 2);
            // Payments are logged as negative amounts, one entry for each currency, in the order
            // of the price.
            EXPECT_THAT(wallet.Log, ElementsAre(Scripts::Testing::FakeWallet::Entry{"card_upgrade", "<none>", 1, -100},
                                                Scripts::Testing::FakeWallet::Entry{"card_upgrade", "<none>", 2, -5}));
            ASSERT_EQ(heard.size(), 1u);
            EXPECT_EQ(heard[0], upgraded);
            EXPECT_EQ(Views(), before) << "no view is rebuilt";
            // At level 2 card 11 costs 5 mana. The view in the list shows the bare number, unlike
            // the detail panel, which adds the gain of a next level.
            EXPECT_EQ(View(11)->ManaCost->GetText(), "5");
            EXPECT_EQ(View(12)->ManaCost->GetText(), "untouched");
            EXPECT_EQ(Popup(), popup) << "the popup stays open";
        }

        TEST_F(SpellsPanelTest, AnUpgradeThePlayerCannotPayOpensTheShopAtTheShortResourceAndChangesNothing)
        {
            struct Case
            {
                const char* Name;
                int32_t Gold, Gems, Copies;
                int32_t ShopCurrency; // 0: the shop opens unscrolled
            };
            // The shop keeps where it was scrolled: the unscrolled case comes first.
            const Case cases[] = {
                {"copies short", 100, 5, 3, 0},
                {"gems short", 100, 4, 4, 2},
                {"gold short", 99, 5, 4, 1},
            };
            // The upgrade needs 4 copies, 100 gold and 5 gems. Each case is one unit short of a
            // single one of them, so the place where the shop opens can be traced to that
            // shortage.
            auto card = Own(11, 1, {Level(6, 40), Level(5, 45)});
            Show(CardNavigationTab::Spells);
            for (const Case& c : cases)
            {
                SCOPED_TRACE(c.Name);
                // Changes just the copies held; the 4 that are needed stay as Own set them, so a
                // count of 3 is one short.
                card->CurrentState()->SetCount(c.Copies);
                wallet.Balances = {{1, c.Gold}, {2, c.Gems}};
                // The wallet is shared by the cases, so its log is emptied to make the later check
                // speak for this case alone.
                wallet.Log.clear();
                CardInfoPopup* popup = Info(11);
                ASSERT_NE(popup, nullptr);

                popup->CardDetailPanel->SpellDetails->UpgradeClick();
                runtime.RunFrames(30);
                EXPECT_THAT(spellCards.Upgrades, IsEmpty());
                EXPECT_EQ(card->CurrentState()->Level(), 1);
                EXPECT_THAT(wallet.Log, IsEmpty());
                ASSERT_NE(Shop(), nullptr) << "the shop opens";
                EXPECT_EQ(Popup(), nullptr) << "the popup closes behind the shop";
                // An unscrolled shop reports no currency, and `value_or` turns that into the 0
                // used in the table. Currency ids start at 1 here, so 0 cannot stand for a real
                // one.
                EXPECT_EQ(Shop()->ScrolledToCurrency().value_or(0), c.ShopCurrency);
                // The next case clicks a card on the spell tab and expects a popup, so the shop is
                // closed and given frames to leave the stack first.
                holder->Close(ShopScreen::ID);
                runtime.RunFrames(30);
            }
        }

        TEST_F(SpellsPanelTest, SpellNumbersShowTheNextLevelsGainsAndTheUpgradeTurnsThemIntoTheNewValues)
        {
            auto lasting = std::make_shared<SpellCardType>();
            // Marks the kind of spell that has a duration; the one case that expects a duration
            // row is also the one that uses it.
            lasting->HasAdditionalParam = true;
            Engine::SceneObject* object = Engine::SceneObject::Create("SpellDetails");
            auto* panel = object->AddComponent<SpellCardInfoPanel>();
            // Each text gets its own child object. Amount and duration use that object as their
            // row, so hiding one row leaves the others visible.
            const auto text = [object](const char* name)
            {
                Engine::SceneObject* child = Engine::SceneObject::Create(name, object);
                return child->AddComponent<Engine::UI::Text>();
            };
            panel->ManaText = text("Mana");
            panel->AmountText = text("Amount");
            panel->DurationText = text("Duration");
            panel->AmountParent = panel->AmountText->Owner();
            panel->DurationParent = panel->DurationText->Owner();

            struct Case
            {
                const char* Name;
                std::vector<SpellCardStats> Levels;
                bool Lasting;
                const char* Mana;
                const char* Amount; // nullptr: the row is hidden
                const char* Duration;
            };
            // Gains are next level minus this one. Mana 5 to 4 gives minus 1, and 1500 to 1750
            // gives plus 250. For durations, 2-2 to 2-3 gains 0 at the low end and 1 at the high
            // end, written "0 - 1", while the equal bounds 2 and 2 shrink to a single 2. A falling
            // value keeps the plus sign: 10 to 8 reads "+ -2".
            const Case cases[] = {
                {"cheaper and stronger",
                 {Level(5, 1500), Level(4, 1750)},
                 false,
                 "5 <color=green> - 1</color>",
                 "1 500 <color=green> + 250</color>",
                 nullptr},
                {"no value", {Level(3, 0), Level(3, 0)}, false, "3", nullptr, nullptr},
                {"longer",
                 {Level(3, 10, 2, 2), Level(3, 10, 2, 3)},
                 true,
                 "3",
                 "10",
                 "2 <color=green> + 0 - 1</color>"},
                {"weaker next level",
                 {Level(3, 10), Level(3, 8)},
                 false,
                 "3",
                 "10 <color=green> + -2</color>",
                 nullptr},
            };
            for (const Case& c : cases)
            {
                SCOPED_TRACE(c.Name);
                // A maximum level of 2 leaves the card, at level 1, one level to gain. Passing
                // null for the type is how a case gets a spell without a lasting kind.
                panel->SetSpell(
                    OwnedCard(std::make_shared<TestSpellCard>(5, 1, c.Levels, c.Lasting ? lasting : nullptr), 2, 2));
                EXPECT_EQ(panel->ManaText->GetText(), c.Mana);
                EXPECT_EQ(panel->AmountParent->ActiveSelf(), c.Amount != nullptr);
                if (c.Amount != nullptr)
                {
                    EXPECT_EQ(panel->AmountText->GetText(), c.Amount);
                }
                EXPECT_EQ(panel->DurationParent->ActiveSelf(), c.Duration != nullptr);
                if (c.Duration != nullptr)
                {
                    EXPECT_EQ(panel->DurationText->GetText(), c.Duration);
                }
            }

            // Mana then amount, 0.3 s each, then every text of the new level.
            auto definition = std::make_shared<TestSpellCard>(
                5, 1, std::vector<SpellCardStats>{Level(5, 1500), Level(4, 1750), Level(3, 1750)});
            // Three levels are needed here: after the rise to level 2 there must still be a level
            // 3 for the final text to compare with.
            auto card = OwnedCard(definition, 2, 3);
            panel->SetSpell(card);
            // The card's level goes up before the effect starts, yet the amount text checked below
            // still shows level 1's numbers; the texts change through the effect.
            card->CurrentState()->SetLevel(2);
            Scripts::Runtime::Spells::DynamicHeroSpell spell(2);
            spell.Card = definition;
            panel->UpgradeEffect(spell);
            // 0.35 s is 21 frames, 3 past the end of the mana step at 18 and well before the
            // amount step ends at 36. The next 18 frames bring the total to 39, just past that
            // second end.
            runtime.RunFrames(static_cast<int>(0.35f * FramesPerSecond));
            EXPECT_EQ(panel->ManaText->GetText(), "4");
            EXPECT_EQ(panel->AmountText->GetText(), "1 500 <color=green> + 250</color>") << "its turn comes next";
            runtime.RunFrames(static_cast<int>(0.3f * FramesPerSecond));
            EXPECT_EQ(panel->AmountText->GetText(), "1 750");
            runtime.RunFrames(5);
            // Level 2 costs 4 mana and level 3 costs 3, hence the new minus 1. The few extra
            // frames let the full redraw follow the second step.
            EXPECT_EQ(panel->ManaText->GetText(), "4 <color=green> - 1</color>") << "against the level after";
        }

        TEST(SpellLibraryViewsTest, ALevelGreysOutBelowTheHerosMagicAndPassesItsSpellTapsOn)
        {
            using Scripts::Runtime::CardScreens::SpellChosePanel;
            using Scripts::Runtime::CardScreens::SpellLibraryPanel;
            using Scripts::Runtime::CardScreens::SpellPtr;
            Engine::Testing::HeadlessRuntime runtime;
            Engine::SceneObject* levelObject = Engine::SceneObject::CreateTemplate("Level");
            auto* level = levelObject->AddComponent<SpellChosePanel>();
            level->SpellLevel = Engine::SceneObject::Create("Caption", levelObject)->AddComponent<Engine::UI::Text>();
            Engine::SceneObject* greyed = Engine::SceneObject::Create("Unavailable", levelObject);
            // The grey cover is off in the template, so the panels made from it start out as
            // available until a magic value is set.
            greyed->SetActive(false);
            level->UnavailablePanel = greyed;
            level->SpellBookPanel = Engine::SceneObject::Create("Book", levelObject)
                                        ->AddComponent<Scripts::UI::CombatScreen::HeroSpellBookPanel>();
            auto* library = Engine::SceneObject::Create("Library")->AddComponent<SpellLibraryPanel>();
            library->Prefab = level;
            library->PanelContent = library->Owner();
            auto fireball = std::make_shared<Scripts::Runtime::Spells::DynamicHeroSpell>(1);
            // Level 3 has no spells but still gets its panel. Level 2 is not passed in, so the
            // second instance is level 3.
            library->Create({{1, {fireball}}, {3, {}}});
            ASSERT_EQ(library->Instances().size(), 2u);
            SpellChosePanel* first = library->Instances()[0].Get();
            SpellChosePanel* third = library->Instances()[1].Get();
            EXPECT_EQ(third->SpellLevel->GetText(), "Spell Level 3");
            EXPECT_FALSE(third->UnavailablePanel->ActiveSelf()) << "nothing is greyed before the magic is known";

            // Magic 2 reaches level 1 but not level 3; magic 3 equals level 3 and is enough. The
            // last step drops to 0, which shows that panels already lit turn grey again.
            const struct
            {
                int Magic;
                bool FirstGreyed, ThirdGreyed;
            } magics[] = {{2, false, true}, {3, false, false}, {0, true, true}};
            for (const auto& magic : magics)
            {
                library->SetMagicStat(magic.Magic);
                EXPECT_EQ(first->UnavailablePanel->ActiveSelf(), magic.FirstGreyed) << magic.Magic;
                EXPECT_EQ(third->UnavailablePanel->ActiveSelf(), magic.ThirdGreyed) << magic.Magic;
            }

            std::vector<std::pair<SpellChosePanel*, SpellPtr>> taps;
            library->OnSpellClick.Add(Engine::Event<SpellChosePanel*, SpellPtr>::Handler(
                [&taps](SpellChosePanel* sender, SpellPtr spell) { taps.emplace_back(sender, std::move(spell)); }));
            // The tap is raised with a null sender, yet the library's event must name the level
            // panel. The sender is thus filled in on the way up and not passed through.
            first->SpellBookPanel->OnSpellClick.Invoke(nullptr, fireball);
            ASSERT_EQ(taps.size(), 1u);
            EXPECT_EQ(taps[0].first, first);
            EXPECT_EQ(taps[0].second, fireball);
        }

        TEST(SpellLibraryViewsTest, ALockedSpellsDetailShowsNoCostAndCannotBeAdded)
        {
            using Scripts::Runtime::CardScreens::SpellInfoDetail;
            Engine::Testing::HeadlessRuntime runtime;
            auto* detail = Engine::SceneObject::Create("Detail")->AddComponent<SpellInfoDetail>();
            const auto text = [detail](const char* name)
            { return Engine::SceneObject::Create(name, detail->Owner())->AddComponent<Engine::UI::Text>(); };
            detail->SpellName = text("Name");
            detail->SpellDescription = text("Description");
            detail->SpellCost = text("Cost");
            detail->AdddButton =
                Engine::SceneObject::Create("Add", detail->Owner())->AddComponent<Engine::UI::Button>();
            auto spell = std::make_shared<Scripts::Runtime::Spells::DynamicHeroSpell>(1);
            spell->Card = std::make_shared<TestSpellCard>(5, 1, std::vector<SpellCardStats>{Level(3, 10)});

            // The same cost of 12 is given to both calls, so the hidden cost comes from the
            // `false` flag and not from a missing number.
            detail->SetSpell(spell, false, 12);
            EXPECT_FALSE(detail->SpellCost->Owner()->ActiveSelf());
            EXPECT_FALSE(detail->AdddButton->Interactable());
            // The detail is reused on purpose: what the first call hid and disabled has to come
            // back. The text reads 12, the cost passed in, and not the card's own mana of 3.
            detail->SetSpell(spell, true, 12);
            EXPECT_TRUE(detail->SpellCost->Owner()->ActiveSelf());
            EXPECT_EQ(detail->SpellCost->GetText(), "12");
            EXPECT_TRUE(detail->AdddButton->Interactable());
            EXPECT_EQ(detail->Spell(), spell);
        }
    } // namespace
} // namespace CardScreensTesting
