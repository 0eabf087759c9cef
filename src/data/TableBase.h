#pragma once
// A keyed game table parsed from one JSON document: each member is a record id, each
// member value an object of that record's fields. Member order is kept; it is the order
// of GetListID() and of every search.
//
// Parsing never throws. Text that is not a JSON object leaves the table empty and
// invalid. A member whose value is not an object is skipped; a field of the wrong type
// takes its default. Both log a warning and are listed in Problems(), so that a loader
// can refuse such a table (TableFromText does) while a lenient caller still gets every
// good record.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/ITableBase.h"
#include "data/RecordReader.h"
#include "platform/Log.h"

namespace dino {

// Hash that lets the tables look up a string_view without building a string.
struct TableKeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

// T is a record with `static T Read(RecordReader&)`.
template <class T>
class TableBase : public ITableBase {
public:
    TableBase() = default;
    TableBase(std::string_view className, std::string_view content) : className_(className) {
        Parse(content);
    }

    bool IsValid() const override { return valid_; }
    const std::vector<std::string>& Problems() const override { return problems_; }

    int Count() const { return static_cast<int>(listID_.size()); }
    // Ids in document order.
    const std::vector<std::string>& GetListID() const { return listID_; }
    bool ContainsKey(std::string_view key) const { return Find(key) != nullptr; }

    // The record, or an empty one (every field zero or empty) after logging the miss.
    const T& Data(std::string_view key) const {
        if (const T* record = Find(key)) return *record;
        platform::Log::Error("Not ContainsKey : {0}", key);
        return Empty();
    }

protected:
    // Null for an id the table lacks; field accessors use it to give their own defaults.
    const T* Find(std::string_view key) const {
        auto it = tableData_.find(key);
        return it == tableData_.end() ? nullptr : &it->second;
    }
    static const T& Empty() {
        static const T empty{};
        return empty;
    }
    // For checks of the whole table that a derived table adds.
    void AddProblem(std::string line) {
        platform::Log::Error(line);
        problems_.push_back(std::move(line));
    }

private:
    void Parse(std::string_view content) {
        auto root = nlohmann::ordered_json::parse(content, nullptr, false);
        if (root.is_discarded() || !root.is_object()) {
            valid_ = false;
            AddProblem(fmt::format("{}: the text is not a JSON object document", className_));
            return;
        }
        for (const auto& [id, value] : root.items()) {
            if (!value.is_object()) {
                std::string line = fmt::format(
                    "{}: record \"{}\" should be an object, not {}; "
                    "skipped",
                    className_, id, value.type_name());
                platform::Log::Warning(line);
                problems_.push_back(std::move(line));
                continue;
            }
            RecordReader reader(className_, id, value, problems_);
            if (tableData_.emplace(id, T::Read(reader)).second) listID_.push_back(id);
        }
    }

    std::string className_;
    bool valid_ = true;
    std::unordered_map<std::string, T, TableKeyHash, std::equal_to<>> tableData_;
    std::vector<std::string> listID_;
    std::vector<std::string> problems_;
};

// The strict load used by the table store: a table whose text is not valid, or that has
// any problem, gives null and the reason (its first problem) in error.
template <class Table>
std::unique_ptr<Table> TableFromText(std::string_view text, std::string& error) {
    auto table = std::make_unique<Table>(text);
    if (table->Problems().empty()) return table;
    error = table->Problems().front();
    if (table->Problems().size() > 1)
        error += fmt::format(" (and {} more)", table->Problems().size() - 1);
    return nullptr;
}

}  // namespace dino
