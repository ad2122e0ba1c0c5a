#pragma once

#include "tables/TableSource.h"

// Table files through the resource manager: a request per name, the bytes of the delivered text asset.
class ResourceTableSource : public TableSource {
public:
    void Request(const std::string& name, Finish finish, const std::string& param) override;
    // The resource cache's own bytes, shared with the table: no copy.
    std::optional<TableBytes> Bytes(const std::string& name) override;
    std::string FileOf(const std::string& name) const override;
};
