/*
 * Keeps named values of mixed types in one list, in the order they were added, each stored with
 * its type so that adding or getting by the wrong type can be refused.
 */
#include "engine/bt/Blackboard.h"

#include "engine/core/TypeInfo.h"

namespace Engine::Bt
{
    // Adding a name again with the same type keeps the current value and drops `initial`; another
    // type throws. So a set of variables can be added twice without undoing changes made in
    // between.
    void Blackboard::Add(std::string name, const std::type_info& type, std::any initial)
    {
        if (const Variable* existing = FindVariable(name))
        {
            if (existing->Type != std::type_index(type))
                throw BlackboardError("blackboard variable \"" + name + "\" already holds another type than " +
                                      DemangledName(type));
            return;
        }
        m_Variables.push_back(Variable{std::move(name), std::type_index(type), std::move(initial)});
    }

    Blackboard::Variable& Blackboard::Get(std::string_view name, const std::type_info& type)
    {
        // The cast only undoes the const that FindVariable adds; this method itself is not const.
        auto* variable = const_cast<Variable*>(FindVariable(name));
        if (variable == nullptr)
            throw BlackboardError("no blackboard variable \"" + std::string(name) + "\"");
        if (variable->Type != std::type_index(type))
            throw BlackboardError("blackboard variable \"" + std::string(name) + "\" is not of type " +
                                  DemangledName(type));
        return *variable;
    }

    const Blackboard::Variable* Blackboard::FindVariable(std::string_view name) const
    {
        for (const Variable& variable : m_Variables)
            if (variable.Name == name)
                return &variable;
        return nullptr;
    }

    std::vector<std::string> Blackboard::Names() const
    {
        std::vector<std::string> names;
        for (const Variable& variable : m_Variables)
            names.push_back(variable.Name);
        return names;
    }
} // namespace Engine::Bt
