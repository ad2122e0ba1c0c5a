// Update lists ("name:digest#..."): the list written out reads back to the same entries, and every
// name that maps to a path stays inside the download folder.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/support/FuzzCheck.h"
#include "fuzz/support/FuzzScratch.h"
#include "platform/UnpackTarget.h"
#include "platform/VersionList.h"

namespace {

// Entries without a digest are skipped and parts after the second are dropped: "a:1:9#b" keeps
// only a with 1.
VersionList Read(const std::string& text) {
    VersionList list;
    for (const auto& entry : VersionList::Split(text, '#')) {
        const auto parts = VersionList::Split(entry, ':');
        if (parts.size() > 1) list.Set(parts[0], parts[1]);
    }
    return list;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzScratch scratch;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const VersionList list = Read(text);
    // The first read has already dropped what does not fit the format, so the entries are compared
    // and not the input text.
    const VersionList again = Read(list.Write());
    FUZZ_CHECK(again.Entries() == list.Entries(), "a written list reads back to the same entries");

    const std::filesystem::path root = scratch.Box();
    const UnpackTarget folder(root);
    for (const auto& [name, digest] : list.Entries()) {
        FUZZ_CHECK(list.Find(name) != nullptr && *list.Find(name) == digest, "an entry is found by name");
        const auto path = folder.Resolve(name);
        // This holds one way only: a mapped name must be safe, but a safe name may still get no
        // path.
        FUZZ_CHECK(!path || UnpackTarget::IsSafeName(name), "only safe names map to paths");
        if (!path) continue;
        // Both paths are compared as text, without following links on disk. A path like
        // root/a/../../x turns into "../x", and its first part gives it away.
        const auto inside = path->lexically_normal().lexically_relative(root.lexically_normal());
        FUZZ_CHECK(!inside.empty() && *inside.begin() != "..", "a mapped name stays inside the folder");
    }
    return 0;
}
