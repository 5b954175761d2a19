/*
 * Tests the widget that shows a notification count on a button. Counts live in
 * MiniNotificationsService; the widget gets the service through the game context, listens to it
 * while shown, and writes the count into a badge made from a template. The fixture assembles
 * template, button and service by hand and initialises the widget, so each test only has to show
 * it and change counts. The clear button works in the other direction, from the widget back to the
 * service.
 */
#include "game/Screens/MiniNotificationsReciever.h"

#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/Notifications/MiniNotificationsService.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using Scripts::Runtime::Notifications::MiniNotificationsService;
using Scripts::Runtime::Notifications::MiniNotificationType;
using Scripts::Runtime::Screens::MiniNotificationPrefab;
using Scripts::Runtime::Screens::MiniNotificationsReciever;

namespace
{
    // Each call makes a separate object, which lets a test check that kinds are matched by id and
    // name and not by pointer.
    std::shared_ptr<MiniNotificationType> Kind(const char* name, int32_t id, Engine::Color color)
    {
        auto type = std::make_shared<MiniNotificationType>();
        type->SetName(name);
        type->Id = id;
        type->Color = color;
        return type;
    }

    class MiniNotificationsRecieverTest : public ::testing::Test
    {
    protected:
        MiniNotificationsRecieverTest()
        {
            // The context receives a pointer to the fixture's own service, so a count changed by a
            // test is the one the widget sees. It must be registered before the widget is
            // initialised.
            context.DependencyManager().Register(
                std::vector<Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>>{
                    {&badges}});
            // The badge is a template: the widget makes its own instance, and tests look at that
            // instance and not at this object.
            Engine::SceneObject* look = Engine::SceneObject::CreateTemplate("Badge");
            prefab = look->AddComponent<MiniNotificationPrefab>();
            prefab->ColorBackground = look->AddComponent<Engine::UI::Image>();
            prefab->CountTest = Engine::SceneObject::Create("Count", look)->AddComponent<Engine::UI::Text>();

            Engine::SceneObject* button = Engine::SceneObject::Create("QuestsButton");
            widget = button->AddComponent<MiniNotificationsReciever>();
            widget->Parent = Engine::SceneObject::Create("BadgeCorner", button);
            widget->NotifPrefab = prefab;
            widget->Type = quest;
            widget->ClearEvent = button->AddComponent<Engine::UI::Button>();
            // Comes last because initialising uses the fields set above; afterwards the badge
            // instance already exists under Parent, even before the first Show.
            widget->Initialize(context);
        }

        // Returns null both when there is no badge instance and when there is one that is
        // inactive, so a test that needs to tell them apart checks CounInstance() itself.
        Engine::SceneObject* Shown() const
        {
            MiniNotificationPrefab* badge = widget->CounInstance();
            return badge != nullptr && badge->Owner()->ActiveSelf() ? badge->Owner() : nullptr;
        }

        Engine::Testing::HeadlessRuntime runtime;
        Scripts::Testing::FakeGameContext context;
        MiniNotificationsService badges;
        // Set by a member initialiser, so it is ready when the constructor body assigns it to the
        // widget.
        std::shared_ptr<MiniNotificationType> quest = Kind("Quest", 8, {1, 0, 0, 1});
        MiniNotificationPrefab* prefab = nullptr;
        MiniNotificationsReciever* widget = nullptr;
    };
} // namespace

TEST_F(MiniNotificationsRecieverTest, TheBadgeShowsACountOfOneOrMoreInItsKindsColour)
{
    ASSERT_NE(widget->CounInstance(), nullptr);
    EXPECT_EQ(widget->CounInstance()->Owner()->GetTransform()->Parent(), widget->Parent->GetTransform());
    widget->Show(true);
    EXPECT_EQ(Shown(), nullptr) << "nothing counted yet";

    badges.AddNotification(*quest, 2);
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(widget->CounInstance()->CountTest->GetText(), "2");
    EXPECT_EQ(widget->CounInstance()->ColorBackground->GetColor().r, 1.0f);

    // The count goes from 2 to -1 and is kept below zero, as the last step of this test shows.
    badges.AddNotification(*quest, -3);
    EXPECT_EQ(Shown(), nullptr) << "a count below one hides the badge";

    badges.AddNotification(*Kind("Shop", 3, {}), 5);
    EXPECT_EQ(Shown(), nullptr) << "another kind's change is not this badge's";
    // A new object with the same id and name. The count goes from -1 to 2; had it been held at
    // zero, the badge would read 3.
    badges.AddNotification(*Kind("Quest", 8, {}), 3);
    ASSERT_NE(Shown(), nullptr) << "the same kind by id and by name";
    EXPECT_EQ(widget->CounInstance()->CountTest->GetText(), "2");
}

TEST_F(MiniNotificationsRecieverTest, AHiddenBadgeCatchesUpWhenItsScreenShowsAgain)
{
    widget->Show(true);
    badges.SetNotification(*quest, 1);
    // Hiding stops the widget listening, so the text keeps the last count it heard.
    widget->Hide(true, false);

    badges.SetNotification(*quest, 4);
    EXPECT_EQ(widget->CounInstance()->CountTest->GetText(), "1") << "no changes heard while hidden";
    // Showing reads the current count from the service, since the change from 1 to 4 was never
    // announced to the hidden widget.
    widget->Show(true);
    EXPECT_EQ(widget->CounInstance()->CountTest->GetText(), "4");
}

TEST_F(MiniNotificationsRecieverTest, TheClearControlForgetsTheCount)
{
    widget->Show(true);
    badges.SetNotification(*quest, 3);
    widget->ClearEvent->onClick.Invoke();
    // Clearing removes the entry altogether: the lookup gives null, not an entry with a count of
    // zero.
    EXPECT_EQ(badges.GetNotification(*quest), nullptr);
    EXPECT_EQ(Shown(), nullptr);

    // After this the button must no longer reach the service. The count is set again first, so
    // that a leftover handler would be caught removing it.
    widget->DeInitialize();
    badges.SetNotification(*quest, 3);
    widget->ClearEvent->onClick.Invoke();
    EXPECT_NE(badges.GetNotification(*quest), nullptr) << "the control is let go with the widget";
}
