/*
 * Guides the player through the map screen, the map info screen and the campaign list by framing
 * an object and passing the tap on to it. Layouts here are not ready at once: the map buttons get
 * two frames to settle, and the campaign entry is polled for until it exists. Since objects can
 * vanish during such waits, they are held through references or a shared cell and checked again
 * afterwards. Guide positions are converted into the space of the overlay's parent where the
 * target's own position is used.
 */
#include "game/Tutorials/Steps/Campaign/CampaignTutorialSteps.h"

#include "engine/async/Awaiters.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Rect.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutRect.h"
#include "game/Campaing/CampaignSelector.h"

namespace Scripts::Runtime::Tutorials::Steps::Campaign
{
    namespace
    {
        using Korvel::Framework::TutorialManager::OnBoarding::TutorialOverlay;

        Engine::UI::LayoutRect* RectOf(Engine::SceneObject* object)
        {
            return object != nullptr ? dynamic_cast<Engine::UI::LayoutRect*>(object->GetTransform()) : nullptr;
        }

        // The object's place in the space of the overlay's parent, where the guide stands.
        Engine::Vector3 GuideSpacePosition(const TutorialOverlay& overlay, const Engine::Transform& target)
        {
            const Engine::Transform* space = overlay.Owner()->GetTransform()->Parent();
            // With an unrotated, unscaled parent at (100, 50, 0), a target at (130, 70, 0) becomes
            // (30, 20, 0). An overlay without a parent uses the world position unchanged.
            return space != nullptr ? space->InverseTransformPoint(target.Position()) : target.Position();
        }
    } // namespace

    Engine::Task<> MapScreenButtonStep::OnStartAsync()
    {
        // Screen and button are held as references because this coroutine is suspended several
        // times while they may be destroyed.
        Engine::ObjectRef<Screens::MapScreen> screen(triggerScreen);
        auto* overlay = m_TutorialOverlay.Get();
        if (screen.Get() == nullptr || overlay == nullptr)
            co_return;
        overlay->SetAlpha(FramedAlpha);
        Engine::ObjectRef<Engine::SceneObject> button(Button(*screen));
        // The button's layout settles in its first frames.
        co_await Engine::NextFrame();
        co_await Engine::NextFrame();
        // The pointer read before the two frames may be stale, so the overlay is fetched anew.
        overlay = m_TutorialOverlay.Get();
        if (overlay == nullptr || button.Get() == nullptr)
            co_return;
        Engine::UI::LayoutRect* target = RectOf(button.Get());
        SetTarget(target);
        if (auto* hint = overlay->WithHint())
        {
            // The hint takes the definition's offset as its position; the guide gets the same
            // value as an offset only if GuideTakesOffset says so.
            hint->WithPosition(Definition.FollowingObjectOffset);
            hint->WithText(HintText());
        }
        if (auto* guide = overlay->WithClickGuide(); guide != nullptr && target != nullptr)
        {
            if (GuideTakesOffset())
                guide->WithOffset(Definition.FollowingObjectOffset);
            guide->WithLoacaPosition(GuideSpacePosition(*overlay, *target)).WithFollowing().Show();
        }
        // The tap inside the hole also completes the step through the base's click handling.
        co_await overlay->WaitForTargetClick();
        // The tap is passed on only if overlay and button both outlived the wait.
        if (m_TutorialOverlay.Get() != nullptr && button.Get() != nullptr)
            ClickOn(button.Get());
    }

    Engine::SceneObject* ClickToMapInfoScreen::Button(Screens::MapScreen& screen) const
    {
        return screen.InfoButton.Get() != nullptr ? screen.InfoButton->Owner() : nullptr;
    }

    void MapInfoSectionStep::OnStart()
    {
        Engine::UI::LayoutRect* target = triggerScreen != nullptr ? RectOf(Section(*triggerScreen)) : nullptr;
        SetTarget(target);
        SetHint(target, "", true);
    }

    Engine::Task<> MapInfoScreen_FeaturesInfo::OnStartAsync()
    {
        // Has to run first: it sets the target whose frame TargetRect returns below.
        MapInfoSectionStep::OnStart();
        auto* overlay = m_TutorialOverlay.Get();
        Engine::ObjectRef<Engine::SceneObject> section(triggerScreen != nullptr ? Section(*triggerScreen) : nullptr);
        if (overlay == nullptr)
            co_return;
        if (auto* guide = overlay->WithClickGuide())
        {
            const Engine::Rect rect = overlay->TargetRect();
            guide->WithLoacaPosition({rect.x, rect.y, 0}).Show();
        }
        co_await overlay->WaitForTargetClick();
        if (m_TutorialOverlay.Get() != nullptr && section.Get() != nullptr)
            ClickOn(section.Get());
    }

    // m_Self is a shared cell holding this step's address. DelayedStart owns a share of it, so the
    // cell stays readable even after the step is gone.
    CampaignSelectorFocusStep::CampaignSelectorFocusStep(size_t entry, const CampaignStepDefinition* definition)
        : TutorialStep(definition), m_Entry(entry), m_Self(std::make_shared<CampaignSelectorFocusStep*>(this))
    {
    }

    // Emptying the cell tells a DelayedStart that is still waiting to stop before it touches the
    // destroyed step.
    CampaignSelectorFocusStep::~CampaignSelectorFocusStep()
    {
        *m_Self = nullptr;
    }

    Engine::SceneObject* CampaignSelectorFocusStep::EntryObject() const
    {
        Campaing::CampaignSelector* selector =
            triggerScreen != nullptr ? triggerScreen->m_CampaignSelector.Get() : nullptr;
        const Engine::Transform* list = selector != nullptr ? selector->Owner()->GetTransform() : nullptr;
        // m_Entry counts from zero, so entry 2 needs at least three children; until then the
        // result is null and the caller keeps waiting.
        if (list == nullptr || list->ChildCount() <= m_Entry)
            return nullptr;
        return list->GetChild(m_Entry)->Owner();
    }

    void CampaignSelectorFocusStep::OnStart()
    {
        BeforeStart();
        DelayedStart(m_Self).Forget();
    }

    // Taken by value so that the coroutine keeps its own share of the cell; the step may be
    // reached only through it after a wait.
    Engine::Task<> CampaignSelectorFocusStep::DelayedStart(std::shared_ptr<CampaignSelectorFocusStep*> self)
    {
        // The selector fills its list over a few frames.
        while (*self != nullptr && (*self)->EntryObject() == nullptr)
            co_await Engine::NextFrame();
        // Nothing below suspends, so the plain pointer holds to the end. A step completed during
        // the wait no longer frames anything.
        CampaignSelectorFocusStep* step = *self;
        auto* overlay = step != nullptr ? step->m_TutorialOverlay.Get() : nullptr;
        if (overlay == nullptr || step->Completed())
            co_return;
        Engine::UI::LayoutRect* target = RectOf(step->EntryObject());
        step->SetTarget(target);
        // The hint refers to the whole list while the frame and guide belong to the single entry.
        step->SetHint(step->triggerScreen->m_CampaignSelector->Owner()->GetTransform(), "", true);
        if (auto* guide = overlay->WithClickGuide(); guide != nullptr && target != nullptr)
            guide->WithFollowing().WithLoacaPosition(GuideSpacePosition(*overlay, *target)).Show();
    }

    void CampaignSelectorFocusStep::OnTargetClick(Engine::Vector3 clickPosition)
    {
        TutorialStep::OnTargetClick(clickPosition);
        // The entry is looked up again, not remembered, so a list rebuilt since the start still
        // gets the click on its current child.
        if (Engine::SceneObject* entry = EntryObject())
            ClickOn(entry);
    }
} // namespace Scripts::Runtime::Tutorials::Steps::Campaign
