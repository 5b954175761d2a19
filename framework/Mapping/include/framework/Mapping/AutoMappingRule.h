#pragma once

#include "framework/Mapping/Boxed.h"
#include "framework/Mapping/MemberAccessor.h"

#include "framework/Logging/LoggingConfiguration.h"

#include <functional>
#include <stdexcept>
#include <utility>

namespace Korvel::Framework::Core::Mapping
{
    // One explicit rule of an auto mapper: a value read from (or computed from) a TFrom
    // record, written into one member of a TTo record. Declared fluently:
    //
    //     FromMap().From(&Source::Count).To(&Target::Total);
    //     FromMap().From(&Source::Count).To(&Target::Label).As([](const Source& s) { return Describe(s); });
    template <typename TFrom, typename TTo> class AutoMappingRule
    {
    public:
        using Boxed = Helpers::Boxed;

        AutoMappingRule() = default;

        // Reads the source value; an absent value (empty optional, null pointer) means the
        // rule writes nothing.
        template <typename F> AutoMappingRule& From(F read)
        {
            getter = [read = std::move(read)](const TFrom& from) { return Boxed::Of(std::invoke(read, from)); };
            return *this;
        }

        AutoMappingRule& To(Helpers::MemberAccessor<TTo> target)
        {
            setter = std::move(target);
            return *this;
        }

        // Computes the value to write from the whole source record.
        template <typename F> AutoMappingRule& As(F convert)
        {
            converter = [convert = std::move(convert)](const TFrom& from)
            { return Boxed::Of(std::invoke(convert, from)); };
            return *this;
        }

        void Apply(const TFrom& from, TTo& to) const
        {
            if (!getter)
                throw std::invalid_argument("Please define from member mappping " +
                                            Helpers::BoxedType::Of<TFrom>().Name());
            if (!setter.HasReader())
                throw std::invalid_argument("Please define to member mappping " + Helpers::BoxedType::Of<TTo>().Name());
            Boxed value = getter(from);
            if (value.IsAbsent())
                return;
            if (converter)
                value = converter(from);
            SetPropertyValue(to, value);
        }

        // Writes the value unchanged into the member; a value the member does not take is
        // reported and skipped.
        void SetPropertyValue(TTo& target, const Boxed& value) const
        {
            const auto& field = setter.Field();
            if (field == nullptr)
                return;
            try
            {
                field->SetValue(Engine::Reflect::Instance::Of(target), value);
            }
            catch (const std::exception&)
            {
                Korvel::Framework::Logging::LoggingConfiguration::GetLogger<AutoMappingRule>().Info("Could not map {}",
                                                                                                    setter.ToString());
            }
        }

    protected:
        std::function<Boxed(const TFrom&)> getter;
        Helpers::MemberAccessor<TTo> setter;
        std::function<Boxed(const TFrom&)> converter;
    };
} // namespace Korvel::Framework::Core::Mapping
