/*
 * Declares a slider whose state is the current page, the page before it and a flag that says
 * whether a glide is on. Dragging and gliding exclude each other: the start of a drag clears the
 * flag, while page changes can come from the buttons, the pointers, the keys or a direct call.
 * Pages and pointers are kept in two parallel lists of scene objects, and the designer's fields
 * hold the layouts, prefabs and ratios used to lay them out.
 */
#pragma once

#include "framework/Scrolling/Group.h"

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvel::Framework::Scrolling
{
    // The older paged horizontal slider: page groups in a grid glide to the middle of the
    // slider, with pointers, previous and next buttons, a page text and the arrow keys. Page
    // changes are sent as named messages to a designer-chosen object.
    class ScrollSlider : public Engine::Behaviour<ScrollSlider>
    {
    public:
        Engine::ObjectRef<Engine::UI::GridLayout> groupsGridLayout;
        Engine::ObjectRef<Engine::UI::GridLayout> pointersGridLayout;
        bool createGroupsPointers = true;
        Engine::ObjectRef<Engine::SceneObject> pointerPrefab;
        Engine::ObjectRef<Engine::UI::LayoutRect> scrollContent;
        Engine::ObjectRef<Engine::SceneObject> nextButton;
        Engine::ObjectRef<Engine::SceneObject> previousButton;
        Engine::ObjectRef<Engine::UI::Text> currentGroupText;
        std::shared_ptr<Engine::Render::Sprite> pointerEnabled;
        std::shared_ptr<Engine::Render::Sprite> pointerDisabled;
        float lerpSpeed = 8;
        float groupWidthRatio = 1;
        float groupHeightRatio = 1;
        float groupSpacingRatio = 0.3f;
        bool InitOnStart = true;
        bool loop = true;
        bool m_ForceResize = true;
        Engine::ObjectRef<Engine::SceneObject> callBackHolder;
        std::string changeGroupCallBack = "OnChangeGroup";
        // Starts with the same text as changeGroupCallBack, so a receiver that must tell the two
        // messages apart by name needs one of them changed.
        std::string scrollGroupFinishedCallBack = "OnChangeGroup";

        int CurrentGroupIndex() const { return currentGroupIndex; }
        void SetCurrentGroupIndex(int index);
        Engine::SceneObject* CurrentGroup() const;
        int PreviousGroupIndex() const { return previousGroupIndex; }
        bool IsLerping() const { return isLerping; }
        float TempLerpSpeed() const { return tempLerpSpeed; }
        // Gives a reference to the slider's own list, not a copy, so a caller that goes on to
        // rebuild the pages while reading it should copy it first.
        const std::vector<Engine::ObjectRef<Engine::SceneObject>>& Groups() const { return groups; }
        const std::vector<Engine::ObjectRef<Engine::SceneObject>>& Pointers() const { return pointers; }

        void Init();
        void SetInitialised(bool init);
        void NextGroup();
        void PreviousGroup();
        void GoToGroup(int groupIndex);
        void GoToCurrentGroup();
        // Clears the glide flag and nothing else; the page index and the stored positions stay as
        // they were.
        void OnDragBegin() { isLerping = false; }
        void OnDragEnd();
        void SnapToGroup();
        void DisableLerping() { isLerping = false; }
        // Sets the flag alone: it chooses no page and works out no position, so those have to come
        // from other calls.
        void EnableLerping() { isLerping = true; }
        void EnableCurrentPointer();
        void DisableCurrentPointer();
        void EnableNextButton() { SetButton(nextButton.Get(), true); }
        void DisableNextButton() { SetButton(nextButton.Get(), false); }
        void EnablePreviousButton() { SetButton(previousButton.Get(), true); }
        void DisablePreviousButton() { SetButton(previousButton.Get(), false); }
        void DisableFarGroups(int groupIndex);
        void CalculateGridLayoutsValues();
        void CalcualteGroupAnchoredPosition(Engine::UI::LayoutRect* group);
        void ReCretePointers(const std::vector<Engine::ObjectRef<Engine::SceneObject>>& groupObjects);
        void HandleInput();

    protected:
        void Start() override;
        void Update() override;

    private:
        static void SetButton(Engine::SceneObject* holder, bool interactable);
        void Send(const std::string& message) const;
        void ChangeTo(int index);
        static float AspectRatio();
        // These two take the event argument and drop it, so that OnDragBegin and OnDragEnd can
        // also be called directly from code.
        void OnBeginDragEvent(Engine::Input::PointerEvent&) { OnDragBegin(); }
        void OnEndDragEvent(Engine::Input::PointerEvent&) { OnDragEnd(); }
        void OnPointerAction(int k);
        void ShowCurrentPointer(bool current);

        Engine::ObjectRef<Engine::UI::ScrollView> scrollRect;
        Engine::ObjectRef<Engine::UI::LayoutRect> rectTransform;
        std::vector<Engine::ObjectRef<Engine::SceneObject>> groups;
        std::vector<Engine::ObjectRef<Engine::SceneObject>> pointers;
        int currentGroupIndex = 0;
        // Starts at -1, which is no page index, so that "no page before this one" can't be
        // mistaken for page 0.
        int previousGroupIndex = -1;
        Engine::Vector3 tempAnchoredPostion;
        Engine::Vector3 groupAnchoredPosition;
        bool isLerping = false;
        bool isInitialised = false;
        bool isRunning = false;
        float initialAspectRatio = 0;
        float tempLerpSpeed = 0;
    };
} // namespace Korvel::Framework::Scrolling
