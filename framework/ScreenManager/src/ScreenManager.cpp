/*
 * Creates screen views, keeps one of each class for reuse and moves between them. One full screen
 * is current, while open popups form a list whose last entry is on top and counts as the opened
 * screen. Showing goes through GetView, InitScreen and Open, which chooses the screen or popup
 * route; closing goes through FadeOutView and AfterPopupClosed. The lists follow the views'
 * completion callbacks, so a popup stays listed until its fade has ended. Update must run for the
 * Escape key and for delayed actions.
 */
#include "framework/ScreenManager/ScreenManager.h"

#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRect.h"
#include "framework/ScreenManager/ScreenManagerHelper.h"

#include <algorithm>
#include <stdexcept>

namespace Korvel::Framework::ScreenManager
{
    namespace
    {
        std::string FormatMissingPrefab(const std::string& path, const std::string& screen)
        {
            return "Prefab at path " + path + " not found for screen " + screen;
        }

        std::string ClassName(const std::type_info& type)
        {
            // The registered name is preferred; the language's own type name varies by compiler.
            if (auto name = Engine::Reflect::TypeRegistry::NameOf(type))
                return *name;
            return type.name();
        }
    } // namespace

    ScreenManager::ScreenManager()
    {
        m_OnBackClick.Add([](ScreenManager*, ScreenView*) {});
    }

    // A copy shares no views with the original.
    ScreenManager::ScreenManager(const ScreenManager& other)
        : Behaviour(other), IScreenManager(other), Active(other.Active), PreventEscapeClick(other.PreventEscapeClick),
          m_OnBackClick(other.m_OnBackClick), FadeColor(other.FadeColor), m_FadingType(other.m_FadingType),
          m_InstantiateScreens(other.m_InstantiateScreens), Prefabs(other.Prefabs)
    {
    }

    void ScreenManager::Awake()
    {
        // A canvas given to Setup beforehand is kept; otherwise the one on this object is used.
        if (m_canvas == nullptr)
            m_canvas = GetComponent<Engine::UI::Canvas>();
        screenLoader = ScreenLoaderFactory::Get(this);
    }

    void ScreenManager::Setup(Engine::Color fadeColor, FadeType fadingType, bool preloadScreens,
                              Engine::UI::Canvas* canvas)
    {
        (void)preloadScreens;
        m_canvas = canvas;
        FadeColor = fadeColor;
        m_FadingType = fadingType;
    }

    // Copies the given views instead of loading templates. It belongs before Start, which finishes
    // setting up the copies, and it turns off Start's own instantiation.
    void ScreenManager::PreInstantiateScreens(const std::vector<ScreenView*>& views)
    {
        for (auto* view : views)
        {
            Engine::SceneObject* prefab = view->Owner();
            const bool wasActive = prefab->ActiveSelf();
            prefab->SetActive(false);
            auto* copy = Engine::Instantiate(prefab, m_canvas != nullptr ? m_canvas->Owner() : Owner());
            prefab->SetActive(wasActive);
            m_ScreenList.push_back(copy->GetComponent<ScreenView>());
        }
        m_InstantiateScreens = false;
    }

    // Sets up the views made beforehand or, if there are none and it is allowed, makes one for
    // each registered class that has a template, in load order. With neither, views are made when
    // first asked for. Listeners are told in each case.
    void ScreenManager::Start()
    {
        if (!m_ScreenList.empty())
        {
            for (auto* view : m_ScreenList)
                SetupNewPrefab(view);
        }
        else if (m_InstantiateScreens)
        {
            if (Prefabs.empty() && screenLoader)
                Prefabs = screenLoader->GetScreenPrefabs();
            for (const auto& screen : ScreenManagerHelper::GetScreenTypes())
                if (Prefabs.contains(screen.Type))
                    m_ScreenList.push_back(InstantiateScreenPrefab(Prefabs[screen.Type]));
            for (auto* view : m_ScreenList)
                SetupNewPrefab(view);
        }
        OnManagerInitialised.Invoke(this);
    }

    void ScreenManager::Update()
    {
        if (!PreventEscapeClick && Engine::Input::GetKeyDown(Engine::Input::Key::Escape))
            NavigationBackClicked();

        if (m_Delayed.empty())
            return;
        const float delta = Engine::Time::DeltaTime();
        // Due actions are gathered first and run after the loop, because an action may call Delay
        // and so change the list being walked.
        std::vector<std::function<void()>> due;
        for (auto it = m_Delayed.begin(); it != m_Delayed.end();)
        {
            // A delay of 0.1 s at 0.016 s a frame has 0.004 s left after six frames and fires on
            // the seventh.
            it->Remaining -= delta;
            if (it->Remaining <= 0)
            {
                due.push_back(std::move(it->Action));
                it = m_Delayed.erase(it);
            }
            else
                ++it;
        }
        for (auto& action : due)
            action();
    }

    // Queues an action for Update. Even a delay of zero waits for an Update to run it.
    void ScreenManager::Delay(float seconds, std::function<void()> action)
    {
        m_Delayed.push_back(Delayed{seconds, std::move(action)});
    }

    ScreenView* ScreenManager::ShowScreen(const std::type_info& screen, ScreenInitParams* initParams,
                                          bool directionForward)
    {
        ScreenView* view = GetView(screen);
        // Parameters are handed over before the transition starts, also when the view is already
        // open.
        view->InitScreen(initParams);
        return Open(view->GetAttribute(), view, directionForward);
    }

    ScreenView* ScreenManager::ShowScreenDelayed(const std::type_info& screen, float delay,
                                                 ScreenInitParams* initParams)
    {
        ScreenView* view = GetView(screen);
        view->InitScreen(initParams);
        // Already the opened screen, so it only takes the new parameters.
        if (view == GetCurrentOpenedScreen())
            return view;
        // Only the opening waits; the view was made and given its parameters at once.
        Delay(delay, [this, view] { Open(view->GetAttribute(), view, true); });
        return view;
    }

    // Finds the view of exactly this class, not of a derived one: first the current screen, then
    // the open popups, then the views made earlier. If there is none it makes one and keeps it, so
    // later calls get the same view.
    ScreenView* ScreenManager::GetView(const std::type_info& screen)
    {
        if (m_CurrentScreenItemView != nullptr && typeid(*m_CurrentScreenItemView) == screen)
        {
            // A popup with HideScreensUnder may have turned the current screen off.
            m_CurrentScreenItemView->Owner()->SetActive(true);
            return m_CurrentScreenItemView;
        }
        for (auto* popup : m_OpenedPopupDictionary)
            if (typeid(*popup) == screen)
                return popup;
        for (auto* view : m_ScreenList)
            if (typeid(*view) == screen)
                return view;
        ScreenView* made = InstantiateScreen(screen);
        m_ScreenList.push_back(made);
        return made;
    }

    ScreenView* ScreenManager::Open(const ViewAttribute& attribute, ScreenView* view, bool directionForward)
    {
        // Showing the current screen or the top popup again runs no transition.
        if (view == m_CurrentScreenItemView)
            return view;
        if (attribute.IsPopup && !m_OpenedPopupDictionary.empty() && m_OpenedPopupDictionary.back() == view)
            return view;
        // The name decides as well as the metadata: a class registered as "SettingsPopup" opens as
        // a popup even with IsPopup false.
        if (attribute.IsPopup || ClassName(typeid(*view)).find("Popup") != std::string::npos)
            return OpenPopup(view);
        return OpenScreen(view, directionForward);
    }

    ScreenView* ScreenManager::OpenScreen(ScreenView* view, bool directionForward)
    {
        // Taken before any transition, and it may be a popup, since an open popup counts as the
        // opened screen.
        ScreenView* from = GetCurrentOpenedScreen();
        if (m_CurrentScreenItemView != nullptr)
            m_CurrentScreenItemView->FadeOutView(directionForward, [this, view] { m_CurrentScreenItemView = view; });
        else
            m_CurrentScreenItemView = view;
        view->FadeInView(directionForward, [this, from, view] { ScreenChange(from, view); });
        return view;
    }

    ScreenView* ScreenManager::OpenPopup(ScreenView* view)
    {
        // Read before the view joins the list: only the first popup of a stack asks for a fresh
        // background, later ones pass false.
        const bool popupWasOpen = !m_OpenedPopupDictionary.empty();
        PopupOpened(view);
        // The open list already ends with the view here, so the change names it twice.
        ScreenChange(GetCurrentOpenedScreen(), view);
        ShowPopup(view, !popupWasOpen).Forget();
        return view;
    }

    Engine::Task<void> ScreenManager::ShowPopup(ScreenView* view, bool render)
    {
        // These references let the code after the wait notice that the manager or the view has
        // been destroyed.
        const Engine::ObjectRef<ScreenManager> self(this);
        const Engine::ObjectRef<ScreenView> shown(view);
        Engine::UI::Image* background = co_await view->RenderBackground(render);
        // Either may be gone when a camera blur took frames.
        if (self.Get() == nullptr || shown.Get() == nullptr)
            co_return;
        m_popupBackground = background;
        view->Owner()->SetActive(true);
        // Placed last among its siblings, matching its place at the end of the open list.
        view->Owner()->SetAsLastSibling();
        if (m_CurrentScreenItemView != nullptr && view->GetAttribute().HideScreensUnder)
            m_CurrentScreenItemView->Owner()->SetActive(false);
        view->FadeInView(true, [this, view] { PopupFadeInFinish(view); });
    }

    void ScreenManager::PopupOpened(ScreenView* view)
    {
        // Removing first keeps each popup listed once and moves a reopened one to the top: with A,
        // B open, opening A gives B, A.
        std::erase(m_OpenedPopupDictionary, view);
        m_OpenedPopupDictionary.push_back(view);
    }

    // Takes the template from the loaded map, else from the path in the class's metadata, and
    // throws when neither gives one. The new view is set up but not yet added to the list; GetView
    // does that.
    ScreenView* ScreenManager::InstantiateScreen(const std::type_info& screen)
    {
        Engine::SceneObject* prefab = nullptr;
        if (auto found = Prefabs.find(std::type_index(screen)); found != Prefabs.end())
            prefab = found->second;
        auto attribute = Engine::Reflect::TypeRegistry::Find<ViewAttribute>(screen);
        if (prefab == nullptr && attribute)
            prefab = Engine::Resources::Load<Engine::SceneObject>(attribute->PrefabPath()).get();
        if (prefab == nullptr)
            throw std::invalid_argument(
                FormatMissingPrefab(attribute ? attribute->PrefabPath() : std::string(), ClassName(screen)));
        ScreenView* view = InstantiateScreenPrefab(prefab);
        SetupNewPrefab(view);
        return view;
    }

    ScreenView* ScreenManager::InstantiateScreenPrefab(Engine::SceneObject* prefab)
    {
        const bool wasActive = prefab->ActiveSelf();
        // The template is off while being copied so the copy starts inactive, then gets its
        // earlier state back.
        prefab->SetActive(false);
        auto* copy = Engine::Instantiate(prefab, m_canvas != nullptr ? m_canvas->Owner() : Owner());
        prefab->SetActive(wasActive);
        auto* view = copy->GetComponent<ScreenView>();
        if (view == nullptr)
            throw std::invalid_argument("The template " + prefab->Name() + " holds no screen view.");
        return view;
    }

    // Places a new view under the canvas, or under this object without one, and leaves it inactive
    // until it is opened.
    void ScreenManager::SetupNewPrefab(ScreenView* view)
    {
        Engine::SceneObject* object = view->Owner();
        object->SetParent(m_canvas != nullptr ? m_canvas->Owner() : Owner());
        object->GetTransform()->SetLocalPosition({0, 0, 0});
        object->GetTransform()->SetLocalScale({1, 1, 1});
        if (auto* rect = object->GetComponent<Engine::UI::LayoutRect>())
        {
            // Zero offsets put the edges of the view exactly on its anchors.
            rect->SetOffsetMin({0, 0});
            rect->SetOffsetMax({0, 0});
        }
        view->m_OnBackClick.Add([this](ScreenView* sender) { m_OnBackClick.Invoke(this, sender); });
        object->SetActive(false);
        // The manager is set before the listeners and OnCreate run, so both can reach it through
        // the view.
        view->SetParent(this);
        OnViewInitialised.Invoke(this, view);
        view->OnCreate();
    }

    void ScreenManager::ScreenChange(ScreenView* from, ScreenView* to)
    {
        if (!OnScreenChange.Empty())
            OnScreenChange.Invoke(this, ScreenChangeArgs{from, to});
    }

    void ScreenManager::CloseLastPopup()
    {
        if (!m_OpenedPopupDictionary.empty())
            Close(m_OpenedPopupDictionary.back());
    }

    void ScreenManager::ClosePopup(const std::type_info& screen)
    {
        for (auto* popup : m_OpenedPopupDictionary)
            if (typeid(*popup) == screen)
                return Close(popup);
    }

    void ScreenManager::Close(ScreenView* popup)
    {
        // The popup stays in the open list, and so remains the opened screen if it was on top,
        // until its fade-out reports done.
        popup->FadeOutView(true, [this, popup] { AfterPopupClosed(popup); });
    }

    void ScreenManager::AfterPopupClosed(ScreenView* popup)
    {
        popup->Owner()->SetActive(false);
        std::erase(m_OpenedPopupDictionary, popup);
        // The next popup down takes over, or the current screen when no popup is left. With A, B
        // open, closing B brings back A.
        ScreenView* below = !m_OpenedPopupDictionary.empty() ? m_OpenedPopupDictionary.back() : m_CurrentScreenItemView;
        if (below == nullptr)
            return;
        // It may have been hidden by the popup that just closed.
        below->Owner()->SetActive(true);
        // The change is announced 0.1 s later, through Update. With nothing below, none is
        // announced.
        Delay(0.1f, [this, popup, below] { ScreenChange(popup, below); });
    }

    void ScreenManager::CloseAllPopups()
    {
        if (m_OpenedPopupDictionary.empty())
            return;
        ScreenView* last = m_OpenedPopupDictionary.back();
        // Only the top popup fades out; the others turn off at once and leave the list before the
        // fade starts, so A, B, C becomes just C.
        for (auto* popup : m_OpenedPopupDictionary)
            if (popup != last)
                popup->Owner()->SetActive(false);
        m_OpenedPopupDictionary = {last};
        last->FadeOutView(true,
                          [this, last]
                          {
                              last->Owner()->SetActive(false);
                              std::erase(m_OpenedPopupDictionary, last);
                              Close(last);
                          });
    }

    void ScreenManager::NavigationBackClicked()
    {
        // The top popup gets the key first; the screen beneath is asked only when no popup is
        // open. What Back does is up to the view.
        if (!m_OpenedPopupDictionary.empty())
            m_OpenedPopupDictionary.back()->Back();
        else if (m_CurrentScreenItemView != nullptr)
            m_CurrentScreenItemView->Back();
    }

    ScreenView* ScreenManager::GetCurrentOpenedScreen() const
    {
        return !m_OpenedPopupDictionary.empty() ? m_OpenedPopupDictionary.back() : m_CurrentScreenItemView;
    }

    Engine::Color ScreenManager::GetFadeColor(float alpha) const
    {
        // Works on a copy: the alpha stored in FadeColor is ignored and the stored colour stays
        // unchanged.
        Engine::Color color = FadeColor;
        color.a = alpha;
        return color;
    }
} // namespace Korvel::Framework::ScreenManager
