#pragma once

#include "framework/Mapping/Boxed.h"
#include "framework/Mapping/IConverter.h"
#include "framework/Mapping/detail/CallableTraits.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Korvel::Framework::Core::Mapping::detail
{
    template <typename T>
    constexpr bool MayBeAbsent = std::is_same_v<T, std::string> || Helpers::detail::IsOptional<T>::value ||
                                 Helpers::detail::IsSharedPointer<T>::value || Helpers::detail::IsVector<T>::value;

    // The source as the converter function's parameter type: a value of exactly that type,
    // or, for a type that may be absent, a null value as its empty form.
    template <typename TCon> TCon CastForConverter(const Helpers::Boxed& source)
    {
        if constexpr (std::is_same_v<TCon, Helpers::Boxed>)
            return source;
        else
        {
            if (source.IsNull())
            {
                if constexpr (MayBeAbsent<TCon>)
                    return TCon{};
                else
                    throw Helpers::InvalidCastError("Null object cannot be converted to a value type.");
            }
            if (const TCon* value = source.TryGet<TCon>())
                return *value;
            throw Helpers::InvalidCastError("Unable to cast object of type '" + source.TypeName() + "' to type '" +
                                            Helpers::BoxedType::Of<TCon>().Name() + "'.");
        }
    }
} // namespace Korvel::Framework::Core::Mapping::detail

// A designer function seen as an IConverter: the source is cast to the function's
// parameter type TCon (an InvalidCastError when it is of another type) and the result boxed.
template <typename T, typename TCon> class MappingValueConverter : public IConverter
{
public:
    explicit MappingValueConverter(std::function<T(const TCon&)> convert) : fromConverter(std::move(convert)) {}

    Korvel::Framework::Core::Helpers::Boxed Convert(
        const Korvel::Framework::Core::Helpers::Boxed& source) const override
    {
        return Korvel::Framework::Core::Helpers::Boxed::Of(
            fromConverter(Korvel::Framework::Core::Mapping::detail::CastForConverter<TCon>(source)));
    }

protected:
    std::function<T(const TCon&)> fromConverter;
};

namespace Korvel::Framework::Core::Mapping::detail
{
    // A converter over `convert`, whose parameter type is TCon or, when TCon is void, the
    // callable's own parameter type.
    template <typename TCon, typename F> std::unique_ptr<IConverter> MakeConverter(F convert)
    {
        using Arg = typename Helpers::detail::ArgOr<TCon, F>::type;
        using Result = std::remove_cvref_t<std::invoke_result_t<F&, const Arg&>>;
        return std::make_unique<MappingValueConverter<Result, Arg>>(
            std::function<Result(const Arg&)>(std::move(convert)));
    }
} // namespace Korvel::Framework::Core::Mapping::detail
