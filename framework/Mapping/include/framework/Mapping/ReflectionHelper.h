#pragma once

#include "framework/Mapping/Boxed.h"
#include "framework/Mapping/IReflectionField.h"

#include "engine/reflect/Describe.h"
#include "engine/reflect/FieldHandle.h"

#include <cstddef>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace Korvel::Framework::Core::Helpers
{
    namespace detail
    {
        // Visits the field descriptions of T in the order FieldHandles<T>() lists them: the
        // described bases' fields first, then T's own.
        template <typename T, typename F> void ForEachFieldDesc(F& visit)
        {
            constexpr auto desc = Engine::Reflect::Describe<T>();
            [&]<typename... Bs>(Engine::TypeList<Bs...>)
            { (ForEachFieldDesc<Bs>(visit), ...); }(typename decltype(desc)::BaseList{});
            std::apply([&](const auto&... field) { (visit(field), ...); }, desc.Fields);
        }

        template <typename T> const ReflectionFields& DescribedFields()
        {
            static const ReflectionFields fields = []
            {
                std::vector<const BoxedType*> types;
                auto collect = [&](const auto& field)
                {
                    using M = typename std::decay_t<decltype(field)>::Type;
                    types.push_back(&BoxedType::Of<M>());
                };
                ForEachFieldDesc<T>(collect);

                std::vector<Engine::Reflect::FieldHandle> handles = Engine::Reflect::FieldHandles<T>();
                if (handles.size() != types.size())
                    throw std::logic_error("The fields of " + BoxedType::Of<T>().Name() + " do not match its handles");
                ReflectionFields result;
                for (size_t i = 0; i < handles.size(); ++i)
                    result.push_back(std::make_shared<FiledInfoReflectionField>(std::move(handles[i]), *types[i]));
                return result;
            }();
            return fields;
        }

        // The position of a member among DescribedFields<T>(), or -1.
        template <typename T, typename C, typename M> int IndexOfMember(M C::*member)
        {
            int index = 0;
            int found = -1;
            auto visit = [&](const auto& field)
            {
                using Desc = std::decay_t<decltype(field)>;
                if constexpr (std::is_same_v<typename Desc::Class, C> && std::is_same_v<typename Desc::Type, M>)
                {
                    if (found < 0 && field.Member == member)
                        found = index;
                }
                ++index;
            };
            ForEachFieldDesc<T>(visit);
            return found;
        }
    } // namespace detail

    class ReflectionHelper
    {
    public:
        // The members of a described record: every field, the bases' first, in declaration
        // order. (Records here hold their data in fields; accessor-based properties are made
        // explicitly with PropertyInfoReflectionField.)
        template <typename T> static const ReflectionFields& GetReflectionFields()
        {
            static_assert(Engine::Reflect::Described<T>, "the record needs a reflection description");
            return detail::DescribedFields<T>();
        }

        // The members of the record a type describes; none for other types.
        static const ReflectionFields& GetReflectionFields(const BoxedType& type) { return type.Fields(); }
    };
} // namespace Korvel::Framework::Core::Helpers
