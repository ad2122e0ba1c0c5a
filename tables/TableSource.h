#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tables/TableBytes.h"

// Where the table registry gets its table files: a request by resource name whose finish callback
// runs later (never inside the request), and the bytes of a delivered resource.
class TableSource {
public:
    using Finish = std::function<void(int32_t resid, const std::string& param)>;

    virtual ~TableSource() = default;
    // Asks for the resource `name`; `finish` runs later with `param`. No callback follows when the
    // resource cannot be found.
    virtual void Request(const std::string& name, Finish finish, const std::string& param) = 0;
    // The bytes of a delivered resource with their owner, or none.
    virtual std::optional<TableBytes> Bytes(const std::string& name) = 0;
    // The file a resource comes from, for messages; the name itself where there is no file.
    virtual std::string FileOf(const std::string& name) const { return name; }
};
