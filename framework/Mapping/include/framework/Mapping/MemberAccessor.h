#pragma once

#include "framework/Mapping/Boxed.h"
#include "framework/Mapping/IReflectionField.h"
#include "framework/Mapping/ReflectionHelper.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace Korvel::Framework::Core::Helpers
{
    // Names one data member of a record type T: the mappers read the member through it and
    // write the member through its descriptor.
    //
    //     MemberAccessor<Item> byField = &Item::Amount;                       // a described field
    //     auto byProperty = MemberAccessor<Item>::Property("Level", &Item::Level, &Item::SetLevel);
    //     auto computed = MemberAccessor<Item>::Computed("Total", [](const Item& i) { return i.A + i.B; });
    //
    // A computed accessor reads a value but names no member, so it has no descriptor and
    // writing through it does nothing.
    template <typename T> class MemberAccessor
    {
    public:
        MemberAccessor() = default;

        // A field of T's reflection description (possibly declared on a described base).
        template <typename C, typename M>
        requires(std::is_base_of_v<C, T> && !std::is_function_v<M>) MemberAccessor(M C::*member)
        {
            static_assert(Engine::Reflect::Described<T>, "the record needs a reflection description");
            const int index = detail::IndexOfMember<T>(member);
            if (index < 0)
                throw std::invalid_argument("The member is not a field of the description of " +
                                            BoxedType::Of<T>().Name());
            m_Field = detail::DescribedFields<T>()[static_cast<size_t>(index)];
            m_Name = m_Field->Name();
            m_Reader = [member](const T& record) { return Boxed::Of<M>(record.*member); };
        }

        template <typename M>
        static MemberAccessor Property(std::string name, M (T::*getter)() const, void (T::*setter)(M) = nullptr)
        {
            MemberAccessor accessor;
            accessor.m_Field = std::make_shared<PropertyInfoReflectionField>(
                PropertyInfoReflectionField::Of<T, M>(name, getter, setter));
            accessor.m_Name = std::move(name);
            accessor.m_Reader = [getter](const T& record)
            { return Boxed::Of<std::remove_cvref_t<M>>((record.*getter)()); };
            return accessor;
        }

        // A reader of a computed value; `name` is only its text form.
        template <typename F> static MemberAccessor Computed(std::string name, F reader)
        {
            MemberAccessor accessor;
            accessor.m_Name = std::move(name);
            accessor.m_Reader = [reader = std::move(reader)](const T& record) { return Boxed::Of(reader(record)); };
            return accessor;
        }

        bool HasReader() const { return static_cast<bool>(m_Reader); }

        // Throws std::invalid_argument when the accessor has no reader.
        Boxed Read(const T& record) const
        {
            if (!m_Reader)
                throw std::invalid_argument("No member accessor to read a " + BoxedType::Of<T>().Name());
            return m_Reader(record);
        }

        // The member's descriptor; null for a computed accessor.
        const std::shared_ptr<const IReflectionField>& Field() const { return m_Field; }

        // The member's name (the reader's own name).
        const std::string& Name() const { return m_Name; }

        // The accessor as a developer would write it.
        std::string ToString() const { return m_Field != nullptr ? "x => x." + m_Name : "x => " + m_Name; }

    private:
        std::function<Boxed(const T&)> m_Reader;
        std::shared_ptr<const IReflectionField> m_Field;
        std::string m_Name;
    };
} // namespace Korvel::Framework::Core::Helpers
