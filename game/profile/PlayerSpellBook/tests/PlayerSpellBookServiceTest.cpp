/*
 * Drives the spell book with stubbed spell cards and real messages. A test changes the stub,
 * publishes the spell card change by hand, then checks the rebuilt list and the player card
 * changes the fixture has recorded. The stub on its own is not relied on to announce anything, so
 * a change without the publish would leave the list as it was.
 */
#include "game/PlayerSpellBook/PlayerSpellBookService.h"

#include "framework/Core/Messages.h"
#include "game/Configuration/PlayerCardsChangeArgs.h"
#include "game/Events/ChannelId.h"
#include "game/SpellCards/IZelvanSpellCardService.h"

#include "game/RecordsTesting/OwnedSpellCardsStub.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

using Korvel::Framework::Core::Messages;
using Scripts::Runtime::Player::PlayerSpellBookService;
namespace Spells = Scripts::Runtime::Spells;
namespace Channels = Scripts::Runtime::Events;

namespace
{
    using FakeSpellCards = Scripts::Testing::OwnedSpellCardsStub;

    class PlayerSpellBookServiceTest : public ::testing::Test
    {
    protected:
        PlayerSpellBookServiceTest()
        {
            // Subscribed before any book is initialized, so no player card change of a test is
            // missed.
            Messages::Subscribe(Channels::ChannelId::Cards::PLAYER_CARD_CHANGED,
                                {this, &PlayerSpellBookServiceTest::PlayerCardChanged});
        }
        ~PlayerSpellBookServiceTest() override
        {
            // The book lets go of its subscription before the reset clears the message state. This
            // also runs in tests that never initialized this book, so DeInitialize has to cope
            // with that.
            book.DeInitialize();
            Messages::Reset();
        }

        void Start()
        {
            book.Initialize(cards);
            book.OnStart();
        }
        // Copies the arguments, because the pointer leads to a local of the publishing handler.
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

        // Declared before the book, so it is destroyed after it and the book's service pointer
        // does not outlive the cards.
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

    cards.Gain(202);
    // The first value is the card id and the third becomes IsNew. The list goes from 201 alone to
    // 201, 202 only through this message.
    SpellCardChanged({202, 1, true, 0, 0});
    EXPECT_EQ(SpellIds(), (std::vector<int32_t>{201, 202}));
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
    // A copy of the vector, not a reference: a reference would show the rebuilt list and leave
    // nothing to compare with.
    const auto before = book.PlayerSpells();

    bless->CurrentStats()->SetLevel(2);
    SpellCardChanged({202, 0, false, 1, 0});
    const auto& after = book.PlayerSpells();
    ASSERT_EQ(after.size(), 2u);
    EXPECT_NE(after[0], before[0]) << "new spell objects; the old list keeps the old ones";
    // The old spell still reports level 1 although its card is now at level 2, so a spell keeps
    // the level it was made with.
    EXPECT_EQ(before[1]->Level(), 1);
    EXPECT_EQ(after[1]->Level(), 2);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_FALSE(changes[0].IsNew);

    book.DeInitialize();
    // The same message as before; the count staying at 1 shows that the handler no longer runs.
    SpellCardChanged({202, 0, false, 1, 0});
    EXPECT_EQ(changes.size(), 1u) << "not listening once de-initialized";
}

TEST_F(PlayerSpellBookServiceTest, ABookDestroyedWithoutDeInitializingStopsListening)
{
    cards.Gain(201);
    auto gone = std::make_unique<PlayerSpellBookService>();
    gone->Initialize(cards);
    // Destroyed without DeInitialize, so ending the subscription is left to the book's members.
    // The fixture's own book was never initialized and cannot publish in its place.
    gone.reset();

    cards.Gain(202);
    SpellCardChanged({202, 1, true, 0, 0});
    EXPECT_TRUE(changes.empty()) << "nothing answers for the destroyed book";
}
