#pragma once

#include "framework/Mapping/Boxed.h"

#include "engine/reflect/FieldHandle.h"

#include <functional>
#include <string>

namespace Korvel::Framework::Core::Helpers
{
    // Uniform access to one data member (field or property) of a record type.
    class IReflectionField
    {
    public:
        virtual ~IReflectionField() = default;

        virtual const std::string& Name() const = 0;
        // The member's declared type.
        virtual const BoxedType& Type() const = 0;
        virtual bool Readable() const = 0;
        // Writes the member of `target`. Throws std::invalid_argument when the target is
        // missing or of another class, or when the value is not of the member's type (a
        // null value writes the type's default).
        virtual void SetValue(Engine::Reflect::Instance target, const Boxed& value) const = 0;
        virtual Boxed GetValue(Engine::Reflect::Instance target) const = 0;
    };

    // A field of a described record, over the reflection facility's field handle.
    class FiledInfoReflectionField final : public IReflectionField
    {
    public:
        FiledInfoReflectionField(Engine::Reflect::FieldHandle field, const BoxedType& type)
            : m_Field(std::move(field)), m_Type(&type)
        {
        }

        const std::string& Name() const override { return m_Field.Name(); }
        const BoxedType& Type() const override { return *m_Type; }
        bool Readable() const override { return m_Field.Readable(); }
        void SetValue(Engine::Reflect::Instance target, const Boxed& value) const override;
        Boxed GetValue(Engine::Reflect::Instance target) const override;

    private:
        Engine::Reflect::FieldHandle m_Field;
        const BoxedType* m_Type;
    };

    // A member reached through a getter and a setter; either may be missing (a read-only
    // or write-only property).
    class PropertyInfoReflectionField final : public IReflectionField
    {
    public:
        using Getter = std::function<Boxed(Engine::Reflect::Instance)>;
        using Setter = std::function<void(Engine::Reflect::Instance, const Boxed&)>;

        PropertyInfoReflectionField(std::string name, const BoxedType& type, Getter getter, Setter setter)
            : m_Name(std::move(name)), m_Type(&type), m_Getter(std::move(getter)), m_Setter(std::move(setter))
        {
        }

        // A property of T through its member functions; `setter` may be null.
        template <typename T, typename M>
        static PropertyInfoReflectionField Of(std::string name, M (T::*getter)() const, void (T::*setter)(M) = nullptr)
        {
            using Plain = std::remove_cvref_t<M>;
            Getter get;
            if (getter != nullptr)
                get = [getter](Engine::Reflect::Instance target)
                { return Boxed::Of<Plain>((Resolve<T>(target)->*getter)()); };
            Setter set;
            if (setter != nullptr)
                set = [setter](Engine::Reflect::Instance target, const Boxed& value)
                {
                    T* record = Resolve<T>(target);
                    if (value.IsNull())
                        (record->*setter)(Plain{});
                    else
                        (record->*setter)(value.Get<Plain>());
                };
            return PropertyInfoReflectionField(std::move(name), BoxedType::Of<Plain>(), std::move(get), std::move(set));
        }

        const std::string& Name() const override { return m_Name; }
        const BoxedType& Type() const override { return *m_Type; }
        bool Readable() const override { return static_cast<bool>(m_Getter); }
        void SetValue(Engine::Reflect::Instance target, const Boxed& value) const override;
        Boxed GetValue(Engine::Reflect::Instance target) const override;

        // The target as a T; std::invalid_argument when it is missing or of another class.
        template <typename T> static T* Resolve(Engine::Reflect::Instance target)
        {
            const Engine::TypeInfo& owner = Engine::TypeInfo::Of<T>();
            if (target.Pointer == nullptr || target.Type == nullptr)
                throw std::invalid_argument("Non-static property requires a target.");
            if (*target.Type == owner)
                return static_cast<T*>(target.Pointer);
            if (const auto* base = target.Type->FindBase(owner))
                return static_cast<T*>(base->Cast(target.Pointer));
            throw std::invalid_argument("Object does not match target type.");
        }

    private:
        std::string m_Name;
        const BoxedType* m_Type;
        Getter m_Getter;
        Setter m_Setter;
    };
} // namespace Korvel::Framework::Core::Helpers

#include "framework/Mapping/ReflectionHelper.h"
