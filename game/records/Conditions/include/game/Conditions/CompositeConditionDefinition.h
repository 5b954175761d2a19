/*
 * Lets a whole condition set stand as one entry of another set. The definition instantiates its
 * nested collection and wraps the result in a condition, which forwards the locator, the
 * preparation and the question to that inner set.
 */
#pragma once

#include "engine/reflect/Describe.h"
#include "game/Conditions/ConditionCollection.h"
#include "game/Conditions/ConditionDefinition.h"
#include "game/Conditions/ConditionInstances.h"

namespace Scripts::Runtime::Conditions
{
    // A nested condition set, so that a designer can mix And and Or in one set.
    class CompositeCondition final : public Korvel::Framework::Conditions::Condition
    {
    public:
        explicit CompositeCondition(ConditionInstances conditions) : Conditions(std::move(conditions)) {}

        void SetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override
        {
            Conditions.SetContexts(locator);
        }
        // With an outer And over A and a nested Or over B and C, this answers the B-or-C part. An
        // empty nested set is true.
        bool IsTrue() override { return Conditions.IsTrue(); }
        void Prepare() override { Conditions.Prepare(); }
        std::string_view TypeName() const override { return "CompositeCondition"; }

        ConditionInstances Conditions;
    };

    class CompositeConditionDefinition final : public ConditionDefinition
    {
    public:
        ENGINE_DECLARE_BASES(CompositeConditionDefinition, ConditionDefinition);

        std::shared_ptr<Korvel::Framework::Conditions::Condition> GetCondition() const override
        {
            // Instantiates anew on each call, so two conditions from one definition share no inner
            // condition set.
            return std::make_shared<CompositeCondition>(Conditions.Instantiate());
        }

        ConditionCollection Conditions;
    };
} // namespace Scripts::Runtime::Conditions

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Conditions::CompositeConditionDefinition>()
{
    using T = Scripts::Runtime::Conditions::CompositeConditionDefinition;
    return Record<T>("CompositeConditionDefinition").Field("Conditions", &T::Conditions);
}
