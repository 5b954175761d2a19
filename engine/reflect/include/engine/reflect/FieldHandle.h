#pragma once

#include "engine/core/TypeInfo.h"
#include "engine/reflect/Describe.h"

#include <any>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Engine::Reflect
{
    // One field value of any type, copied out of or into a record.
    class Value
    {
    public:
        Value() = default;

        template <typename T> static Value Of(T value)
        {
            Value result;
            result.m_Value = std::move(value);
            return result;
        }

        bool HasValue() const { return m_Value.has_value(); }
        const std::type_info& Type() const { return m_Value.type(); }

        template <typename T> bool Is() const { return m_Value.type() == typeid(T); }

        template <typename T> const T* TryGet() const { return std::any_cast<T>(&m_Value); }

        // Throws std::bad_any_cast when the value is of another type.
        template <typename T> const T& Get() const
        {
            if (const T* value = TryGet<T>())
                return *value;
            throw std::bad_any_cast();
        }

    private:
        std::any m_Value;
    };

    // An object of some class, seen without its static type.
    struct Instance
    {
        void* Pointer = nullptr;
        const Engine::TypeInfo* Type = nullptr;

        template <typename T> static Instance Of(T& object)
        {
            return Instance{static_cast<void*>(&object), &Engine::TypeInfo::Of<T>()};
        }
    };

    // Uniform access to one field of a described record: its name, its declared type and
    // reading and writing it on any object of the record's class (or of a class that
    // declares the record among its ENGINE_DECLARE_BASES).
    class FieldHandle
    {
    public:
        const std::string& Name() const { return m_Name; }
        // The attribute-flavour name; the field name where none was given.
        const std::string& SerializedName() const { return m_SerializedName; }
        const std::type_info& Type() const { return *m_Type; }
        const Engine::TypeInfo& Owner() const { return *m_Owner; }
        bool Readable() const { return true; }

        // Throws std::invalid_argument when the target is null or not of the owner's class.
        Value Get(Instance target) const { return m_Get(Resolve(target)); }

        // The value must hold exactly the field's type; otherwise std::invalid_argument.
        void Set(Instance target, const Value& value) const { m_Set(Resolve(target), value); }

        template <typename R> Value Get(R& target) const { return Get(Instance::Of(target)); }

        template <typename R> void Set(R& target, const Value& value) const { Set(Instance::Of(target), value); }

        // Built by FieldHandles<T>().
        FieldHandle(std::string name, std::string serializedName, const std::type_info& type,
                    const Engine::TypeInfo& owner, std::function<Value(void*)> get,
                    std::function<void(void*, const Value&)> set)
            : m_Name(std::move(name)), m_SerializedName(std::move(serializedName)), m_Type(&type), m_Owner(&owner),
              m_Get(std::move(get)), m_Set(std::move(set))
        {
        }

    private:
        void* Resolve(Instance target) const;

        std::string m_Name;
        std::string m_SerializedName;
        const std::type_info* m_Type;
        const Engine::TypeInfo* m_Owner;
        std::function<Value(void*)> m_Get;
        std::function<void(void*, const Value&)> m_Set;
    };

    namespace detail
    {
        [[noreturn]] void ThrowWrongValue(const std::type_info& given, const std::type_info& field,
                                          std::string_view name);
        [[noreturn]] void ThrowNotCopyable(std::string_view name);

        template <typename Root, typename T, typename Cast> void CollectHandles(std::vector<FieldHandle>& out, Cast toT)
        {
            constexpr auto desc = Describe<T>();
            [&]<typename... Bs>(TypeList<Bs...>) {
                (CollectHandles<Root, Bs>(out, [toT](void* root) { return static_cast<Bs*>(toT(root)); }), ...);
            }(typename decltype(desc)::BaseList{});

            std::apply(
                [&](const auto&... field)
                {
                    (
                        [&](const auto& f)
                        {
                            using C = typename std::decay_t<decltype(f)>::Class;
                            using M = typename std::decay_t<decltype(f)>::Type;
                            const auto member = f.Member;
                            const std::string name(f.Name);
                            auto get = [toT, member, name](void* root) -> Value
                            {
                                if constexpr (std::is_copy_constructible_v<M>)
                                    return Value::Of<M>(static_cast<C*>(toT(root))->*member);
                                ThrowNotCopyable(name);
                            };
                            auto set = [toT, member, name](void* root, const Value& value)
                            {
                                const M* given = value.TryGet<M>();
                                if (given == nullptr)
                                    ThrowWrongValue(value.Type(), typeid(M), name);
                                if constexpr (std::is_copy_assignable_v<M>)
                                    static_cast<C*>(toT(root))->*member = *given;
                                else
                                    ThrowNotCopyable(name);
                            };
                            out.emplace_back(name, std::string(f.NameFor(true)), typeid(M),
                                             Engine::TypeInfo::Of<Root>(), std::move(get), std::move(set));
                        }(field),
                        ...);
                },
                desc.Fields);
        }
    } // namespace detail

    // The handles of every field of T: the bases' fields first, then T's own, each in
    // declaration order.
    template <Described T> std::vector<FieldHandle> FieldHandles()
    {
        std::vector<FieldHandle> handles;
        detail::CollectHandles<T, T>(handles, [](void* root) { return static_cast<T*>(root); });
        return handles;
    }
} // namespace Engine::Reflect
