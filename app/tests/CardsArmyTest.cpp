#include "AppTestSupport.h"

#include "engine/testing/LayoutCheck.h"
#include "game/CardScreens/CardInfoPopup.h"
#include "game/CardScreens/CardManagmentScreen.h"
#include "game/CardWidgets/RarityBasedComponents.h"
#include "game/HeroCards/IPlayerHeroes.h"

using namespace AppTests;

namespace
{
    using Scripts::Runtime::Screens::CardManagmentScreen;

    // The hub of a game started on the seeded profile, settled; null when it is not reached.
    Scripts::Runtime::Screens::BattleScreen* SettledHub(InProcessGame& game,
                                                        Scripts::Runtime::Screens::ZelvanScreenHolder*& holder)
    {
        if (!game.ReachTheSettledHub(holder))
            return nullptr;
        auto* hub = holder->GetOnStack<Scripts::Runtime::Screens::BattleScreen>(true);
        game.runtime.RunFrames(30);
        return hub;
    }

    Scripts::Runtime::Player::IPlayerHeroes* Heroes()
    {
        return Scripts::Runtime::Boothstrap::ZelvanGameContext::Instance()
            ->ServiceLocator()
            .Get<Scripts::Runtime::Player::IPlayerHeroes>();
    }

    // The current hero's units by slot, as "id@slot" in slot order.
    std::vector<std::string> LedUnits()
    {
        std::vector<std::pair<int, int>> placed;
        if (auto* heroes = Heroes(); heroes != nullptr && heroes->PlayerHero() != nullptr)
            for (const auto& card : heroes->GetHeroCardArmy())
            {
                const auto& positions = heroes->PlayerHero()->StackPositions();
                const auto found = positions.find(card.Id);
                placed.emplace_back(found != positions.end() ? found->second : -1, card.Id);
            }
        std::sort(placed.begin(), placed.end());
        std::vector<std::string> led;
        for (const auto& [slot, id] : placed)
            led.push_back(std::to_string(id) + "@" + std::to_string(slot));
        return led;
    }
} // namespace

// The hub's card tab opens the card screen on its army tab; a unit dragged from the list onto a
// free slot and another put in with its use button join the hero's army, and the next start
// finds both there. The picture is cards-army.png.
TEST(Game, TheArmyTabPutsUnitsIntoTheHerosSlotsByDragAndByUseAndTheNextStartKeepsThem)
{
    using Scripts::Runtime::Screens::BattleScreen;
    using Scripts::Runtime::Screens::ZelvanScreenHolder;
    InProcessOutside outside;
    SeedTutorialsDone();
    SeedReturningPlayer();
    SeedThreeUnitsOneLed();
    {
        InProcessGame game;
        auto& runtime = game.runtime;
        ZelvanScreenHolder* holder = nullptr;
        BattleScreen* hub = SettledHub(game, holder);
        ASSERT_NE(hub, nullptr);
        ASSERT_EQ(LedUnits(), (std::vector<std::string>{"101@0"}));

        Engine::SceneObject* tab = ChildNamed(hub->NavigationPanel->Owner(), "Cards");
        ASSERT_NE(tab, nullptr) << "the hub's bar has the card tab";
        ASSERT_TRUE(tab->ActiveInHierarchy());
        InjectedPointer pointer{runtime, {}};
        pointer.Click(CentreOf(tab));
        CardManagmentScreen* screen = WaitForTop<CardManagmentScreen>(runtime, holder, std::chrono::seconds(10));
        ASSERT_NE(screen, nullptr) << "the card tab opens the card screen";
        runtime.RunFrames(30);
        auto* army = screen->ArmyPanel.Get();
        ASSERT_EQ(army->UnitCards->Cards().size(), 3u);
        ASSERT_TRUE(army->HeroArmy->GetSlot(0)->Filled);
        ASSERT_FALSE(army->HeroArmy->GetSlot(1)->Locked);
        ASSERT_TRUE(army->HeroArmy->GetSlot(3)->Locked);

        // The archers: a tap raises their card, a drag carries it onto slot 1.
        auto* archers = army->UnitCards->Find(102);
        ASSERT_NE(archers, nullptr);
        pointer.Click(CentreOf(archers->Owner()));
        runtime.RunFrames(20);
        auto* raised = army->SelectDetailObject.Get();
        ASSERT_TRUE(raised->IsSelected());
        ASSERT_EQ(raised->Card().Id, 102);
        pointer.Drag(CentreOf(raised->Owner()), CentreOf(army->HeroArmy->GetSlot(1)->Owner()));
        runtime.RunFrames(20);
        EXPECT_EQ(LedUnits(), (std::vector<std::string>{"101@0", "102@1"}));

        // The knights: a tap, then their use button.
        auto* knights = army->UnitCards->Find(103);
        ASSERT_NE(knights, nullptr);
        pointer.Click(CentreOf(knights->Owner()));
        runtime.RunFrames(20);
        ASSERT_TRUE(raised->UseButton->ActiveInHierarchy());
        pointer.Click(CentreOf(raised->UseButton.Get()));
        runtime.RunFrames(20);
        EXPECT_EQ(LedUnits(), (std::vector<std::string>{"101@0", "102@1", "103@2"}));
        EXPECT_TRUE(army->UnitCards->Find(102)->InArmy());
        EXPECT_TRUE(army->UnitCards->Find(103)->InArmy());

        // Laid out: the slots side by side inside the screen, the list cards below them.
        const auto corners = [](const Engine::SceneObject* object)
        { return dynamic_cast<const Engine::UI::LayoutRect*>(object->GetTransform())->GetWorldCorners(); };
        float lastRight = 0;
        for (const auto& slot : army->HeroArmy->Slots)
        {
            const auto box = corners(slot->Owner());
            EXPECT_GE(box[0].x, lastRight - 0.5f) << slot->Owner()->Name();
            EXPECT_LE(box[2].x, 540.5f) << slot->Owner()->Name();
            lastRight = box[2].x;
        }
        const float slotsBottom = corners(army->HeroArmy->Owner())[0].y;
        for (auto* card : army->UnitCards->Cards())
            EXPECT_LE(corners(card->Owner())[1].y, slotsBottom + 0.5f) << card->Owner()->Name();
        const auto faults = Engine::Testing::CheckLayout(*screen->Owner(), Engine::Rect{0, 0, 540, 960});
        EXPECT_TRUE(faults.empty()) << Engine::Testing::Describe(faults);

        const std::string shot = Engine::Testing::ScreenshotPath("cards-army.png");
        game.pipeline->SetScreenshotPath(shot);
        runtime.RunFrames(1);
        ASSERT_TRUE(game.pipeline->WriteScreenshot());
        const Engine::Render::PixelImage picture = Engine::Render::Screenshot::LoadPng(shot);
        ASSERT_EQ(picture.Width(), 540);
        // The screen's background under the list, and a list card.
        const auto background = picture.Pixel(480, 220);
        EXPECT_NEAR(background.r, 28, 3);
        EXPECT_NEAR(background.g, 33, 3);
        EXPECT_NEAR(background.b, 48, 3);
        const Engine::Vector2 card = CentreOf(army->UnitCards->Find(101)->Owner());
        const auto onCard = picture.Pixel(static_cast<int>(card.x) - 65, static_cast<int>(card.y) - 85);
        EXPECT_GT(onCard.b, onCard.r) << "a unit card's blue face";
        EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
    }

    // The next start reads the saved hero.
    InProcessGame game;
    ZelvanScreenHolder* holder = nullptr;
    ASSERT_TRUE(game.ReachTheSettledHub(holder));
    game.runtime.RunFrames(30);
    EXPECT_EQ(LedUnits(), (std::vector<std::string>{"101@0", "102@1", "103@2"}));
}

// Info on a raised unit (its upgrade in that place, for one that can take it) opens its card over
// the army tab; the forward button pages to the next unit of the army, and closing goes back to the
// tab; a unit not owned yet opens its card without paging. The picture is cards-info.png.
TEST_F(ReturningPlayer, InfoOnARaisedUnitOpensItsCardThatPagesThroughTheArmy)
{
    using Scripts::Runtime::Screens::BattleScreen;
    using Scripts::Runtime::Screens::CardInfoPopup;
    using Scripts::Runtime::Screens::ZelvanScreenHolder;
    SeedThreeUnitsOneLed();
    BattleScreen* hub = SettledHub(game, holder);
    ASSERT_NE(hub, nullptr);
    InjectedPointer pointer{runtime, {}};
    pointer.Click(CentreOf(ChildNamed(hub->NavigationPanel->Owner(), "Cards")));
    CardManagmentScreen* screen = WaitForTop<CardManagmentScreen>(runtime, holder, std::chrono::seconds(10));
    ASSERT_NE(screen, nullptr);
    runtime.RunFrames(30);
    auto* army = screen->ArmyPanel.Get();

    // The led unit's slot card: the first of the paging order.
    auto* led = army->HeroArmy->GetSlot(0)->CardFill.Get();
    ASSERT_NE(led, nullptr);
    pointer.Click(CentreOf(led->Owner()));
    runtime.RunFrames(20);
    auto* raised = army->SelectDetailObject.Get();
    // Ten copies of the two its next level takes: the upgrade stands in the information's place.
    ASSERT_TRUE(raised->UpgradeButton->ActiveInHierarchy());
    EXPECT_FALSE(raised->InfoButton->ActiveInHierarchy());
    pointer.Click(CentreOf(raised->UpgradeButton.Get()));
    CardInfoPopup* popup = WaitForTop<CardInfoPopup>(runtime, holder, std::chrono::seconds(10));
    ASSERT_NE(popup, nullptr) << "the upgrade opens the unit's card";
    runtime.RunFrames(30);
    ASSERT_TRUE(popup->Data().ArmyStackCard.has_value());
    EXPECT_EQ(popup->Data().ArmyStackCard->Id, 101);
    EXPECT_EQ(popup->Data().CardsCount, 3);
    EXPECT_EQ(popup->CardDetailPanel->UnitDetails->UpgradeDetails->UpgradeText->GetText().substr(0, 3), "10/");
    EXPECT_FALSE(popup->Navigation->BackwardButton->Owner()->ActiveSelf());
    // The unit's page: its numbers and its creatures.
    auto* page = popup->CardDetailPanel->UnitDetails.Get();
    ASSERT_TRUE(page->Owner()->ActiveInHierarchy());
    EXPECT_FALSE(page->UnitStats->DamageText->GetText().empty());
    EXPECT_FALSE(page->UnitStats->PowerText->GetText().empty());
    EXPECT_EQ(page->CountText->GetText().rfind("10<size=65>/", 0), 0u) << page->CountText->GetText();
    EXPECT_FALSE(popup->CardDetailPanel->SpellDetails->Owner()->ActiveSelf());
    // The peasant's rarity under his name: the English text of its label's term.
    auto* rarity = popup->CardDetailPanel->CardDetails->CardHeader->RarityComponents.Get();
    ASSERT_NE(rarity, nullptr);
    EXPECT_EQ(rarity->RarityLabel->GetText(), "Common");
    EXPECT_TRUE(rarity->RarityLabel->Owner()->ActiveInHierarchy());

    const std::string shot = Engine::Testing::ScreenshotPath("cards-info.png");
    game.pipeline->SetScreenshotPath(shot);
    runtime.RunFrames(1);
    ASSERT_TRUE(game.pipeline->WriteScreenshot());
    const auto faults = Engine::Testing::CheckLayout(*popup->Owner(), Engine::Rect{0, 0, 540, 960});
    EXPECT_TRUE(faults.empty()) << Engine::Testing::Describe(faults);

    pointer.Click(CentreOf(popup->Navigation->ForwardButton->Owner()));
    runtime.RunFrames(10);
    ASSERT_TRUE(popup->Data().ArmyStackCard.has_value());
    EXPECT_NE(popup->Data().ArmyStackCard->Id, 101) << "the next unit, from the list";
    EXPECT_EQ(popup->Data().CardIndex, 1);
    EXPECT_TRUE(popup->Navigation->BackwardButton->Owner()->ActiveSelf());

    pointer.Click(CentreOf(popup->CloseButton->Owner()));
    EXPECT_EQ(WaitForTop<CardManagmentScreen>(runtime, holder, std::chrono::seconds(10)), screen);
    runtime.RunFrames(30);

    // A unit not owned yet opens its card too, without paging.
    const auto locked = army->LockedUnits->Cards();
    ASSERT_FALSE(locked.empty()) << "the sample has units the seeded player does not own";
    const Engine::Vector2 lockedCentre = CentreOf(locked.front()->Owner());
    ASSERT_LT(lockedCentre.y, 960 * 0.84f) << "the first not-owned unit is in view";
    pointer.Click(lockedCentre);
    popup = WaitForTop<CardInfoPopup>(runtime, holder, std::chrono::seconds(10));
    ASSERT_NE(popup, nullptr) << "a not-owned unit's tap opens its card";
    runtime.RunFrames(30);
    EXPECT_FALSE(popup->Data().ArmyStackCard.has_value());
    ASSERT_NE(popup->Data().HeroUnitCard, nullptr);
    EXPECT_EQ(popup->Data().HeroUnitCard->Id(), locked.front()->Id());
    EXPECT_TRUE(popup->NotOwnedNotice->ActiveInHierarchy());
    EXPECT_FALSE(popup->Navigation->ForwardButton->Owner()->ActiveSelf());
    EXPECT_FALSE(popup->CardDetailPanel->CardDetails->CardHeader->NameText->GetText().empty());
    const auto lockedFaults = Engine::Testing::CheckLayout(*popup->Owner(), Engine::Rect{0, 0, 540, 960});
    EXPECT_TRUE(lockedFaults.empty()) << Engine::Testing::Describe(lockedFaults);
    EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
}

// The hub's fight of a hero whose led unit is short of creatures opens the pre-fight popup; a tap
// on a free slot opens the unit picker under the slots with the army strongest first and the led
// unit marked, and a tap on a unit's card puts it into that slot through the hero service. The
// picture is prefight-picker.png.
TEST(Game, APreFightSlotTapOpensTheUnitPickerAndATouchedUnitTakesTheSlot)
{
    using Scripts::Runtime::Screens::BattleScreen;
    using Scripts::Runtime::Screens::ZelvanScreenHolder;
    using Scripts::Screens::Popups::PreFightPopup;
    InProcessOutside outside;
    SeedTutorialsDone();
    SeedReturningPlayer();
    SeedThreeUnitsOneLed();
    // The led unit three creatures short, so the hub's fight asks first.
    Engine::Storage::Prefs::SetString(
        "Player_Army",
        R"({"PlayerArmy":[{"CardId":101,"Count":7},{"CardId":102,"Count":6},{"CardId":103,"Count":4}]})");
    Engine::Storage::Prefs::Save();
    InProcessGame game;
    auto& runtime = game.runtime;
    ZelvanScreenHolder* holder = nullptr;
    BattleScreen* hub = SettledHub(game, holder);
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(runtime.RunUntil([&] { return hub->DeliveryServiceFound(); }, std::chrono::seconds(10)));
    runtime.RunFrames(10);
    InjectedPointer pointer{runtime, {}};
    pointer.Click(CentreOf(hub->BattleButton->Owner()));
    PreFightPopup* popup = WaitForTop<PreFightPopup>(runtime, holder, std::chrono::seconds(30));
    ASSERT_NE(popup, nullptr) << "the hub's fight asks first";
    runtime.RunFrames(30);

    auto* slot = popup->HeroArmy->GetSlot(1);
    ASSERT_FALSE(slot->Filled);
    pointer.Click(CentreOf(slot->Owner()));
    runtime.RunFrames(10);
    auto* picker = popup->UnitSelector.Get();
    ASSERT_TRUE(picker->Owner()->ActiveInHierarchy()) << "the slot's tap opens the picker";
    const auto cards = picker->UnitCards->Cards();
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_TRUE(picker->UnitCards->Find(101)->InArmy()) << "the led unit is marked";
    EXPECT_FALSE(picker->UnitCards->Find(103)->InArmy());
    for (size_t i = 1; i < cards.size(); ++i)
        EXPECT_GE(cards[i - 1]->Power(), cards[i]->Power()) << "strongest first";

    pointer.Click(CentreOf(picker->UnitCards->Find(103)->Owner()));
    runtime.RunFrames(10);
    EXPECT_EQ(LedUnits(), (std::vector<std::string>{"101@0", "103@1"}));
    EXPECT_TRUE(slot->Filled);
    EXPECT_TRUE(picker->UnitCards->Find(103)->InArmy());
    ASSERT_TRUE(picker->Owner()->ActiveInHierarchy()) << "the picker stays open";
    const auto faults = Engine::Testing::CheckLayout(*picker->Owner(), Engine::Rect{0, 0, 540, 960});
    EXPECT_TRUE(faults.empty()) << Engine::Testing::Describe(faults);

    const std::string shot = Engine::Testing::ScreenshotPath("prefight-picker.png");
    game.pipeline->SetScreenshotPath(shot);
    runtime.RunFrames(1);
    ASSERT_TRUE(game.pipeline->WriteScreenshot());
    // The picture stays the open picker's.
    game.pipeline->SetScreenshotPath("");
    const Engine::Render::PixelImage picture = Engine::Render::Screenshot::LoadPng(shot);
    ASSERT_EQ(picture.Width(), 540);
    // A corner of the empty-slot card, clear of its label.
    const Engine::Vector2 empty = CentreOf(picker->EmptyCardButton.Get());
    const auto onEmpty = picture.Pixel(static_cast<int>(empty.x) - 30, static_cast<int>(empty.y) - 40);
    EXPECT_NEAR(onEmpty.r, 36, 4);
    EXPECT_NEAR(onEmpty.g, 43, 4);
    EXPECT_NEAR(onEmpty.b, 61, 4);

    pointer.Click(CentreOf(ChildNamed(picker->Owner(), "Close")));
    runtime.RunFrames(10);
    EXPECT_FALSE(picker->Owner()->ActiveInHierarchy());
    EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
}
