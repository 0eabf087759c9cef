#pragma once
// Reads the typed fields of one table record from its JSON object. A field that is
// absent or null takes its default quietly; a field of the wrong type takes its default,
// logs a warning naming table, record and field, and is counted as a problem.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "core/BigNumber.h"
#include "platform/Math.h"

namespace dino {

class RecordReader {
public:
    RecordReader(std::string_view table, std::string_view id, const nlohmann::ordered_json& record,
                 std::vector<std::string>& problems);

    std::string String(const char* field);
    int Int(const char* field);
    float Float(const char* field);
    // Money as BigNumber text; text that is not a number gives 0 and is a problem.
    BigNumber Money(const char* field, const std::string& text);
    // Six or eight hexadecimal digits; anything else gives black and is a problem.
    platform::Color HexColor(const char* field, const std::string& text);
    // Reports a value of the right type that the field does not allow; why says what
    // the record uses instead.
    void Reject(const char* field, std::string_view why);

private:
    const nlohmann::ordered_json* Find(const char* field) const;
    void WrongType(const char* field, std::string_view expected, const nlohmann::ordered_json& v);

    std::string_view table_;
    std::string_view id_;
    const nlohmann::ordered_json& record_;
    std::vector<std::string>& problems_;
};

}  // namespace dino
