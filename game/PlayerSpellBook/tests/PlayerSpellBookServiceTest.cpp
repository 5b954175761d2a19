/*
 * Drives a PlayerSpellBookService against an in-memory card collection and checks the spells it
 * lists and the change messages it sends. A test first gives cards to the fake, then starts the
 * book, then alters the collection and publishes SPELL_CARD_CHANGED by hand, since the fake itself
 * publishes nothing. The fixture listens on PLAYER_CARD_CHANGED and records what arrives, so the
 * assertions see both the book's state and its messages.
 */
#include "game/PlayerSpellBook/PlayerSpellBookService.h"

#include "framework/Core/Messages.h"
#include "game/Configuration/PlayerCardsChangeArgs.h"
#include "game/Events/ChannelId.h"
#include "game/SpellCards/IZelvanSpellCardService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

using Korvel::Framework::Core::Messages;
using Scripts::Runtime::Player::PlayerSpellBookService;
namespace Spells = Scripts::Runtime::Spells;
namespace Channels = Scripts::Runtime::Events;

namespace
{
    // The owned cards, in the order the player got them; a card's spell is at its stored level.
    class FakeSpellCards final : public Spells::IZelvanSpellCardService
    {
    public:
        ENGINE_DECLARE_BASES(FakeSpellCards, Spells::IZelvanSpellCardService);

        std::vector<std::shared_ptr<Spells::ZelvanSpellCard>> Owned;

        // The returned pointer is the same object that Owned holds, so a test can raise its level
        // later and the book's next lookup sees it. Nothing merges repeated ids: a second call
        // with one id appends another entry, and lookups keep finding the first.
        std::shared_ptr<Spells::ZelvanSpellCard> Gain(int32_t id)
        {
            auto card = std::make_shared<SpellCard>();
            card->SetId(id);
            auto stats = std::make_shared<Scripts::Runtime::Cards::Units::UnitDynamicStats>();
            stats->id = id;
            stats->count = 1;
            auto owned = std::make_shared<Spells::ZelvanSpellCard>();
            owned->Setup(card, stats, nullptr);
            Owned.push_back(owned);
            return owned;
        }

        // The level is read at the moment of the call and built into the spell, so a spell made
        // earlier keeps its old level after the card's stats change. An id that isn't owned throws
        // from the lookup before any spell is made.
        Spells::DynamicHeroSpell GetHeroSpell(int32_t cardId) override
        {
            auto card = GetZelvanCard(cardId);
            Spells::DynamicHeroSpell spell(card->CurrentStats()->Level());
            spell.Card = card->Card();
            return spell;
        }
        std::vector<std::shared_ptr<Spells::ZelvanSpellCard>> GeOwnedCards() override { return Owned; }
        std::shared_ptr<Spells::ZelvanSpellCard> GetZelvanCard(const std::shared_ptr<SpellCard>& card) override
        {
            return GetZelvanCard(card->Id());
        }
        std::shared_ptr<Spells::ZelvanSpellCard> GetZelvanCard(int32_t id) override
        {
            for (const auto& card : Owned)
                if (card->Id() == id)
                    return card;
            // Throws instead of returning null, because GetHeroSpell dereferences the result
            // without a check.
            throw std::out_of_range("no spell card " + std::to_string(id));
        }
        // The overrides from here on are inert: they hand back the card they were given, an empty
        // list, null or zero, and leave Owned alone.
        Korvel::Framework::MetaCards::IConcreteCard& AddZelvanCard(Korvel::Framework::MetaCards::IConcreteCard& card,
                                                                   int32_t) override
        {
            return card;
        }
        Spells::ZelvanSpellCard& AddZelvanCard(Spells::ZelvanSpellCard& card, int32_t) override { return card; }
        void AddZelvanCard(int32_t, int32_t) override {}
        std::vector<std::shared_ptr<Scripts::Cards::UnOwnedZelvanCard>> GetUnOwnedCards() override { return {}; }
        std::vector<std::shared_ptr<Scripts::Cards::UnOwnedZelvanCard>> GetUnOwnedCards(int32_t) override { return {}; }
        std::vector<std::shared_ptr<SpellCard>> GetUnlockedCards() override { return {}; }
        std::vector<std::shared_ptr<SpellCard>> GetUnlockedCards(int32_t) override { return {}; }
        Korvel::Framework::MetaCards::IConcreteCard& UpgradeZelvanCard(
            Korvel::Framework::MetaCards::IConcreteCard& card) override
        {
            return card;
        }
        Spells::ZelvanSpellCard& UpgradeZelvanCard(Spells::ZelvanSpellCard& card) override { return card; }
        std::vector<std::shared_ptr<Spells::ZelvanSpellCard>> GetMaxedCards() override { return {}; }
        std::vector<std::shared_ptr<SpellCard>> GetAllCards() override { return {}; }
        std::shared_ptr<Korvel::Framework::MetaCards::IGameCardUpgrade> GetCardUpgradeDetails(const Spells::ZelvanSpellCard&,
                                                                                             int32_t) override
        {
            return nullptr;
        }
        int32_t GetCardsNeededForLevel(const Spells::ZelvanSpellCard&, int32_t) override { return 0; }
    };

    class PlayerSpellBookServiceTest : public ::testing::Test
    {
    protected:
        // Subscribing here, ahead of Start, means that a change message sent while the book starts
        // would be recorded too.
        PlayerSpellBookServiceTest()
        {
            Messages::Subscribe(Channels::ChannelId::Cards::PLAYER_CARD_CHANGED,
                                {this, &PlayerSpellBookServiceTest::PlayerCardChanged});
        }
        ~PlayerSpellBookServiceTest() override
        {
            // The cleanup belongs in the destructor body, where the book, the fake cards and the
            // subscribed handler's target are all still alive.
            book.DeInitialize();
            Messages::Reset();
        }

        void Start()
        {
            book.Initialize(cards);
            book.OnStart();
        }
        // Stores a copy, so the recorded entry doesn't depend on the message object after the
        // handler returns.
        void PlayerCardChanged(Scripts::Events::PlayerCardsChangeArgs* args) { changes.push_back(*args); }
        static void SpellCardChanged(Scripts::Events::CardChangeArgs args)
        {
            Messages::Publish(Channels::ChannelId::Cards::SPELL_CARD_CHANGED, args);
        }
        std::vector<int32_t> SpellIds() const
        {
            std::vector<int32_t> ids;
            for (const auto& spell : book.PlayerSpells())
                ids.push_back(spell->CardId());
            return ids;
        }

        // Declared before the book, which is started with a reference to it; members are destroyed
        // in reverse order, so the cards outlive the book.
        FakeSpellCards cards;
        PlayerSpellBookService book;
        std::vector<Scripts::Events::PlayerCardsChangeArgs> changes;
    };
} // namespace

TEST_F(PlayerSpellBookServiceTest, WithoutSpellCardsTheBookIsEmpty)
{
    Start();
    EXPECT_TRUE(book.PlayerSpells().empty());
    EXPECT_TRUE(book.PlayerSpellCards().empty());
}

TEST_F(PlayerSpellBookServiceTest, AFirstCopyAddsItsSpellAtTheEndAndIsANewCard)
{
    cards.Gain(201);
    Start();
    EXPECT_EQ(SpellIds(), (std::vector<int32_t>{201}));

    // The card must be owned before the message goes out, since looking up 202 in the fake would
    // throw until then.
    cards.Gain(202);
    SpellCardChanged({202, 1, true, 0, 0});
    EXPECT_EQ(SpellIds(), (std::vector<int32_t>{201, 202}));
    // Exactly one entry: card 201, already owned at the start, must not have been announced as a
    // change.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].CardId, 202);
    EXPECT_EQ(changes[0].CardType, Scripts::Cards::CardType::Spell);
    EXPECT_TRUE(changes[0].IsNew);
    EXPECT_EQ(book.PlayerSpellCards().size(), 2u);
}

TEST_F(PlayerSpellBookServiceTest, ALevelChangeRebuildsEverySpell)
{
    cards.Gain(201);
    auto bless = cards.Gain(202);
    Start();
    // Held by value on purpose. The copy keeps the old spell objects in reach after the rebuild,
    // so the pointers and levels can be compared.
    const auto before = book.PlayerSpells();

    // Changing the stats doesn't reach the spells already built; the message on the next line is
    // what makes the book read level 2.
    bless->CurrentStats()->SetLevel(2);
    SpellCardChanged({202, 0, false, 1, 0});
    const auto& after = book.PlayerSpells();
    ASSERT_EQ(after.size(), 2u);
    EXPECT_NE(after[0], before[0]) << "new spell objects; the old list keeps the old ones";
    EXPECT_EQ(before[1]->Level(), 1);
    EXPECT_EQ(after[1]->Level(), 2);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_FALSE(changes[0].IsNew);

    // The destructor calls DeInitialize again after this, so the service has to accept a second
    // call. The fixture is still subscribed, so a book that kept listening would raise the count
    // to 2.
    book.DeInitialize();
    SpellCardChanged({202, 0, false, 1, 0});
    EXPECT_EQ(changes.size(), 1u) << "not listening once de-initialized";
}
