/*
 * Pages horizontally through the groups found in the world and keeps buttons, pointers and a page
 * text in step with the current one. Init collects the groups, builds pointers and wires input.
 * Buttons, arrow keys, pointer clicks and finished drags all change currentGroupIndex and then
 * call GoToCurrentGroup, which computes the target position and sets isLerping. Update then calls
 * SnapToGroup each frame until the content is within one unit of the target. The change and the
 * arrival are each reported to callBackHolder.
 */
#include "framework/Scrolling/ScrollSlider.h"

#include "framework/Extensions/MonoExtensions.h"
#include "framework/Scrolling/Pointer.h"

#include "Children.h"

#include "engine/core/MathCs.h"
#include "engine/core/NamedMessage.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "framework/Logging/LoggingConfiguration.h"

#include <algorithm>
#include <cmath>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Korvel::Framework::Scrolling
{
    namespace
    {
        Group* GroupOf(const Engine::ObjectRef<Engine::SceneObject>& object)
        {
            return object.Get() != nullptr ? object->GetComponent<Group>() : nullptr;
        }
    } // namespace

    // Only records the index. Nothing moves and no pointer changes until GoToCurrentGroup runs.
    void ScrollSlider::SetCurrentGroupIndex(int index)
    {
        previousGroupIndex = currentGroupIndex;
        currentGroupIndex = index;
    }

    // Returns null for an index outside the list, including -1, so callers test the result before
    // using it.
    Engine::SceneObject* ScrollSlider::CurrentGroup() const
    {
        if (currentGroupIndex < 0 || currentGroupIndex >= static_cast<int>(groups.size()))
            return nullptr;
        return groups[static_cast<size_t>(currentGroupIndex)].Get();
    }

    float ScrollSlider::AspectRatio()
    {
        // The main camera is preferred and the screen is the fallback. The casts keep the
        // fraction: 1920 by 1080 gives about 1.78, where integer division would give 1. A screen
        // height of zero yields 0.
        if (Engine::Render::Camera* camera = Engine::Render::Camera::Main();
            camera != nullptr && camera->PixelHeight() > 0)
            return static_cast<float>(camera->PixelWidth()) / static_cast<float>(camera->PixelHeight());
        return Engine::Screen::Height() > 0
                   ? static_cast<float>(Engine::Screen::Width()) / static_cast<float>(Engine::Screen::Height())
                   : 0.0f;
    }

    void ScrollSlider::Start()
    {
        if (InitOnStart)
            Init();
    }

    // Passing false lets Init run again. The index returns to the first group and the existing
    // pointers are destroyed.
    void ScrollSlider::SetInitialised(bool init)
    {
        isInitialised = init;
        currentGroupIndex = 0;
        if (pointersGridLayout.Get() != nullptr)
            DestroyChildrenNow(pointersGridLayout->Owner());
    }

    void ScrollSlider::Init()
    {
        // While isInitialised is set, a second call stops here, which also keeps the button
        // listeners from being added twice.
        if (isInitialised)
            return;
        // Stays false until the groups, references and first position are set up, so Update
        // ignores a half-built slider.
        isRunning = false;
        std::vector<Group*> found;
        if (auto* world = Engine::World::Current())
            found = world->FindObjectsOfType<Group>();
        // Paging order follows Group::Index. The sort is stable, so groups with equal Index keep
        // the order in which they were found.
        std::stable_sort(found.begin(), found.end(),
                         [](const Group* a, const Group* b) { return a->Index < b->Index; });
        groups.clear();
        for (Group* group : found)
            groups.emplace_back(group->Owner());
        ReCretePointers(groups);
        // Collected only after ReCretePointers has run, so that the list includes the pointers it
        // just made.
        pointers.clear();
        for (Engine::SceneObject* pointer :
             Core::Extensions::MonoExtensions::FindGameObjectsWithComponent<Pointer>(this))
            pointers.emplace_back(pointer);

        // These references must be set before CalculateGridLayoutsValues and GoToCurrentGroup,
        // which skip their sizing and positioning work when rectTransform is null.
        scrollRect = GetComponent<Engine::UI::ScrollView>();
        rectTransform = dynamic_cast<Engine::UI::LayoutRect*>(Owner()->GetTransform());
        initialAspectRatio = AspectRatio();
        CalculateGridLayoutsValues();

        isLerping = true;
        // An empty slider is only logged. SnapToGroup and GoToCurrentGroup return early, and the
        // rest of Init still runs.
        if (groups.empty())
            LoggingConfiguration::GetLogger<ScrollSlider>().Warning("No groups found");
        // The first glide reaches its target at once.
        tempLerpSpeed = 256;
        // Besides moving the content, this forces a canvas update before GoToCurrentGroup measures
        // where the group lies.
        SnapToGroup();
        GoToCurrentGroup();
        isInitialised = true;
        isRunning = true;
        // Set a second time because GoToCurrentGroup has just put lerpSpeed back. At 60 frames a
        // second 256 / 60 is above 1, so SnapToGroup clamps the step to the whole distance. The
        // next group change restores the normal speed.
        tempLerpSpeed = 256;

        if (auto* button = nextButton.Get() != nullptr ? nextButton->GetComponent<Engine::UI::Button>() : nullptr)
            button->onClick.AddListener({this, &ScrollSlider::NextGroup});
        if (auto* button =
                previousButton.Get() != nullptr ? previousButton->GetComponent<Engine::UI::Button>() : nullptr)
            button->onClick.AddListener({this, &ScrollSlider::PreviousGroup});
        if (auto* trigger = GetComponent<Engine::UI::EventTrigger>())
        {
            using Kind = Engine::UI::EventTrigger::EventTriggerType;
            trigger->AddEntry(Kind::BeginDrag, {this, &ScrollSlider::OnBeginDragEvent});
            trigger->AddEntry(Kind::EndDrag, {this, &ScrollSlider::OnEndDragEvent});
        }
    }

    void ScrollSlider::ReCretePointers(const std::vector<Engine::ObjectRef<Engine::SceneObject>>& groupObjects)
    {
        if (!createGroupsPointers)
            return;
        Engine::SceneObject* parent = pointersGridLayout.Get() != nullptr ? pointersGridLayout->Owner() : nullptr;
        if (parent != nullptr)
        {
            pointersGridLayout->SetSpacing({0, 0});
            // The old pointers are removed before new ones are added, so rebuilding does not pile
            // them up under the same parent.
            DestroyChildrenNow(parent);
        }
        int k = 0;
        for (const auto& groupObject : groupObjects)
        {
            Group* group = GroupOf(groupObject);
            if (group == nullptr || group->m_ExcludeFromPointers)
                continue;
            const int index = k++;
            // The click handler holds an ObjectRef instead of a raw this and tests it on each
            // click, so a click that finds no slider does nothing.
            Engine::ObjectRef<ScrollSlider> self(this);
            Pointer::CreatePointer(
                index, groupObject.Get(), pointerPrefab.Get(), parent,
                [self, index]
                {
                    if (ScrollSlider* slider = self.Get())
                        slider->OnPointerAction(index);
                },
                pointerDisabled);
        }
    }

    void ScrollSlider::OnPointerAction(int k)
    {
        // Must come before the index changes, since ShowCurrentPointer picks the pointer by
        // currentGroupIndex. Otherwise the old pointer would stay highlighted.
        DisableCurrentPointer();
        previousGroupIndex = currentGroupIndex;
        currentGroupIndex = k;
        GoToCurrentGroup();
    }

    void ScrollSlider::CalculateGridLayoutsValues()
    {
        if (pointersGridLayout.Get() != nullptr)
        {
            pointersGridLayout->SetConstraint(Engine::UI::GridLayout::Constraint::FixedColumnCount);
            // One column for every twelve groups, rounded up: 12 groups give 1 and 13 give 2.
            // Dividing as double keeps the fraction for the rounding, and the lower limit of 1
            // covers an empty list.
            pointersGridLayout->SetConstraintCount(
                std::max(Engine::MathCs::CeilToInt(static_cast<double>(groups.size()) / 12.0), 1));
        }
        if (m_ForceResize && groupsGridLayout.Get() != nullptr && rectTransform.Get() != nullptr)
        {
            // Cell size and spacing are shares of the slider's own rect, so they go stale when it
            // is resized. Update calls this again when the aspect ratio changes.
            const Engine::Rect rect = rectTransform->GetRect();
            groupsGridLayout->SetSpacing({rect.width * groupSpacingRatio, 0});
            groupsGridLayout->SetCellSize({rect.width * groupWidthRatio, rect.height * groupHeightRatio});
        }
    }

    void ScrollSlider::DisableFarGroups(int groupIndex)
    {
        if (groupIndex < 0 || groupIndex >= static_cast<int>(groups.size()))
            return;
        for (int i = 0; i < static_cast<int>(groups.size()); ++i)
        {
            Engine::SceneObject* group = groups[static_cast<size_t>(i)].Get();
            if (group == nullptr)
                continue;
            // Keeps the current group and its direct neighbours: for index 3, groups 2, 3 and 4
            // stay on. Only the children are switched. The group objects are left alone, and their
            // positions are still read for centring and after a drag.
            const bool near = std::abs(i - groupIndex) <= 1;
            Engine::Transform* transform = group->GetTransform();
            for (size_t c = 0; c < transform->ChildCount(); ++c)
                transform->GetChild(c)->Owner()->SetActive(near);
        }
    }

    void ScrollSlider::SetButton(Engine::SceneObject* holder, bool interactable)
    {
        if (holder != nullptr)
            if (auto* button = holder->GetComponent<Engine::UI::Button>())
                button->SetInteractable(interactable);
    }

    // An empty message name turns that notification off. The receiver gets the previous and the
    // current index, in that order, as floats.
    void ScrollSlider::Send(const std::string& message) const
    {
        if (callBackHolder.Get() != nullptr && !message.empty())
            Engine::SendMessage(callBackHolder.Get(), message,
                                {static_cast<float>(previousGroupIndex), static_cast<float>(currentGroupIndex)});
    }

    void ScrollSlider::GoToCurrentGroup()
    {
        if (groups.empty() || currentGroupIndex == -1)
            return;
        // Drops the high speed that Init uses for the first placement, so later changes glide at
        // lerpSpeed.
        tempLerpSpeed = lerpSpeed;
        DisableFarGroups(currentGroupIndex);
        const int last = static_cast<int>(groups.size()) - 1;
        // Tested first because a single group is both first and last, and either of the next
        // branches would enable a button that leads nowhere.
        if (last == 0)
        {
            DisablePreviousButton();
            DisableNextButton();
        }
        else if (currentGroupIndex == 0)
        {
            DisablePreviousButton();
            EnableNextButton();
        }
        else if (currentGroupIndex == last)
        {
            DisableNextButton();
            EnablePreviousButton();
        }
        else
        {
            EnablePreviousButton();
            EnableNextButton();
        }
        Group* current = CurrentGroup() != nullptr ? CurrentGroup()->GetComponent<Group>() : nullptr;
        if (currentGroupText.Get() != nullptr && current != nullptr && !current->m_ExcludeFromPointers)
        {
            const auto counted = std::count_if(groups.begin(), groups.end(),
                                               [](const auto& group)
                                               {
                                                   Group* g = GroupOf(group);
                                                   return g != nullptr && !g->m_ExcludeFromPointers;
                                               });
            currentGroupText->SetText(std::to_string(currentGroupIndex + 1) + "/" + std::to_string(counted));
        }
        // Stops leftover scroll velocity first, so that it does not pull against the glide that
        // starts below.
        if (scrollRect.Get() != nullptr)
            scrollRect->StopMovement();
        if (CurrentGroup() != nullptr)
            CalcualteGroupAnchoredPosition(dynamic_cast<Engine::UI::LayoutRect*>(CurrentGroup()->GetTransform()));
        if (scrollContent.Get() != nullptr)
        {
            // The glide starts from where the content is now, so a change made in the middle of a
            // glide or after a drag continues without a jump.
            const Engine::Vector2 at = scrollContent->AnchoredPosition();
            tempAnchoredPostion = {at.x, at.y, 0};
        }
        EnableCurrentPointer();
        isLerping = true;
        Send(changeGroupCallBack);
    }

    void ScrollSlider::CalcualteGroupAnchoredPosition(Engine::UI::LayoutRect* group)
    {
        if (group == nullptr || scrollContent.Get() == nullptr || rectTransform.Get() == nullptr)
            return;
        // Moves the content so that the group lands in the middle of the slider (the content's
        // position minus the group's, plus half the slider's width, for a content pinned to
        // the slider's left edge).
        Engine::Transform* view = rectTransform.Get();
        const Engine::Vector3 at = view->InverseTransformPoint(group->Position());
        const Engine::Rect rect = rectTransform->GetRect();
        const Engine::Vector2 anchored = scrollContent->AnchoredPosition();
        // Adding half the width to rect.x gives the slider's centre in its local space whatever
        // its pivot. With width 800, rect.x -400, content at 0 and the group at local x 800, the
        // target is -800.
        groupAnchoredPosition = {anchored.x + rect.x + rect.width * 0.5f - at.x, anchored.y, 0};
    }

    // The shared path for a change of group. The old pointer is dimmed while currentGroupIndex
    // still refers to it, and GoToCurrentGroup lights the new one. The index is not checked here,
    // so callers pass a valid one.
    void ScrollSlider::ChangeTo(int index)
    {
        DisableCurrentPointer();
        previousGroupIndex = currentGroupIndex;
        currentGroupIndex = index;
        GoToCurrentGroup();
    }

    // On the last group this wraps to the first if loop is set and otherwise does nothing.
    // PreviousGroup mirrors it at the other end.
    void ScrollSlider::NextGroup()
    {
        if (groups.empty())
            return;
        if (currentGroupIndex + 1 < static_cast<int>(groups.size()))
            ChangeTo(currentGroupIndex + 1);
        else if (loop)
            ChangeTo(0);
    }

    void ScrollSlider::PreviousGroup()
    {
        if (groups.empty())
            return;
        if (currentGroupIndex > 0)
            ChangeTo(currentGroupIndex - 1);
        else if (loop)
            ChangeTo(static_cast<int>(groups.size()) - 1);
    }

    void ScrollSlider::GoToGroup(int groupIndex)
    {
        // A group outside the slider is ignored.
        if (groupIndex < 0 || groupIndex >= static_cast<int>(groups.size()))
            return;
        ChangeTo(groupIndex);
    }

    void ScrollSlider::EnableCurrentPointer()
    {
        ShowCurrentPointer(true);
    }

    void ScrollSlider::DisableCurrentPointer()
    {
        ShowCurrentPointer(false);
    }

    void ScrollSlider::ShowCurrentPointer(bool current)
    {
        // There can be fewer pointers than groups, or none, so an index without a pointer is
        // ignored.
        if (currentGroupIndex < 0 || currentGroupIndex >= static_cast<int>(pointers.size()))
            return;
        if (Engine::SceneObject* pointer = pointers[static_cast<size_t>(currentGroupIndex)].Get())
            if (auto* image = pointer->GetComponentInChildren<Engine::UI::Image>(true))
            {
                Engine::Color color = image->GetColor();
                color.a = current ? 1.0f : 0.3f;
                image->SetColor(color);
                image->SetSprite(current ? pointerEnabled : pointerDisabled);
            }
    }

    void ScrollSlider::SnapToGroup()
    {
        if (groups.empty() || scrollContent.Get() == nullptr)
            return;
        Engine::UI::Canvas::ForceUpdateCanvases();
        // Each call covers the share t of the distance that is left, so the glide slows as it
        // nears the target. Speed 10 and a frame of 0.02 s give t = 0.2, which turns 100 units
        // left into 80. The clamp keeps a long frame from overshooting.
        const float t = std::clamp(tempLerpSpeed * Engine::Time::SmoothDeltaTime(), 0.0f, 1.0f);
        tempAnchoredPostion.x += (groupAnchoredPosition.x - tempAnchoredPostion.x) * t;
        tempAnchoredPostion.y = 0;
        scrollContent->SetAnchoredPosition({tempAnchoredPostion.x, 0});
        const float dx = tempAnchoredPostion.x - groupAnchoredPosition.x;
        const float dy = tempAnchoredPostion.y - groupAnchoredPosition.y;
        // The remaining distance shrinks by a share each time and might never reach zero, so one
        // unit counts as arrived.
        if (std::sqrt(dx * dx + dy * dy) <= 1)
        {
            // Cleared before the message goes out, so if the receiver starts another change during
            // the call, its new glide is not cancelled.
            isLerping = false;
            Send(scrollGroupFinishedCallBack);
        }
    }

    void ScrollSlider::Update()
    {
        if (!isRunning)
            return;
        const float aspect = AspectRatio();
        // Exact comparison works here because the same pixel sizes always divide to the same
        // float.
        if (aspect != initialAspectRatio)
        {
            CalculateGridLayoutsValues();
            initialAspectRatio = aspect;
        }
        if (isLerping)
            SnapToGroup();
        HandleInput();
    }

    void ScrollSlider::HandleInput()
    {
        // At most one step per frame. If both arrows go down in the same frame, the right one
        // wins.
        if (Engine::Input::GetKeyDown(Engine::Input::Key::RightArrow))
            NextGroup();
        else if (Engine::Input::GetKeyDown(Engine::Input::Key::LeftArrow))
            PreviousGroup();
    }

    void ScrollSlider::OnDragEnd()
    {
        if (groups.empty())
            return;
        const float v = scrollRect.Get() != nullptr ? scrollRect->Velocity().x : 0.0f;
        // A fast flick moves one group whatever distance was dragged. Negative velocity means the
        // content is moving left, so -250 goes to the next group and 250 to the previous one.
        // Between -200 and 200 the nearest group is chosen below.
        if (v < -200)
        {
            NextGroup();
            return;
        }
        if (v > 200)
        {
            PreviousGroup();
            return;
        }
        const float middle = rectTransform.Get() != nullptr ? rectTransform->Position().x : 0.0f;
        Group* nearest = nullptr;
        float best = 0;
        for (const auto& groupObject : groups)
        {
            Group* group = GroupOf(groupObject);
            if (group == nullptr)
                continue;
            const float distance = std::fabs(group->Owner()->GetTransform()->Position().x - middle);
            // The null test accepts the first group, as best starts at 0 and no distance is below
            // that. The strict comparison keeps the earlier group on a tie.
            if (nearest == nullptr || distance < best)
            {
                nearest = group;
                best = distance;
            }
        }
        if (nearest != nullptr)
            ChangeTo(nearest->Index);
    }
} // namespace Korvel::Framework::Scrolling
