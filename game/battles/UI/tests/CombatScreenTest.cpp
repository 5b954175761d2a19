/*
 * Drives a CombatScreen through battles against faked game services and checks what it gives out:
 * calls to the combat controller, bus messages, saved settings, camera shakes, labels and the
 * final statistics. ShowBattle brings the screen up and the fade-in starts the fight. A test then
 * raises the controller's events or calls the screen's handlers, and Finish ends the battle so
 * that its statistics land in finished. Work that is spread over frames shows up only after Settle
 * or RunFrames, so those calls belong between an action and its check. The time scale is
 * engine-wide, not the screen's own, so the end of a battle has to put it back to one.
 */
#include "game/BattleTesting/CombatScreenFixture.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"

using namespace CombatScreenTesting;

// A plain TEST and not the fixture, because the fixture supplies the very controller that this
// case has to lack.
TEST(CombatScreenStart, WithoutACombatControllerTheScreenFailsAtInitialisationNamingIt)
{
    // Declared before the context because locals are destroyed in reverse order: the runtime is
    // then still there when the context goes.
    Engine::Testing::HeadlessRuntime runtime;
    Scripts::Testing::FakeGameContext context;
    auto* object = Engine::SceneObject::Create("CombatScreen");
    auto* screen = object->AddComponent<CombatScreen>();
    try
    {
        // Getting past this call means nothing was thrown, hence the explicit failure below it. An
        // exception of another type does not match the handler and fails the test by itself.
        screen->Initialize(context);
        ADD_FAILURE() << "a combat screen without a controller initialised";
    }
    catch (const std::logic_error& error)
    {
        EXPECT_NE(std::string(error.what()).find("combat controller"), std::string::npos) << error.what();
    }
}

TEST_F(CombatScreenTest, TheFadeInStartsTheBattleOnceAndTheStatisticsFollowTheBattle)
{
    // The saved state is filled before ShowBattle. The highest arena, 4, comes back as Rank in the
    // statistics, and the saved flag comes back as AutoFight.
    progress.State.ArenaProgres.MaxArenaReached = 4;
    settings.Saved.GameSettings.AutoFight = true;
    CombatScreen* screen = ShowBattle();
    // The message looks at Failures[0] only when the list has an entry, since indexing an empty
    // list is undefined.
    ASSERT_NE(screen, nullptr) << (handler.Failures.empty() ? "" : handler.Failures[0]);
    // ElementsAre checks order and number at once: Prepare must come before Start, and a second
    // start would be an extra element.
    EXPECT_THAT(combat.Calls, ElementsAre("Prepare", "Start"));
    EXPECT_TRUE(screen->CombatRunning());
    EXPECT_TRUE(log.Contains("1 hero headers for 2 sides")) << "the second side has no header and is skipped";

    // Casts: the player's count, the opponent's do not.
    auto card = std::make_shared<Scripts::Cards::Spells::SpellCard>();
    Scripts::Runtime::Spells::DynamicHeroSpell fire(1);
    fire.Card = card;
    // Fire and heal share the 7 and differ in type, so an opponent's heal that was counted after
    // all would appear as a second entry in UsedSpellTypes.
    fire.Spell = std::make_shared<Scripts::Testing::SpellStub>(7, Scripts::Runtime::Spells::SpellType::Attack);
    Scripts::Runtime::Spells::DynamicHeroSpell heal(1);
    heal.Spell = std::make_shared<Scripts::Testing::SpellStub>(7, Scripts::Runtime::Spells::SpellType::Heal);
    // Two casts of the same spell give two entries in SpellsUsed but one in UsedSpellTypes: every
    // cast of the player is kept, while a type is noted once.
    player->Cast.Invoke(player.get(), &fire);
    player->Cast.Invoke(player.get(), &fire);
    opponent->Cast.Invoke(opponent.get(), &heal);

    combat.TurnEnded().Invoke();
    combat.TurnEnded().Invoke();
    // The clock moves between the start and the end of the battle, so the whole 90 seconds have to
    // appear as Duration.
    clock.Advance(90);
    Finish();

    // Stops the test here when no battle or more than one was reported, because the next line
    // indexes the list.
    ASSERT_EQ(finished.size(), 1u);
    const BattleStatistics& stats = finished[0];
    EXPECT_EQ(stats.Rank, 4);
    EXPECT_TRUE(stats.AutoFight);
    EXPECT_EQ(stats.Speed, 1);
    EXPECT_EQ(stats.Player, player->Hero.get());
    EXPECT_EQ(stats.SpellsUsed.size(), 2u);
    EXPECT_EQ(stats.SpellsUsed[0], card);
    EXPECT_THAT(stats.UsedSpellTypes, ElementsAre(Scripts::Runtime::Spells::SpellType::Attack));
    EXPECT_EQ(stats.Turns, 2);
    EXPECT_EQ(stats.PlayerOneResult, combat.Context.Result.Result[0]);
    EXPECT_EQ(stats.PlayerTwoResult, combat.Context.Result.Result[1]);
    EXPECT_EQ(stats.Duration, Engine::TimeSpan::FromSeconds(90));
    EXPECT_FALSE(screen->CombatRunning());

    // Shown again without new data (a popup above it closed): no second battle.
    Engine::Task<> again = screen->FadeIn();
    Settle();
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_THAT(combat.Calls, ElementsAre("Prepare", "Start"));
}

TEST_F(CombatScreenTest, SpeedStepsSetTheTimeScaleAreSavedAndGoBackToOneAtTheEnd)
{
    // Each row holds the step found in the settings and the step that one toggle stores, with the
    // time scale of both. Steps go 1, 2, 3 and back to 1 at scales 1, 2 and 4, so a saved 3 starts
    // at 4.0 and toggles to step 1 at 1.0. A saved 0 plays at 1.0 like step 1, but its toggle
    // leads to 1 and not to 2.
    struct Case
    {
        uint8_t saved;
        float startScale;
        uint8_t afterToggle;
        float toggledScale;
    };
    for (const Case& c :
         {Case{3, 4.0f, 1, 1.0f}, Case{0, 1.0f, 1, 1.0f}, Case{1, 1.0f, 2, 2.0f}, Case{2, 2.0f, 3, 4.0f}})
    {
        settings.Saved.GameSettings.GameSpeed = c.saved;
        // The fakes live through all four rounds, so their records are emptied here. Otherwise the
        // exact match on SpeedsSaved would also see the steps of earlier rows.
        settings.SpeedsSaved.clear();
        combat.Calls.clear();
        CombatScreen* screen = ShowBattle();
        ASSERT_NE(screen, nullptr);
        EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), c.startScale) << int(c.saved);
        screen->ToggleSpeed();
        EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), c.toggledScale) << int(c.saved);
        EXPECT_THAT(settings.SpeedsSaved, ElementsAre(c.afterToggle));
        EXPECT_EQ(screen->BattleStats().Speed, c.afterToggle);
        Finish();
        // Checked while the screen is still open: the end of the battle resets the scale, not the
        // closing of the screen. A scale left at 4.0 would speed up whatever runs next.
        EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
        // The old screen is closed and settled before the next row, so that each saved speed is
        // read by a newly shown battle.
        holder->Close(CombatScreen::ID);
        Settle();
    }
    // A step outside the table falls back to normal speed, so a damaged or unknown saved value
    // cannot stop or race the game.
    EXPECT_FLOAT_EQ(CombatScreen::GetSpeedScale(7), 1.0f);
}

TEST_F(CombatScreenTest, HitsShakeByTheirKindAndKillsShowOneNumberPerSpot)
{
    CombatScreen* screen = ShowBattle();
    ASSERT_NE(screen, nullptr);
    UiTests::Army army(runtime);
    Scripts::Runtime::Units::Unit* defender = army.Add("Wolf", 1200, 1);

    // The first argument of Hit is the number killed. With none killed and the flag off the
    // strength is 0.7, with one killed and the flag off it is 1, and with the flag on it is 4
    // whether 2 or 0 were killed, so the flag outweighs the kills. Each hit makes two camera calls
    // of equal strength, one Shake and one ShakePosition.
    combat.UnitAttacked().Invoke({nullptr, defender, Hit(0, false)});
    combat.UnitAttacked().Invoke({nullptr, defender, Hit(2, true)});
    combat.UnitAttacked().Invoke({nullptr, defender, Hit(0, true)});
    combat.UnitAttacked().Invoke({nullptr, defender, Hit(1, false)});
    EXPECT_THAT(camera.Calls, ElementsAre("Shake 0.7", "ShakePosition 0.7", "Shake 4", "ShakePosition 4", "Shake 4",
                                          "ShakePosition 4", "Shake 1", "ShakePosition 1"));

    // The second killing hit came within 0.3 s at the same spot: one label only.
    std::vector<Scripts::Runtime::Effects::TextEffect*> labels;
    // Only active labels directly under the screen are counted. The search goes through the whole
    // tree, so it could also return inactive effects or ones nested in other panels.
    for (auto* label : screen->Owner()->GetComponentsInChildren<Scripts::Runtime::Effects::TextEffect>())
        if (label->Owner()->ActiveSelf() && label->Owner()->GetTransform()->Parent() == screen->Owner()->GetTransform())
            labels.push_back(label);
    ASSERT_EQ(labels.size(), 1u);
    // The text belongs to the first killing hit, Hit(2, true). The two hits that killed nobody
    // make no label, and the later Hit(1, false) is dropped instead of replacing the one already
    // shown.
    EXPECT_EQ(labels[0]->text(), "-2");
    EXPECT_EQ(labels[0]->color(), Engine::Color(1.0f, 70.0f / 255.0f, 0.0f, 1.0f));
    const Engine::Vector3 at = CombatScreen::GetEntityPosition(defender, screen->Owner()->GetTransform());
    EXPECT_FLOAT_EQ(labels[0]->Owner()->GetTransform()->LocalPosition().x, at.x);
    // Labels float 160 above the unit's position in the screen's own space; the x coordinate is
    // taken over unchanged.
    EXPECT_FLOAT_EQ(labels[0]->Owner()->GetTransform()->LocalPosition().y, at.y + 160);

    // Later, the same spot shows again; thousands are grouped with spaces.
    runtime.RunFrames(4);
    combat.UnitAttacked().Invoke({nullptr, defender, Hit(1200, false)});
    bool grouped = false;
    // The earlier label may still be around, so one match among all the texts is enough and its
    // place in the list does not matter.
    for (auto* label : screen->Owner()->GetComponentsInChildren<Scripts::Runtime::Effects::TextEffect>())
        grouped = grouped || label->text() == "-1 200";
    EXPECT_TRUE(grouped);
}

TEST_F(CombatScreenTest, InputFollowsTheCoreAndTheGameGates)
{
    CombatScreen* screen = ShowBattle();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->Pass->Interactable()) << "disabled at set-up";
    EXPECT_FALSE(screen->SpellBookButton->Button->Interactable());

    // With both arguments on, all three buttons open. The second call below turns off only the
    // second argument, and that closes the spell book, so the book depends on it while passing
    // does not.
    Messages::Publish(Channel::ENABLE_INPUT, Core::EnableInputArgs{true, true});
    EXPECT_TRUE(screen->Pass->Interactable());
    EXPECT_TRUE(screen->Skip->Interactable());
    EXPECT_TRUE(screen->SpellBookButton->Button->Interactable());

    // The game's own gate is changed before the next message because the buttons are worked out
    // when a message arrives. Pass then stays closed although the core allows input.
    state.Pass = false;
    Messages::Publish(Channel::ENABLE_INPUT, Core::EnableInputArgs{true, false});
    EXPECT_FALSE(screen->Pass->Interactable()) << "pass switched off by the game";
    EXPECT_FALSE(screen->SpellBookButton->Button->Interactable());

    heard.clear();
    // CANCEL goes out before SKIP, so a half-made choice is dropped before the unit gives up its
    // turn. The button closes at once, which keeps a second click from skipping the next unit too.
    screen->SkipUnit();
    EXPECT_THAT(heard, ElementsAre("CANCEL", "SKIP"));
    EXPECT_FALSE(screen->Skip->Interactable());
    // The gate acts on the button and not on this method: called directly, it still sends CANCEL
    // and PASS while Pass is switched off.
    screen->PassUnit();
    EXPECT_THAT(heard, ElementsAre("CANCEL", "SKIP", "CANCEL", "PASS"));

    Messages::Publish(Channel::DISABLE_INPUT);
    EXPECT_FALSE(screen->Pass->Interactable());
    EXPECT_FALSE(screen->Skip->Interactable());
}

TEST_F(CombatScreenTest, TheBackKeyDuringABattleAsksAndAbandoningHandsTheBattleBackOnce)
{
    UiTests::Army army(runtime);
    // The context gets one unit on each side before the screen is shown, so the battle that is
    // abandoned later has real units in it.
    combat.Context.Units = std::make_unique<Core::BattleUnitsCollection>();
    combat.Context.Units->Add(army.Add("Knight", 5, 0), true);
    combat.Context.Units->Add(army.Add("Wolf", 5, 1), true);
    CombatScreen* screen = ShowBattle();
    ASSERT_NE(screen, nullptr);
    // The wait is taken while the battle runs, so it covers the path on which the result arrives
    // later. The late wait at the end of the test covers the other path.
    Engine::Task<BattleStatistics> waiting = screen->WaitToFinish();

    Engine::Input::InputInjector keys;
    keys.PressKey(Engine::Input::Key::Escape);
    // The key has to be down during a whole frame, since input is read as frames run. Releasing it
    // before a frame has passed could hide the press.
    runtime.RunFrames(1);
    keys.ReleaseKey(Engine::Input::Key::Escape);
    Settle();
    auto* popup = holder->GetOnStack<Scripts::Runtime::Screens::GenericZelvanPopup>(true);
    ASSERT_NE(popup, nullptr) << "the leave popup is on top";
    EXPECT_NE(holder->GetOnStack<CombatScreen>(false), nullptr) << "the screen stays";
    EXPECT_EQ(popup->Data().Type, Korvel::Framework::Screens::GenericPopupType::Confirm);
    EXPECT_EQ(popup->Data().Caption, "GenericPopup/GenericPopup_Caption_LeaveBattle");
    EXPECT_EQ(popup->Data().Description, "GenericPopup/GenericPopup_Description_LeaveBattle");

    settings.Saved.GameSettings.GameSpeed = 3;
    screen->ToggleSpeed();
    // Confirming leads to Cancel on the controller, and the core then reports its own end of the
    // battle as well. The screen has to take the first end and ignore the second, or the caller
    // would receive two sets of statistics.
    popup->Confirm1ActionClick();
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_THAT(combat.Calls, ElementsAre("Prepare", "Start", "Cancel"));
    ASSERT_EQ(finished.size(), 1u) << "the core's late BATTLE_FINISHED is not a second end";
    EXPECT_EQ(finished[0].PlayerOneResult, combat.Context.Result.Result[0]);
    EXPECT_FALSE(waiting.IsCompleted()) << "the wait ends on the next frame";
    // The waiting task notices the end when a frame runs, not inside the click, so code after the
    // wait never runs in the middle of the popup's handler.
    runtime.RunFrames(1);
    EXPECT_TRUE(waiting.IsCompleted());

    // Once the battle is over the screen may go at once, and a late wait ends at once.
    EXPECT_TRUE(screen->OnCanHideScreen(true));
    Engine::Task<BattleStatistics> late = screen->WaitToFinish();
    EXPECT_TRUE(late.IsCompleted());
    EXPECT_EQ(late.Result().PlayerOneResult, combat.Context.Result.Result[0]);
}

TEST_F(CombatScreenTest, AScreenDestroyedWhileItsBattleIsAwaitedFailsTheWaitOnTheNextFrame)
{
    CombatScreen* screen = ShowBattle();
    ASSERT_NE(screen, nullptr);
    Engine::Task<BattleStatistics> waiting = screen->WaitToFinish();
    // Destroys the object at once, so the screen pointer must not be used after this line. Only
    // the task is looked at from here on.
    Engine::DestroyNow(screen->Owner());
    EXPECT_FALSE(waiting.IsCompleted());
    runtime.RunFrames(1);
    // The wait must end with an error. If it merely stayed open, whoever awaits the battle would
    // hang, and a normal completion would pass off empty statistics as a result.
    ASSERT_TRUE(waiting.IsFaulted());
    EXPECT_THROW(waiting.Result(), std::logic_error);
}

TEST_F(CombatScreenTest, TheSpellBookOpensOnlyOnThePlayersTurnAndASpellNeedsItsMana)
{
    CombatScreen* screen = ShowBattle();
    ASSERT_NE(screen, nullptr);
    std::vector<int> clicked;
    // The subscriber notes the mana cost, which tells the two spells of this test apart: 2 and 5.
    Messages::Subscribe(Channel::CLICK_SPELL, Engine::Delegate<void(const Scripts::Runtime::Spells::DynamicHeroSpell*)>(
                                                  [&clicked](const Scripts::Runtime::Spells::DynamicHeroSpell* spell)
                                                  { clicked.push_back(spell->ManaCost()); }));
    auto spell = [](int cost)
    {
        auto made = std::make_shared<Scripts::Runtime::Spells::DynamicHeroSpell>(1);
        made->SetManaCost(cost);
        return made;
    };
    player->Hero->Book.Setup({spell(2), spell(5)});

    player->Hero->Mana = 3;
    // Mana is a plain value on the hero and its change is not announced here, so the button learns
    // of it only when a frame runs.
    runtime.RunFrames(1);
    EXPECT_EQ(screen->SpellBookButton->CurrentMana(), 3) << "the mana watch refreshes the button";

    heard.clear();
    combat.Context.CurrentPlayingPlayer = opponent.get();
    screen->SpellBookButton->SpellBookClick();
    EXPECT_TRUE(heard.empty()) << "not the player's turn: only the details are hidden";
    // The panel's slots exist before the book is opened; an empty one has no spell. A null here
    // shows that the refused click filled nothing in.
    EXPECT_EQ(screen->SpellBookBookPanel->Spells()[0]->Spell(), nullptr);

    // The same click now works because the context names the player as the one to move. It sends
    // CANCEL first and then fills the slots in the order of the book.
    combat.Context.CurrentPlayingPlayer = player.get();
    screen->SpellBookButton->SpellBookClick();
    EXPECT_THAT(heard, ElementsAre("CANCEL"));
    const auto slots = screen->SpellBookBookPanel->Spells();
    ASSERT_EQ(slots.size(), 2u);
    ASSERT_NE(slots[0]->Spell(), nullptr);
    EXPECT_EQ(slots[0]->Spell()->ManaCost(), 2);
    EXPECT_EQ(slots[1]->Spell()->ManaCost(), 5);

    // The hero has 3 mana. The spell for 5 is refused without a message, while the one for 2
    // passes and is published, so clicked ends up holding just the 2.
    screen->SpellBookBookPanel->OnSpellClick.Invoke(slots[1], slots[1]->Spell());
    EXPECT_TRUE(clicked.empty()) << "5 mana is more than the hero has";
    screen->SpellBookBookPanel->OnSpellClick.Invoke(slots[0], slots[0]->Spell());
    EXPECT_THAT(clicked, ElementsAre(2));
}

TEST_F(CombatScreenTest, AutoFightSwapsTheBrainAndIsRemembered)
{
    CombatScreen* screen = ShowBattle();
    ASSERT_NE(screen, nullptr);
    std::vector<std::pair<Core::IPlayerBrain*, int>> swaps;
    // Raw pointers are kept for comparison only; the factory goes on owning its two brains.
    Messages::Subscribe(Channel::SWAP_BRAIN, Engine::Delegate<void(std::shared_ptr<Core::IPlayerBrain>, int32_t)>(
                                                 [&swaps](std::shared_ptr<Core::IPlayerBrain> brain, int32_t number)
                                                 { swaps.emplace_back(brain.get(), number); }));
    heard.clear();
    screen->OnPlayer1AI(true);
    screen->OnPlayer2AI(false);
    ASSERT_EQ(swaps.size(), 2u);
    // Turning the computer on for the first player sends the computer brain with number 0, and
    // turning it off for the second sends the human brain with number 1. Numbers count from zero
    // although the handlers are named 1 and 2.
    EXPECT_EQ(swaps[0], std::make_pair(factory.Computer.get(), 0));
    EXPECT_EQ(swaps[1], std::make_pair(factory.Human.get(), 1));
    EXPECT_THAT(heard, ElementsAre("CANCEL", "CANCEL"));
    // Still true after the second player's switch was turned off: AutoFight follows the first
    // player's switch alone.
    EXPECT_TRUE(screen->BattleStats().AutoFight);
    EXPECT_TRUE(settings.Saved.GameSettings.AutoFight);
    screen->OnPlayer1AI(false);
    EXPECT_FALSE(screen->BattleStats().AutoFight);
}

TEST_F(CombatScreenTest, TheVisibleSwitchAndTheTurnEndPopup)
{
    CombatScreen* screen = ShowBattle();
    ASSERT_NE(screen, nullptr);
    Engine::SceneObject* element = Engine::SceneObject::Create("Hud", screen->Owner());
    screen->UIelemnts.push_back(element);
    screen->SetUiVisible(false);
    EXPECT_FALSE(element->ActiveSelf());
    screen->SetUiVisible(true);
    EXPECT_TRUE(element->ActiveSelf());

    // One turn end has two effects, the popup and the turn count. The popup hides by itself, while
    // the count stays.
    combat.TurnEnded().Invoke();
    runtime.RunFrames(1);
    EXPECT_TRUE(screen->InfoPopup->ActiveSelf());
    runtime.RunFrames(20);
    EXPECT_FALSE(screen->InfoPopup->ActiveSelf()) << "hidden after 1.6 s";
    EXPECT_EQ(screen->BattleStats().Turns, 1);
}

TEST_F(CombatScreenTest, ABuffShowsItsCaptionInItsColourAndDoesNotShake)
{
    CombatScreen* screen = ShowBattle();
    ASSERT_NE(screen, nullptr);
    UiTests::Army army(runtime);
    Scripts::Runtime::Units::Unit* target = army.Add("Knight", 4, 0);
    const Engine::Color green{0.0f, 1.0f, 0.0f, 1.0f};
    // The text and colour are passed through as given. A buff takes the same 160 offset as a kill
    // label but must leave the camera alone.
    combat.UnitBuffed().Invoke({target, "+2 Attack", green});

    Scripts::Runtime::Effects::TextEffect* shown = nullptr;
    for (auto* label : screen->Owner()->GetComponentsInChildren<Scripts::Runtime::Effects::TextEffect>())
        if (label->text() == "+2 Attack")
            shown = label;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->color(), green);
    const Engine::Vector3 at = CombatScreen::GetEntityPosition(target, screen->Owner()->GetTransform());
    EXPECT_FLOAT_EQ(shown->Owner()->GetTransform()->LocalPosition().y, at.y + 160);
    EXPECT_TRUE(camera.Calls.empty());
}

TEST_F(CombatScreenTest, EachBattleSetsUpTheSettingsAndDebugPanels)
{
    // The designer left the auto-fight toggle on: the set-up turns it off and what is bound
    // to it hears that.
    Engine::TemplateRegistry::Register(
        "test/CombatScreen",
        []
        {
            // The change is made without notifying, so that preparing the template does not itself
            // run the bound handler. The notification under test has to come from the screen's
            // set-up.
            Engine::SceneObject* root = CombatTemplate();
            root->GetComponentInChildren<Scripts::UI::CombatScreen::GameSettingsPanel>(true)
                ->GetComponentInChildren<Engine::UI::Toggle>(true)
                ->SetIsOnWithoutNotify(true);
            return root;
        },
        true);
    struct Case
    {
        bool debug;
        bool autoFightGate;
        bool speedupGate;
        uint8_t saved;
        const char* label;
    };
    // The two rows give every gate both values, with speed-up set opposite to the other two, so a
    // panel that read the wrong gate for it would fail.
    for (const Case& c : {Case{true, true, false, 3, "3x"}, Case{false, false, true, 2, "2x"}})
    {
        state.DebugOn = c.debug;
        state.AutoFight = c.autoFightGate;
        state.Speedup = c.speedupGate;
        settings.Saved.GameSettings.GameSpeed = c.saved;
        // Set to true before each battle, so the false found later can only come from the handler
        // that ran during set-up.
        settings.Saved.GameSettings.AutoFight = true;
        CombatScreen* screen = ShowBattle();
        ASSERT_NE(screen, nullptr);
        auto* panel = screen->GameSettings.Get();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->AutoFightTogle.Get()->Owner()->ActiveSelf(), c.autoFightGate) << c.label;
        EXPECT_EQ(panel->SpeedupButton.Get()->ActiveSelf(), c.speedupGate) << c.label;
        EXPECT_EQ(panel->SpeedButtonLabel.Get()->GetText(), c.label);
        EXPECT_FALSE(panel->AutoFightTogle.Get()->IsOn()) << c.label;
        // The bound auto-fight handler ran with off.
        EXPECT_FALSE(settings.Saved.GameSettings.AutoFight) << c.label;
        EXPECT_EQ(screen->DebugPanel.Get()->KillAllButton.Get()->Owner()->ActiveSelf(), c.debug) << c.label;

        // Every speed change shows the new step.
        screen->ToggleSpeed();
        EXPECT_EQ(panel->SpeedButtonLabel.Get()->GetText(), c.saved == 3 ? "1x" : "3x");
        screen->ToggleSpeed();
        EXPECT_EQ(panel->SpeedButtonLabel.Get()->GetText(), c.saved == 3 ? "2x" : "1x");

        // The player turns auto-fight on; the next battle starts with it off again.
        panel->AutoFightTogle.Get()->SetIsOn(true);
        EXPECT_TRUE(settings.Saved.GameSettings.AutoFight);
        Finish();
        holder->Close(CombatScreen::ID);
        Settle();
    }
}

TEST_F(CombatScreenTest, ADeathPlaysTheDissolveOverlayWhereTheUnitStood)
{
    CombatScreen* screen = ShowBattle();
    ASSERT_NE(screen, nullptr);
    UiTests::Army army(runtime);
    Scripts::Runtime::Units::Unit* wolf = army.Add("Wolf", 3, 1);
    // A position away from the origin, so an overlay left at its default place would be noticed.
    wolf->Owner()->GetTransform()->SetPosition({40, 25, 0});
    auto* overlay = screen->UnitIconOverlay.Get();
    ASSERT_NE(overlay, nullptr);
    Engine::UI::Image* icon = overlay->SingletIcon.Get();

    combat.UnitDied().Invoke(wolf);
    const Engine::Vector3 at = CombatScreen::GetEntityPosition(wolf, screen->Owner()->GetTransform());
    // The overlay is placed in the screen's local space, while its icon is compared in world space
    // with the spot where the unit stood.
    EXPECT_EQ(overlay->GetComponent<Engine::UI::LayoutRect>()->AnchoredPosition(), Engine::Vector2(at.x, at.y));
    EXPECT_TRUE(icon->Owner()->ActiveSelf());
    EXPECT_EQ(icon->Owner()->GetTransform()->Position(), Engine::Vector3(40, 25, 0));
    runtime.RunFrames(11);
    EXPECT_FALSE(icon->Owner()->ActiveSelf()) << "the picture is borrowed for a second";
    // After the effect the icon must be back under the overlay, ready for the next death.
    EXPECT_EQ(icon->Owner()->Parent(), overlay->Owner());
}

TEST_F(CombatScreenTest, AUnitDrawnInTheWorldIsPlacedWhereTheMainCameraShowsIt)
{
    auto* cameraObject = Engine::SceneObject::Create("camera");
    auto* camera = cameraObject->AddComponent<Engine::Render::Camera>();
    // An orthographic size is half the visible height, so 8 shows 16 units from top to bottom.
    camera->SetOrthographicSize(8);
    camera->SetIsMain(true);
    cameraObject->GetTransform()->SetPosition({0, 0, -10});
    Engine::SceneObject* canvas = Engine::SceneObject::Create("Overlay");
    canvas->AddComponent<Engine::UI::LayoutRect>();
    canvas->AddComponent<Engine::UI::Canvas>();
    Engine::SceneObject* panel = Engine::SceneObject::Create("Panel", canvas);
    auto* rect = panel->AddComponent<Engine::UI::LayoutRect>();
    // Anchors from corner to corner with no extra size stretch the panel over the whole canvas.
    // The frame run below lets the layout settle before positions are measured.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    runtime.RunFrames(1);

    // 960 pixels show 16 world units: 60 pixels a unit, the camera's centre in the panel's middle.
    struct Case
    {
        Engine::Vector3 World;
        Engine::Vector2 Local;
    };
    // The point (-2, 3) gives -2 * 60 = -120 and 3 * 60 = 180. Having both signs and unequal axes
    // reveals a flipped or swapped coordinate, and z must come out as 0.
    for (const Case c : {Case{{0, 0, 0}, {0, 0}}, Case{{1, 0, 0}, {60, 0}}, Case{{-2, 3, 0}, {-120, 180}}})
    {
        auto* unit = Engine::SceneObject::Create("unit")->AddComponent<Engine::Render::SpriteRenderer>();
        unit->Owner()->GetTransform()->SetPosition(c.World);
        const Engine::Vector3 at = CombatScreen::GetEntityPosition(unit, rect);
        EXPECT_NEAR(at.x, c.Local.x, 0.5f) << c.World.x << "," << c.World.y;
        EXPECT_NEAR(at.y, c.Local.y, 0.5f) << c.World.x << "," << c.World.y;
        EXPECT_EQ(at.z, 0.0f);
    }
}
