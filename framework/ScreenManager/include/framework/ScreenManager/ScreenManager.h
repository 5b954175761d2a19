/*
 * Shows views by type: a request carries a type_info, and the view that comes back is either the
 * one full screen or a popup placed in a list above it. The template methods only add the type and
 * cast the result, while the virtual steps for finding, instantiating and opening let a derived
 * manager replace one of them. The current view, the open popups and the pending delayed actions
 * are shared state, so the popup list decides which view counts as current.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "framework/ScreenManager/IScreenLoader.h"
#include "framework/ScreenManager/IScreenManager.h"
#include "framework/ScreenManager/ScreenView.h"

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace Korvel::Framework::ScreenManager
{
    // The older screen manager on a canvas: one full screen at a time, popups stacked
    // above it, every change of the visible view reported.
    class ScreenManager : public Engine::Behaviour<ScreenManager>, public IScreenManager
    {
    public:
        bool Active = false;
        bool PreventEscapeClick = false;
        Engine::Event<ScreenManager*, ScreenView*> m_OnBackClick;
        Engine::Event<ScreenManager*, ScreenChangeArgs> OnScreenChange;
        // Static events are shared by all managers, so handlers must use the first argument to
        // tell them apart.
        static inline Engine::Event<ScreenManager*, ScreenView*> OnViewInitialised;
        static inline Engine::Event<ScreenManager*> OnManagerInitialised;

        Engine::Color FadeColor{0, 0, 0, 1};
        FadeType m_FadingType = FadeType::ImageFade;
        bool m_InstantiateScreens = false;
        ScreenPrefabs Prefabs;

        ScreenManager();
        // Needs its own definition: the unique_ptr loader cannot be copied, so a defaulted copy
        // constructor would be deleted.
        ScreenManager(const ScreenManager&);

        void Setup(Engine::Color fadeColor, FadeType fadingType, bool preloadScreens, Engine::UI::Canvas* canvas);
        // Replaces the whole map; entries from an earlier call are not merged.
        void FillPrefabs(ScreenPrefabs prefabs) { Prefabs = std::move(prefabs); }
        void PreInstantiateScreens(const std::vector<ScreenView*>& views);

        template <typename T> T* ShowScreen(ScreenInitParams* initParams = nullptr, bool directionForward = true)
        {
            // The cast is unchecked, so the view found for typeid(T) must really be a T. A null
            // result stays null.
            return static_cast<T*>(ShowScreen(typeid(T), initParams, directionForward));
        }
        // Lets the direction be given alone: ShowScreen<T>(false) becomes ShowScreen<T>(nullptr,
        // false).
        template <typename T> T* ShowScreen(bool directionForward) { return ShowScreen<T>(nullptr, directionForward); }
        ScreenView* ShowScreen(const std::type_info& screen, ScreenInitParams* initParams,
                               bool directionForward = true);
        template <typename T> T* ShowScreenDelayed(float delay, ScreenInitParams* initParams = nullptr)
        {
            return static_cast<T*>(ShowScreenDelayed(typeid(T), delay, initParams));
        }
        ScreenView* ShowScreenDelayed(const std::type_info& screen, float delay, ScreenInitParams* initParams);

        virtual ScreenView* GetView(const std::type_info& screen);
        virtual ScreenView* Open(const ViewAttribute& attribute, ScreenView* view, bool directionForward);
        virtual ScreenView* OpenScreen(ScreenView* view, bool directionForward);
        virtual ScreenView* OpenPopup(ScreenView* view);
        virtual ScreenView* InstantiateScreen(const std::type_info& screen);
        virtual ScreenView* InstantiateScreenPrefab(Engine::SceneObject* prefab);
        virtual void SetupNewPrefab(ScreenView* view);
        virtual void PopupOpened(ScreenView* view);
        // An empty hook for derived managers; the cast only silences the unused parameter warning.
        virtual void PopupFadeInFinish(ScreenView* view) { (void)view; }
        virtual void ScreenChange(ScreenView* from, ScreenView* to);

        void CloseLastPopup() override;
        void ClosePopup(const std::type_info& screen) override;
        // The first open popup that is a T or derives from it.
        template <typename T> void ClosePopup()
        {
            // Searches from the oldest entry and returns right after the first match, so the loop
            // never goes on over a list that closing may change. With popups A, B and C where B
            // and C are both a T, only B closes; with no match nothing happens.
            for (auto* popup : m_OpenedPopupDictionary)
                if (dynamic_cast<T*>(popup) != nullptr)
                    return Close(popup);
        }
        void CloseAllPopups();
        void NavigationBackClicked();

        // The last open popup, otherwise the current full screen.
        ScreenView* GetCurrentOpenedScreen() const;
        ScreenView* CurrentScreen() const { return GetCurrentOpenedScreen(); }
        // A reference to the live list, not a copy. Copy it before closing popups in a loop over
        // it.
        const std::vector<ScreenView*>& OpenPopups() const { return m_OpenedPopupDictionary; }
        const std::vector<ScreenView*>& Screens() const { return m_ScreenList; }
        // The background image of the popup shown last; none when it has no background.
        Engine::UI::Image* PopupBackground() const { return m_popupBackground.Get(); }

        FadeType GetFadeType() const override { return m_FadingType; }
        // Null until a canvas has been assigned.
        Engine::UI::Canvas* GetCanvas() const override { return m_canvas; }
        Engine::Color GetFadeColor(float alpha) const override;

        void Awake() override;
        void Start() override;
        void Update() override;

    private:
        // Renders the popup's background (a fresh blur when no popup was open), then shows it.
        Engine::Task<void> ShowPopup(ScreenView* view, bool render);
        void Close(ScreenView* popup);
        void AfterPopupClosed(ScreenView* popup);
        // Runs the action after that many seconds of game time, on this manager's frames.
        void Delay(float seconds, std::function<void()> action);

        // One pending action with the seconds still left before it runs.
        struct Delayed
        {
            float Remaining;
            std::function<void()> Action;
        };

        Engine::UI::Canvas* m_canvas = nullptr;
        // Null while no full screen is shown; not owned through this pointer.
        ScreenView* m_CurrentScreenItemView = nullptr;
        std::vector<ScreenView*> m_ScreenList;
        // A plain list despite its name, in opening order: the last entry is the popup that counts
        // as the current view.
        std::vector<ScreenView*> m_OpenedPopupDictionary;
        std::unique_ptr<IScreenLoader> screenLoader;
        std::vector<Delayed> m_Delayed;
        Engine::ObjectRef<Engine::UI::Image> m_popupBackground;
    };
} // namespace Korvel::Framework::ScreenManager
