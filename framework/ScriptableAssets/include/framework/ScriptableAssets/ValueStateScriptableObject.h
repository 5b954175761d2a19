#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/reflect/Describe.h"

#include <utility>

namespace Korvel::Framework::ScriptableAssets
{
    // What a value changed from and to.
    template <typename T> struct ValueChange
    {
        T From{};
        T To{};
    };

    // A designer asset holding a value that listeners can watch. The owner calls one of the
    // Initialize forms before use; until then the value is what the asset holds.
    template <typename T> class ValueStateScriptableObject : public Engine::DataAsset
    {
    public:
        // Raised on every write, also when the value written equals the old one.
        Engine::Event<ValueStateScriptableObject*, ValueChange<T>> OnStateChanged;

        const T& Value() const { return m_Value; }

        void SetValue(T value)
        {
            ValueChange<T> change{m_Value, value};
            m_Value = std::move(value);
            if (!OnStateChanged.Empty())
                OnStateChanged.Invoke(this, std::move(change));
        }

        // The designer's base value becomes the value; no event.
        virtual void Initialize() { m_Value = m_BaseValue; }
        // The loaded value becomes the value; no event.
        virtual void Initialize(T loadedValue) { m_Value = std::move(loadedValue); }

    protected:
        ValueStateScriptableObject() = default;
        ValueStateScriptableObject(const ValueStateScriptableObject&) = default;

        T m_BaseValue{};
        T m_Value{};

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<ValueStateScriptableObject>("ValueStateScriptableObject")
                .Field("m_BaseValue", &ValueStateScriptableObject::m_BaseValue)
                .Field("m_Value", &ValueStateScriptableObject::m_Value);
        }
    };
} // namespace Korvel::Framework::ScriptableAssets
