#pragma once

#include "framework/Mapping/Boxed.h"
#include "framework/Mapping/IConverter.h"
#include "framework/Mapping/IMapper.h"
#include "framework/Mapping/MappingValueConverter.h"
#include "framework/Mapping/PropertySetter.h"
#include "framework/Mapping/Table.h"
#include "framework/Mapping/detail/CallableTraits.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace Korvel::Framework::Core::Mapping
{
    namespace detail
    {
        // One side of a custom setter's arguments: the untyped value itself, or the value
        // inside it when the setter names a type.
        template <typename A> decltype(auto) CustomSetArg(Helpers::Boxed& value)
        {
            using Plain = std::remove_cvref_t<A>;
            if constexpr (std::is_same_v<Plain, Helpers::Boxed>)
                return static_cast<Helpers::Boxed&>(value);
            else
            {
                Plain* typed = value.TryGetMutable<Plain>();
                if (typed == nullptr)
                    throw Helpers::InvalidCastError("Unable to cast object of type '" + value.TypeName() +
                                                    "' to type '" + Helpers::BoxedType::Of<Plain>().Name() + "'.");
                return static_cast<Plain&>(*typed);
            }
        }
    } // namespace detail

    // A nested mapper as its parent table mapper sees it.
    template <typename TMain> class ISubMapper
    {
    public:
        virtual ~ISubMapper() = default;

        // The parent's member is a collection.
        virtual bool TargetCollection() const = 0;

        // The nested table mapper is an M (or derives from one).
        template <typename M> bool IsType() const { return dynamic_cast<const M*>(NestedMapper()) != nullptr; }

        // Row into the parent record; nothing happens without a record.
        virtual void Apply(const Row& source, TMain* dest) = 0;
        // Parent record into a row.
        virtual void Apply(const TMain& source, Row& dest) = 0;
        // A group of rows into the parent record; fails without a record.
        virtual void Apply(const Table& source, TMain* dest) = 0;
        // Parent record into rows of its own.
        virtual Table Apply(const TMain& source, const Table& dest) = 0;

        // The nested mapper's result to the member's value; `convert` takes the nested
        // record (its own type, or a Boxed).
        template <typename TCon = void, typename F> ISubMapper& FromConversion(F convert)
        {
            SetConvertFrom(detail::MakeConverter<TCon>(std::move(convert)));
            return *this;
        }

        // The member's value to what the nested mapper writes.
        template <typename TCon = void, typename F> ISubMapper& ToConversion(F convert)
        {
            SetConvertTo(detail::MakeConverter<TCon>(std::move(convert)));
            return *this;
        }

        // A custom write: set(current member value, mapped value). Either parameter may be a
        // Boxed or a typed reference; the current value may be changed in place and is
        // stored back into the member.
        template <typename F> ISubMapper& CustomSet(F set)
        {
            using Current = Helpers::detail::CallableArg<F, 0>;
            using Mapped = Helpers::detail::CallableArg<F, 1>;
            SetCustomSetter(std::make_unique<Helpers::PropertySetter>(
                [set = std::move(set)](Helpers::Boxed& prop, const Helpers::Boxed& value)
                {
                    Helpers::Boxed mapped = value;
                    set(detail::CustomSetArg<Current>(prop), detail::CustomSetArg<Mapped>(mapped));
                }));
            return *this;
        }

        // The position inside the member's collection.
        virtual ISubMapper& AsIndex(int indexed) = 0;

    protected:
        virtual const BaseMapper<Row>* NestedMapper() const = 0;
        virtual void SetConvertFrom(std::unique_ptr<IConverter> converter) = 0;
        virtual void SetConvertTo(std::unique_ptr<IConverter> converter) = 0;
        virtual void SetCustomSetter(std::unique_ptr<Helpers::PropertySetter> setter) = 0;
    };
} // namespace Korvel::Framework::Core::Mapping
