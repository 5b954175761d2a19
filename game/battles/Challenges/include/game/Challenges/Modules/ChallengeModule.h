#pragma once

#include "engine/core/Delegate.h"
#include "framework/Core/MessageSubscriptions.h"
#include "game/Challenges/IChallengeModule.h"
#include "game/Challenges/Points/ChallengePointCalculator.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace Scripts::Runtime::Boothstrap
{
    class IZelvanGameContext;
}

namespace Scripts::Runtime::Challenges
{
    namespace detail
    {
        // Each module listens once between its start and its finish.
        template <typename... Ts>
        void Listen(Korvel::Framework::Core::MessageSubscriptions& token, bool on,
                    const Korvel::Framework::Core::MessageChannel<Ts...>& channel,
                    std::type_identity_t<Engine::Delegate<void(Ts...)>> handler)
        {
            if (token.Active() == on)
                return;
            if (on)
                token.Add(channel, handler);
            else
                token.Stop();
        }
    } // namespace detail

    // The base of the point modules: each listens to one kind of game message from its start to
    // its finish and passes the points it is worth to its challenge.
    class ChallengeModule : public IChallengeModule
    {
    public:
        virtual void Initialize(Boothstrap::IZelvanGameContext& context, IChallengePointsChangedListener& pointListener)
        {
            (void)context;
            m_PointListener = &pointListener;
        }
        virtual void DeInitialize() {}
        void OnStart(CurrentChallengeData& data) override { (void)data; }
        void OnFinish(CurrentChallengeData& data) override { (void)data; }

    protected:
        void AddPoints(int32_t points)
        {
            if (m_PointListener != nullptr)
                m_PointListener->OnPointsChange(points);
        }

        IChallengePointsChangedListener* m_PointListener = nullptr;
    };

    // A point module that prices its events through one calculator.
    template <typename TContext> class CalculatorChallengeModule : public ChallengeModule
    {
    public:
        explicit CalculatorChallengeModule(std::unique_ptr<ChallengePointCalculator<TContext>> calculator)
            : m_PointCalculator(std::move(calculator))
        {
        }

        const ChallengePointCalculator<TContext>& Calc() const { return *m_PointCalculator; }

    protected:
        void Score(const TContext& context) { AddPoints(m_PointCalculator->GetPoints(context)); }

        std::unique_ptr<ChallengePointCalculator<TContext>> m_PointCalculator;
    };
} // namespace Scripts::Runtime::Challenges
