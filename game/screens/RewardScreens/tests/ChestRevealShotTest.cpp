/*
 * Drives a chest reward popup end to end in a headless runtime, with injected taps and a rendered
 * 540 by 960 picture, instead of calling the controller directly. A fixture builds the popup from
 * code, registers a wallet and an owned unit card as dependencies, and adds a host behaviour that
 * stands between scene and controller. The host ticks the controller each frame, lends it detail
 * panels and reacts to the collect button. Since progress comes only from running frames, the test
 * alternates taps with frame counts that have to fit the timings in the reveal's animator file.
 */
#include "game/RewardScreens/ChestRewardsController.h"
#include "game/RewardScreens/Effects/CardLevelRewardDetailEffect.h"
#include "game/RewardScreens/Effects/CurrencyNameRewardDetailEffect.h"
#include "game/RewardScreens/Effects/CurrencyRewardDetailEffect.h"
#include "game/RewardScreens/IRewardDetailEffectsProvider.h"
#include "game/RewardScreens/RewardSummaryPanel.h"
#include "game/RewardScreens/Views/RewardViewTemplates.h"

#include "engine/anim/AnimatorController.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/input/InputInjector.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/ScreenshotPath.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Text.h"
#include "framework/MetaRewards/Amounts/CurrencyRewardAmount.h"
#include "game/Cards/ZelvanCardUpgrade.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/ProfileTesting/FakeWallet.h"
#include "game/RecordsTesting/UnitCardServiceStub.h"
#include "game/RewardScreens/Details/RewardDetailEffects.h"
#include "game/RewardScreens/Views/RewardPrefabService.h"
#include "game/Rewards/RewardAmountClasses.h"
#include "game/Rewards/UnitCardRewardAmount.h"
#include "game/Rewards/Views/RewardPrefab.h"
#include "game/Screens/TemplateLayout.h"
#include "game/UnitCards/UnitCard.h"
#include "game/UnitCards/ZelvanUnitCard.h"

#include "game/RecordsTesting/OwnedUnitCard.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace Scripts::Runtime::Screens;
using namespace Scripts::Runtime::Screens::Rewards;
using Scripts::Runtime::Rewards::Details::RewardDetailEffects;
using Scripts::Runtime::Rewards::Views::RewardPrefab;

namespace
{
    using Korvel::Framework::MetaRewards::Amounts::CurrencyRewardAmount;

    // What the chest reward popup does around the controller: detail panels by reward class, the
    // summary, the reveal's start, its frames and the collect button.
    class RevealHost final : public Engine::Behaviour<RevealHost>, public IRewardDetailEffectsProvider
    {
    public:
        // Set as the last step of wiring the controller; until then Update finds null here and
        // does nothing.
        Engine::ObjectRef<ChestRewardsController> Controller;
        Engine::ObjectRef<RewardDetailEffects> UnitPanel;
        Engine::ObjectRef<RewardDetailEffects> CurrencyPanel;
        // Turns true only after the claim has finished, which makes it the signal the test waits
        // for after tapping Collect.
        bool Closed = false;

        // Chooses the panel by the reward's runtime class. There is one panel per class, so the
        // three currency rewards of the test chest all borrow the same CurrencyPanel in turn. A
        // null reward fails both casts and, like a reward of another class, gets nullptr.
        RewardDetailEffects* Get(
            const std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount>& reward) override
        {
            if (dynamic_cast<const Scripts::Runtime::Rewards::UnitCardRewardAmount*>(reward.get()) != nullptr)
                return UnitPanel.Get();
            if (dynamic_cast<const CurrencyRewardAmount*>(reward.get()) != nullptr)
                return CurrencyPanel.Get();
            return nullptr;
        }

        // Makes the panel ready to be lent again: its effects are cancelled first, then it comes
        // back under the host, whatever its parent was, and is hidden. Without the last step the
        // old reward's details could stay on screen.
        void Return(RewardDetailEffects* panel) override
        {
            panel->Cancel();
            panel->Owner()->SetParent(Owner());
            panel->Owner()->SetActive(false);
        }

        // Empties the summary and the controller before the new rewards go in, so nothing from an
        // earlier chest is counted or shown. SetRewards has to come last, because a Clear after it
        // would act on the new chest.
        void Show(ChestRewardsController::RewardList rewards,
                  const Korvel::Framework::MetaRewards::RewardChest::RewardChestType& chest)
        {
            Controller->SumaryPanel->Clear();
            Controller->Clear(true);
            Controller->SetRewards(std::move(rewards), chest);
        }

        // Ignores the button until every reward has been revealed or skipped and the controller
        // reports Completed. The claim then runs on its own, as a button handler cannot wait for
        // it; its end is seen through Closed.
        void Collect()
        {
            if (Controller->Completed)
                CollectAsync().Forget();
        }

    protected:
        // The controller's OnUpdate is called from here, so the reveal advances only while this
        // behaviour is active and frames are run.
        void Update() override
        {
            if (ChestRewardsController* controller = Controller.Get())
                controller->OnUpdate();
        }

    private:
        // The task is a local of the coroutine and so stays alive in its frame while the claim is
        // suspended.
        Engine::Task<> CollectAsync()
        {
            Engine::Task<> claim = Controller->Claim();
            co_await claim;
            Closed = true;
        }
    };

    // Creates white centred text whose anchors are fractions of the parent, so {0, 0} to {1, 1}
    // fills it. The raycast target is off so that a caption lying over a button does not take the
    // tap meant for the button.
    Engine::UI::Text* Label(Engine::SceneObject* parent, const char* name, int size, Engine::Vector2 min,
                            Engine::Vector2 max)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create(name, parent);
        Stretch(object, min, max);
        auto* text = object->AddComponent<Engine::UI::Text>();
        text->SetFontSize(size);
        text->SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
        text->SetColor(Engine::Color::White());
        text->SetRaycastTarget(false);
        return text;
    }

    // Creates a flat coloured image anchored by fractions of its parent. Raycasts are off by
    // default, which lets taps pass through decoration such as the chest and the details box; only
    // TapArea, Skip, Summary and Collect ask for them.
    Engine::UI::Image* Box(Engine::SceneObject* parent, const char* name, Engine::Color colour, Engine::Vector2 min,
                           Engine::Vector2 max, bool raycast = false)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create(name, parent);
        Stretch(object, min, max);
        auto* image = object->AddComponent<Engine::UI::Image>();
        image->SetColor(colour);
        image->SetRaycastTarget(raycast);
        return image;
    }

    // Loads the animator from the source tree's content folder rather than building one for the
    // test. A change to the timings in that JSON can therefore require new frame counts in the
    // test below.
    std::shared_ptr<const Engine::AnimatorController> RevealAnimation()
    {
        std::ifstream file(std::string(ZELVAN_SOURCE_DIR) + "/content/animators/ChestReveal.controller.json");
        std::stringstream text;
        text << file.rdbuf();
        return Engine::AnimatorController::FromJson(text.str(), "ChestReveal");
    }

    class ChestRevealShotTest : public ::testing::Test
    {
    protected:
        // Order matters here. Reward classes and view templates are registered before the prefab
        // table refers to them, and wallet and units are registered in the context before
        // BuildPopup, which hands that context to the detail panels.
        ChestRevealShotTest()
        {
            Scripts::Runtime::Rewards::RegisterRewardAmountClasses();
            RewardViewTemplates::Register();
            prefabs = Engine::DataAsset::Create<Scripts::Runtime::Rewards::Views::RewardPrefabService>();
            // The keys are reward class names. Both classes that FiveRewards produces need an
            // entry, or their views could not be looked up.
            prefabs->Prefabs = {{"CurrencyRewardAmount", Engine::AssetRef(RewardViewTemplates::Currency)},
                                {"UnitCardRewardAmount", Engine::AssetRef(RewardViewTemplates::UnitCard)}};

            gold = std::make_shared<Korvel::Framework::Currencies::GameCurrency>();
            gold->SetId(1);
            // The key matches the id given to gold just above, so the balance of 500 belongs to
            // the currency used by the rewards.
            wallet.Balances[1] = 500;
            unitCard = std::make_shared<Scripts::Cards::UnitCard>();
            units.Owned = RewardRevealTesting::OwnedUnitCard(unitCard, 8, 10);
            // The context receives plain pointers to fixture members, so wallet and units must
            // live as long as anything that resolves them.
            context.DependencyManager().Register(&wallet);
            context.DependencyManager().Register(&units);
            BuildPopup();
        }
        ~ChestRevealShotTest() override
        {
            // The pipeline is released by hand because members are destroyed only after this body,
            // and it should be gone before the shared screen and registries are reset. Those
            // resets keep one test's registrations from reaching the next.
            pipeline.reset();
            Engine::Screen::Reset();
            Engine::TemplateRegistry::Reset();
            Engine::Reflect::TypeRegistry::Reset();
        }

        // Builds the scene top down: tap area, controller, reveal parts, summary, then the detail
        // panels. The controller's references are filled in as each part comes into being, and
        // nothing runs a frame until all of it is wired.
        void BuildPopup()
        {
            canvas = Engine::SceneObject::Create("Canvas");
            canvas->AddComponent<Engine::UI::LayoutRect>();
            canvas->AddComponent<Engine::UI::Canvas>();
            Engine::SceneObject* root =
                Box(canvas, "ChestRewardPopup", {0.08f, 0.09f, 0.13f, 1}, {0, 0}, {1, 1})->Owner();
            host = root->AddComponent<RevealHost>();
            // Fully transparent, yet it takes raycasts over the whole popup, so a tap anywhere not
            // claimed by another control reaches the controller's Click.
            auto* tap = Box(root, "TapArea", {0, 0, 0, 0}, {0, 0}, {1, 1}, true);
            auto* animator = root->AddComponent<Engine::Animator>();
            animator->SetController(RevealAnimation());
            auto* controller = root->AddComponent<ChestRewardsController>();
            controller->ChestAnimator = animator;
            tap->Owner()->AddComponent<Engine::UI::Button>()->onClick.Bind(controller, &ChestRewardsController::Click);
            controller->ChestImage = Box(root, "Chest", {0.55f, 0.35f, 0.15f, 1}, {0.35f, 0.35f}, {0.65f, 0.48f});
            controller->RewardPlaceholder = Stretch(Engine::SceneObject::Create("Rewards", root))->Owner();
            // Narrows the placeholder, stretched with the default anchors on creation, to the band
            // where the reward views appear.
            Stretch(controller->RewardPlaceholder.Get(), {0.1f, 0.45f}, {0.9f, 0.85f});
            controller->RewardDetailsPlaceholder =
                Box(root, "Details", {0.15f, 0.18f, 0.25f, 1}, {0.06f, 0.08f}, {0.94f, 0.3f})->Owner();
            auto* count = Engine::SceneObject::Create("Count", root)
                              ->AddComponent<Korvel::Framework::Components::TexMeshAdditionAnimationScript>();
            Stretch(count->Owner(), {0.7f, 0.32f}, {0.85f, 0.38f});
            count->CountLabel = Label(count->Owner(), "Label", 30, {0, 0}, {1, 1});
            controller->RewardCountText = count;
            auto* skip = Box(root, "Skip", {0.35f, 0.35f, 0.45f, 1}, {0.72f, 0.9f}, {0.96f, 0.97f}, true);
            skip->Owner()->AddComponent<Engine::UI::Button>()->onClick.Bind(controller,
                                                                            &ChestRewardsController::SkipClick);
            Label(skip->Owner(), "Label", 24, {0, 0}, {1, 1})->SetText("Skip");
            controller->m_SkipButton = skip->Owner();

            auto* summary = Box(root, "Summary", {0.12f, 0.14f, 0.2f, 1}, {0.03f, 0.12f}, {0.97f, 0.88f}, true)
                                ->Owner()
                                ->AddComponent<RewardSummaryPanel>();
            summary->ReferenceGridSize = {100, 120};
            summary->RegularRewards =
                Scripts::Runtime::Screens::Rewards::BuildSummaryGrid(summary->Owner(), "Content", {0, 0.2f}, {1, 1});
            auto* collect =
                Box(summary->Owner(), "Collect", {0.3f, 0.55f, 0.3f, 1}, {0.3f, 0.03f}, {0.7f, 0.15f}, true);
            collect->Owner()->AddComponent<Engine::UI::Button>()->onClick.Bind(host, &RevealHost::Collect);
            collectButton = collect->Owner();
            Label(collect->Owner(), "Label", 28, {0, 0}, {1, 1})->SetText("Collect");
            // The summary covers most of the popup and takes raycasts, so it has to start hidden
            // or it would get in the way of the reveal taps.
            summary->Owner()->SetActive(false);
            controller->SumaryPanel = summary;
            controller->RewardPrefabService = prefabs.get();
            controller->DetailProvider = host;
            // Closes the loop between the two: the controller asks the host for panels, and the
            // host ticks the controller.
            host->Controller = controller;

            auto* unitPanel = Engine::SceneObject::Create("UnitPanel", root)->AddComponent<RewardDetailEffects>();
            auto* cardName = unitPanel->Owner()->AddComponent<CardLevelRewardDetailEffect>();
            cardName->Label = Number(unitPanel->Owner(), {0.1f, 0.2f}, {0.9f, 0.8f});
            unitPanel->RewardEffects.emplace_back(cardName);
            unitPanel->DelayBetweenEffects = 0.2f;
            auto* currencyPanel =
                Engine::SceneObject::Create("CurrencyPanel", root)->AddComponent<RewardDetailEffects>();
            auto* name = currencyPanel->Owner()->AddComponent<CurrencyNameRewardDetailEffect>();
            name->NameLabel = Label(currencyPanel->Owner(), "Name", 26, {0.1f, 0.6f}, {0.9f, 0.9f});
            auto* balance = currencyPanel->Owner()->AddComponent<CurrencyRewardDetailEffect>();
            balance->StatCount = Number(currencyPanel->Owner(), {0.1f, 0.1f}, {0.9f, 0.55f});
            // The name is listed before the balance, which fixes the order of the effects within
            // the panel.
            currencyPanel->RewardEffects = {
                Engine::ObjectRef<Scripts::Runtime::Rewards::Details::RewardDetailEffectBase>(name),
                Engine::ObjectRef<Scripts::Runtime::Rewards::Details::RewardDetailEffectBase>(balance)};
            for (RewardDetailEffects* panel : {unitPanel, currencyPanel})
            {
                // Done after RewardEffects is filled, so that the panel already knows its effects
                // when it receives the context. The panel is then hidden until the host lends it.
                panel->Initialize(context);
                panel->Owner()->SetActive(false);
            }
            host->UnitPanel = unitPanel;
            host->CurrencyPanel = currencyPanel;
        }

        // Builds a number effect together with its own text, which fills the object. The caller
        // only picks the area by its anchors.
        static Scripts::Runtime::Rewards::Details::ScrollingNumberValueEffect* Number(Engine::SceneObject* parent,
                                                                                      Engine::Vector2 min,
                                                                                      Engine::Vector2 max)
        {
            auto* number = Engine::SceneObject::Create("Number", parent)
                               ->AddComponent<Scripts::Runtime::Rewards::Details::ScrollingNumberValueEffect>();
            Stretch(number->Owner(), min, max);
            number->AnimationTime = 0.5f;
            number->Label = Label(number->Owner(), "Text", 32, {0, 0}, {1, 1});
            return number;
        }

        // Gives three currency rewards followed by two unit card rewards, so both panel kinds are
        // used and each is used again after being returned. The order is relied on: the test
        // expects the 50 to be first in the summary.
        ChestRewardsController::RewardList FiveRewards() const
        {
            ChestRewardsController::RewardList rewards;
            for (int amount : {50, 120, 30})
            {
                auto currency = std::make_shared<CurrencyRewardAmount>();
                currency->Currency = Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency>(gold);
                currency->SetAmount(amount);
                rewards.push_back(currency);
            }
            for (int copies : {2, 3})
            {
                auto card = std::make_shared<Scripts::Runtime::Rewards::UnitCardRewardAmount>();
                card->SetGameCard(unitCard);
                card->SetAmount(copies);
                rewards.push_back(card);
            }
            return rewards;
        }

        // Averages two opposite corners. The Collect button spans about 168.5 to 371.5 across,
        // which gives an x of 270. The object must have a LayoutRect as its transform, since the
        // cast result is used unchecked.
        static Engine::Vector2 Centre(const Engine::SceneObject* object)
        {
            const auto corners = dynamic_cast<Engine::UI::LayoutRect*>(object->GetTransform())->GetWorldCorners();
            return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        }

        // Press and release each get a frame of their own so that the button sees both states. One
        // tap therefore moves the game on by two frames, about 0.03 seconds, which counts towards
        // the timings in the test.
        void Tap(Engine::Vector2 at)
        {
            Engine::Input::InputInjector input;
            input.PressAt(at);
            runtime.RunFrames(1);
            input.ReleaseMouse();
            runtime.RunFrames(1);
        }

        ChestRewardsController* Controller() const { return host->Controller.Get(); }

        // Runs frames until the current reward counts as uncovered. The host's Update ticks the
        // controller meanwhile, so no separate call is needed.
        bool RunUntilUncovered()
        {
            return runtime.RunUntil([this] { return Controller()->UncoveredReward(); });
        }

        // Declared first, so it is built before the pipeline that draws from it and destroyed
        // after all the other members. The step of 1/60 second makes 30 frames half a second.
        Engine::Testing::HeadlessRuntime runtime{1.0 / 60.0};
        std::unique_ptr<Engine::Render::RenderPipeline> pipeline = std::make_unique<Engine::Render::RenderPipeline>(
            runtime.Get(), Engine::Render::SdlRenderer::CreateHeadless({540, 960}));
        Scripts::Testing::FakeGameContext context;
        Scripts::Testing::FakeWallet wallet;
        RewardRevealTesting::OneUnitCard units;
        std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> gold;
        std::shared_ptr<Scripts::Cards::UnitCard> unitCard;
        std::shared_ptr<Scripts::Runtime::Rewards::Views::RewardPrefabService> prefabs;
        Engine::SceneObject* canvas = nullptr;
        Engine::SceneObject* collectButton = nullptr;
        RevealHost* host = nullptr;
    };
} // namespace

TEST_F(ChestRevealShotTest, AFiveRewardChestIsOpenedSpedUpRevealedAndSummarised)
{
    Engine::Log::ScopedCapture quiet;
    pipeline->SetKeepLastFrame(true);
    auto chest = Engine::DataAsset::Create<Korvel::Framework::MetaRewards::RewardChest::RewardChestType>();
    host->Show(FiveRewards(), *chest);
    // Half of the 540 pixel width, and left of the Skip button, whose edge lies at 0.72 of the
    // width, about 389. The taps below thus never hit Skip.
    const Engine::Vector2 middle{270, 640};
    Tap(middle);
    EXPECT_FALSE(Controller()->Opened()) << "the intro is still on";
    // Together with the two frames of the tap this makes 42 frames, or 0.7 seconds, after which
    // the intro no longer blocks a tap.
    runtime.RunFrames(40);

    Tap(middle);
    ASSERT_TRUE(Controller()->Opened());
    // Waits 0.6 seconds, long enough for a second tap to count but short enough that the first
    // reward is still covered. The tap then speeds the animation up instead of moving to the next
    // reward.
    runtime.RunFrames(36);
    ASSERT_FALSE(Controller()->Uncovered());
    Tap(middle);
    EXPECT_EQ(Controller()->ChestAnimator->GetFloat(ChestRewardsController::Speed), 5.0f);

    for (int reward = 0; reward < 5; ++reward)
    {
        ASSERT_TRUE(RunUntilUncovered()) << reward;
        // Half a second passes between uncovering and the tap that moves on. The fifth such tap
        // finds no reward left and completes the reveal.
        runtime.RunFrames(30);
        Tap(middle);
    }
    ASSERT_TRUE(Controller()->Completed);

    RewardSummaryPanel* summary = Controller()->SumaryPanel.Get();
    ASSERT_EQ(summary->Rewards().size(), 5u);
    // Gives the summary a third of a second of frames to settle before its views are measured.
    runtime.RunFrames(20);
    std::vector<Engine::Rect> boxes;
    for (const auto& view : summary->Rewards())
    {
        ASSERT_TRUE(view->Owner()->ActiveInHierarchy());
        const auto corners = dynamic_cast<Engine::UI::LayoutRect*>(view->Owner()->GetTransform())->GetWorldCorners();
        // Corner 0 is the lower bound on both axes and corner 2 the upper one, so their difference
        // is the size: 100 to 200 across gives a width of 100.
        boxes.push_back(
            Engine::Rect(corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y));
        EXPECT_GE(corners[0].x, 0);
        EXPECT_LE(corners[2].x, 540);
        EXPECT_GE(corners[0].y, 0);
        EXPECT_LE(corners[2].y, 960);
    }
    // Starting b after a compares each pair once, ten pairs for five views, and never a view with
    // itself.
    for (size_t a = 0; a < boxes.size(); ++a)
        for (size_t b = a + 1; b < boxes.size(); ++b)
            EXPECT_FALSE(boxes[a].Overlaps(boxes[b])) << a << " and " << b;
    EXPECT_EQ(summary->Rewards()[0]->RewardDetail->RewardValue->GetText(), "+50");

    pipeline->SetScreenshotPath(Engine::Testing::ScreenshotPath("chest_reveal.png"));
    ASSERT_TRUE(pipeline->WriteScreenshot());
    pipeline->SetScreenshotPath("");

    // Works only because Completed was asserted above; before that the host would drop the tap.
    // Closed then shows that the claim ran to its end.
    Tap(Centre(collectButton));
    EXPECT_TRUE(runtime.RunUntil([this] { return host->Closed; }));
}
