/*
 * Builds a small screen stack whose hooks write text lines into one process-wide trace, so a test
 * can check which hooks ran and in what order. The fixture's constructor registers a template per
 * screen type, hands the loader, blocker and exceptions handler to the holder, and then empties
 * the trace. A test shows screens through the holder, runs frames until it is idle, and reads the
 * entries back by prefix. The traced hooks return finished tasks, so the waiting comes from loads,
 * from asynchronous widgets and from the holder itself. Entries are plain text, so their exact
 * spelling and spacing is part of what tests depend on.
 */
#pragma once

// A local screen holder with traced hooks, screens and widgets that write every hook they get
// into one trace, and a loader over templates registered in the test.

#include "engine/assets/AssetRef.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/async/Awaiters.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Core/IInitializable.h"
#include "framework/Core/IInitializeWithContextAsync.h"
#include "framework/Core/IStarteable.h"
#include "framework/Screens/Core/IInputBlocker.h"
#include "framework/Screens/Core/IScreenBackground.h"
#include "framework/Screens/Core/IScreenExceptionsHandler.h"
#include "framework/Screens/Core/IScreenItem.h"
#include "framework/Screens/Core/IScreenTransparency.h"
#include "framework/Screens/Core/ScreenItem.h"
#include "framework/Screens/ScreenHolder.h"
#include "framework/Screens/ScreenLoaderAsset.h"
#include "framework/Screens/ScreenView.h"
#include "framework/Screens/ScreenWidget.h"
#include "framework/Testing/RecordingScreenExceptionsHandler.h"
#include "framework/Testing/ScreenAssetTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace ScreenTesting
{
    using namespace Korvel::Framework::Screens;
    using Engine::SceneObject;

    inline std::vector<std::string>& Trace()
    {
        // One vector for the whole process, created on first use. It outlives each fixture, which
        // is why the fixture's constructor has to clear it.
        static std::vector<std::string> trace;
        return trace;
    }

    inline void Note(const std::string& entry)
    {
        Trace().push_back(entry);
    }

    inline std::string Flag(bool value)
    {
        // Spelled out because std::to_string(true) would give "1", and the entries are meant to
        // read like calls, as in "A.OnShow(true)".
        return value ? "true" : "false";
    }

    // "ScreenTesting::ScreenA" -> "A".
    inline std::string ShortName(const Engine::TypeInfo* type)
    {
        // The holder's hooks can pass null for a screen, and the entry then reads "null", as in
        // "holder.OnTopScreenChanged(null, A)".
        if (type == nullptr)
            return "null";
        std::string name = type->Name();
        // For a name without a colon rfind gives npos, and npos + 1 wraps to 0, so the whole name
        // is kept.
        name = name.substr(name.rfind(':') + 1);
        // The prefix goes only if something follows it: "ScreenPopup" has 11 characters and
        // becomes "Popup", while a bare "Screen" has exactly 6 and stays as it is.
        return name.rfind("Screen", 0) == 0 && name.size() > 6 ? name.substr(6) : name;
    }

    struct TestContext
    {
        // Not zero, so a test can tell this context from a zeroed one.
        int Id = 7;
    };

    // Every hook of a screen, written to the trace with the screen's object name.
    template <typename TScreen, typename... TData>
    class TracedView : public ScreenView<TScreen, TData...>,
                       public Korvel::Framework::Core::IInitializable<TestContext>,
                       public Korvel::Framework::Core::IStarteable
    {
    public:
        // While set, OnCanHideScreen answers false. The question is still traced, so a refused
        // hide leaves its entry.
        bool RefuseHide = false;
        // Off by default, since an entry for each update would bury the other hooks in the trace.
        bool TraceUpdates = false;
        // OnFadeOut leaves this alpha (the clean-up sets it back to 1).
        float FadeOutAlpha = 0.3f;
        // Not owned. It points at the context given to Initialize and is not reset in
        // DeInitialize, so it must not be read after that context is gone.
        TestContext* Context = nullptr;

        void Initialize(TestContext& context) override
        {
            Context = &context;
            Note(this->Name() + ".Initialize");
        }
        void DeInitialize() override { Note(this->Name() + ".DeInitialize"); }
        void OnStart() override { Note(this->Name() + ".OnStart"); }
        bool OnCanHideScreen(bool isTopScreen) override
        {
            Note(this->Name() + ".OnCanHideScreen(" + Flag(isTopScreen) + ")");
            return !RefuseHide;
        }

    protected:
        // Protected, so a traced view exists only as the base of a concrete screen class.
        TracedView() = default;
        TracedView(const TracedView&) = default;

        void OnEnable() override { Note(this->Name() + ".OnEnable"); }
        void OnShow(bool isOnTop) override { Note(this->Name() + ".OnShow(" + Flag(isOnTop) + ")"); }
        void OnStackChange(bool visible, int position) override
        {
            Note(this->Name() + ".OnStackChange(" + Flag(visible) + ", " + std::to_string(position) + ")");
        }
        Engine::Task<> OnFadeIn() override
        {
            Note(this->Name() + ".OnFadeIn");
            return Engine::Task<>::CompletedTask();
        }
        // The elapsed time is left unnamed and out of the entry, so the text does not vary with
        // frame length.
        void OnUpdate(float, bool isTopScreen) override
        {
            if (TraceUpdates)
                Note(this->Name() + ".OnUpdate(" + Flag(isTopScreen) + ")");
        }
        void OnBeforeHide(bool stayOnStack, bool isOnTop) override
        {
            Note(this->Name() + ".OnBeforeHide(" + Flag(stayOnStack) + ", " + Flag(isOnTop) + ")");
        }
        Engine::Task<> OnFadeOut() override
        {
            Note(this->Name() + ".OnFadeOut");
            // A screen without a canvas group skips the alpha change but still traces the fade.
            // The "this->" is needed because the member comes from a base that depends on the
            // template parameters.
            if (auto* group = this->m_CanvasGroup.Get())
                group->SetAlpha(FadeOutAlpha);
            return Engine::Task<>::CompletedTask();
        }
        void OnHide(bool stayOnStack, bool isOnTop) override
        {
            Note(this->Name() + ".OnHide(" + Flag(stayOnStack) + ", " + Flag(isOnTop) + ")");
        }
        void OnCleanUp() override { Note(this->Name() + ".OnCleanUp"); }
    };

    // Adds the setup hook without arguments. It is kept apart from TracedView because a screen
    // with data overrides a setup hook that takes that data, as ScreenWithData does.
    template <typename TScreen> class PlainView : public TracedView<TScreen>
    {
    protected:
        Engine::Task<> OnSetupBeforeShow() override
        {
            Note(this->Name() + ".OnSetupBeforeShow");
            return Engine::Task<>::CompletedTask();
        }
    };

    // The body is empty because only the distinct type matters: the type selects the template to
    // load and identifies the screen on the stack.
    class ScreenA : public PlainView<ScreenA>
    {
    };
    class ScreenB : public PlainView<ScreenB>
    {
    };
    class ScreenC : public PlainView<ScreenC>
    {
    };
    class ScreenX : public PlainView<ScreenX>
    {
    };
    // Registered as transparent.
    class ScreenPopup : public PlainView<ScreenPopup>
    {
    };

    // Shown with a text.
    class ScreenWithData : public TracedView<ScreenWithData, std::string>
    {
    public:
        // The text of the latest setup; empty until the first one.
        std::string Seen;

    protected:
        Engine::Task<> OnSetupBeforeShow(std::string data1) override
        {
            Note(Name() + ".OnSetupBeforeShow(" + data1 + ")");
            Seen = data1;
            return Engine::Task<>::CompletedTask();
        }
    };

    // Every hook of a widget, written to the trace with its object name.
    class TracedWidget : public Engine::Behaviour<TracedWidget, ScreenWidget>,
                         public Korvel::Framework::Core::IInitializable<TestContext>,
                         public Korvel::Framework::Core::IStarteable
    {
    public:
        // Widgets named "Bad" fail their initialisation while this is set.
        static inline bool FailBad = false;
        bool TraceUpdates = false;

        void Initialize(TestContext&) override
        {
            // Throws before the entry is written, so a failed widget leaves no ".Initialize" line.
            // The switch is static and shared by all traced widgets, so it would carry over into
            // the next test if the fixture did not reset it.
            if (FailBad && Name() == "Bad")
                throw std::runtime_error("widget " + Name() + " failed");
            Note(Name() + ".Initialize");
        }
        void DeInitialize() override { Note(Name() + ".DeInitialize"); }
        void OnStart() override { Note(Name() + ".OnStart"); }
        IWidgetProvider* Provider() const { return GetWidgetProvider(); }

    protected:
        Engine::Task<> OnSetupBeforeShow() override
        {
            Note(Name() + ".OnSetupBeforeShow");
            return Engine::Task<>::CompletedTask();
        }
        void OnShow(bool isOnTop) override { Note(Name() + ".OnShow(" + Flag(isOnTop) + ")"); }
        void OnUpdate(float, bool isTopScreen) override
        {
            if (TraceUpdates)
                Note(Name() + ".OnUpdate(" + Flag(isTopScreen) + ")");
        }
        void OnHide(bool stayOnStack, bool isOnTop) override
        {
            Note(Name() + ".OnHide(" + Flag(stayOnStack) + ", " + Flag(isOnTop) + ")");
        }
        void OnCleanUp() override { Note(Name() + ".OnCleanUp"); }
    };

    // Initialises over a frame.
    class AsyncWidget : public Engine::Behaviour<AsyncWidget, ScreenWidget>,
                        public Korvel::Framework::Core::IInitializeWithContextAsync<TestContext>
    {
    public:
        Engine::Task<> Initialize(TestContext&) override
        {
            // The entry below is written only after the wait, so it marks the end of the
            // initialisation, not its start. The widget must still be alive then, because its name
            // is read after the frame.
            co_await Engine::NextFrame();
            Note(Name() + ".Initialized");
        }
        void DeInitialize() override { Note(Name() + ".DeInitialize"); }
    };

    // The stack with every hook traced.
    class TestHolder : public Engine::Behaviour<TestHolder, ScreenHolder<TestContext>>
    {
    public:
        // Makes OnTopScreenChanged throw after it has written its entry, so the trace shows the
        // call even though it failed.
        bool ThrowOnTopChanged = false;

        // A public way to Initialize. The arguments are passed on by reference, and the caller
        // keeps ownership of them.
        void Start(TestContext& context, Core::IScreenLoader& loader, Core::IInputBlocker& blocker,
                   Core::IScreenExceptionsHandler& handler)
        {
            Initialize(context, loader, blocker, handler);
        }
        void TearDown() { DeInitialize(); }
        void Overlay(Core::IScreenLoadingOverlay* overlay) { SetLoadingOverlay(overlay); }

    protected:
        void OnCloseLastScreen() override { Note("holder.OnCloseLastScreen"); }
        void OnTopScreenChanged(const Engine::TypeInfo* fromScreen, const Engine::TypeInfo* newTopScreen) override
        {
            Note("holder.OnTopScreenChanged(" + ShortName(fromScreen) + ", " + ShortName(newTopScreen) + ")");
            if (ThrowOnTopChanged)
                throw std::runtime_error("the top change failed");
        }
        void OnScreenClosed(const Engine::TypeInfo* closedScreen, const Engine::TypeInfo* topScreen) override
        {
            Note("holder.OnScreenClosed(" + ShortName(closedScreen) + ", " + ShortName(topScreen) + ")");
        }
    };

    class TracedBlocker final : public Core::IInputBlocker
    {
    public:
        // The last state asked for, so a test can check it without searching the trace.
        bool Up = false;
        void SetBlocker(bool enabled) override
        {
            Up = enabled;
            Note(std::string("blocker(") + Flag(enabled) + ")");
        }
        void SetParent(Engine::UI::LayoutRect*) override {}
    };

    // What a screen template holds besides the screen.
    struct TemplateParts
    {
        // The defaults let a registration name only what differs: {false, {"W1", "W2"}} is an
        // opaque screen with two widgets and no extra step.
        TemplateParts(bool transparent = false, std::vector<std::string> widgets = {},
                      std::function<void(SceneObject& root)> extra = {})
            : Transparent(transparent), Widgets(std::move(widgets)), Extra(std::move(extra))
        {
        }

        bool Transparent;
        // Widget children, by name; one starting with "async" is an AsyncWidget.
        std::vector<std::string> Widgets;
        std::function<void(SceneObject& root)> Extra;
    };

    class ScreensTest : public ::testing::Test
    {
    protected:
        // The members, the runtime among them, are already built when this body runs, so scene
        // objects can be created here. The screen root and blocker root are set on the holder
        // before Start, which initialises it. The trace is cleared first to drop entries of an
        // earlier test, and last to drop whatever the set-up wrote.
        ScreensTest()
        {
            Trace().clear();
            TracedWidget::FailBad = false;
            SceneObject* canvas = SceneObject::Create("Canvas");
            auto* canvasRect = canvas->AddComponent<Engine::UI::LayoutRect>();
            SceneObject* screens = SceneObject::Create("Screens", canvas);
            m_ScreenRoot = screens->AddComponent<Engine::UI::LayoutRect>();
            holder = SceneObject::Create("Holder")->AddComponent<TestHolder>();
            holder->m_ScreenRootTransform = m_ScreenRoot;
            holder->m_InputBlockerRootTransform = canvasRect;
            Register<ScreenA>("A");
            Register<ScreenB>("B");
            Register<ScreenC>("C");
            Register<ScreenX>("X", {false, {"W1", "W2"}});
            Register<ScreenPopup>("Popup", {true, {}});
            Register<ScreenWithData>("WithData");
            loader = std::make_unique<ScreenLoaderAsset>(provider);
            holder->Start(context, *loader, blocker, handler);
            Trace().clear();
        }

        // The registry is static and would keep this test's templates. The reset runs before the
        // members are destroyed, so the runtime still exists at that point.
        ~ScreensTest() override { Engine::TemplateRegistry::Reset(); }

        // A template for TScreen under "test/<name>" (inactive, so activation shows in OnEnable).
        template <typename TScreen> void Register(const std::string& name, TemplateParts parts = {})
        {
            const std::string address = "test/" + name;
            Engine::TemplateRegistry::Register(
                address,
                [name, parts]
                {
                    SceneObject* root = SceneObject::CreateTemplate(name);
                    root->SetActive(false);
                    root->AddComponent<Engine::UI::LayoutRect>();
                    auto* group = root->AddComponent<Engine::UI::AlphaGroup>();
                    auto* screen = root->AddComponent<TScreen>();
                    screen->m_CanvasGroup = group;
                    screen->m_IsTransparentScreen = parts.Transparent;
                    for (const auto& widget : parts.Widgets)
                    {
                        SceneObject* child = SceneObject::Create(widget, root);
                        // Matches only at the start and is case-sensitive: "async1" gets an
                        // AsyncWidget, while "W1" or "Async1" gets a TracedWidget.
                        if (widget.rfind("async", 0) == 0)
                            child->AddComponent<AsyncWidget>();
                        else
                            child->AddComponent<TracedWidget>();
                    }
                    // Runs last, so it sees the finished screen and its widgets. The check is
                    // needed because calling an empty std::function throws.
                    if (parts.Extra)
                        parts.Extra(*root);
                    return root;
                },
                true);
            // Keyed by the screen type, not by the name, so the loader can get from a type to its
            // address, such as "test/A" for ScreenA.
            provider.References[&Engine::TypeInfo::Of<TScreen>()] = Engine::AssetRef(address);
        }

        // Runs frames until the holder has nothing left to do (a load takes a frame).
        void Settle()
        {
            // With this frame and the closing one, a call runs at least 2 frames and at most 1 +
            // 30 + 1 = 32. The limit ends the wait when the holder stays busy, so a stuck
            // operation shows up in the test's checks instead of hanging the run.
            runtime.RunFrames(1);
            for (int frames = 0; frames < 30 && holder->IsProcessing(); ++frames)
                runtime.RunFrames(1);
            runtime.RunFrames(1);
        }

        // Shows the screens in order, each on top, and forgets the trace.
        template <typename... TScreens> void Stack()
        {
            (holder->Show(TScreens::ID), ...);
            // The fold above asks for the screens from left to right with no frame between them,
            // so one wait covers them all. Stack<ScreenA, ScreenB>() asks for A, then B.
            Settle();
            Trace().clear();
        }

        template <typename TScreen> TScreen* Loaded() const { return holder->GetOnStack<TScreen>(false); }

        template <typename TScreen>
        std::shared_ptr<Core::ScreenItem<TScreen>> ItemOf(
            const std::shared_ptr<IScreenOperation<TScreen>>& operation) const
        {
            // Null when the operation is null or is not a ScreenItem of this screen; otherwise the
            // result shares ownership with the operation.
            return std::dynamic_pointer_cast<Core::ScreenItem<TScreen>>(operation);
        }

        // The entries of the trace that start with the prefix.
        std::vector<std::string> TraceOf(const std::string& prefix) const
        {
            // Copies in trace order; an empty prefix returns everything. End the prefix with the
            // dot to pick one object: "W1." leaves out "W10.OnShow(true)", but "W1" does not.
            // Likewise ".Initialize" after a name also finds ".Initialized".
            std::vector<std::string> found;
            for (const auto& entry : Trace())
                if (entry.rfind(prefix, 0) == 0)
                    found.push_back(entry);
            return found;
        }

        // Declared first, so it is built before the other members and destroyed after them.
        Engine::Testing::HeadlessRuntime runtime;
        Engine::Log::ScopedCapture log;
        TestContext context;
        // Declared before the loader that is built on it, so the loader is destroyed first.
        Korvel::Framework::Testing::ScreenAssetTable provider;
        TracedBlocker blocker;
        Korvel::Framework::Testing::RecordingScreenExceptionsHandler handler;
        std::unique_ptr<ScreenLoaderAsset> loader;
        // Not owned here: the component belongs to the "Holder" scene object.
        TestHolder* holder = nullptr;

    private:
        Engine::UI::LayoutRect* m_ScreenRoot = nullptr;
    };
} // namespace ScreenTesting
