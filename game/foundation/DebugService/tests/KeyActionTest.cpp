/*
 * Checks debug actions and the debug service from the outside. The action tests build an action
 * directly, edit it through its parameter where it has one, and mostly call Dispatch to compare
 * what the listener received. ScreenCloses takes the place of the service where the number of
 * screen closes matters; the other actions have a null service. The last two tests use the real
 * DebugService, once directly and once through the installer and the context's service locator.
 */
#include "game/DebugService/KeyAction.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "game/DebugService/DebugService.h"
#include "game/DebugService/DebugServiceInstaller.h"
#include "game/FoundationTesting/FakeGameContext.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace Scripts::Runtime::DebugService;

namespace
{
    // Counts the screen closes a key action asks for.
    struct ScreenCloses final : IDebugService
    {
        int Closed = 0;
        bool IsEnabled() const override { return true; }
        void ShowScreen() override {}
        void CloseScreen() override { ++Closed; }
        void RegisterGenericKey(const std::string&, const std::string&, Engine::Delegate<void()>) override {}
        void RegisterKeyAction(const std::string&, std::shared_ptr<KeyAction>) override {}
        void RegisterLabel(const std::string&, const std::string&) override {}
        void RemoveGroup(const std::string&) override {}
    };

    // Each case starts from the stored pair 1, 2 and types 7 into the editable slot, so the place
    // of the 7 in the received pair tells which argument was bound.
    TEST(KeyActionTest, TheMarkedArgumentIsTheOneEdited)
    {
        struct Case
        {
            DynamicArgument Marked;
            bool Editable;
            std::pair<int, int> AfterEdit;
        };
        const std::vector<Case> cases = {
            {DynamicArgument::None, false, {1, 2}},
            {DynamicArgument::First, true, {7, 2}},
            {DynamicArgument::Second, true, {1, 7}},
            // One editable slot: the second wins.
            {DynamicArgument::Both, true, {1, 7}},
        };
        for (const Case& c : cases)
        {
            std::vector<std::pair<int, int>> calls;
            GenericKeyAction<int, int> action(
                nullptr, "Pair", Engine::Delegate<void(int, int)>([&](int a, int b) { calls.emplace_back(a, b); }), 1,
                2, c.Marked);
            // Has to hold before the edit below, because Parameter() returns null when nothing is
            // editable.
            ASSERT_EQ(action.HasDynamicParameter(), c.Editable) << static_cast<int>(c.Marked);
            if (c.Editable)
                action.Parameter()->SetParameterInput("7");
            action.Dispatch();
            // An ASSERT rather than an EXPECT, because reading calls[0] next needs an element.
            ASSERT_EQ(calls.size(), 1u);
            EXPECT_EQ(calls[0], c.AfterEdit) << static_cast<int>(c.Marked);
        }
    }

    TEST(KeyActionTest, ParameterShowsItsValueAndBadTextKeepsIt)
    {
        int received = 0;
        GenericKeyAction<int> action(nullptr, "Gold", Engine::Delegate<void(int)>([&](int v) { received = v; }), 50,
                                     DynamicArgument::First);
        IDynamicParameter* parameter = action.Parameter();
        ASSERT_NE(parameter, nullptr);
        EXPECT_EQ(parameter->GetFormatedParameter(), "50");

        // Neither failure may touch the stored value. The first text is no number, and the second
        // is one too large for a 32-bit int, whose maximum is 2147483647, so the check after them
        // still reads 50.
        EXPECT_THROW(parameter->SetParameterInput("many"), std::invalid_argument);
        EXPECT_THROW(parameter->SetParameterInput("99999999999"), std::overflow_error);
        EXPECT_EQ(parameter->GetFormatedParameter(), "50");

        // Spaces around the number are accepted and are gone when the value is read back.
        parameter->SetParameterInput(" -12 ");
        EXPECT_EQ(parameter->GetFormatedParameter(), "-12");
        action.Dispatch();
        EXPECT_EQ(received, -12);
    }

    // Uses the same two-argument action twice, marking the string in one and the bool in the
    // other. Dispatch is not called, so the listeners can be empty.
    TEST(KeyActionTest, TextAndTruthParametersReadBack)
    {
        GenericKeyAction<std::string, bool> text(nullptr, "Offer",
                                                 Engine::Delegate<void(std::string, bool)>([](std::string, bool) {}),
                                                 "first", false, DynamicArgument::First);
        text.Parameter()->SetParameterInput("Starter Pack");
        EXPECT_EQ(text.Parameter()->GetFormatedParameter(), "Starter Pack");

        GenericKeyAction<std::string, bool> flag(nullptr, "Offer",
                                                 Engine::Delegate<void(std::string, bool)>([](std::string, bool) {}),
                                                 "first", false, DynamicArgument::Second);
        flag.Parameter()->SetParameterInput("true");
        // The text is made from the stored bool, not echoed from the input, hence the capital
        // letter nobody typed.
        EXPECT_EQ(flag.Parameter()->GetFormatedParameter(), "True");
    }

    TEST(KeyActionTest, AThrowingListenerClosesTheScreenAndTheSameErrorGoesOn)
    {
        ScreenCloses service;
        const std::runtime_error thrown("listener failed");
        GenericKeyAction<> plain(&service, "Plain", Engine::Delegate<void()>([&] { throw thrown; }));
        // Throws a plain int, which a handler for std::exception would miss, so the catch-all in
        // the guard is covered too.
        GenericKeyAction<int, int, int> three(
            &service, "Three", Engine::Delegate<void(int, int, int)>([&](int, int, int) { throw 5; }), 1, 2, 3);

        try
        {
            plain.Dispatch();
            // Reached only if Dispatch returns normally. FAIL records the failure and leaves the
            // test without throwing, so it does not end up in the handler below.
            FAIL() << "the listener's error was swallowed";
        }
        catch (const std::runtime_error& error)
        {
            EXPECT_STREQ(error.what(), "listener failed");
        }
        EXPECT_EQ(service.Closed, 1);
        EXPECT_THROW(three.Dispatch(), int);
        // Both actions share one service, so the count runs on: one close for each failure.
        EXPECT_EQ(service.Closed, 2);
    }

    // The three stored values differ, so arguments passed in the wrong order would show.
    TEST(KeyActionTest, AWorkingListenerLeavesTheScreenOpenAndGetsTheStoredValues)
    {
        ScreenCloses service;
        std::vector<int> got;
        GenericKeyAction<int, int, int> three(&service, "Three",
                                              Engine::Delegate<void(int, int, int)>(
                                                  [&](int a, int b, int c) {
                                                      got = {a, b, c};
                                                  }),
                                              4, 5, 6);
        three.Dispatch();
        EXPECT_EQ(got, (std::vector<int>{4, 5, 6}));
        EXPECT_EQ(service.Closed, 0);
        EXPECT_EQ(three.ActionName, "Three");
    }

    // A label inherits the empty base Dispatch, so the call has no effect.
    TEST(KeyActionTest, ALabelIsTextAndDoesNothing)
    {
        KeyLabel label("Player Identity");
        EXPECT_EQ(label.ActionName, "Player Identity");
        EXPECT_NO_THROW(label.Dispatch());
    }

    // Registers two keys under one name and a label, then shows the screen. The group list stays
    // empty and neither listener runs, so the service accepts these calls without keeping
    // anything.
    TEST(DebugServiceTest, TheShippedMenuKeepsNothing)
    {
        DebugService service;
        int calls = 0;
        service.RegisterGenericKey("Cheats", "Gold", Engine::Delegate<void()>([&] { ++calls; }));
        service.RegisterGenericKey<int>("Cheats", "Gold", Engine::Delegate<void(int)>([&](int) { ++calls; }), 50,
                                        DynamicArgument::First);
        service.RegisterLabel("Cheats", "Money");
        service.ShowScreen();
        service.RemoveGroup("Cheats");

        EXPECT_FALSE(service.IsEnabled());
        EXPECT_FALSE(service.IsMainGroupTop());
        EXPECT_TRUE(service.GetGroups().Empty());
        EXPECT_EQ(calls, 0);
    }

    TEST(DebugServiceTest, TheInstallerMakesTheMenuFindable)
    {
        // Declared first and so destroyed last, after the context.
        Engine::Testing::HeadlessRuntime runtime;
        Scripts::Testing::FakeGameContext context;
        // Shows that the service is absent beforehand, so the lookup further down can only succeed
        // because of the installer.
        EXPECT_EQ(context.ServiceLocator().Get<IDebugService>(), nullptr);

        auto* installer = Engine::SceneObject::Create("Debug")->AddComponent<DebugServiceInstaller>();
        installer->RegisterServices(context);

        IDebugService* found = context.ServiceLocator().Get<IDebugService>();
        ASSERT_NE(found, nullptr);
        EXPECT_FALSE(found->IsEnabled());
    }
} // namespace
