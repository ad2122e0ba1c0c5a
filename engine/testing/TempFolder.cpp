/*
 * Makes a uniquely named directory on construction and deletes it on destruction.
 */
#include "engine/testing/TempFolder.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/io/DataFolder.h"
#include "engine/io/Settings.h"

namespace engine {

TempFolder::TempFolder(bool asDataFolder) : asDataFolder_(asDataFolder) {
    std::string templ = (std::filesystem::temp_directory_path() / "shelter-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, so templ must be writable and holds the real name
    // afterwards.
    if (::mkdtemp(templ.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = templ;
    if (asDataFolder_) {
        // The override goes in first so that Reload reads from the new folder.
        DataFolder::SetOverride(path_);
        Settings::Reload();
    }
}

TempFolder::~TempFolder() {
    if (asDataFolder_) DataFolder::SetOverride({});
    std::error_code ec;
    // The error_code overload keeps a failed delete from throwing out of the destructor.
    std::filesystem::remove_all(path_, ec);
}

}  // namespace engine
