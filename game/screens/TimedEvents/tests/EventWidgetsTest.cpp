// The widgets that surface the timed events elsewhere: the event button with its countdowns, the
// panel shown while an event runs, and the calendar with its entries.
#include "game/TimedEvents/GameModes/GameModeDefinition.h"
#include "game/TimedEvents/TimedEventSchedule.h"
#include "game/TimedEvents/TimedEventSettings.h"
#include "game/TimedEvents/Visuals/CalendarItemView.h"
#include "game/TimedEvents/Visuals/EventPanelWidget.h"
#include "game/TimedEvents/Visuals/IconLink.h"
#include "game/TimedEvents/Visuals/TimedEventCalendarView.h"
#include "game/TimedEvents/Visuals/TimedEventEventButton.h"

#include "engine/assets/AssetRef.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/text/Culture.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Core/DependencyDescriptor.h"
#include "framework/Core/Helpers/DateTimeHelper.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/Testing/ManualClock.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/ScreensTesting/FakeTimedEvents.h"
#include "game/ServicesTesting/TestAssetDelivery.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
    using namespace Scripts::Runtime::TimedEvents;
    using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;

    // Counts the graphics asked for and names the holder's child after the event.
    class NamedGraphic final : public ITimedEventVisual
    {
    public:
        explicit NamedGraphic(std::string name) : m_Name(std::move(name)) {}
        EventVisualPrefab* UpdateEventVisual(Engine::Transform*, ITimedEvent&,
                                             Korvel::Framework::Screens::IWidgetProvider*) override
        {
            // The widgets under test draw the small graphic, not the popup's panel, so there is no
            // panel to return.
            return nullptr;
        }
        void UpdateEventGraphic(Engine::Transform* parent) override
        {
            // Goes from the last child to the first, so destroying one does not shift the index of
            // those still to be removed.
            for (size_t i = parent->ChildCount(); i > 0; --i)
                Engine::DestroyNow(parent->GetChild(i - 1)->Owner());
            Engine::SceneObject::Create(m_Name, parent->Owner());
        }

    private:
        std::string m_Name;
    };

    // Always the same start.
    class FixedStart final : public TimedEventSchedule
    {
    public:
        Engine::TimeSpan EventLenght() const override { return Engine::TimeSpan::FromDays(1); }
        std::pair<bool, Engine::DateTime> ShouldRun(const TimedEventSetting&, Engine::DateTime) const override
        {
            // Reports that no run is due and still gives the start, so a test depends on the start
            // time alone.
            return {false, Start};
        }
        Engine::TimeSpan GetRemainingTime(const TimedEventSetting&, Engine::DateTime, Engine::DateTime) const override
        {
            return {};
        }
        Engine::DateTime GetClosestScheduleTime(const TimedEventSetting&, Engine::DateTime) const override
        {
            return Start;
        }
        Engine::DateTime GetLastTimeScheduled(const TimedEventSetting&, Engine::DateTime) const override
        {
            return Start;
        }

        // Changed by the test between refreshes to move the next event.
        Engine::DateTime Start;
    };

    // Puts the list of events into the context as a service, which the widgets reach when they are
    // initialized. The tests play the service's part themselves: they fill the list, raise
    // OnEventStart and call UpdateInternal, so they decide what the widget has been told at each
    // step.
    class EventWidgetsTest : public ::testing::Test
    {
    protected:
        EventWidgetsTest() { context.DependencyManager().Register(std::vector<Descriptor>{{&events}}); }
        ~EventWidgetsTest() override { Engine::TemplateRegistry::Reset(); }

        // Only adds the event to the running ones. OnEventStart is not raised here, so a test can
        // tell a reaction to the signal from one to the list.
        void Start(Scripts::Testing::FakeTimedEvent& timedEvent) { events.Active.push_back(&timedEvent); }

        // Assembles the button by hand. Its references have to be filled before Initialize, and it
        // gets exactly two countdown labels, which the test with three events relies on.
        TimedEventEventButton* MakeButton()
        {
            Engine::SceneObject* root = Engine::SceneObject::Create("EventButton");
            auto* button = root->AddComponent<TimedEventEventButton>();
            button->EnterButton = root->AddComponent<Engine::UI::Button>();
            button->ButtonHolder = Engine::SceneObject::Create("Graphic", root)->GetTransform();
            for (const char* name : {"Timer0", "Timer1"})
                button->Timers.emplace_back(Engine::SceneObject::Create(name, root)->AddComponent<Engine::UI::Text>());
            button->Initialize(context);
            return button;
        }

        // The index is not checked, so it has to be 0 or 1 for a button from MakeButton.
        static std::string TimerText(const TimedEventEventButton& button, size_t index)
        {
            return button.Timers[index].Get()->GetText();
        }

        Engine::Testing::HeadlessRuntime runtime;
        Scripts::Testing::FakeGameContext context;
        Scripts::Testing::FakeTimedEvents events;
    };
} // namespace

// The button is shown exactly while an event runs; one starting while it is shown shows it at
// once, and with two it counts both down and keeps the second one's graphic.
TEST_F(EventWidgetsTest, TheEventButtonShowsWhileEventsRunWithACountdownForEach)
{
    TimedEventEventButton* button = MakeButton();
    button->Show(true);
    EXPECT_FALSE(button->Owner()->ActiveSelf());

    NamedGraphic firstGraphic("FirstGraphic");
    NamedGraphic secondGraphic("SecondGraphic");
    Scripts::Testing::FakeTimedEvent first{1};
    first.Visual = &firstGraphic;
    first.Remaining = Engine::TimeSpan::FromHours(26);
    Start(first);
    // No UpdateInternal comes before the check, so the signal alone has to make the button
    // visible.
    events.OnEventStart.Invoke(&first);
    EXPECT_TRUE(button->Owner()->ActiveSelf()) << "shown as the event starts";

    Scripts::Testing::FakeTimedEvent second{2};
    second.Visual = &secondGraphic;
    second.Remaining = Engine::TimeSpan::FromMinutes(90);
    Start(second);
    events.OnEventStart.Invoke(&second);
    button->UpdateInternal(0, true);
    using Korvel::Framework::Core::Helpers::DateTimeHelper;
    // The expected text comes from the same formatter with the same flags, so this checks which
    // event feeds which label and not the format itself.
    EXPECT_EQ(TimerText(*button, 0), DateTimeHelper::FormatTimeIntervalCountdown(first.Remaining, true, false));
    EXPECT_EQ(TimerText(*button, 1), DateTimeHelper::FormatTimeIntervalCountdown(second.Remaining, true, false));
    // Guards the two checks above: if 26 hours and 90 minutes were formatted alike, swapped labels
    // would go unnoticed.
    EXPECT_NE(TimerText(*button, 0), TimerText(*button, 1));
    // One child means that the second event's graphic replaced the first one's and was not added
    // beside it.
    ASSERT_EQ(button->ButtonHolder.Get()->ChildCount(), 1u);
    EXPECT_EQ(button->ButtonHolder.Get()->GetChild(0)->Owner()->Name(), "SecondGraphic");

    // Off the top screen the countdowns rest.
    first.Remaining = Engine::TimeSpan::FromHours(1);
    button->UpdateInternal(0, false);
    EXPECT_NE(TimerText(*button, 0), DateTimeHelper::FormatTimeIntervalCountdown(first.Remaining, true, false));

    // More events than countdowns: the extra ones get none.
    Scripts::Testing::FakeTimedEvent third{3};
    // Three events now meet two labels; an index of 2 would be past the end of Timers.
    Start(third);
    button->UpdateInternal(0, true);
    EXPECT_EQ(TimerText(*button, 0), DateTimeHelper::FormatTimeIntervalCountdown(first.Remaining, true, false));

    // The list is emptied without a finish signal, so the button can notice it only when it is
    // updated.
    events.Active.clear();
    button->UpdateInternal(0, true);
    EXPECT_FALSE(button->Owner()->ActiveSelf()) << "hidden at its next update once none runs";
    button->DeInitialize();
}

// A press enters the first running event, but only once the game's delivery service exists;
// finishing ends the first event and hides the button with the last one gone.
TEST_F(EventWidgetsTest, TheEventButtonEntersTheFirstEventOnceTheDeliveryServiceExists)
{
    Scripts::Testing::FakeTimedEvent running{4};
    Start(running);
    TimedEventEventButton* button = MakeButton();
    button->EnterButton.Get()->onClick.Invoke();
    EXPECT_TRUE(events.Entered.empty()) << "no delivery service yet";

    Scripts::Testing::TestAssetDelivery delivery;
    // Registered after the button was initialized, so the button has to look the service up at the
    // press and not just once at the start.
    context.DependencyManager().Register(std::vector<Descriptor>{{delivery.Service.get()}});
    button->EnterButton.Get()->onClick.Invoke();
    // Exactly one entry: the earlier press was dropped, not kept until the service arrived.
    EXPECT_EQ(events.Entered, (std::vector<int32_t>{4}));

    button->Show(true);
    button->Finish();
    EXPECT_EQ(events.Finished, (std::vector<ITimedEvent*>{&running}));
    // Hidden directly by Finish, with no UpdateInternal in between.
    EXPECT_FALSE(button->Owner()->ActiveSelf());
    button->DeInitialize();
}

// The panel and its lock swap as events run.
TEST_F(EventWidgetsTest, TheEventPanelShowsWhileAnEventRunsAndItsLockOtherwise)
{
    Engine::SceneObject* root = Engine::SceneObject::Create("Widget");
    auto* widget = root->AddComponent<EventPanelWidget>();
    // Both objects are assigned before Initialize and Show, which switch between them.
    widget->EventPanel = Engine::SceneObject::Create("Panel", root);
    widget->Lock = Engine::SceneObject::Create("Lock", root);
    widget->Initialize(context);
    widget->Show(true);
    EXPECT_FALSE(widget->EventPanel.Get()->ActiveSelf());
    EXPECT_TRUE(widget->Lock.Get()->ActiveSelf());

    Scripts::Testing::FakeTimedEvent running{5};
    Start(running);
    // Again no update is run: the start signal alone swaps the panel and its lock.
    events.OnEventStart.Invoke(&running);
    EXPECT_TRUE(widget->EventPanel.Get()->ActiveSelf());
    EXPECT_FALSE(widget->Lock.Get()->ActiveSelf());
    widget->DeInitialize();
}

namespace
{
    // Shared by the template registration and the mode definition, so both refer to the same
    // graphic.
    constexpr const char* GraphicAddress = "test/events/CalendarGraphic";

    // Adds to the base fixture a calendar with its three entries, a clock that stands still and a
    // mode definition whose graphic carries an icon. The clock is registered before the calendar
    // is initialized, and the dates in the tests are reckoned from it.
    class CalendarTest : public EventWidgetsTest
    {
    protected:
        CalendarTest()
        {
            context.DependencyManager().Register(std::vector<Descriptor>{{&clock}});
            clock.Utc = Engine::DateTime(2026, 6, 1, 12, 0, 0);
            Engine::TemplateRegistry::Register(GraphicAddress,
                                               [this]
                                               {
                                                   Engine::SceneObject* root =
                                                       Engine::SceneObject::CreateTemplate("Graphic");
                                                   auto* image = root->AddComponent<Engine::UI::Image>();
                                                   image->SetSprite(icon);
                                                   // IconLink points at the image that holds the icon;
                                                   // this is the path by which an entry can get from a
                                                   // mode's graphic to the sprite it shows.
                                                   root->AddComponent<IconLink>()->Icon = image;
                                                   return root;
                                               });
            definition = Engine::DataAsset::Create<GameModes::GameModeDefinition>();
            definition->EventGraphicPrefab = Engine::AssetRef(GraphicAddress);

            Engine::SceneObject* root = Engine::SceneObject::Create("Calendar");
            calendar = root->AddComponent<TimedEventCalendarView>();
            calendar->ActivePrefabParent = Engine::SceneObject::Create("ActiveGraphic", root)->GetTransform();
            calendar->Active = Item(root, "Active");
            calendar->Previous = Item(root, "Previous");
            calendar->Next = Item(root, "Next");
            calendar->ActiveTimer = Engine::SceneObject::Create("ActiveTimer", root)->AddComponent<Engine::UI::Text>();
            calendar->NextTimer = Engine::SceneObject::Create("NextTimer", root)->AddComponent<Engine::UI::Text>();
            // Has no translation in the tests, so its fallback text is used, which brings the
            // "[Not Localized] " prefix into the expected strings.
            calendar->DaysRemainingTerm =
                Korvel::Framework::Localization::LocalizedTermId("TimedEvents/Test_Days_Left", "{0} days");
            calendar->Initialize(context);
        }

        // Builds one calendar entry with all the objects that SetEvent fills or switches on and
        // off.
        static CalendarItemView* Item(Engine::SceneObject* parent, const char* name)
        {
            Engine::SceneObject* object = Engine::SceneObject::Create(name, parent);
            auto* item = object->AddComponent<CalendarItemView>();
            item->Name = Engine::SceneObject::Create("Name", object)->AddComponent<Engine::UI::Text>();
            item->Description = Engine::SceneObject::Create("Description", object)->AddComponent<Engine::UI::Text>();
            item->Icon = Engine::SceneObject::Create("Icon", object)->AddComponent<Engine::UI::Image>();
            Engine::SceneObject* currencies = Engine::SceneObject::Create("Currencies", object);
            currencies->AddComponent<Engine::UI::LayoutRect>();
            auto* panel = currencies->AddComponent<Korvel::Framework::Components::Panels::GenericImagePanel>();
            // The template for the currency icons hangs under the entry itself, not under the
            // panel's content, and is inactive, so it is neither visible nor counted among the
            // icons.
            Engine::SceneObject* currencyTemplate = Engine::SceneObject::Create("Currency", object);
            currencyTemplate->AddComponent<Engine::UI::LayoutRect>();
            panel->Prefab = currencyTemplate->AddComponent<Engine::UI::Image>();
            panel->PanelContent = currencies;
            currencyTemplate->SetActive(false);
            item->EventCurrency = panel;
            item->EventCurrencyLabel = Engine::SceneObject::Create("CurrencyLabel", object);
            item->MovementRestrictedPanel = Engine::SceneObject::Create("Restricted", object);
            return item;
        }

        // The description is derived from the name, as in "Marsh described", so a test can tell
        // the two texts apart. All settings share the fixture's mode definition and with it the
        // same icon.
        std::shared_ptr<TimedEventSetting> Setting(int32_t id, const char* name)
        {
            auto setting = Engine::DataAsset::Create<TimedEventSetting>();
            setting->Id = id;
            setting->m_EventName = name;
            setting->m_EventDescription = std::string(name) + " described";
            setting->GameDefinition = definition;
            return setting;
        }

        std::shared_ptr<GameModes::GameModeDefinition> definition;
        // Kept as a member so that a test can compare the shown sprite with it by pointer.
        std::shared_ptr<Engine::Render::Sprite> icon = Engine::Render::Sprite::CreatePlaceholder("event-icon", 4, 4);
        Korvel::Framework::Testing::ManualClock clock;
        TimedEventCalendarView* calendar = nullptr;
    };
} // namespace

// The days left are the remaining days rounded: 2 d 13 h shows 3, 2 d 11 h shows 2; the running
// event's entry carries its name, description, icon and graphic.
TEST_F(CalendarTest, TheRunningEventShowsItsRoundedDaysLeftAndItsEntry)
{
    auto setting = Setting(1, "Marsh");
    // The key is the id of the running event, which links the event to its setting. The map takes
    // a bare pointer, so the local shared_ptr has to live as long as the calendar is refreshed.
    events.Settings[1] = setting.get();
    NamedGraphic graphic("MarshGraphic");
    Scripts::Testing::FakeTimedEvent running{1};
    running.Visual = &graphic;
    Start(running);
    struct Case
    {
        double Hours;
        const char* Shown;
    };
    // 61 hours are about 2.54 days and 59 hours about 2.46. Cutting would show 2 for both and
    // rounding up 3 for both, so only rounding to the nearest day passes both cases.
    for (const Case& entry : {Case{2 * 24 + 13, "3 days"}, Case{2 * 24 + 11, "2 days"}})
    {
        SCOPED_TRACE(entry.Shown);
        running.Remaining = Engine::TimeSpan::FromHours(entry.Hours);
        calendar->Refresh();
        EXPECT_EQ(calendar->ActiveTimer.Get()->GetText(), std::string("[Not Localized] ") + entry.Shown);
    }
    CalendarItemView* active = calendar->Active.Get();
    EXPECT_EQ(active->Name.Get()->GetText(), "Marsh");
    EXPECT_EQ(active->Description.Get()->GetText(), "Marsh described");
    // The event itself has no icon; this one was read from the graphic template of the setting's
    // mode definition.
    EXPECT_EQ(active->Icon.Get()->GetSprite(), icon);
    // Still one child after two refreshes, since the graphic clears its holder before it adds
    // itself.
    ASSERT_EQ(calendar->ActivePrefabParent.Get()->ChildCount(), 1u);
    EXPECT_EQ(calendar->ActivePrefabParent.Get()->GetChild(0)->Owner()->Name(), "MarshGraphic");
}

// The next event cannot start before the running one ends: tomorrow's start shows as the running
// event's end in 3 days; a start after that end shows as it is. The day is the weekday term, then
// the short date.
TEST_F(CalendarTest, TheNextStartIsPutAfterTheRunningEventsEnd)
{
    Scripts::Testing::FakeTimedEvent running{1};
    running.Remaining = Engine::TimeSpan::FromDays(3);
    Start(running);
    auto next = Setting(2, "Tower");
    // Held by the test as well as by the setting, so the start can be moved between the cases
    // without building a new setting.
    auto schedule = std::make_shared<FixedStart>();
    next->Schedule = schedule;
    events.Next = next.get();
    const Engine::DateTime now = clock.Now();
    struct Case
    {
        Engine::DateTime Start;
        Engine::DateTime Shown;
    };
    // The later of start and end wins: with the end at 3 days, a start at 1 day shows as 3 and a
    // start at 5 days stays 5.
    for (const Case& entry : {Case{now.AddDays(1), now.AddDays(3)}, Case{now.AddDays(5), now.AddDays(5)}})
    {
        schedule->Start = entry.Start;
        calendar->Refresh();
        // The weekday is part of a term key, so it is formatted in the invariant culture, for
        // example DateTime/Thursday, and then translated. The date is text for the player and uses
        // the current culture.
        const std::string expected = Korvel::Framework::Localization::LocalizedTermId(
                                         "DateTime/" + entry.Shown.ToString("dddd", Engine::Text::Culture::Invariant()))
                                         .GetTranslation() +
                                     ", " + entry.Shown.ToString("d", Engine::Text::Culture::Current());
        EXPECT_EQ(calendar->NextTimer.Get()->GetText(), expected);
        EXPECT_EQ(calendar->Next.Get()->Name.Get()->GetText(), "Tower");
    }
}

// Two shops give two currency icons and the label; a movement-restricted event hides the label
// and shows its notice; an event without shops shows no icons.
TEST_F(CalendarTest, AnEntryShowsItsShopCurrenciesUnlessMovesAreRestricted)
{
    auto setting = Setting(3, "Festival");
    std::vector<std::shared_ptr<Engine::Render::Sprite>> sprites;
    for (const char* name : {"embers", "tokens"})
    {
        // Each currency gets a sprite of its own, remembered in shop order, so the check below
        // notices swapped icons as well as missing ones.
        auto currency = std::make_shared<Korvel::Framework::Currencies::GameCurrency>();
        sprites.push_back(Engine::Render::Sprite::CreatePlaceholder(name, 4, 4));
        currency->Icon = std::make_shared<Engine::SpriteAsset>(sprites.back());
        TimedEventShopSetting shop;
        shop.EventCurrency = currency;
        setting->ShopSettings.push_back(shop);
    }
    // Any entry would do; SetEvent is called on it directly, without refreshing the calendar.
    CalendarItemView* item = calendar->Previous.Get();
    Engine::Transform* icons = item->EventCurrency.Get()->PanelContent.Get()->GetTransform();

    item->SetEvent(*setting);
    ASSERT_EQ(icons->ChildCount(), 2u);
    for (size_t i = 0; i < 2; ++i)
        EXPECT_EQ(icons->GetChild(i)->Owner()->GetComponent<Engine::UI::Image>()->GetSprite(), sprites[i]);
    EXPECT_TRUE(item->EventCurrencyLabel.Get()->ActiveSelf());
    EXPECT_FALSE(item->MovementRestrictedPanel.Get()->ActiveSelf());

    // The setting keeps its two shops, so the label can vanish only because of the restriction.
    setting->IsMovementRestricted = true;
    item->SetEvent(*setting);
    EXPECT_FALSE(item->EventCurrencyLabel.Get()->ActiveSelf());
    EXPECT_TRUE(item->MovementRestrictedPanel.Get()->ActiveSelf());

    auto plain = Setting(4, "Plain");
    // The same entry is reused after one with two icons, so this also checks that nothing of the
    // earlier event stays visible.
    item->SetEvent(*plain);
    size_t shown = 0;
    // Counts active children instead of all of them, because the panel may keep its former icons
    // as hidden objects.
    for (size_t i = 0; i < icons->ChildCount(); ++i)
        shown += icons->GetChild(i)->Owner()->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 0u);
    EXPECT_FALSE(item->EventCurrencyLabel.Get()->ActiveSelf());
}
