/*
 * Checks what a map object's after-steps do when an interaction ends and when saved progress is
 * loaded. The fixture builds one object with id 7; a test adds the steps it needs and then either
 * runs a whole interaction through Interact() or calls a step's LoadProgress or
 * OnInteractionFinished directly. Effects are read from a journal of exhaust messages, from
 * listener counters and from the state of scene objects. Where an object or component may be
 * removed, a frame is run before the test looks for it.
 */
#include "engine/core/SceneObject.h"
#include "engine/runtime/Time.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Core/Messages.h"
#include "game/BoothstrapCore/ServiceContainerGameContext.h"
#include "game/Events/ChannelId.h"
#include "game/Interaction/BattleInteractionResult.h"
#include "game/Interaction/Behaviours/DelayAfterBehaviour.h"
#include "game/Interaction/Behaviours/DestroyObjectAfterBehaviour.h"
#include "game/Interaction/Behaviours/DisableInteractionAfterBehaviour.h"
#include "game/Interaction/Behaviours/ExhaustObjectAfterBehaviour.h"
#include "game/Interaction/Behaviours/SwitchGraphicAfterBehaviour.h"
#include "game/Interaction/Behaviours/TriggerVeyraActionAfterBehaviour.h"
#include "game/Interaction/Behaviours/TutorialCastleReclaimedAfterBattleWon.h"
#include "game/Interaction/IInteractableProgressData.h"
#include "game/Interaction/InteractionResultsCollection.h"
#include "game/Interaction/MapInteractableObject.h"
#include "game/Interaction/PickupResult.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Scripts::Runtime::Interaction;
using namespace Scripts::Runtime::Interaction::Behaviours;
using Korvel::Framework::Core::Messages;
using MapChannel = Scripts::Runtime::Events::ChannelId::Map;

namespace
{
    // Saved state kept in memory: the tests pass true for an object still in play and false for
    // one already used up.
    class Progress final : public IInteractableProgressData
    {
    public:
        explicit Progress(bool active) : m_Active(active) {}
        bool Active() const override { return m_Active; }
        void SetActive(bool active) override { m_Active = active; }

    private:
        bool m_Active;
    };

    // A member with a visible effect: it counts its triggers.
    class Counting final : public Engine::Behaviour<Counting, ConditionalAfterBehaviour>
    {
    public:
        int Triggers = 0;

    protected:
        Engine::Task<> Trigger(const InteractionResultsCollection&, IInteractable*) override
        {
            ++Triggers;
            co_return;
        }
    };

    class AfterStepsTest : public ::testing::Test
    {
    protected:
        AfterStepsTest()
        {
            Object = Engine::SceneObject::Create("Chest", Runtime.MainScene());
            Chest = Object->AddComponent<MapInteractableObject>();
            Chest->m_Id = 7;
            // The listener writes the id into the journal, so a test sees both that the message
            // was sent and for which object: "exhaust 7" for this one.
            Messages::Subscribe(MapChannel::EXHAUST_INTERACTABLE,
                                [this](int32_t id) { Journal.push_back("exhaust " + std::to_string(id)); });
        }
        ~AfterStepsTest() override
        {
            // Subscriptions and time scale are static state. The listener captures this fixture
            // and must not outlive it, and a changed scale could carry over into the next test.
            Messages::Reset();
            Engine::Time::SetTimeScale(1);
        }

        std::shared_ptr<InteractionResultsCollection> Interact()
        {
            // Initialization waits until here, after the test has added its steps; in the
            // constructor it would run before they exist.
            Chest->Initialize();
            auto running = Chest->InteractAsync();
            return Runtime.Await(running);
        }

        // Declared first, so it exists before the object is created in its scene and is destroyed
        // after the other members. The two raw pointers below refer to things living in that
        // scene.
        Engine::Testing::HeadlessRuntime Runtime;
        Engine::SceneObject* Object = nullptr;
        MapInteractableObject* Chest = nullptr;
        std::vector<std::string> Journal;
    };
} // namespace

TEST_F(AfterStepsTest, EachConditionActsOnlyOnTheResultsItWaitsFor)
{
    const auto pickup = std::make_shared<PickupResult>();
    const auto won = std::make_shared<BattleInteractionResult>(nullptr, true);
    const auto lost = std::make_shared<BattleInteractionResult>(nullptr, false);
    struct Case
    {
        const char* Name;
        InteractionCondition Condition;
        std::vector<std::shared_ptr<IInteractionResult>> Results;
        bool Acts;
    };
    // A plain result is no pick-up and a lost battle is no victory, so both leave the step idle.
    // The value 9 matches none of the conditions above it, and the last row requires such a value
    // to act like no condition rather than block the step.
    const std::vector<Case> cases = {
        {"no condition, nothing", InteractionCondition::NoCondition, {}, true},
        {"picked, a pick-up", InteractionCondition::WasPicked, {pickup}, true},
        {"picked, a plain result", InteractionCondition::WasPicked, {InteractionResult::Empty(false)}, false},
        {"picked, a won battle", InteractionCondition::WasPicked, {won}, false},
        {"won, a won battle", InteractionCondition::BattleWon, {won}, true},
        {"won, a lost battle", InteractionCondition::BattleWon, {lost}, false},
        {"won, no battle", InteractionCondition::BattleWon, {pickup}, false},
        {"an unknown condition", static_cast<InteractionCondition>(9), {}, true},
    };
    auto* step = Object->AddComponent<Counting>();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // One component serves the whole table, so condition and count are set afresh for each
        // row; otherwise a trigger from an earlier row would be counted again.
        step->TriggerCondition = c.Condition;
        step->Triggers = 0;
        // Called directly rather than through Interact(), because here the row itself has to
        // choose the results the step sees.
        auto finished = step->OnInteractionFinished(InteractionResultsCollection(c.Results), Chest);
        Runtime.Await(finished);
        EXPECT_EQ(step->Triggers, c.Acts ? 1 : 0);
    }
}

TEST_F(AfterStepsTest, UsingAnObjectUpReportsItAndFiresItsEventWhileALoadOnlyRemembers)
{
    auto* exhaust = Object->AddComponent<ExhaustObjectAfterBehaviour>();
    int fired = 0;
    exhaust->OnTrigger.AddListener([&fired] { ++fired; });

    // Loading a used-up object sets the flag but sends no message and fires no event; those belong
    // to the moment of use.
    Progress usedUp(false);
    exhaust->LoadProgress(usedUp, *Chest);
    EXPECT_TRUE(exhaust->Exhausted());
    EXPECT_TRUE(Journal.empty());
    EXPECT_EQ(fired, 0);

    // The step is already marked exhausted by the load, yet a real interaction still reports once
    // and fires once. The exact journal also proves that the load added nothing before it.
    Interact();
    EXPECT_EQ(Journal, (std::vector<std::string>{"exhaust 7"}));
    EXPECT_EQ(fired, 1);
}

TEST_F(AfterStepsTest, DestroyRemovesTheListedObjectsOrTheWholeObjectAndCanSkipTheLoad)
{
    Engine::SceneObject* flag = Engine::SceneObject::Create("Flag", Object);
    // These references read as null once their object is destroyed, so the test can ask about it
    // afterwards; the raw pointers could not be used for that.
    const Engine::ObjectRef<Engine::SceneObject> flagRef(flag);
    const Engine::ObjectRef<Engine::SceneObject> objectRef(Object);
    auto* destroy = Object->AddComponent<DestroyObjectAfterBehaviour>();
    destroy->m_Objects = {flag};
    destroy->m_DontLoadFromProgress = true;
    Progress usedUp(false);
    destroy->LoadProgress(usedUp, *Chest);
    // The frame gives a deferred destruction time to happen. Without it the flag could seem spared
    // simply because the test looked too early.
    Runtime.RunFrames(1);
    EXPECT_NE(flagRef.Get(), nullptr) << "told not to restore on load";

    // The same load with the switch off removes the flag, which shows that the switch was what
    // held it back. The parent stays, since a filled list limits the removal to what it names.
    destroy->m_DontLoadFromProgress = false;
    destroy->LoadProgress(usedUp, *Chest);
    Runtime.RunFrames(1);
    EXPECT_EQ(flagRef.Get(), nullptr);
    EXPECT_NE(objectRef.Get(), nullptr);

    destroy->m_Objects.clear();
    Interact();
    Runtime.RunFrames(1);
    EXPECT_EQ(objectRef.Get(), nullptr) << "nothing listed and no visual: the whole map object goes";
}

TEST_F(AfterStepsTest, AClickComponentDisabledDuringItsOwnInteractionStillEndsIt)
{
    auto* disable = Object->AddComponent<DisableInteractionAfterBehaviour>();
    // This puts the disabling step ahead of the exhaust step, so the click component is switched
    // off while its interaction still has work to do.
    disable->m_Priority = 1;
    Object->AddComponent<ExhaustObjectAfterBehaviour>();
    int disabled = 0;
    disable->OnTriggerDisable.AddListener([&disabled] { ++disabled; });
    bool ended = false;
    Chest->OnInteractionEnd().Add([&ended](IInteractable*) { ended = true; });

    // Three signs show that the interaction was not cut short: it returns a result, its end event
    // fires, and the journal holds the entry of the later step.
    EXPECT_NE(Interact(), nullptr);
    EXPECT_TRUE(ended);
    EXPECT_EQ(Journal, (std::vector<std::string>{"exhaust 7"})) << "the later after-step still ran";
    EXPECT_TRUE(disable->Disabled());
    EXPECT_EQ(disabled, 1);
    // By the next frame the click component is gone from the object, but the object itself must
    // remain.
    Runtime.RunFrames(1);
    EXPECT_EQ(Object->GetComponent<InteractableClickObject>(), nullptr);
    EXPECT_FALSE(Object->IsDestroyed());
}

TEST_F(AfterStepsTest, AnActionOnLoadFiresTheLastingActionOnly)
{
    Engine::SceneObject* after = Engine::SceneObject::Create("After", Object);
    Engine::SceneObject* during = Engine::SceneObject::Create("During", Object);
    // Both start hidden, so finding one active later means that the step turned it on.
    after->SetActive(false);
    during->SetActive(false);
    auto* visual = Object->AddComponent<MapInteractableObjectVisual>();
    visual->m_ActivateAfterBehaviour = after;
    visual->m_ActivateOnBehaviour = during;
    auto* action = Object->AddComponent<TriggerVeyraActionAfterBehaviour>();
    std::vector<std::string> fired;
    action->m_Action.AddListener([&fired] { fired.push_back("action"); });
    action->m_ActionOnConditionOnly.AddListener([&fired] { fired.push_back("on condition"); });
    Scripts::Runtime::Boothstrap::ServiceContainerGameContext context;
    // The load below comes before Interact(), so the step is given its context here by hand.
    action->Initialize(context);

    Progress usedUp(false);
    action->LoadProgress(usedUp, *Chest);
    // A load brings back what lasts: the main action and the "after" object. The condition-only
    // action and the "during" object are left for a real interaction.
    EXPECT_EQ(fired, (std::vector<std::string>{"action"}));
    EXPECT_TRUE(after->ActiveSelf());
    EXPECT_FALSE(during->ActiveSelf());

    // Cleared so that the next list holds what the interaction alone fires; it also fixes the
    // order, with the main action before the condition-only one.
    fired.clear();
    Interact();
    EXPECT_EQ(fired, (std::vector<std::string>{"action", "on condition"}));
    EXPECT_TRUE(during->ActiveSelf());
}

TEST_F(AfterStepsTest, APauseFollowsTheGameSpeed)
{
    for (const bool viaAction : {false, true})
    {
        SCOPED_TRACE(viaAction ? "action after-step" : "delay after-step");
        // Each pass gets its own object, so just one of the two waiting steps is present and the
        // measured pause is its own.
        Engine::SceneObject* object = Engine::SceneObject::Create("Waiting", Runtime.MainScene());
        auto* target = object->AddComponent<MapInteractableObject>();
        if (viaAction)
            object->AddComponent<TriggerVeyraActionAfterBehaviour>()->m_Delay = 2;
        else
            object->AddComponent<DelayAfterBehaviour>()->m_Delay = 2;
        target->Initialize();
        // At double speed a delay of 2 game seconds takes 1 real second. After 54 frames, 0.9 s
        // real, 1.8 s have been counted and the interaction still waits; 12 more frames make 1.1 s
        // real, or 2.2 s counted, and it is done. At normal speed it would still be waiting then.
        Engine::Time::SetTimeScale(2);
        auto running = target->InteractAsync();
        Runtime.RunFrames(54); // 0.9 s of real time
        EXPECT_FALSE(running.IsCompleted());
        Runtime.RunFrames(12); // 1.1 s
        EXPECT_TRUE(running.IsCompleted());
        Engine::Time::SetTimeScale(1);
    }
}

TEST_F(AfterStepsTest, SwitchGraphicShowsItsPictureOnUseAndOnLoad)
{
    Chest->m_Graphic = Object->AddComponent<Engine::Render::SpriteRenderer>();
    auto* swap = Object->AddComponent<SwitchGraphicAfterBehaviour>();
    swap->SwapGraphic = Engine::Render::Sprite::CreatePlaceholder("opened", 8, 8);
    Progress active(true);
    swap->LoadProgress(active, *Chest);
    // The renderer was added without a sprite, so null here means that loading an object still in
    // play left the picture alone.
    EXPECT_EQ(Chest->GetGraphic(), nullptr);
    Progress usedUp(false);
    swap->LoadProgress(usedUp, *Chest);
    EXPECT_EQ(Chest->GetGraphic(), swap->SwapGraphic);
}

TEST_F(AfterStepsTest, TheBeatenTutorialCastleGivesWayToItsReplacementAtTheBattleAndAtEveryLoad)
{
    // The swap can come about in two ways, by winning the battle or by loading progress saved
    // after it, and both must end in the same state. The castle is destroyed in each pass, so a
    // new pair is built every time.
    for (const bool atLoad : {false, true})
    {
        SCOPED_TRACE(atLoad ? "at a load" : "at the battle");
        Engine::SceneObject* castle = Engine::SceneObject::Create("Castle", Runtime.MainScene());
        auto* castleObject = castle->AddComponent<MapInteractableObject>();
        castleObject->m_Id = 1001;
        Engine::SceneObject* reclaimed = Engine::SceneObject::Create("Reclaimed", Runtime.MainScene());
        auto* replacement = reclaimed->AddComponent<MapInteractableObject>();
        replacement->m_Id = 1002;
        // The replacement begins hidden, so its active state at the end is the step's doing.
        reclaimed->SetActive(false);
        auto* step = castle->AddComponent<TutorialCastleReclaimedAfterBattleWon>();
        step->TriggerCondition = InteractionCondition::BattleWon;
        step->ReplacmenetObject = replacement;
        const Engine::ObjectRef<Engine::SceneObject> castleRef(castle);

        // Runs in both passes as the counter-case: loading a castle still in play must neither
        // remove it nor reveal the replacement.
        Progress stillThere(true);
        step->LoadProgress(stillThere, *castleObject);
        Runtime.RunFrames(1);
        EXPECT_NE(castleRef.Get(), nullptr) << "an active castle stays";
        EXPECT_FALSE(reclaimed->ActiveSelf());

        if (atLoad)
        {
            // No battle result exists at a load, so the used-up progress alone has to bring the
            // swap about, even though the step waits for a won battle.
            Progress usedUp(false);
            step->LoadProgress(usedUp, *castleObject);
        }
        else
        {
            // The lost battle goes first and on the same castle, so the win that follows also
            // shows that a defeat does not use the step up.
            auto lost = step->OnInteractionFinished(
                InteractionResultsCollection(std::vector<std::shared_ptr<IInteractionResult>>{
                    std::make_shared<BattleInteractionResult>(nullptr, false)}),
                castleObject);
            Runtime.Await(lost);
            Runtime.RunFrames(1);
            EXPECT_NE(castleRef.Get(), nullptr) << "a lost battle changes nothing";
            auto won = step->OnInteractionFinished(
                InteractionResultsCollection(std::vector<std::shared_ptr<IInteractionResult>>{
                    std::make_shared<BattleInteractionResult>(nullptr, true)}),
                castleObject);
            Runtime.Await(won);
        }
        // Lets a deferred destruction finish before the castle's reference is read.
        Runtime.RunFrames(1);
        EXPECT_EQ(castleRef.Get(), nullptr);
        EXPECT_TRUE(reclaimed->ActiveSelf());
    }
}
