// The info popup's perk order and the run timer's texts.
#include "PerkFixtures.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/Text.h"
#include "game/AdventureScreens/AdventureMapInfoPopup.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "game/ProfileTesting/FakeAdventureService.h"
#include "game/Timers/ITimer.h"
#include "game/Units/UnitStatType.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Scripts::Runtime::AdventureScreens;
using namespace AdventureScreensTests;

namespace
{
    // A run timer the test stops and starts; its events are raised by hand.
    class RunTimer final : public Scripts::Runtime::Timers::ITimer
    {
    public:
        // Running() returns this flag as it stands. Raising an event does not change it, so a test
        // sets it separately before the event.
        bool IsRunning = false;
        // The time TimeRemaining() reports. It is separate from the time an Updated event carries,
        // so a test can tell which of the two the widget used.
        Engine::TimeSpan Remaining;
        Engine::Event<ITimer&, Engine::TimeSpan> Expired;
        Engine::Event<ITimer&, Engine::TimeSpan> Updated;
        Engine::Event<ITimer&> Canceled;

        int32_t Id() const override { return 1; }
        Engine::DateTime Expire() const override { return {}; }
        Engine::DateTime Started() const override { return {}; }
        Engine::TimeSpan TimeRemaining() const override { return Remaining; }
        bool Running() const override { return IsRunning; }
        Engine::Event<ITimer&, Engine::TimeSpan>& OnTimerExpired() override { return Expired; }
        Engine::Event<ITimer&, Engine::TimeSpan>& OnRemainingTimeUpdate() override { return Updated; }
        Engine::Event<ITimer&>& OnTimerCanceled() override { return Canceled; }
        void Restart(Engine::TimeSpan) override {}
        void Cancel() override {}
        void Start() override {}
        void Resume() override {}
    };

    // Makes buffs that differ only in the stat they modify, so a change of order between two perks
    // built on them can come only from that stat.
    std::shared_ptr<Scripts::Runtime::Units::UnitBuffTemplate> Raising(Scripts::Runtime::Units::UnitStatType stat)
    {
        auto buff = Buff("buff");
        buff->ModifyStatType = stat;
        return buff;
    }
} // namespace

TEST(InfoPerksPanelTest, PerksGoByFactionThenRarestThenDamageFirstKeepingTiesInOrder)
{
    using Scripts::Runtime::Units::UnitStatType;
    const auto health = Raising(UnitStatType::Health);
    const auto damage = Raising(UnitStatType::Damage);
    // The faction 3 perk comes first in the input and shares the top rarity, 4, yet has to end
    // last: faction is compared before rarity. Within faction 1, rarity 4 then goes before rarity
    // 2.
    const auto three = MakePerk(1, Faction(3), health, Rarity(4));
    const auto oneCommon = MakePerk(2, Faction(1), health, Rarity(2));
    const auto oneRare = MakePerk(3, Faction(1), health, Rarity(4));
    EXPECT_EQ(InfoPerksPanel::Sorted({three, oneCommon, oneRare}),
              (InfoPerksPanel::PerkList{oneRare, oneCommon, three}));

    // These three share faction and rarity, so only the stat is left to decide. The damage perk
    // moves from the middle to the front, while the two health perks compare equal and have to
    // keep their input order, which calls for a stable sort.
    const auto firstHealth = MakePerk(4, Faction(1), health, Rarity(2));
    const auto secondHealth = MakePerk(5, Faction(1), health, Rarity(2));
    const auto damagePerk = MakePerk(6, Faction(1), damage, Rarity(2));
    EXPECT_EQ(InfoPerksPanel::Sorted({firstHealth, damagePerk, secondHealth}),
              (InfoPerksPanel::PerkList{damagePerk, firstHealth, secondHealth}));
}

TEST(AdventureTimerWidgetTest, TheRemainingTimeReadsAsAClockOrInUnits)
{
    struct Case
    {
        Engine::TimeSpan Remaining;
        bool Colons;
        std::string Text;
    };
    constexpr int64_t second = Engine::TimeSpan::TicksPerSecond;
    constexpr int64_t day = Engine::TimeSpan::TicksPerDay;
    constexpr int64_t hour = Engine::TimeSpan::TicksPerHour;
    // With colons, hours, minutes and seconds are padded to two digits, and the day part is absent
    // at exactly one day but present one second later. Without colons, 9 days split into 1W and
    // 2d; the zero minutes are left out while the zero seconds stay.
    const std::vector<Case> cases{
        {Engine::TimeSpan(day + second), true, "1d 00:00:01"},
        {Engine::TimeSpan(day), true, "00:00:00"},
        {Engine::TimeSpan(5 * hour + 3 * Engine::TimeSpan::TicksPerMinute), true, "05:03:00"},
        {Engine::TimeSpan(2 * day + 5 * hour + 7 * Engine::TimeSpan::TicksPerMinute + 9 * second), true, "2d 05:07:09"},
        {Engine::TimeSpan(9 * day + 2 * hour), false, "1W 2d 2h 0s"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AdventureTimerWidget::Format(c.Remaining, c.Colons), c.Text) << c.Text;
}

TEST(AdventureTimerWidgetTest, TheWidgetShowsOnlyWhileTheRunTimerRunsWithTimeLeftButAlwaysWritesTheTime)
{
    Engine::Testing::HeadlessRuntime runtime;
    Engine::SceneObject* object = Engine::SceneObject::Create("Timer", runtime.MainScene());
    auto* text = object->AddComponent<Engine::UI::Text>();
    auto* widget = object->AddComponent<AdventureTimerWidget>();
    // The widget is added to a bare object and not built from a template, so its text link has to
    // be set by hand before it is shown.
    widget->m_RemainingTimeText = text;
    auto timer = std::make_shared<RunTimer>();
    timer->Remaining = Engine::TimeSpan(90 * Engine::TimeSpan::TicksPerSecond);
    Scripts::Testing::FakeAdventureService adventure;
    // The service shares the timer with the test, which keeps its own pointer to raise events on
    // the same object.
    adventure.Timer = timer;
    Scripts::Runtime::Firebase::Testing::TestPersistenceContext context;
    using Descriptor = Scripts::Runtime::Firebase::Testing::TestPersistenceContext::Descriptor;
    context.Start({Descriptor(&adventure)});
    widget->Initialize(context);

    // The timer has 90 seconds left but is not running, so the widget hides and still writes 1m
    // 30s.
    widget->Show(true);
    EXPECT_FALSE(object->ActiveSelf()) << "a timer that does not run hides the widget";
    EXPECT_EQ(text->GetText(), "1m 30s");

    timer->IsRunning = true;
    // The event carries 61 seconds while Remaining is still 90, so the text 1m 1s proves that an
    // update shows the event's time and does not ask the timer again.
    timer->Updated.Invoke(*timer, Engine::TimeSpan(61 * Engine::TimeSpan::TicksPerSecond));
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(text->GetText(), "1m 1s");
    // IsRunning is still true here, so it is the cancel event itself that hides the widget.
    timer->Canceled.Invoke(*timer);
    EXPECT_FALSE(object->ActiveSelf());
    widget->Hide(false, true);
    // The timer still counts as running and has 30 seconds left, which would show the widget again
    // if it still listened after Hide.
    timer->Updated.Invoke(*timer, Engine::TimeSpan(30 * Engine::TimeSpan::TicksPerSecond));
    EXPECT_FALSE(object->ActiveSelf()) << "a hidden widget no longer follows the timer";
}
