#include "TutorialFixture.h"

#include "engine/runtime/Time.h"
#include "framework/TutorialManager/OnBoarding/OnBoardingGuidePrefab.h"
#include "framework/TutorialManager/OnBoarding/QuickOnboardingGuide.h"
#include "framework/TutorialManager/OnBoarding/StepsOnBoardingGuide.h"

#include <utility>

namespace TutorialTesting
{
    using namespace OnBoarding;

    class Answer final : public Engine::DataAssetOf<Answer, Korvel::Framework::ScriptableAssets::ScriptableCondition>
    {
    public:
        bool Met = true;
        bool IsConditionMet() const override { return Met; }
    };

    // Targets by step: each call gives the next one (none past the last, or all none when empty),
    // with the time it was asked.
    class ListedTargets final : public Engine::Behaviour<ListedTargets>, public ITutorialStepTargetProvider
    {
    public:
        std::vector<Engine::UI::LayoutRect*> Targets;
        std::vector<float> AskedAt;

        Engine::UI::LayoutRect* GetTarget() override
        {
            AskedAt.push_back(Engine::Time::ScaledTime());
            const size_t step = AskedAt.size() - 1;
            return step < Targets.size() ? Targets[step] : nullptr;
        }
        int StepsCount() const override { return static_cast<int>(Targets.size()); }
    };

    class OnboardingGuidesTest : public TutorialFixture
    {
    protected:
        // An inactive object holding the guide, its children first: it shows when activated.
        template <typename T> T* Guide(int children = 0)
        {
            Engine::SceneObject* object = Engine::SceneObject::Create("Guide", m_Screens);
            auto* rect = object->AddComponent<Engine::UI::LayoutRect>();
            rect->SetAnchorMin({0, 0});
            rect->SetAnchorMax({1, 1});
            for (int i = 0; i < children; ++i)
                Engine::SceneObject::Create("Child", object)->AddComponent<Engine::UI::LayoutRect>();
            object->SetActive(false);
            auto* guide = object->AddComponent<T>();
            guide->ScreenSettings = m_ScreenSettings;
            return guide;
        }

        ListedTargets* Provider(std::vector<Engine::UI::LayoutRect*> targets)
        {
            Engine::SceneObject* object = Engine::SceneObject::Create("Provider", m_Screens);
            auto* provider = object->AddComponent<ListedTargets>();
            provider->Targets = std::move(targets);
            return provider;
        }

        static int SiblingIndex(const Engine::SceneObject* object)
        {
            const Engine::Transform* parent = object->GetTransform()->Parent();
            for (size_t i = 0; i < parent->ChildCount(); ++i)
                if (parent->GetChild(i) == object->GetTransform())
                    return static_cast<int>(i);
            return -1;
        }

        // Where the hole is on the screen.
        static Engine::Vector2 HoleCentre(const OnboardingGuide& guide)
        {
            const auto* area =
                dynamic_cast<const Engine::UI::LayoutRect*>(guide.TutorialView()->ClickAbleArea->GetTransform());
            const auto corners = area->GetWorldCorners();
            return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        }

        static void ExpectFrames(const OnboardingGuide& guide, Engine::Vector2 centre)
        {
            ASSERT_NE(guide.TutorialView(), nullptr);
            EXPECT_FLOAT_EQ(guide.TutorialView()->VisibleRect.x, centre.x);
            EXPECT_FLOAT_EQ(guide.TutorialView()->VisibleRect.y, centre.y);
        }
    };

    TEST_F(OnboardingGuidesTest, AGuideShowsOnlyWhenEveryConditionHolds)
    {
        auto met = Engine::DataAsset::Create<Answer>();
        auto unmet = Engine::DataAsset::Create<Answer>();
        unmet->Met = false;
        Engine::UI::LayoutRect* target = Target({80, 40}, {30, -60});

        auto* hidden = Guide<OnBoardingGuidePrefab>();
        hidden->_Target = target;
        hidden->_ShowCondition = {met, unmet};
        hidden->Owner()->SetActive(true);
        EXPECT_EQ(hidden->Placeholder(), nullptr);

        auto* shown = Guide<OnBoardingGuidePrefab>();
        shown->_Target = target;
        shown->_ShowCondition = {met};
        shown->Owner()->SetActive(true);
        ASSERT_NE(shown->Placeholder(), nullptr);
        ExpectFrames(*shown, {30, -60});
    }

    TEST_F(OnboardingGuidesTest, ThePlaceholderIsSecondToLastAndFirstWhenAlone)
    {
        Engine::UI::LayoutRect* target = Target({80, 40});
        struct Case
        {
            int children;
            int index;
        };
        for (const Case c : {Case{0, 0}, Case{1, 0}, Case{3, 2}})
        {
            auto* guide = Guide<OnBoardingGuidePrefab>(c.children);
            guide->_Target = target;
            guide->Owner()->SetActive(true);
            ASSERT_NE(guide->Placeholder(), nullptr);
            EXPECT_EQ(SiblingIndex(guide->Placeholder()), c.index) << c.children << " children before";
        }
    }

    TEST_F(OnboardingGuidesTest, AStepsGuideWalksThroughItsTargetsAndRemovesItself)
    {
        std::vector<Engine::UI::LayoutRect*> targets{Target({60, 60}, {-100, 200}), Target({60, 60}, {0, 0}),
                                                     Target({60, 60}, {100, -200})};
        ListedTargets* provider = Provider(targets);
        auto* guide = Guide<StepsOnBoardingGuide>();
        guide->StepTargetProvider = provider->Owner();
        std::vector<int> clicks;
        int finished = 0;
        guide->_OnClick.Add(Engine::Delegate<void(StepsOnBoardingGuide*, int)>(
            [&clicks](StepsOnBoardingGuide*, int step) { clicks.push_back(step); }));
        guide->_OnFinished.Add(Engine::Delegate<void()>([&finished] { ++finished; }));
        guide->Owner()->SetActive(true);
        ExpectFrames(*guide, {-100, 200});

        for (int step = 1; step <= 2; ++step)
        {
            m_Input.PressAt(HoleCentre(*guide));
            m_Runtime.RunFrames(1);
            const float tappedAt = Engine::Time::ScaledTime();
            m_Input.ReleaseMouse();
            m_Runtime.RunFrames(60);
            ASSERT_EQ(clicks.size(), static_cast<size_t>(step));
            EXPECT_EQ(clicks.back(), step);
            ASSERT_EQ(provider->AskedAt.size(), static_cast<size_t>(step + 1));
            // Each wait ends on the first frame past its time.
            EXPECT_NEAR(provider->AskedAt.back() - tappedAt, 0.65f, 2.5f / 60) << "the next target after tap " << step;
            ExpectFrames(*guide, targets[step]->AnchoredPosition());
        }
        EXPECT_EQ(finished, 0);

        Tap(HoleCentre(*guide));
        m_Runtime.RunFrames(15);
        EXPECT_EQ(clicks, (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(finished, 1);
        m_Runtime.RunFrames(1);
        EXPECT_EQ(guide->Placeholder(), nullptr);
        EXPECT_EQ(guide->Owner()->GetTransform()->ChildCount(), 0u) << "everything it made is gone";
    }

    TEST_F(OnboardingGuidesTest, AStepsGuideOverNoStepsFinishesOnRefresh)
    {
        auto* guide = Guide<StepsOnBoardingGuide>();
        guide->StepTargetProvider = Provider({})->Owner();
        int finished = 0;
        guide->_OnFinished.Add(Engine::Delegate<void()>([&finished] { ++finished; }));
        guide->Owner()->SetActive(true);
        EXPECT_EQ(guide->Placeholder(), nullptr);
        guide->Refresh();
        EXPECT_EQ(finished, 1);
    }

    TEST_F(OnboardingGuidesTest, AQuickGuideRetriesFiveTimesAndGivesUp)
    {
        ListedTargets* provider = Provider({});
        auto* guide = Guide<QuickOnboardingGuide>();
        guide->_TargetType = MonoTargetingMethodType::Callback;
        guide->TargetProvider = provider->Owner();
        guide->Owner()->SetActive(true);
        m_Runtime.RunFrames(120);
        ASSERT_EQ(provider->AskedAt.size(), 6u) << "the first try and five retries";
        // Each wait ends on the first frame past its time.
        EXPECT_NEAR(provider->AskedAt.back() - provider->AskedAt.front(), 1.0f, 5.5f / 60);
        EXPECT_EQ(guide->Placeholder(), nullptr);
    }

    TEST_F(OnboardingGuidesTest, AQuickGuideFramesALateTargetAndGoesAwayAfterItsTap)
    {
        // Not ready at the first try and the first retry.
        Engine::UI::LayoutRect* target = Target({100, 100});
        ListedTargets* provider = Provider({nullptr, nullptr, target});
        auto* guide = Guide<QuickOnboardingGuide>();
        guide->_TargetType = MonoTargetingMethodType::Callback;
        guide->TargetProvider = provider->Owner();
        int clicks = 0;
        guide->_OnClick.Add(
            Engine::Delegate<void(QuickOnboardingGuide*)>([&clicks](QuickOnboardingGuide*) { ++clicks; }));
        guide->Owner()->SetActive(true);
        m_Runtime.RunFrames(60);
        ExpectFrames(*guide, {0, 0});
        EXPECT_EQ(guide->Retries(), 0) << "counted afresh once shown";

        Tap(HoleCentre(*guide));
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(guide->Placeholder(), nullptr);
    }

    TEST_F(OnboardingGuidesTest, AShapedTargetThenAPlainOneReturnsToTheEarlierShape)
    {
        auto star = Engine::Render::Sprite::CreatePlaceholder("star", 10, 10);
        auto circle = Engine::Render::Sprite::CreatePlaceholder("circle", 10, 10);
        auto* guide = Guide<OnBoardingGuidePrefab>();
        guide->_OwerideBlendGraphic = true;
        guide->_OwerideGraphic = circle;
        guide->Owner()->SetActive(true);

        guide->SetTarget(Target({50, 50}), star);
        Engine::UI::Image* mask = guide->TutorialView()->ClickAbleAreaMask.Get();
        ASSERT_NE(mask, nullptr);
        EXPECT_EQ(mask->GetSprite(), star);
        guide->SetTarget(Target({50, 50}, {20, 20}));
        EXPECT_EQ(mask->GetSprite(), circle);
        ExpectFrames(*guide, {20, 20});
    }

    TEST_F(OnboardingGuidesTest, SeveralMasksReplaceTheHoleUntilTheNextTarget)
    {
        auto* guide = Guide<OnBoardingGuidePrefab>();
        guide->Owner()->SetActive(true);
        guide->SetTarget(Target({50, 50}));
        Engine::UI::LayoutRect* first = Target({30, 30}, {100, 0});
        Engine::UI::LayoutRect* second = Target({30, 30}, {-100, 0});
        auto shape = Engine::Render::Sprite::CreatePlaceholder("shape", 10, 10);
        ImageMask a;
        a.Image = first->Owner()->AddComponent<Engine::UI::Image>();
        a.OverrideSprite = shape;
        ImageMask b;
        b.Image = second->Owner()->AddComponent<Engine::UI::Image>();
        guide->SetMultipleMasks({a, b, ImageMask{}});

        Engine::UI::Image* hole = guide->TutorialView()->ClickAbleAreaMask.Get();
        EXPECT_FALSE(hole->Enabled());
        ASSERT_EQ(guide->MultipleMasks().size(), 2u) << "a mask without an image is skipped";
        EXPECT_EQ(guide->MultipleMasks()[0]->GetSprite(), shape);
        EXPECT_EQ(guide->MultipleMasks()[1]->GetSprite(), nullptr);
        EXPECT_EQ(guide->MultipleMasks()[0]->Owner()->Name(), "mask");

        guide->SetTarget(Target({50, 50}));
        EXPECT_TRUE(hole->Enabled());
        EXPECT_TRUE(guide->MultipleMasks().empty());
    }
} // namespace TutorialTesting
