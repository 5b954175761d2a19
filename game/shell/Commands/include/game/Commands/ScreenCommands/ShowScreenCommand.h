#pragma once

#include "engine/async/Task.h"
#include "engine/core/TypeInfo.h"
#include "engine/reflect/Enum.h"
#include "framework/Commands/Command.h"
#include "framework/Screens/IScreenHolder.h"
#include "framework/Screens/ScreenId.h"
#include "game/Commands/ScreenCommands/ScreenWait.h"
#include "game/Commands/TutorialCommands/CommandCategories.h"
#include "game/GameConditions/ShortTypeName.h"
#include "game/Screens/IScreenHolderLocator.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace Scripts::Runtime::Boothstrap::Commands
{
    // Opens one screen when the processor runs it and finishes once the screen is shown or,
    // with Hide, once it has left the stack again (holding the processor until then). TData is
    // the one value a screen with data is shown with; none for a screen without data.
    // Subclasses override ShowScreen to build the data at run time or to work after the close.
    template <typename TScreen, typename... TData> class ShowScreenCommand : public Korvel::Framework::Commands::Command
    {
        static_assert(sizeof...(TData) <= 1, "a screen is shown with at most one data value");

    public:
        using Categories = std::vector<::Scripts::Runtime::Commands::TutorialCommands::CommandCategories>;
        using Id = Korvel::Framework::Screens::ScreenId<TScreen, TData...>;
        using ConditionPtr = std::shared_ptr<Korvel::Framework::Conditions::Condition>;

        // The short form: no id, and the run finishes on show unless ShowScreen does otherwise.
        ShowScreenCommand(int32_t priority, const Categories& categories, ConditionPtr condition, bool repeatable,
                          bool blocking, bool important)
            : Command(priority, ::Scripts::Runtime::Commands::TutorialCommands::CategoryKeys(categories), repeatable,
                      blocking, important)
        {
            m_Condition = std::move(condition);
        }

        ShowScreenCommand(Id id, TData... data, ScreenWait wait, int32_t priority, const Categories& categories,
                          ConditionPtr condition, bool repeatable, bool blocking, bool important)
            : Command(priority, ::Scripts::Runtime::Commands::TutorialCommands::CategoryKeys(categories), repeatable,
                      blocking, important),
              m_ScreenId(id), m_Data(std::move(data)...), m_Wait(wait)
        {
            m_Condition = std::move(condition);
        }

        // The class name, " - " and the screen's name.
        std::string CmdName() const override { return std::string(TypeName()) + " - " + ShortName<TScreen>(); }

        // A subclass states its own name.
        std::string_view TypeName() const override
        {
            return sizeof...(TData) == 0 ? "ShowScreenCommand`1" : "ShowScreenCommand`2";
        }

        ScreenWait Wait() const { return m_Wait; }

        // The class's name without its namespaces.
        template <typename T> static std::string ShortName()
        {
            return ::Scripts::Runtime::Commands::ShortTypeName(Engine::TypeInfo::Of<T>());
        }

    protected:
        void OnSetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override
        {
            m_ScreenHolderLocator = locator.Get<Screens::IScreenHolderLocator>();
        }

        Engine::Task<> OnExecuteAsync() override { co_await ShowScreen(); }

        virtual Engine::Task<> ShowScreen()
        {
            Korvel::Framework::Screens::IScreenHolder& holder = ScreenHolder();
            std::shared_ptr<Korvel::Framework::Screens::IScreenOperation<TScreen>> operation;
            if constexpr (sizeof...(TData) == 0)
                operation = holder.Show(Id{}, true);
            else
                operation = holder.Show(Id{}, std::get<0>(m_Data), true);
            switch (m_Wait)
            {
            case ScreenWait::Show:
                co_await operation->WaitForShow();
                break;
            case ScreenWait::Hide:
                co_await operation->WaitForHide();
                break;
            default:
                throw std::runtime_error("Unknown wait state " + Engine::Reflect::EnumToString(m_Wait));
            }
        }

        // The game's screen stack; a run without one is a set-up error.
        Korvel::Framework::Screens::IScreenHolder& ScreenHolder() const
        {
            Korvel::Framework::Screens::IScreenHolder* holder =
                m_ScreenHolderLocator != nullptr ? m_ScreenHolderLocator->GetScreenHolder() : nullptr;
            if (holder == nullptr)
                throw std::logic_error(CmdName() + " has no screen holder to show its screen on");
            return *holder;
        }

        Screens::IScreenHolderLocator* m_ScreenHolderLocator = nullptr;
        std::optional<Id> m_ScreenId;
        std::tuple<TData...> m_Data;
        ScreenWait m_Wait = ScreenWait::Show;
    };
} // namespace Scripts::Runtime::Boothstrap::Commands
