#pragma once

#include "framework/Mapping/Boxed.h"
#include "framework/Mapping/IDataMapper.h"
#include "framework/Mapping/IMapper.h"
#include "framework/Mapping/ISubMapper.h"
#include "framework/Mapping/IndexMappingRule.h"
#include "framework/Mapping/MemberAccessor.h"
#include "framework/Mapping/PropertyHelper.h"
#include "framework/Mapping/PropertyMappingException.h"
#include "framework/Mapping/SubMapperWrapper.h"
#include "framework/Mapping/Table.h"

#include "engine/core/Delegate.h"
#include "engine/core/TypeInfo.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace Korvel::Framework::Core::Mapping
{
    namespace detail
    {
        std::string LowerAscii(std::string_view text);
        std::string JoinCells(const Row& row);
        bool CellIsEmpty(const Cell& cell);
        // Logs a failed row of a table import before the failure goes on to the caller.
        void LogFailedRow(size_t rowIndex, const std::string& mapperName, const Row& row, std::exception_ptr error);

        template <typename A> struct AccessorOwner;
        template <typename C, typename M> struct AccessorOwner<M C::*>
        {
            using type = C;
        };
        template <typename X> struct AccessorOwner<Helpers::MemberAccessor<X>>
        {
            using type = X;
        };
    } // namespace detail

    // A table mapper for record type T (a default-constructible, copyable class). A
    // derived mapper declares once, in its constructor, which member lives in which column
    // (Map), which members are records read by other mappers from the same row
    // (AddSubMapper) and which collection members are filled from groups of rows
    // (AddSubMapper with a grouping function); the mapper then maps tables into records and
    // back any number of times.
    //
    // Grouping functions are told apart by identity: register every nested mapper of one
    // group with copies of the same GroupBy (or the same free function).
    template <typename T>
    class BaseIndexMapper : public BaseMapper<Row>,
                            public IMapper<Table>,
                            public IMapper<std::vector<Helpers::Boxed>>,
                            public IDataMapper<Row, T>,
                            public IDataMapper<Table, std::vector<T>>
    {
    public:
        using RecordType = T;
        using Boxed = Helpers::Boxed;
        using GroupBy = Engine::Delegate<std::string(const Row&)>;
        // The triples ProcessGroup walks.
        using GroupedMapper = std::tuple<Helpers::MemberAccessor<T>, BaseMapper<Row>*, GroupBy>;

        explicit BaseIndexMapper(int rowListSize) : m_RowListSize(rowListSize) {}

        explicit BaseIndexMapper(Row headers)
            : m_RowListSize(static_cast<int>(headers.size())), m_Headers(std::move(headers))
        {
        }

        ~BaseIndexMapper() override = default;
        BaseIndexMapper(const BaseIndexMapper&) = delete;
        BaseIndexMapper& operator=(const BaseIndexMapper&) = delete;

        // Number of cells of a fresh row.
        int RowListSize() const { return m_RowListSize; }
        const std::optional<Row>& Headers() const { return m_Headers; }

        // Member `member` lives in column `index`.
        IndexMappingRule<T>& Map(Helpers::MemberAccessor<T> member, int index)
        {
            m_MapperRules.push_back(std::make_unique<IndexMappingRule<T>>(std::move(member), index));
            return *m_MapperRules.back();
        }

        // The member (a field of T, or of a class derived from T) is a record, or a
        // collection of records, read from the same row by `mapper`.
        template <typename Accessor, typename MapperT>
        ISubMapper<T>& AddSubMapper(Accessor expr, std::shared_ptr<MapperT> mapper)
        {
            m_SubMappers.push_back(MakeWrapper(std::move(expr), std::move(mapper)));
            return *m_SubMappers.back();
        }

        // The collection member is filled from the rows of one record's group.
        template <typename Accessor, typename MapperT>
        ISubMapper<T>& AddSubMapper(Accessor expr, std::shared_ptr<MapperT> mapper, GroupBy groupBy)
        {
            auto wrapper = MakeWrapper(std::move(expr), std::move(mapper));
            auto& wrappers = GroupFor(groupBy);
            wrappers.push_back(std::move(wrapper));
            return *wrappers.back();
        }

        // Removes every nested mapper whose table mapper is an MType; column rules stay, and
        // so do emptied groups.
        template <typename MType> void RemoveMapper()
        {
            const auto matches = [](const std::unique_ptr<ISubMapper<T>>& sub)
            { return sub->template IsType<MType>(); };
            std::erase_if(m_SubMappers, matches);
            for (auto& [group, wrappers] : m_CollectionSubMappers)
                std::erase_if(wrappers, matches);
        }

        static bool IsEnumerableType(const Helpers::BoxedType& type) { return type.IsEnumerable(); }

        // Record into an existing row: column rules, then plain nested mappers.
        virtual void Map(const T& from, Row& to)
        {
            for (auto& rule : m_MapperRules)
                rule->Apply(from, to);
            for (auto& sub : m_SubMappers)
                sub->Apply(from, to);
        }

        // Row into an existing record.
        virtual void Map(const Row& from, T& to)
        {
            for (auto& rule : m_MapperRules)
                rule->Apply(from, to);
            for (auto& sub : m_SubMappers)
                sub->Apply(from, &to);
        }

        // Records into a new table, with the header row on top when the mapper has headers.
        Table Map(const std::vector<T>& from) override
        {
            Table result;
            for (const T& record : from)
            {
                if (m_CollectionSubMappers.empty())
                {
                    result.push_back(MapRecord(record));
                    continue;
                }
                // Failures of the record's own columns surface even though the row is not kept.
                MapRecord(record);
                for (auto& [groupBy, wrappers] : m_CollectionSubMappers)
                {
                    Table merged = MergedGroupRows(record, groupBy, wrappers);
                    for (Row& row : merged)
                        result.push_back(std::move(row));
                }
            }
            if (m_Headers)
                result.insert(result.begin(), *m_Headers);
            return result;
        }

        // Table into new records. A first row that repeats the first header is skipped.
        // A failing row is logged and its failure raised; there is no partial result.
        std::vector<T> Map(const Table& from) override
        {
            std::vector<T> result;
            Table buffer;
            bool hasRecord = false;
            for (size_t i = StartRow(from); i < from.size(); ++i)
            {
                const Row& row = from[i];
                try
                {
                    if (m_CollectionSubMappers.empty())
                    {
                        result.push_back(MapRecord(row));
                        continue;
                    }
                    const std::string key = m_CollectionSubMappers.front().first(row);
                    if (!key.empty())
                    {
                        if (!buffer.empty())
                        {
                            Flush(key, row, buffer, hasRecord ? &result.back() : nullptr);
                            buffer.clear();
                        }
                        result.push_back(MapRecord(row));
                        hasRecord = true;
                    }
                    buffer.push_back(row);
                    if (i + 1 == from.size())
                    {
                        Flush(key, row, buffer, hasRecord ? &result.back() : nullptr);
                        buffer.clear();
                    }
                }
                catch (...)
                {
                    detail::LogFailedRow(i, Engine::DemangledName(typeid(*this)), row, std::current_exception());
                    throw;
                }
            }
            return result;
        }

        // An untyped record into an existing row; an absent record writes nothing.
        void Map(const Boxed& from, Row& result)
        {
            if (from.IsAbsent())
                return;
            Map(Helpers::UnboxRecord<T>(from), result);
        }

        // A new record from one row.
        T Map(const Row& from) override { return MapRecord(from); }
        // A new row from one record.
        Row Map(const T& to) override { return MapRecord(to); }

        Boxed MapObject(const Row& from) override { return Boxed::Of<T>(MapRecord(from)); }
        Boxed MapObject(const Table& from) override { return Boxed::Of(Map(from)); }
        // The items that are T records, in order; others are skipped.
        Boxed MapObject(const std::vector<Boxed>& from) override
        {
            std::vector<T> records;
            for (const Boxed& item : from)
                if (const T* record = item.TryGet<T>())
                    records.push_back(*record);
            return Boxed::Of(Map(records));
        }

        // A fresh row of RowListSize empty cells.
        virtual Row CreateInstance(const T& /*to*/)
        {
            return Row(static_cast<size_t>(std::max(m_RowListSize, 0)), Cell(std::string()));
        }
        // A new record.
        virtual T CreateInstance(const Row& /*from*/) { return T{}; }

        // Fills members from a group of rows, another way than the grouped nested mappers:
        // a mapper that maps tables fills the member with the group's records (the first
        // one for a member that is not a collection); any other mapper appends one mapped
        // value per row to the member's list.
        void ProcessGroup(const std::vector<GroupedMapper>& subMappers, const Table& groupedRows, T& instance)
        {
            for (const auto& [accessor, mapper, groupBy] : subMappers)
            {
                if (auto* tableMapper = dynamic_cast<IMapper<Table>*>(mapper))
                {
                    Boxed result = tableMapper->MapObject(groupedRows);
                    const auto& field = accessor.Field();
                    const bool list = result.Type() != nullptr && result.Type()->IsCollection();
                    if (field != nullptr && !IsEnumerableType(field->Type()) && list)
                    {
                        if (result.Count() > 0)
                            Helpers::PropertyHelper::SetPropertyValue(instance, result.ElementAt(0), accessor);
                    }
                    else
                    {
                        Helpers::PropertyHelper::SetPropertyValue(instance, result, accessor);
                    }
                    continue;
                }
                const auto& field = accessor.Field();
                if (field == nullptr || mapper == nullptr)
                    continue;
                const Engine::Reflect::Instance target = Engine::Reflect::Instance::Of(instance);
                Boxed list = field->GetValue(target);
                if (!list.Type()->IsCollection())
                    continue;
                for (const Row& row : groupedRows)
                    list.Append(mapper->MapObject(row));
                field->SetValue(target, list);
            }
        }

    protected:
        T MapRecord(const Row& from)
        {
            T record = CreateInstance(from);
            Map(from, record);
            return record;
        }

        Row MapRecord(const T& from)
        {
            Row row = CreateInstance(from);
            Map(from, row);
            return row;
        }

    private:
        using Wrappers = std::vector<std::unique_ptr<ISubMapper<T>>>;

        template <typename Accessor, typename MapperT>
        static std::unique_ptr<ISubMapper<T>> MakeWrapper(Accessor expr, std::shared_ptr<MapperT> mapper)
        {
            using TSub = typename MapperT::RecordType;
            using Owner = typename detail::AccessorOwner<Accessor>::type;
            std::shared_ptr<BaseIndexMapper<TSub>> nested = std::move(mapper);
            if constexpr (std::is_base_of_v<Owner, T>)
                return std::make_unique<SubMapperWrapper<T, TSub>>(Helpers::MemberAccessor<T>(std::move(expr)),
                                                                   std::move(nested));
            else
            {
                static_assert(std::is_base_of_v<T, Owner>, "the member must belong to the record or a derived record");
                return std::make_unique<SubMapperWrapperExtended<T, TSub, Owner>>(
                    Helpers::MemberAccessor<Owner>(std::move(expr)), std::move(nested));
            }
        }

        Wrappers& GroupFor(const GroupBy& groupBy)
        {
            for (auto& [existing, wrappers] : m_CollectionSubMappers)
                if (existing == groupBy)
                    return wrappers;
            m_CollectionSubMappers.emplace_back(groupBy, Wrappers{});
            return m_CollectionSubMappers.back().second;
        }

        size_t StartRow(const Table& from) const
        {
            if (!m_Headers || m_Headers->empty() || !m_Headers->front().has_value() || from.empty())
                return 0;
            const Row& first = from.front();
            if (first.size() < 2 || !first.front().has_value())
                return 0;
            return detail::LowerAscii(*first.front()) == detail::LowerAscii(*m_Headers->front()) ? 1 : 0;
        }

        // Hands the buffered rows to every group whose key for `row` is `key`.
        void Flush(const std::string& key, const Row& row, const Table& buffer, T* record)
        {
            for (auto& [groupBy, wrappers] : m_CollectionSubMappers)
            {
                if (groupBy(row) != key)
                    continue;
                for (auto& wrapper : wrappers)
                    wrapper->Apply(buffer, record);
            }
        }

        Table MergedGroupRows(const T& record, const GroupBy& groupBy, Wrappers& wrappers)
        {
            Table merged;
            bool first = true;
            for (auto& wrapper : wrappers)
            {
                Table rows = wrapper->Apply(record, Table{});
                for (Row& row : rows)
                    Map(record, row);
                if (first)
                {
                    merged = std::move(rows);
                    first = false;
                    continue;
                }
                for (size_t p = 0; p < rows.size(); ++p)
                {
                    Row& row = rows[p];
                    if (p < merged.size() && groupBy(merged[p]) == groupBy(row) && MergeInto(merged[p], row))
                        continue;
                    merged.push_back(std::move(row));
                }
            }
            return merged;
        }

        // Copies the row's cells into the merged row where the merged cell is empty or
        // already equal; false when no cell qualified.
        static bool MergeInto(Row& merged, const Row& row)
        {
            bool any = false;
            for (size_t c = 0; c < merged.size() && c < row.size(); ++c)
            {
                const bool fill = detail::CellIsEmpty(merged[c]) && !detail::CellIsEmpty(row[c]);
                if (fill || merged[c] == row[c])
                {
                    merged[c] = row[c];
                    any = true;
                }
            }
            return any;
        }

    protected:
        int m_RowListSize;
        std::vector<std::unique_ptr<IndexMappingRule<T>>> m_MapperRules;
        std::vector<std::unique_ptr<ISubMapper<T>>> m_SubMappers;
        // Grouping function to its nested mappers, in the order the functions were first added.
        std::vector<std::pair<GroupBy, Wrappers>> m_CollectionSubMappers;
        std::optional<Row> m_Headers;
    };
} // namespace Korvel::Framework::Core::Mapping
