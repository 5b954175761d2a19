/*
 * Carries data between one member of a parent record and a nested table mapper, for a single row
 * or a whole group of rows. On input the nested mapper runs first and its result is written
 * through the member's descriptor; on output the member is read and its value handed to the nested
 * mapper. The row overloads honour the index, the conversions and, on input, the custom setter;
 * the table overloads use none of them. The extended wrapper reuses this flow by overriding only
 * the two hooks that read the parent and address it for writing.
 */
#pragma once

#include "framework/Mapping/Boxed.h"
#include "framework/Mapping/IReflectionField.h"
#include "framework/Mapping/ISubMapper.h"
#include "framework/Mapping/MemberAccessor.h"
#include "framework/Mapping/PropertyHelper.h"
#include "framework/Mapping/PropertySetter.h"
#include "framework/Mapping/Table.h"

#include "engine/text/Culture.h"

#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace Korvel::Framework::Core::Mapping
{
    // A declaration is enough to hold a shared_ptr to the mapper; its full definition must be
    // visible where the member functions below are instantiated.
    template <typename T> class BaseIndexMapper;

    // Binds one member of the parent record to a table mapper for the member's record type.
    // A collection member is a std::vector: the mapped record is appended to it, or, with
    // AsIndex, put at that position (the vector grows to reach it).
    template <typename TMain, typename TSub> class SubMapperWrapper : public ISubMapper<TMain>
    {
    public:
        using Boxed = Helpers::Boxed;

        // Leaves the mapper null, so a derived class has to assign it and call SetField before any
        // Apply.
        SubMapperWrapper() = default;

        SubMapperWrapper(Helpers::MemberAccessor<TMain> setterAccessor, std::shared_ptr<BaseIndexMapper<TSub>> nested)
            : setter(std::move(setterAccessor)), mapper(std::move(nested))
        {
            // Takes the field from the stored accessor, because the parameter has already been
            // moved from.
            SetField(setter.Field());
        }

        bool TargetCollection() const override { return m_TargetCollection; }

        void Apply(const Row& source, TMain* dest) override
        {
            if (dest == nullptr)
                return;
            if (m_CustomSetter)
            {
                Boxed current = SetterInvoke(*dest);
                // With an absent current value the custom setter has nothing to change, so control
                // falls through to the ordinary write below.
                if (!current.IsAbsent())
                {
                    const Boxed mapped = MapRow(source);
                    m_CustomSetter->SetValue(current, mapped);
                    // The setter may have changed the current value in place; keep that.
                    if (m_Field)
                        m_Field->SetValue(TargetInstance(*dest), current);
                    return;
                }
            }

            const Boxed value = MapRow(source);
            // A conversion may turn the row into a whole list; that list then replaces the
            // member's value instead of being added as one element.
            if (!m_TargetCollection || (value.Type() != nullptr && value.Type()->IsCollection()))
            {
                Helpers::PropertyHelper::SetPropertyField(TargetInstance(*dest), value, m_Field.get());
                return;
            }

            // Only collection members get here, and SetField marks a member as a collection only
            // when it has a descriptor, so m_Field can be used without a check.
            const Engine::Reflect::Instance target = TargetInstance(*dest);
            Boxed collection = m_Field->GetValue(target);
            // The list may hold its records as optionals or pointers, so the value is brought to
            // the list's own element type before it is stored.
            const Boxed element = collection.Type()->Element()->ChangeType(value, Engine::Text::Culture::Invariant());
            if (m_Index != -1)
            {
                // With index 2 and a list of one element, the list is resized to 3 and position 2
                // is set; a list already longer keeps its size.
                if (collection.Count() <= static_cast<size_t>(m_Index))
                    collection.Resize(static_cast<size_t>(m_Index) + 1);
                collection.SetAt(static_cast<size_t>(m_Index), element);
            }
            else
            {
                collection.Append(element);
            }
            m_Field->SetValue(target, collection);
        }

        void Apply(const TMain& source, Row& dest) override
        {
            Boxed value = SetterInvoke(source);
            if (m_TargetCollection && m_Index != -1)
            {
                // A list too short for the index leaves the row untouched: index 2 needs at least
                // three elements.
                if (!HoldsListOfSub(value) || value.Count() <= static_cast<size_t>(m_Index))
                    return;
                value = value.ElementAt(static_cast<size_t>(m_Index));
            }
            if (value.IsAbsent())
                return;
            // Without an index a collection arrives here whole, so a conversion can pick or build
            // what the nested mapper writes.
            if (m_ConvertTo)
                value = m_ConvertTo->Convert(value);
            mapper->Map(value, dest);
        }

        void Apply(const Table& source, TMain* dest) override
        {
            // Mapping comes before the check for a record, so an error in the rows themselves is
            // raised ahead of the one about the absent record.
            std::vector<TSub> records = mapper->Map(source);
            if (dest == nullptr)
                throw std::invalid_argument(
                    "No " + Helpers::BoxedType::Of<TMain>().Name() +
                    " record takes these rows; a group must begin with a row that starts a record");
            // A collection member is replaced by all the mapped records. A single member takes the
            // first one, so three rows that map to three records store only the first, and an
            // empty result leaves the member as it was.
            if (m_TargetCollection)
                Helpers::PropertyHelper::SetPropertyField(TargetInstance(*dest), Boxed::Of(std::move(records)),
                                                          m_Field.get());
            else if (!records.empty())
                Helpers::PropertyHelper::SetPropertyField(TargetInstance(*dest), Boxed::Of(std::move(records.front())),
                                                          m_Field.get());
        }

        Table Apply(const TMain& source, const Table& /*dest*/) override
        {
            const Boxed value = SetterInvoke(source);
            std::vector<TSub> records;
            if (m_TargetCollection)
            {
                if (!HoldsListOfSub(value))
                    return {};
                for (size_t i = 0; i < value.Count(); ++i)
                {
                    const Boxed element = value.ElementAt(i);
                    // Absent elements are skipped, so a list of three with one null yields two
                    // records.
                    if (!element.IsAbsent())
                        records.push_back(Helpers::UnboxRecord<TSub>(element));
                }
            }
            else
            {
                if (value.IsAbsent())
                    return {};
                records.push_back(Helpers::UnboxRecord<TSub>(value));
            }
            return mapper->Map(records);
        }

        ISubMapper<TMain>& AsIndex(int indexed) override
        {
            m_Index = indexed;
            return *this;
        }

        int Index() const { return m_Index; }

    protected:
        // Reads the parent's member.
        virtual Boxed SetterInvoke(const TMain& source) { return setter.Read(source); }

        // The parent record as the member's descriptor addresses it.
        virtual Engine::Reflect::Instance TargetInstance(TMain& dest) { return Engine::Reflect::Instance::Of(dest); }

        // Sets the descriptor and the collection flag together, so the flag is true only with a
        // descriptor present. A computed accessor has none, which makes writes through it do
        // nothing.
        void SetField(std::shared_ptr<const Helpers::IReflectionField> field)
        {
            m_Field = std::move(field);
            m_TargetCollection = m_Field != nullptr && m_Field->Type().IsCollection();
        }

        const BaseMapper<Row>* NestedMapper() const override { return mapper.get(); }
        void SetConvertFrom(std::unique_ptr<IConverter> converter) override { m_ConvertFrom = std::move(converter); }
        void SetConvertTo(std::unique_ptr<IConverter> converter) override { m_ConvertTo = std::move(converter); }
        void SetCustomSetter(std::unique_ptr<Helpers::PropertySetter> custom) override
        {
            m_CustomSetter = std::move(custom);
        }

        // The result is a TSub record unless a conversion is set; then it may be of any type, and
        // callers have to look at its type.
        Boxed MapRow(const Row& source) const
        {
            Boxed value = Boxed::Of<TSub>(mapper->Map(source));
            if (m_ConvertFrom)
                value = m_ConvertFrom->Convert(value);
            return value;
        }

        // A list whose elements are TSub records (held directly, optional or by pointer).
        static bool HoldsListOfSub(const Boxed& value)
        {
            if (value.Type() == nullptr || !value.Type()->IsCollection())
                return false;
            const Helpers::BoxedType* element = value.Type()->Element();
            const Helpers::BoxedType& sub = Helpers::BoxedType::Of<TSub>();
            // Types are compared by descriptor address; the second test looks one level deeper,
            // into an optional or pointer element.
            return element == &sub || element->Element() == &sub;
        }

        bool m_TargetCollection = false;
        Helpers::MemberAccessor<TMain> setter;
        std::shared_ptr<BaseIndexMapper<TSub>> mapper;
        std::unique_ptr<IConverter> m_ConvertFrom;
        std::unique_ptr<IConverter> m_ConvertTo;
        std::unique_ptr<Helpers::PropertySetter> m_CustomSetter;
        std::shared_ptr<const Helpers::IReflectionField> m_Field;
        // The value -1 means no position: a mapped row is appended, and reading passes the whole
        // list on.
        int m_Index = -1;
    };

    // The same for a member that only records of a derived type TExt of TMain have.
    // Records that are not a TExt cannot pass through it.
    template <typename TMain, typename TSub, typename TExt>
    class SubMapperWrapperExtended : public SubMapperWrapper<TMain, TSub>
    {
        static_assert(std::is_base_of_v<TMain, TExt>, "the extended record must derive from the parent record");
        using Base = SubMapperWrapper<TMain, TSub>;

    public:
        SubMapperWrapperExtended(Helpers::MemberAccessor<TExt> accessor, std::shared_ptr<BaseIndexMapper<TSub>> nested)
            : setterExt(std::move(accessor))
        {
            // The base was default-constructed, so its own accessor stays empty; only the mapper
            // and the field are filled in here.
            this->mapper = std::move(nested);
            this->SetField(setterExt.Field());
        }

    protected:
        Helpers::Boxed SetterInvoke(const TMain& source) override
        {
            if (const TExt* extended = AsExtended(source))
                return setterExt.Read(*extended);
            // The base accessor has no reader, so a record that is not a TExt ends in
            // std::invalid_argument.
            return Base::SetterInvoke(source);
        }

        Engine::Reflect::Instance TargetInstance(TMain& dest) override
        {
            // The const_cast only removes the const that AsExtended added, since dest itself is
            // mutable.
            if (const TExt* extended = AsExtended(dest))
                return Engine::Reflect::Instance::Of(const_cast<TExt&>(*extended));
            // The instance then describes a TMain, which the descriptor of a TExt member rejects
            // as a target of another class.
            return Base::TargetInstance(dest);
        }

    private:
        static const TExt* AsExtended(const TMain& record)
        {
            // A dynamic_cast to a derived type compiles only for a polymorphic source; for other
            // parents the result is null for every record.
            if constexpr (std::is_polymorphic_v<TMain>)
                return dynamic_cast<const TExt*>(&record);
            else
            {
                (void)record;
                return nullptr;
            }
        }

        Helpers::MemberAccessor<TExt> setterExt;
    };
} // namespace Korvel::Framework::Core::Mapping
