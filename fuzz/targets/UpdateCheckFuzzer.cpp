// The table update check: the input, split at its first NUL, is a server list and a local list. The
// local list the check writes reads back as exactly the bytes written, and the next check reads it
// back to the same entries.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/FilePath.h"
#include "engine/core/LogCapture.h"
#include "engine/io/DataFolder.h"
#include "fuzz/support/FuzzCheck.h"
#include "fuzz/support/FuzzScratch.h"
#include "platform/UpdataDataManger.h"
#include "platform/VersionList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzScratch scratch;
    scratch.Reset(data, size);
    engine::DataFolder::SetOverride(scratch.Box());
    engine::LogCapture quiet;
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t nul = input.find('\0');
    const std::string server = input.substr(0, nul);
    const std::string local = nul == std::string::npos ? std::string() : input.substr(nul + 1);

    UpdataDataManger& m = UpdataDataManger::Instance();
    m.localVersionData.Clear();
    m.updateVersionData.Clear();
    m.CheckUpdataFile(server, local);
    const std::string listPath = FilePath::GetDataFilePath(m.localres + m.md5File);
    if (!std::filesystem::exists(listPath)) return 0;
    const std::string written = m.localVersionData.Write();
    const std::string readBack = VersionList::ReadFile(listPath);
    FUZZ_CHECK(readBack == written, "the local list reads back as the bytes written");

    // Read the way the next check reads a local list: every entry a name and a digest, no name twice,
    // the same entries in the same order.
    VersionList again;
    for (const auto& entry : VersionList::Split(readBack, '#')) {
        const auto parts = VersionList::Split(entry, ':');
        FUZZ_CHECK(parts.size() >= 2, "every written entry has a name and a digest");
        FUZZ_CHECK(!again.Contains(parts[0]), "no name is written twice");
        again.Add(parts[0], parts[1]);
    }
    FUZZ_CHECK(again.Entries() == m.localVersionData.Entries(), "the written list reads back to its entries");
    return 0;
}
