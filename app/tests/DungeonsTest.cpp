/*
 * Plays one long pass through the running game as a returning player: hub, dungeon hub, the
 * dungeon's entry screen, its map, then back to the hub and an offer popup. The save is written to
 * the preferences before the game starts, so the found dungeon and the gem balance are what the
 * start loads. From there the test acts by injected clicks and back presses, waits for the next
 * screen on the screen holder, and checks the outcome in services taken from the game context. A
 * stage starts on the screen the one before it left on top, so the blocks cannot change places.
 */
#include "AppTestSupport.h"

#include "framework/Core/MessageSubscriptions.h"
#include "framework/Currencies/GameCurrency.h"
#include "game/BattleHub/BattleScreen.h"
#include "game/BattleHub/Dungeons/DungeonEntryButtonWidget.h"
#include "game/BattleHub/Dungeons/DungeonWidget.h"
#include "game/BattleHub/Dungeons/DungeonsPanelWidget.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/Dungeons/IDungeonService.h"
#include "game/Events/ChannelId.h"
#include "game/Map/IMapService.h"
#include "game/Map/MapScreen.h"
#include "game/MapGates/DungeonEnterScreen.h"
#include "game/Popups/SpecialOfferPopup.h"
#include "game/Screens/DungeonMainScreen.h"
#include "game/Shop/IZelvanSpecialOffersAggregator.h"
#include "game/Shop/ZelvanSpecialOfferMonoTemplate.h"

using namespace AppTests;

namespace
{
    using Scripts::Runtime::Dungeons::DungeonEnterScreen;
    using Scripts::Runtime::Dungeons::IDungeonService;
    using Scripts::Runtime::Map::DungeonClass;
    using Scripts::Runtime::Map::DungeonState;
    using Scripts::Runtime::Screens::DungeonMainScreen;
    using Scripts::Runtime::Screens::DungeonWidget;

    // The shipped Bronze dungeon and the map it is played on.
    constexpr int32_t Crypt = 1;
    constexpr int32_t CryptMap = 301;
} // namespace

// A returning player whose Bronze dungeon was found taps the hub's dungeon button: the dungeon hub
// shows its classes and the Bronze list (dungeons.png). The crypt's unlock button opens its entry
// screen (dungeon-enter.png), and its unlock there pays 20 of the player's gems and puts the
// player on the crypt's map, with no word of having left a locked dungeon's entry; the entry puts
// the crypt's zone bundle on sale, met back on the hub.
TEST(Game, TheHubsDungeonButtonLeadsToALockedDungeonThatGemsUnlockAndEnter)
{
    // Declared before the game, so it is also destroyed after it; the seeding below has to be
    // finished before InProcessGame is constructed.
    InProcessOutside outside;
    SeedTutorialsDone();
    SeedReturningPlayer();
    Engine::Storage::Prefs::SetString("Currency_Gems", "100");
    // ID 1 is the crypt and State 1 reads back as DungeonState::Locked, which its tile is checked
    // for below. On a fresh profile the crypt is Inaccessible instead.
    Engine::Storage::Prefs::SetString("Dungeon_Data", R"({"Data":[{"ID":1,"State":1}]})");
    Engine::Storage::Prefs::Save();
    InProcessGame game;
    Scripts::Runtime::Screens::ZelvanScreenHolder* holder = nullptr;
    ASSERT_TRUE(game.ReachTheSettledHub(holder));
    auto* hub = holder->GetOnStack<Scripts::Runtime::Screens::BattleScreen>(true);
    ASSERT_NE(hub, nullptr);
    auto* entry = hub->Owner()->GetComponentInChildren<Scripts::Runtime::Screens::DungeonEntryButtonWidget>();
    ASSERT_NE(entry, nullptr);

    Engine::Input::InputInjector input;
    Click(game.runtime, input, entry->m_Button.Get()->Owner());
    DungeonMainScreen* dungeons = WaitForTop<DungeonMainScreen>(game.runtime, holder, std::chrono::seconds(20));
    ASSERT_NE(dungeons, nullptr) << "the hub's dungeon button opens the dungeon hub";
    game.runtime.RunFrames(30);
    // No tab has been tapped yet: the dungeon hub opens on Bronze by itself, and the search for
    // the crypt's tile relies on that.
    EXPECT_EQ(dungeons->m_LastShownPanel, DungeonClass::Bronze);
    Picture(game, "dungeons.png");

    DungeonWidget* crypt = nullptr;
    // A tile may carry no data, hence the null check before its ID is read. Without a match the
    // pointer stays null and the assertion below ends the test.
    for (auto* tile : dungeons->Owner()->GetComponentsInChildren<DungeonWidget>())
        if (tile->Data() != nullptr && tile->Data()->ID == Crypt)
            crypt = tile;
    ASSERT_NE(crypt, nullptr) << "the crypt's tile shows on the Bronze tab";
    EXPECT_EQ(crypt->Data()->State, DungeonState::Locked);
    EXPECT_EQ(crypt->m_DungeonName.Get()->GetText(), "The Old Crypt");
    ASSERT_TRUE(crypt->m_UnlockButton.Get()->Owner()->ActiveInHierarchy());
    Click(game.runtime, input, crypt->m_UnlockButton.Get()->Owner());
    DungeonEnterScreen* enter = WaitForTop<DungeonEnterScreen>(game.runtime, holder, std::chrono::seconds(20));
    ASSERT_NE(enter, nullptr) << "the locked dungeon's unlock button opens its entry screen";
    game.runtime.RunFrames(30);
    EXPECT_EQ(enter->m_DungeonName.Get()->GetText(), "The Old Crypt");
    Picture(game, "dungeon-enter.png");

    // Counts the messages of an entry that was left. Listening starts just before the unlock is
    // tapped, so the opening of the screens above is not counted; the subscriptions are declared
    // after the counter they write to and so are destroyed before it.
    int left = 0;
    Korvel::Framework::Core::MessageSubscriptions messages;
    messages.Add(Scripts::Runtime::Events::ChannelId::Dungeons::DUNGEON_ENTRY_LEFT,
                 Engine::Delegate<void(int32_t, DungeonClass)>([&left](int32_t, DungeonClass) { ++left; }));
    ASSERT_TRUE(enter->m_UnlockDungeon.Get()->Owner()->ActiveInHierarchy());
    Click(game.runtime, input, enter->m_UnlockDungeon.Get()->Owner());
    auto* context = Scripts::Runtime::Boothstrap::ZelvanGameContext::Instance();
    auto* maps = context->ServiceLocator().Get<Scripts::Runtime::Map::IMapService>();
    ASSERT_NE(maps, nullptr);
    // A settled map screen alone does not prove the arrival: the loaded map must also be the
    // crypt's, exist and be active. The null check stands before Active() because the id and the
    // map are read separately.
    EXPECT_TRUE(game.runtime.RunUntil(
        [&]
        {
            return SettledTop<Scripts::Runtime::Screens::MapScreen>(holder) != nullptr &&
                   maps->LoadedMapId() == CryptMap && maps->LoadedMap() != nullptr && maps->LoadedMap()->Active();
        },
        std::chrono::seconds(30)))
        << "the crypt's map is shown";
    game.runtime.RunFrames(30);
    auto* service = context->ServiceLocator().Get<IDungeonService>();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->GetDungeon(Crypt)->State, DungeonState::Unlocked);
    EXPECT_EQ(service->CurrentDungeon(), Crypt);
    auto* wallet = context->ServiceLocator().Get<Scripts::Runtime::Currencies::ICurrencyInventory>();
    // The wallet is indexed by the currency object, not by a name, so the asset itself is loaded.
    // The cast gives null if the asset is of another type, which the next assertion catches before
    // the dereference.
    const auto* gems = dynamic_cast<const Korvel::Framework::Currencies::GameCurrency*>(
        Engine::Catalog::Current().LoadPinned("assets/currencies/Gems").get());
    ASSERT_TRUE(wallet != nullptr && gems != nullptr);
    // The seeded 100 less the price of 20 leaves 80, so a purchase charged twice would show as 60.
    EXPECT_EQ((*wallet)[*gems], 80) << "the crypt's price, 20 gems";
    EXPECT_EQ(left, 0) << "a bought dungeon's entry is no leaving";
    EXPECT_EQ(holder->GetOnStack<DungeonEnterScreen>(false), nullptr);
    // The count has been checked; the back presses below leave screens on purpose and must not
    // reach the counter.
    messages.Stop();

    // Entering the crypt puts its zone bundle on sale; back on the hub it is put in front of the
    // player (crypt-entry-offer.png).
    using Scripts::Runtime::Screens::Popups::SpecialOfferPopup;
    auto* offers = context->ServiceLocator().Get<Scripts::Runtime::Shop::IZelvanSpecialOffersAggregator>();
    ASSERT_NE(offers, nullptr);
    // Reads the active offers anew at each call, so it can be polled until the bundle joins them.
    const auto onSale = [&]
    {
        for (const auto& offer : offers->GetActive())
            if (offer->Id() == "premium_zone_emberpeak_low")
                return true;
        return false;
    };
    // With a round every 5 s, a wait of 10 s has room for a second round when the first comes too
    // early.
    ASSERT_TRUE(game.runtime.RunUntil(onSale, std::chrono::seconds(10))) << "the offers are asked every 5 s";
    SpecialOfferPopup* popup = nullptr;
    // One back press may close just one screen, so up to four are made. A wait that runs out with
    // no popup on top leaves the pointer null and leads to the next press; at worst the waits take
    // 4 x 5 = 20 s.
    for (int presses = 0; presses < 4 && popup == nullptr; ++presses)
    {
        PressBack(game.runtime, input);
        game.runtime.RunUntil(
            [&]
            {
                popup = SettledTop<SpecialOfferPopup>(holder);
                return popup != nullptr && popup->ShownOffer() != nullptr;
            },
            std::chrono::seconds(5));
    }
    ASSERT_NE(popup, nullptr) << "back on the hub the new offer comes up";
    EXPECT_EQ(popup->ShownOffer()->Id(), "premium_zone_emberpeak_low");
    game.runtime.RunFrames(30);
    // The offer reference may be empty, and then the view is null and fails the assertion instead
    // of being dereferenced.
    auto* view = popup->Offer.Get() != nullptr ? popup->Offer->OfferView() : nullptr;
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->NameLabel.Get(), nullptr);
    EXPECT_EQ(view->NameLabel->GetText(), "Emberpeak Zone Bundle");
    Picture(game, "crypt-entry-offer.png");
}
