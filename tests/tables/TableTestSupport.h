/*
 * Puts the arrival of tables under a test's control: bytes are stored by name, and a request for a
 * known name waits until the test delivers it. Reading the bytes is separate from delivery, so
 * tables can arrive in whatever order a test chooses.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tables/TableSource.h"

// A table source that holds bytes by name and delivers requests only when told to.
class FakeTableSource : public TableSource {
public:
    struct Pending {
        std::string name;
        Finish finish;
        std::string param;
    };

    void Put(const std::string& name, std::vector<uint8_t> bytes) { bytes_[name] = std::move(bytes); }
    void PutAbsent(const std::string& name) { absent_[name] = true; }

    void Request(const std::string& name, Finish finish, const std::string& param) override {
        requested.push_back(name);
        // A name neither put nor marked absent is recorded in requested but never becomes pending,
        // so its finish is not called.
        if (bytes_.count(name) != 0 || absent_.count(name) != 0) {
            pending.push_back({name, std::move(finish), param});
        }
    }
    std::optional<TableBytes> Bytes(const std::string& name) override {
        auto it = bytes_.find(name);
        if (it == bytes_.end()) return std::nullopt;
        return TableBytes::Owning(it->second);
    }

    // Delivers the pending request of this name.
    void Deliver(const std::string& name) {
        for (auto it = pending.begin(); it != pending.end(); ++it) {
            if (it->name == name) {
                // Moved out and erased before the call, because finish may request again and
                // change the vector under the iterator.
                Pending p = std::move(*it);
                pending.erase(it);
                p.finish(++resid_, p.param);
                return;
            }
        }
    }

    std::vector<std::string> requested;
    std::vector<Pending> pending;

private:
    std::map<std::string, std::vector<uint8_t>> bytes_;
    std::map<std::string, bool> absent_;
    int32_t resid_ = 0;
};
