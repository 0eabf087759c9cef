/*
 * Converts the fields of one JSON record, replacing what it cannot use with a default instead of
 * throwing. Find() separates absent from present fields, each typed reader then checks the JSON
 * type, and each failure goes through Reject(), which both logs it and adds it to the table's
 * problem list. Money() and HexColor() work on text that the caller has already read with
 * String().
 */
#include "data/RecordReader.h"

#include <cmath>
#include <limits>

#include "core/Common.h"
#include "platform/Log.h"

namespace dino {

using platform::Log;

// The reader keeps views and references, not copies, so the names, the record and the problem list
// must outlive it. TableBase creates one reader per record.
RecordReader::RecordReader(std::string_view table, std::string_view id,
                           const nlohmann::ordered_json& record, std::vector<std::string>& problems)
    : table_(table), id_(id), record_(record), problems_(problems) {}

const nlohmann::ordered_json* RecordReader::Find(const char* field) const {
    auto it = record_.find(field);
    // An explicit null counts as absent, so it gives the default without a problem.
    if (it == record_.end() || it->is_null()) return nullptr;
    return &*it;
}

void RecordReader::Reject(const char* field, std::string_view why) {
    std::string line = fmt::format("{}: record \"{}\" field \"{}\" {}", table_, id_, field, why);
    // Logged before the move below gives the string away.
    Log::Warning(line);
    problems_.push_back(std::move(line));
}

void RecordReader::WrongType(const char* field, std::string_view expected,
                             const nlohmann::ordered_json& v) {
    Reject(field, fmt::format("should be {}, not {}; using the default", expected, v.type_name()));
}

std::string RecordReader::String(const char* field) {
    const auto* v = Find(field);
    if (v == nullptr) return {};
    if (!v->is_string()) {
        WrongType(field, "a string", *v);
        return {};
    }
    return v->get<std::string>();
}

int RecordReader::Int(const char* field) {
    const auto* v = Find(field);
    if (v == nullptr) return 0;
    if (!v->is_number()) {
        WrongType(field, "an integer", *v);
        return 0;
    }
    // 3.0 is an integer written by a tool; 3.5 or 1e12 is not.
    double d = v->get<double>();
    // The range is tested before the cast, because converting a double that does not fit an int is
    // undefined behaviour.
    if (d != std::floor(d) || d < std::numeric_limits<int>::min() ||
        d > std::numeric_limits<int>::max()) {
        Reject(field, fmt::format("should be an integer, not {}; using 0", v->dump()));
        return 0;
    }
    return static_cast<int>(d);
}

float RecordReader::Float(const char* field) {
    const auto* v = Find(field);
    if (v == nullptr) return 0.0f;
    if (!v->is_number()) {
        WrongType(field, "a number", *v);
        return 0.0f;
    }
    return v->get<float>();
}

BigNumber RecordReader::Money(const char* field, const std::string& text) {
    // A missing or mistyped field arrives here as "", and String() has already reported the wrong
    // type, so nothing is reported twice.
    if (text.empty()) return {};
    auto parsed = BigNumber::Parse(text);
    if (!parsed) {
        Reject(field, fmt::format("\"{}\" is not a number; using 0", text));
        return {};
    }
    return *parsed;
}

platform::Color RecordReader::HexColor(const char* field, const std::string& text) {
    if (text.empty()) return platform::Color::Black();
    // "FF8000" passes; "#FF8000" fails on the "#" and "FFF" on its length, so HexToColor()
    // receives only six or eight hex digits.
    bool hex = text.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
    if (!hex || (text.size() != 6 && text.size() != 8)) {
        Reject(field, fmt::format("\"{}\" is not six or eight hex digits; using black", text));
        return platform::Color::Black();
    }
    return Common::HexToColor(text);
}

}  // namespace dino
