#pragma once

#include "engine/core/Component.h"

#include <any>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Engine::Bt
{
    // A variable missing, or asked for with the wrong type.
    class BlackboardError : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };

    // Named variables of fixed types, in the order they were added. A graph owner is bound
    // to one; the graph's tasks read and write it by name.
    class Blackboard : public Engine::Behaviour<Blackboard>
    {
    public:
        // Adds a variable holding T{} (the same name and type again keeps the value; the
        // same name with another type is a BlackboardError).
        template <typename T> void AddVariable(std::string name) { Add(std::move(name), typeid(T), std::any(T{})); }
        void AddVariableErased(std::string name, const std::type_info& type, std::any initial)
        {
            Add(std::move(name), type, std::move(initial));
        }

        // Sets the variable of that name; BlackboardError when there is none or it holds
        // another type.
        template <typename T> void SetValue(std::string_view name, T value)
        {
            Variable& variable = Get(name, typeid(T));
            variable.Value = std::move(value);
        }

        // The value, or null when there is no such variable or it holds another type.
        template <typename T> const T* Find(std::string_view name) const
        {
            const Variable* variable = FindVariable(name);
            if (variable == nullptr || variable->Type != std::type_index(typeid(T)))
                return nullptr;
            return std::any_cast<T>(&variable->Value);
        }
        // The value; BlackboardError when missing or of another type.
        template <typename T> const T& GetValue(std::string_view name) const
        {
            return *std::any_cast<T>(&const_cast<Blackboard*>(this)->Get(name, typeid(T)).Value);
        }

        bool Has(std::string_view name) const { return FindVariable(name) != nullptr; }
        std::vector<std::string> Names() const;

    private:
        struct Variable
        {
            std::string Name;
            std::type_index Type;
            std::any Value;
        };

        void Add(std::string name, const std::type_info& type, std::any initial);
        Variable& Get(std::string_view name, const std::type_info& type);
        const Variable* FindVariable(std::string_view name) const;

        std::vector<Variable> m_Variables;
    };
} // namespace Engine::Bt
