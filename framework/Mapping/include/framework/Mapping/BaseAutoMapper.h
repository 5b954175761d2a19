#pragma once

#include "framework/Mapping/AutoMappingRule.h"
#include "framework/Mapping/IDataMapper.h"
#include "framework/Mapping/ReflectionHelper.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace Korvel::Framework::Core::Mapping
{
    // Copies a TFrom record into a new TTo record and back: members with the same name and
    // the same type are copied, then the declared rules of that direction run (and so win).
    template <typename TFrom, typename TTo> class BaseAutoMapper : public IDataMapper<TFrom, TTo>
    {
        static_assert(!std::is_same_v<TFrom, TTo>, "an auto mapper maps between two record types");

    public:
        BaseAutoMapper() = default;
        ~BaseAutoMapper() override = default;
        BaseAutoMapper(const BaseAutoMapper&) = delete;
        BaseAutoMapper& operator=(const BaseAutoMapper&) = delete;

        // A new rule of the direction TFrom into TTo.
        AutoMappingRule<TFrom, TTo>& FromMap()
        {
            m_FromMapperRules.push_back(std::make_unique<AutoMappingRule<TFrom, TTo>>());
            return *m_FromMapperRules.back();
        }

        // A new rule of the direction TTo into TFrom.
        AutoMappingRule<TTo, TFrom>& ToMap()
        {
            m_ToMapperRules.push_back(std::make_unique<AutoMappingRule<TTo, TFrom>>());
            return *m_ToMapperRules.back();
        }

        TTo Map(const TFrom& from) override
        {
            TTo target = CreateToInstance(from);
            CopyByName(from, target);
            for (const auto& rule : m_FromMapperRules)
                rule->Apply(from, target);
            return target;
        }

        TFrom Map(const TTo& to) override
        {
            TFrom target = CreateFromInstance(to);
            CopyByName(to, target);
            for (const auto& rule : m_ToMapperRules)
                rule->Apply(to, target);
            return target;
        }

        virtual TTo CreateToInstance(const TFrom& /*from*/) { return TTo{}; }
        virtual TFrom CreateFromInstance(const TTo& /*to*/) { return TFrom{}; }

    protected:
        // Pairs every source member with each target member of exactly the same name and
        // copies it when the two have the same type. A failure stops the mapping.
        template <typename A, typename B> static void CopyByName(const A& source, B& target)
        {
            const auto& sourceFields = Helpers::ReflectionHelper::GetReflectionFields<A>();
            const auto& targetFields = Helpers::ReflectionHelper::GetReflectionFields<B>();
            const auto from = Engine::Reflect::Instance::Of(const_cast<A&>(source));
            const auto to = Engine::Reflect::Instance::Of(target);
            for (const auto& sourceField : sourceFields)
                for (const auto& targetField : targetFields)
                    if (sourceField->Name() == targetField->Name() && sourceField->Type() == targetField->Type())
                        targetField->SetValue(to, sourceField->GetValue(from));
        }

        std::vector<std::unique_ptr<AutoMappingRule<TTo, TFrom>>> m_ToMapperRules;
        std::vector<std::unique_ptr<AutoMappingRule<TFrom, TTo>>> m_FromMapperRules;
    };

    // Adds the mapping of whole lists, record by record, through the single-record Map.
    template <typename TFrom, typename TTo>
    class BaseCollectionAutoMapper : public BaseAutoMapper<TFrom, TTo>,
                                     public IDataMapper<std::vector<TFrom>, std::vector<TTo>>
    {
    public:
        using BaseAutoMapper<TFrom, TTo>::Map;

        BaseCollectionAutoMapper() = default;

        std::vector<TTo> Map(const std::vector<TFrom>& from) override
        {
            std::vector<TTo> result;
            result.reserve(from.size());
            for (const TFrom& item : from)
                result.push_back(this->Map(item));
            return result;
        }

        std::vector<TFrom> Map(const std::vector<TTo>& to) override
        {
            std::vector<TFrom> result;
            result.reserve(to.size());
            for (const TTo& item : to)
                result.push_back(this->Map(item));
            return result;
        }
    };
} // namespace Korvel::Framework::Core::Mapping
