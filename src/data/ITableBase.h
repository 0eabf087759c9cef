#pragma once
// Marker base of every game table, so that tables of different records share one store.
#include <string>
#include <vector>

namespace dino {

class ITableBase {
public:
    virtual ~ITableBase() = default;

    // False when the text was not a JSON object document; the table is then empty.
    // A table built empty is valid.
    virtual bool IsValid() const = 0;
    // Every field or record that could not be read as its type, one line each, in
    // document order. The table still answers lookups (with defaults for those fields).
    virtual const std::vector<std::string>& Problems() const = 0;
};

}  // namespace dino
