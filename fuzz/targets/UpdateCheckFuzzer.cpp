// The table update check: the input, split at its first NUL, is a server list and a local list. The
// local list the check writes reads back as exactly the bytes written, and a second check on what it
// wrote never fails on it.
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

    const engine::LogCapture second;
    m.localVersionData.Clear();
    m.updateVersionData.Clear();
    m.CheckUpdataFile(server, readBack);
    FUZZ_CHECK(!second.Contains(engine::LogLevel::Exception, "CheckUpdataFile"),
               "a check never fails on the list the last one wrote");
    return 0;
}
