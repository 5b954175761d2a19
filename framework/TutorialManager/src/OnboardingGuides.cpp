/*
 * Builds and drives guides that frame a target inside a focused view. Enabling a guide checks its
 * conditions, lets Setup choose the target and then calls TargetChanged, which builds the objects
 * the first time and only frames the target again after that. Taps come back from the view through
 * the handlers that Attach adds. The variants differ in where the target comes from and what a tap
 * does: the prefab guide is given targets and reports taps, the quick guide asks a provider and
 * ends at the first tap, and the steps guide asks its provider again after each step until the
 * count is reached.
 */
#include "framework/TutorialManager/OnBoarding/OnBoardingGuidePrefab.h"
#include "framework/TutorialManager/OnBoarding/OnboardingGuide.h"
#include "framework/TutorialManager/OnBoarding/QuickOnboardingGuide.h"
#include "framework/TutorialManager/OnBoarding/StepsOnBoardingGuide.h"
#include "framework/TutorialManager/OnBoarding/TutorialHelper.h"

#include "engine/core/Delegate.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <utility>

namespace Korvel::Framework::TutorialManager::OnBoarding
{
    namespace
    {
        // Anchors at (0, 0) and (1, 1) with zero offsets make the child fill its parent and keep
        // filling it when the parent is resized.
        Engine::UI::LayoutRect* NewStretchedChild(const char* name, Engine::Transform* parent)
        {
            Engine::SceneObject* object = Engine::SceneObject::Create(name);
            auto* rect = object->AddComponent<Engine::UI::LayoutRect>();
            rect->SetParent(parent, false);
            rect->SetLocalScale({1, 1, 1});
            rect->SetAnchorMin({0, 0});
            rect->SetAnchorMax({1, 1});
            rect->SetOffsetMin({0, 0});
            rect->SetOffsetMax({0, 0});
            return rect;
        }

        // Compares exactly, without a tolerance: the smallest movement counts as a change, at the
        // price of framing once more.
        bool SameRect(const Engine::Rect& a, const Engine::Rect& b)
        {
            return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
        }

        // Null when the carrier is gone or does not hold a T, so callers have to test the result.
        template <typename T> T* ProviderOn(const Engine::ObjectRef<Engine::SceneObject>& carrier)
        {
            Engine::SceneObject* object = carrier.Get();
            return object != nullptr ? object->GetComponent<T>() : nullptr;
        }
    } // namespace

    void OnboardingGuide::OnEnable()
    {
        ShowSequence();
    }

    void OnboardingGuide::OnDestroy()
    {
        // The handlers are bound to this guide, so they have to leave the view before the guide
        // goes away.
        Attach(false);
    }

    bool OnboardingGuide::ConditionsMet() const
    {
        // An empty list counts as met, and so does a null entry.
        return std::all_of(_ShowCondition.begin(), _ShowCondition.end(),
                           [](const auto& condition) { return condition == nullptr || condition->IsConditionMet(); });
    }

    void OnboardingGuide::ShowSequence()
    {
        if (!ConditionsMet())
            return;
        // Setup has to run before TargetChanged, which reads the _Target that Setup may choose.
        // When Setup leaves it null, nothing is built yet and a later call can still do it.
        Setup();
        TargetChanged();
    }

    void OnboardingGuide::TargetChanged()
    {
        Engine::UI::LayoutRect* target = _Target.Get();
        if (target == nullptr)
            return;
        // An empty _tutorial means that nothing is built. Init frames the target and sets up the
        // guide image itself, hence the return.
        if (_tutorial->Get() == nullptr)
        {
            Init();
            return;
        }
        FrameTarget();
        if (Components::FollowComponent* guide = _guideImage->Get())
            guide->SetObjectToFollow(target, folowObjectOffset);
    }

    void OnboardingGuide::Init()
    {
        Engine::Transform* own = Owner()->GetTransform();
        // ChildCount below already includes this placeholder: with three older children it is 4,
        // which gives index 2; alone it is 1 - 2 = -1, raised to 0.
        Engine::UI::LayoutRect* placeholder = NewStretchedChild("Tutorial", own);
        // Second to last, in front of whatever the guide's object already holds; alone it is first.
        placeholder->SetSiblingIndex(std::max(static_cast<int>(own->ChildCount()) - 2, 0));
        *_tutorial = placeholder->Owner();

        Engine::UI::LayoutRect* viewRect = NewStretchedChild("Tutorial", placeholder);
        auto* view = viewRect->Owner()->AddComponent<Components::FocusedRectView>();
        view->ScreenSetings = ScreenSettings;
        view->ZLayer = 0;
        view->Alpha = _Alpha;
        view->PropagateClickOnArea = PropagateClickEvents;
        *_TutorialView = view;
        // Only possible once _TutorialView is set, since Attach returns without a view.
        Attach(true);
        if (_Target.Get() != nullptr)
            FrameTarget();

        if (_WithDescription)
            if (const Engine::SceneObject* prefab = _DescriptionPrefab.Get())
            {
                // The description, like the guide image below, is created under the placeholder,
                // the one object that Destroy removes.
                Engine::SceneObject* description = Engine::Instantiate(prefab, placeholder->Owner(), false);
                Engine::Transform* transform = description->GetTransform();
                transform->SetLocalScale({1, 1, 1});
                transform->SetLocalPosition(_DescriptionLocalPopsition);
                *descriptionObject = dynamic_cast<Engine::UI::LayoutRect*>(transform);
                if (auto* text = description->GetComponentInChildren<Engine::UI::Text>(true))
                {
                    text->SetText(_Description);
                    *_description = text;
                }
            }

        if (_WithGuideImage)
            if (const Engine::SceneObject* prefab = _GuideImagePrefab.Get())
            {
                Engine::SceneObject* image = Engine::Instantiate(prefab, placeholder->Owner(), false);
                // A prefab may bring its own follow component with its own settings; one is added
                // only when it has none.
                auto* follow = image->GetComponent<Components::FollowComponent>();
                if (follow == nullptr)
                    follow = image->AddComponent<Components::FollowComponent>();
                follow->FolowingTime = static_cast<float>(_GuideAnimationTime);
                follow->SetObjectToFollow(_Target.Get(), folowObjectOffset);
                *_guideImage = follow;
            }

        *_retries = 0;
    }

    void OnboardingGuide::FrameTarget()
    {
        Components::FocusedRectView* view = _TutorialView->Get();
        Engine::UI::LayoutRect* target = _Target.Get();
        if (view == nullptr || target == nullptr)
            return;
        // The rectangle is worked out against the view's own transform, so it has to be computed
        // again when either the target or the view moves.
        const Engine::Rect rect = TutorialHelper::TargetRect(*view->Owner()->GetTransform(), *target, overridenScale);
        // A missing click area marks the first framing; later calls reuse the area and the
        // background and only move the hole.
        if (view->ClickAbleArea.Get() == nullptr)
        {
            view->CreateClickAbleArea();
            view->CreateBackground();
        }
        view->SetRectangle(rect);

        // The shape comes from the first source that applies: the override when its flag is set,
        // even if that graphic is null, then the image on the target, then the first one below it.
        // A target without any image leaves the mask's sprite as it was.
        std::shared_ptr<Engine::Render::Sprite> shape;
        if (_OwerideBlendGraphic)
            shape = _OwerideGraphic;
        else if (auto* image = target->Owner()->GetComponent<Engine::UI::Image>())
            shape = image->GetSprite();
        else if (auto* below = target->Owner()->GetComponentInChildren<Engine::UI::Image>())
            shape = below->GetSprite();
        else
            return;
        if (Engine::UI::Image* mask = view->ClickAbleAreaMask.Get())
            mask->SetSprite(std::move(shape));
    }

    void OnboardingGuide::Update()
    {
        if (!ContinuosCheckRectPosition)
            return;
        Components::FocusedRectView* view = _TutorialView->Get();
        Engine::UI::LayoutRect* target = _Target.Get();
        if (view == nullptr || target == nullptr)
            return;
        // Compares the target's current rectangle with the one the view shows and frames again
        // only on a difference. A new sprite on a target that stays in place is therefore not
        // picked up here.
        const Engine::Rect rect = TutorialHelper::TargetRect(*view->Owner()->GetTransform(), *target, overridenScale);
        if (!SameRect(rect, view->VisibleRect))
            FrameTarget();
    }

    void OnboardingGuide::SetAlpha(float alpha)
    {
        // Kept even without a view, because Init gives _Alpha to the view it builds.
        _Alpha = alpha;
        if (Components::FocusedRectView* view = _TutorialView->Get())
        {
            view->Alpha = alpha;
            view->RefershAlpha();
        }
    }

    void OnboardingGuide::Click(Engine::Vector3 position)
    {
        (void)position;
        OnClick();
    }

    void OnboardingGuide::Destroy()
    {
        // Has to come before the references are cleared, as Attach finds the view through
        // _TutorialView. With _tutorial empty again, the next TargetChanged that has a target
        // builds everything anew.
        Attach(false);
        if (Engine::SceneObject* placeholder = _tutorial->Get())
            Engine::Destroy(placeholder);
        *_tutorial = nullptr;
        *_TutorialView = nullptr;
    }

    void OnboardingGuide::Attach(bool attach)
    {
        Components::FocusedRectView* view = _TutorialView->Get();
        if (view == nullptr)
            return;
        // The delegates are made afresh on each call; removal works because they compare equal by
        // object and method, so none has to be stored.
        const Engine::Delegate<void(Engine::Vector3)> inside(this, &OnboardingGuide::Click);
        const Engine::Delegate<void(Engine::Vector3)> outside(this, &OnboardingGuide::OnOutsideClick);
        if (attach)
        {
            view->OnClickEvent.Add(inside);
            view->OnClickOutsideEvent.Add(outside);
        }
        else
        {
            view->OnClickEvent.Remove(inside);
            view->OnClickOutsideEvent.Remove(outside);
        }
    }

    // --- OnBoardingGuidePrefab ---

    void OnBoardingGuidePrefab::Awake()
    {
        // The editor's shape is what a plain target returns to until a shaped one comes.
        currentOveride = _OwerideBlendGraphic;
        currentOverideGraphic = _OwerideGraphic;
    }

    // Goes back to the shape set aside in currentOveride and currentOverideGraphic, so a shape
    // given for one target does not carry over to a plain one.
    void OnBoardingGuidePrefab::SetTarget(Engine::UI::LayoutRect* transform)
    {
        CelearMultipleMasks();
        _OwerideBlendGraphic = currentOveride;
        _OwerideGraphic = currentOverideGraphic;
        _Target = transform;
        TargetChanged();
    }

    void OnBoardingGuidePrefab::SetTarget(Engine::UI::LayoutRect* transform,
                                          std::shared_ptr<Engine::Render::Sprite> overideGraphic)
    {
        CelearMultipleMasks();
        // Sets aside the shape in use before replacing it. With editor shape E, a target with
        // shape S followed by a plain target ends on E again.
        currentOveride = _OwerideBlendGraphic;
        currentOverideGraphic = _OwerideGraphic;
        _OwerideBlendGraphic = true;
        _OwerideGraphic = std::move(overideGraphic);
        _Target = transform;
        TargetChanged();
    }

    void OnBoardingGuidePrefab::SetMultipleMasks(const std::vector<ImageMask>& masks)
    {
        Components::FocusedRectView* view = TutorialView();
        if (view == nullptr)
            return;
        Engine::UI::Image* holeMask = view->ClickAbleAreaMask.Get();
        if (holeMask == nullptr)
            return;
        // The single hole mask is switched off and the copies under it form the holes instead,
        // even when the list is empty. Copies of several calls add up until CelearMultipleMasks,
        // which both SetTarget methods call first.
        holeMask->SetEnabled(false);
        for (const ImageMask& mask : masks)
        {
            // An entry whose image is gone is skipped; the others still get their copy.
            if (mask.Image.Get() == nullptr)
                continue;
            if (Engine::UI::Image* copy =
                    TutorialHelper::CreateImageMask(mask, *holeMask->Owner()->GetTransform(), nullptr))
            {
                copy->Owner()->SetName("mask");
                // The mask's own sprite only: none leaves the copy without one.
                copy->SetSprite(mask.OverrideSprite);
                multipleMasks->push_back(copy);
            }
        }
    }

    void OnBoardingGuidePrefab::CelearMultipleMasks()
    {
        // Switches the single hole back on. This and the removal of the copies do not depend on
        // each other, so copies are removed even when the view is gone.
        if (Components::FocusedRectView* view = TutorialView())
            if (Engine::UI::Image* holeMask = view->ClickAbleAreaMask.Get())
                holeMask->SetEnabled(true);
        for (const auto& mask : *multipleMasks)
            if (Engine::UI::Image* image = mask.Get())
                Engine::Destroy(image->Owner());
        multipleMasks->clear();
    }

    void OnBoardingGuidePrefab::SetDescription(const std::string& descritpion, int textSize)
    {
        if (Engine::UI::Text* text = DescriptionText())
        {
            text->SetText(descritpion);
            text->SetResizeTextMaxSize(textSize);
        }
    }

    // Uses x and y only, as an anchored position; z is ignored.
    void OnBoardingGuidePrefab::SetDescriptionPosition(Engine::Vector3 loaclPosition)
    {
        if (Engine::UI::LayoutRect* description = descriptionObject->Get())
            description->SetAnchoredPosition({loaclPosition.x, loaclPosition.y});
    }

    void OnBoardingGuidePrefab::ShowNextButton(bool show)
    {
        if (Engine::UI::Button* button = NextButton.Get())
            button->Owner()->SetActive(show);
    }

    void OnBoardingGuidePrefab::ShowSkipButton(bool show)
    {
        if (Engine::UI::Button* button = SkipButton.Get())
            button->Owner()->SetActive(show);
    }

    void OnBoardingGuidePrefab::SetNextButtoPosition(Engine::Vector3 loaclPosition)
    {
        if (Engine::UI::Button* button = NextButton.Get())
            button->Owner()->GetTransform()->SetLocalPosition(loaclPosition);
    }

    void OnBoardingGuidePrefab::SetGuidImageTarget(Engine::Transform* transform)
    {
        // Holds until the next TargetChanged, which makes the guide follow _Target with
        // folowObjectOffset again. A transform that is not a LayoutRect is passed on as null.
        if (Components::FollowComponent* guide = GuideImage())
            guide->SetObjectToFollow(dynamic_cast<Engine::UI::LayoutRect*>(transform), {0, 0, 0});
    }

    void OnBoardingGuidePrefab::OnClick()
    {
        // Only reports the tap with the current target, which may be null; the guide stays up
        // until its owner acts.
        OnClickEvent.Invoke(this, _Target.Get());
    }

    void OnBoardingGuidePrefab::OnOutsideClick(Engine::Vector3 position)
    {
        (void)position;
        OnOutsideClickEvent.Invoke(this, _Target.Get());
    }

    void OnBoardingGuidePrefab::Refresh()
    {
        // The offset and scale are read when the target is next framed or followed; this call
        // itself reapplies only the alpha.
        folowObjectOffset = {0, 0, 0};
        overridenScale = {0, 0, 0};
        if (Components::FocusedRectView* view = TutorialView())
            view->RefershAlpha();
    }

    // --- QuickOnboardingGuide ---

    void QuickOnboardingGuide::Awake()
    {
        *m_Provider = ProviderOn<ITutorialTargetProvider>(TargetProvider);
    }

    void QuickOnboardingGuide::Setup()
    {
        ITutorialTargetProvider* provider = *m_Provider;
        // Other targeting types, and a guide without a provider, keep the _Target they already
        // have.
        if (_TargetType != MonoTargetingMethodType::Callback || provider == nullptr)
            return;
        _Target = provider->GetTarget();
        // Each failed lookup schedules another one until the limit: with MaxRetries at 3,
        // GetTarget is called at most four times, the first try and three more. Init sets the
        // count back to 0 once a target was found and the guide is built.
        if (_Target.Get() == nullptr && *_retries < MaxRetries)
        {
            ++*_retries;
            StartRoutine(RetryLater());
        }
    }

    Engine::Routine QuickOnboardingGuide::RetryLater()
    {
        co_yield Engine::Routine::WaitSeconds{RetryDelay};
        // Goes through the whole sequence, so the conditions are checked again; if they no longer
        // hold, the retries end here.
        ShowSequence();
    }

    void QuickOnboardingGuide::OnClick()
    {
        // Listeners run before Destroy, while the view and the target are still in place.
        _OnClick.Invoke(this);
        Destroy();
    }

    // --- StepsOnBoardingGuide ---

    void StepsOnBoardingGuide::Awake()
    {
        *m_Provider = ProviderOn<ITutorialStepTargetProvider>(StepTargetProvider);
    }

    // Starts again from step 0 and reads the count once; without a provider there are 0 steps and
    // no target.
    void StepsOnBoardingGuide::Setup()
    {
        ITutorialStepTargetProvider* provider = *m_Provider;
        m_step = 0;
        m_numberOfSteps = provider != nullptr ? provider->StepsCount() : 0;
        _Target = provider != nullptr ? provider->GetTarget() : nullptr;
    }

    void StepsOnBoardingGuide::OnClick()
    {
        // Counts the tap at once, while the reaction to it waits in AfterTap.
        ++m_step;
        StartRoutine(AfterTap());
    }

    Engine::Routine StepsOnBoardingGuide::AfterTap()
    {
        co_yield Engine::Routine::WaitSeconds{StepDelay};
        // With three steps, the first two taps report 1 and 2 and move on to another target; the
        // third makes m_step 3, reports 3, fires _OnFinished and removes the guide.
        if (m_step == m_numberOfSteps)
        {
            _OnClick.Invoke(this, m_numberOfSteps);
            _OnFinished.Invoke();
            Destroy();
            co_return;
        }
        _OnClick.Invoke(this, m_step);
        co_yield Engine::Routine::WaitSeconds{NextTargetDelay};
        ITutorialStepTargetProvider* provider = *m_Provider;
        // Asked only after the listeners have heard of the step and the second wait is over, so
        // the provider can answer for the new state. A null target leaves the old framing in
        // place, as TargetChanged then returns early.
        _Target = provider != nullptr ? provider->GetTarget() : nullptr;
        TargetChanged();
    }

    void StepsOnBoardingGuide::Refresh()
    {
        Setup();
        // Setup has just put m_step at 0, so this reports the finish at once when there are no
        // steps to show.
        if (m_step == m_numberOfSteps)
            _OnFinished.Invoke();
    }
} // namespace Korvel::Framework::TutorialManager::OnBoarding
