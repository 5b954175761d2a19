/*
 * Groups quest systems in threes and exposes each group as a service with the usual initialize,
 * start, update and deinitialize calls. The shared work sits in a trio class that both services
 * inherit privately; the services forward their lifecycle calls to it and give its three slots
 * period names. Finished and claimed quests of any slot come out through the trio's two events, so
 * a subscriber attaches once per service and tells the periods apart by the sender. The services
 * differ in the meaning of the third slot and in whether a finished quest is also announced.
 */
#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "framework/Core/IStarteable.h"
#include "framework/Core/IUpdateable.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Quests/ZelvanQuestSystem.h"

#include <memory>
#include <string>

namespace Scripts::Runtime::Quests
{
    using QuestEvent = Korvel::Framework::Goals::GoalValue<ZelvanGoal>::Handler;

    // The daily, weekly and monthly quests.
    class IZelvanQuestSystemService : public Korvel::Framework::Core::IService,
                                      public Boothstrap::IInitializableContext,
                                      public Korvel::Framework::Core::IStarteable,
                                      public Korvel::Framework::Core::IUpdateable
    {
    public:
        ENGINE_DECLARE_BASES(IZelvanQuestSystemService, Korvel::Framework::Core::IService,
                             Boothstrap::IInitializableContext, Korvel::Framework::Core::IStarteable,
                             Korvel::Framework::Core::IUpdateable);

        // The quest systems have started.
        virtual bool IsActive() const = 0;
        // The three accessors return references, so an implementation must have a system for each
        // period, even before IsActive() turns true.
        virtual IZelvanQuestSystem& DailyQuests() const = 0;
        virtual IZelvanQuestSystem& WeeklyQuests() const = 0;
        virtual IZelvanQuestSystem& MonthlyQuest() const = 0;
        // The sender is the quest system.
        virtual QuestEvent& OnGoalFinished() = 0;
        virtual QuestEvent& OnGoalClaimed() = 0;
    };

    // Three quest systems started once and ticked together, their finished and claimed quests
    // relayed with the system as the sender.
    class QuestSystemTrio
    {
    public:
        // The accessors dereference the stored pointers unchecked, so all three arguments must be
        // non-null.
        QuestSystemTrio(std::shared_ptr<ZelvanQuestSystem> first, std::shared_ptr<ZelvanQuestSystem> second,
                        std::shared_ptr<ZelvanQuestSystem> third);
        virtual ~QuestSystemTrio() = default;

        // Tells whether the quests were started, not whether a period's quests can be worked on
        // now; that is asked of the single system through its own Active().
        bool Started() const { return m_QuestsStarted; }
        // Slots are told apart by position alone. The derived services decide what they mean: slot
        // 2 is the monthly set in one and the season set in the other.
        ZelvanQuestSystem& First() const { return *m_Systems[0]; }
        ZelvanQuestSystem& Second() const { return *m_Systems[1]; }
        ZelvanQuestSystem& Third() const { return *m_Systems[2]; }

        // The lifecycle methods carry the suffix All so that they stay distinct from the interface
        // methods of the services, which forward to them one to one.
        void InitializeAll(Boothstrap::IZelvanGameContext& context);
        void StartAll();
        void UpdateAll();
        void DeInitializeAll();

        // Public here, but hidden by the services' private inheritance; outside code reaches both
        // events through OnGoalFinished() and OnGoalClaimed(), which return references to these
        // very objects.
        QuestEvent Finished;
        QuestEvent Claimed;

    protected:
        // After the relay of a finished quest.
        virtual void Announce(const void*, Korvel::Framework::Goals::GoalValue<ZelvanGoal>&) {}

    private:
        void StartQuests();
        // The sender travels as an untyped address. A quest system has several base classes whose
        // addresses within the object can differ, so a comparison with a sender holds only if both
        // pointers were converted to void from the same static type.
        void GoalFinished(const void* sender, Korvel::Framework::Goals::GoalValue<ZelvanGoal>& goal);
        void GoalClaimed(const void* sender, Korvel::Framework::Goals::GoalValue<ZelvanGoal>& goal);

        // Shared ownership keeps the systems alive as long as the trio, which is what makes the
        // references from First(), Second() and Third() valid for that time.
        std::shared_ptr<ZelvanQuestSystem> m_Systems[3];
        // Starts false, so a service reports itself inactive until the quests have been started.
        bool m_QuestsStarted = false;
    };

    // Each finished quest is also announced on QUEST_FINISHED with its period's name.
    class ZelvanQuestSystemService final : public IZelvanQuestSystemService, private QuestSystemTrio
    {
    public:
        // Names just the public interface; the privately inherited trio is left out, as callers
        // can't convert to it anyway.
        ENGINE_DECLARE_BASES(ZelvanQuestSystemService, IZelvanQuestSystemService);

        // The parameters share one type, so the compiler can't catch swapped arguments. The order
        // has to match the accessors below: daily is First(), weekly Second(), monthly Third().
        ZelvanQuestSystemService(std::shared_ptr<ZelvanQuestSystem> dailyQuests,
                                 std::shared_ptr<ZelvanQuestSystem> weeklyQuests,
                                 std::shared_ptr<ZelvanQuestSystem> monthlyQuest);

        void Initialize(Boothstrap::IZelvanGameContext& context) override { InitializeAll(context); }
        void DeInitialize() override { DeInitializeAll(); }
        void OnStart() override { StartAll(); }
        void OnUpdate() override { UpdateAll(); }

        // True after the start, as reported by the trio; it doesn't look at the single systems.
        bool IsActive() const override { return Started(); }
        IZelvanQuestSystem& DailyQuests() const override { return First(); }
        IZelvanQuestSystem& WeeklyQuests() const override { return Second(); }
        IZelvanQuestSystem& MonthlyQuest() const override { return Third(); }
        QuestEvent& OnGoalFinished() override { return Finished; }
        QuestEvent& OnGoalClaimed() override { return Claimed; }

        // "Daily", "Weekly", "Monthly", or empty for another sender.
        std::string QuestType(const void* sender) const;

    private:
        // Overrides the trio's empty hook. Private inheritance doesn't hinder this: the trio still
        // reaches it by virtual dispatch, after its own relay has run.
        void Announce(const void* sender, Korvel::Framework::Goals::GoalValue<ZelvanGoal>& goal) override;
    };

    // The battle pass's own daily, weekly and season quests.
    class IBattlePassQuestSystemService : public Korvel::Framework::Core::IService,
                                          public Boothstrap::IInitializableContext,
                                          public Korvel::Framework::Core::IStarteable,
                                          public Korvel::Framework::Core::IUpdateable
    {
    public:
        // A type of its own rather than a reuse of the ordinary quest interface, so a lookup by
        // type keeps the two services apart.
        ENGINE_DECLARE_BASES(IBattlePassQuestSystemService, Korvel::Framework::Core::IService,
                             Boothstrap::IInitializableContext, Korvel::Framework::Core::IStarteable,
                             Korvel::Framework::Core::IUpdateable);

        // The quest systems have started.
        virtual bool IsActive() const = 0;
        virtual IZelvanQuestSystem& DailyQuests() const = 0;
        virtual IZelvanQuestSystem& WeeklyQuests() const = 0;
        virtual IZelvanQuestSystem& SeasonQuests() const = 0;
        // The sender is the quest system.
        virtual QuestEvent& OnGoalFinished() = 0;
        virtual QuestEvent& OnGoalClaimed() = 0;
    };

    // The battle pass's quests, run the same way as the ordinary ones; nothing is announced.
    class BattlePassQuestSystemService final : public IBattlePassQuestSystemService, private QuestSystemTrio
    {
    public:
        ENGINE_DECLARE_BASES(BattlePassQuestSystemService, IBattlePassQuestSystemService);

        // Same rule as for the ordinary quests, with the season set in the third place: swapped
        // arguments would compile and show up under the wrong period.
        BattlePassQuestSystemService(std::shared_ptr<ZelvanQuestSystem> dailyQuests,
                                     std::shared_ptr<ZelvanQuestSystem> weeklyQuests,
                                     std::shared_ptr<ZelvanQuestSystem> seasonQuests);

        void Initialize(Boothstrap::IZelvanGameContext& context) override { InitializeAll(context); }
        void DeInitialize() override { DeInitializeAll(); }
        void OnStart() override { StartAll(); }
        void OnUpdate() override { UpdateAll(); }

        bool IsActive() const override { return Started(); }
        IZelvanQuestSystem& DailyQuests() const override { return First(); }
        IZelvanQuestSystem& WeeklyQuests() const override { return Second(); }
        IZelvanQuestSystem& SeasonQuests() const override { return Third(); }
        QuestEvent& OnGoalFinished() override { return Finished; }
        // No Announce override follows in this class, so the trio's empty default stays in effect
        // and subscribers to these two events are the ones told.
        QuestEvent& OnGoalClaimed() override { return Claimed; }

        // "Daily", "Weekly", "Season", or empty for another sender.
        std::string QuestType(const void* sender) const;
    };
} // namespace Scripts::Runtime::Quests
