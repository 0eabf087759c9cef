#pragma once
// One analytics back-end as the game sees it: a user id, a dependency check, and
// named events with optional parameters.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace dino {

enum class DependencyStatus { Available, UnavailableOther };

inline std::string_view ToString(DependencyStatus status) {
    return status == DependencyStatus::Available ? "Available" : "UnavailableOther";
}

class IAnalyticsSink {
public:
    virtual ~IAnalyticsSink() = default;
    virtual void SetUserId(std::string userId) = 0;
    // Whether the back-end can take events now.
    virtual DependencyStatus CheckDependencies() = 0;
    // parameters: a JSON object, or null for none. Failures are logged, never raised.
    virtual void Send(std::string_view name, const nlohmann::json& parameters) = 0;
};

}  // namespace dino
