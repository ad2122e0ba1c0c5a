/*
 * Fetches files over HTTP with resume, unpacks gzip and zip archives, and starts the copy of the
 * packaged first-run archive. A download asks for the length, opens or continues the file, then
 * moves bytes from the HTTP thread through a locked Pipe to the disk, one buffer per frame; at the
 * end HandOn picks the unpacking routine by the url's ending. The routines run as coroutines on
 * the component and share its counters runFram and runIndex, so jobs that overlap shift each
 * other's progress cadence. The HTTP callbacks touch only the Pipe and captured copies, never the
 * component.
 */
#include "platform/DownLoadHelper.h"

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <mutex>
#include <vector>

#include "core/FilePath.h"
#include "core/FileUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "platform/FolderAssetCopy.h"
#include "platform/GzipFileReader.h"
#include "platform/HttpClient.h"
#include "platform/NoLinkFile.h"
#include "platform/UnpackTarget.h"
#include "platform/UpdateManager.h"
#include "platform/ZipArchiveReader.h"

namespace fs = std::filesystem;

namespace {

// The size test comes first, since the subtraction would wrap around for a string shorter than the
// tail.
bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

void Call(const DownLoadHelper::CompleteCallback& cb, bool ok) {
    if (cb) cb(ok);
}
void Report(const DownLoadHelper::ProgressCallback& cb, const std::string& text, float fraction) {
    if (cb) cb(text, fraction);
}

// A name from an archive as it may be logged: control bytes shown as '?'.
std::string Printable(std::string name) {
    for (char& c : name) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    }
    return name;
}

// Compares resolved paths, so "a/../b" equals "b". weakly_canonical is used because the files need
// not exist yet.
bool SamePath(const std::string& a, const std::string& b) {
    std::error_code ec;
    return fs::weakly_canonical(a, ec) == fs::weakly_canonical(b, ec);
}

// Bytes received on the HTTP thread, waiting for the frame that writes them.
struct Pipe {
    // Guards the fields below, which the HTTP callbacks and the frame routine both use.
    std::mutex lock;
    std::deque<std::string> chunks;
    // The total size of what is in chunks; it has to change together with the queue under the
    // lock, as pausing and resuming depend on it.
    size_t buffered = 0;
    // 0 until the first body bytes arrive; that first call also decides restart.
    long status = 0;
    bool restart = false;  // a full reply to a range request: start the file again
    bool done = false;
    // Set by the sink when it refuses data, cleared by the routine, which then calls Resume.
    bool paused = false;
    HttpClient::Response result;
};

// The fill level, 2 MiB, at which the sink pauses the transfer. It is tested before a block is
// queued, so buffered can go above it by less than one block.
constexpr size_t kPipeHigh = 2 * DownLoadHelper::kBufferSize;

// Rounds to two decimals, halves to even, and writes no trailing zeros.
std::string Percent2(double value) {
    // nearbyint follows the thread's rounding mode, so the mode is set for this one call and put
    // back for other code. 0.125 becomes 12.5 hundredths and rounds to 12, giving "0.12".
    const int old = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double cents = std::nearbyint(value * 100);
    std::fesetround(old);
    const bool negative = cents < 0;
    const long long c = static_cast<long long>(std::fabs(cents));
    std::string out = (negative ? "-" : "") + std::to_string(c / 100);
    const long long frac = c % 100;
    if (frac != 0) {
        // A fraction below 10 needs its leading zero: 1205 hundredths give "12.05", while 1250
        // give "12.50" and then "12.5" once the last zero is dropped.
        out += "." + std::string(frac < 10 ? "0" : "") + std::to_string(frac);
        if (out.back() == '0') out.pop_back();
    }
    return out;
}

}  // namespace

engine::Ref<DownLoadHelper>& DownLoadHelper::Instance() {
    static engine::Ref<DownLoadHelper> instance;
    return instance;
}

DownLoadHelper* DownLoadHelper::GetInstance() {
    if (DownLoadHelper* d = Instance().get()) return d;
    engine::GameObject* root = engine::GameObject::Find("AppMain");
    if (root == nullptr) {
        engine::Log::Error("DownLoadHelper: no AppMain object");
        return nullptr;
    }
    DownLoadHelper* d = root->AddComponent<DownLoadHelper>();
    // Set here as well as in Awake, so the next call finds the component whether or not Awake has
    // already run.
    Instance() = d;
    return d;
}

DownLoadHelper::DownLoadHelper() = default;
DownLoadHelper::~DownLoadHelper() = default;

void DownLoadHelper::Awake() {
    // The first component to wake is kept; a second one does not replace it.
    if (!Instance()) Instance() = this;
}

void DownLoadHelper::OnDestroy() {
    if (Instance().get() == this) Instance().reset();
    // The installed pointer does not own the helper, which is destroyed with this component, so it
    // is withdrawn here. The comparison leaves a helper installed by someone else in place.
    if (ownAssetCopy && AssetCopy::Current() == ownAssetCopy.get()) {
        AssetCopy::Install(nullptr);
    }
}

bool DownLoadHelper::CadenceDue() {
    // With updateFram at 2 and runFram at 0 the calls give false, false, true, and then the count
    // starts over.
    if (runFram == updateFram) {
        runFram = 0;
        return true;
    }
    ++runFram;
    return false;
}

std::string DownLoadHelper::DownloadProgressText(int64_t length, int64_t countLength) {
    // The caller must rule out a countLength of 0. The kb figures are cut to whole numbers while
    // the percentage uses the bytes: 1536 of 4096 shows 1kb, 4kb and 37.5%.
    const double pct = static_cast<double>(length) / static_cast<double>(countLength) * 100;
    return "已下载:" + std::to_string(length / 1024) + "kb /" + std::to_string(countLength / 1024) + "kb" +
           "下载进度:" + Percent2(pct) + "%";
}

void DownLoadHelper::StartDownload(const std::string& url, const std::string& saveFile,
                                   const std::string& outFile, CompleteCallback onCompleteCallback,
                                   ProgressCallback onProgressCallback) {
    // The routine takes its arguments by value, so they live in the coroutine frame while it
    // waits; references to the caller's strings could dangle after the first wait.
    StartCoroutine(
        FPointDownload(url, saveFile, outFile, std::move(onCompleteCallback), std::move(onProgressCallback)));
}

void DownLoadHelper::StartUnZip(const std::string& ZipFile, const std::string& outFile,
                                CompleteCallback onCompleteCallback, ProgressCallback onProgressCallback,
                                bool isUnZipOverRelease) {
    engine::Log::Info("StartUnZip ZipFile==  " + ZipFile + "    outFile  =" + outFile);
    StartCoroutine(UnZip(ZipFile, outFile, std::move(onCompleteCallback), std::move(onProgressCallback),
                         isUnZipOverRelease));
}

void DownLoadHelper::HandOn(const std::string& url, const std::string& saveFile, const std::string& outFile,
                            const CompleteCallback& onComplete, const ProgressCallback& onProgress,
                            bool announce) {
    // The ending of the url decides, not that of saveFile, and the match is case-sensitive. With
    // any other ending the saved file is itself the result, and outFile is not used.
    if (EndsWith(url, ".gz")) {
        StartCoroutine(UnGZ(saveFile, outFile, onComplete, onProgress));
    } else if (EndsWith(url, ".zip")) {
        // announce is false when the file was already complete and nothing was transferred.
        if (announce) Report(onProgress, "下载完成，准备解压", 1);
        StartCoroutine(UnZip(saveFile, outFile, onComplete, onProgress, true));
    } else {
        // For a plain file the completion callback runs before the last progress text.
        Call(onComplete, true);
        Report(onProgress, "下载完成", 1);
    }
}

// Works in phases: length request, opening the file, transfer, size check, hand-over. Each early
// exit before the hand-over reports failure once; after it, HandOn or the unpacking routine makes
// the completion call.
engine::Routine DownLoadHelper::FPointDownload(std::string url, std::string saveFile, std::string outFile,
                                               CompleteCallback onComplete, ProgressCallback onProgress) {
    const std::string safeUrl = HttpClient::LogSafeUrl(url);
    const bool unpacks = EndsWith(url, ".gz") || EndsWith(url, ".zip");
    if (unpacks && SamePath(saveFile, outFile)) {
        // Unpacking a file onto itself would destroy it while it is read.
        engine::Log::Error("Exception url=" + safeUrl + " e=download and unpack paths are the same");
        Call(onComplete, false);
        co_return;
    }

    // The length request.
    auto length = std::make_shared<Pipe>();
    {
        // A GET given up as soon as its headers are in; only the announced length is kept.
        HttpClient::Request req;
        req.url = url;
        req.timeoutMs = lengthTimeoutMs;
        req.connectTimeoutMs = lengthTimeoutMs;
        // The sink gives up on the first body bytes, so this request ends with an abort of its own
        // making; a reply without a body ends with no error.
        HttpClient::Shared().Start(
            std::move(req),
            [length](HttpClient::Response& r) {
                std::lock_guard<std::mutex> g(length->lock);
                length->result = r;
                length->done = true;
            },
            [](long, const char*, size_t) { return HttpClient::SinkResult::Abort; });
    }
    for (;;) {
        {
            // The guard's scope ends before the wait. Holding the lock across a suspended frame
            // would block the HTTP thread.
            std::lock_guard<std::mutex> g(length->lock);
            if (length->done) break;
        }
        co_await engine::NextFrame{};
    }
    int64_t countLength = 0;
    bool lengthKnown = true;
    {
        std::lock_guard<std::mutex> g(length->lock);
        const auto& r = length->result;
        // "aborted by receiver" is the expected end here, because the sink itself asked for it;
        // other errors mean that the headers cannot be relied on.
        const bool headersIn = r.responded && (r.error.empty() || r.error == "aborted by receiver");
        if (!headersIn || r.status >= 400) {
            // Without the length the partial file cannot be matched to the server's: start over.
            const std::string why = r.error.empty() ? "HTTP status " + std::to_string(r.status) : r.error;
            engine::Log::Warning("Download " + safeUrl + ": length request failed (" + why +
                                 "), starting again from byte 0");
            lengthKnown = false;
        } else {
            countLength = r.contentLength;
        }
    }

    // The file: new, or continued from its end.
    std::error_code ec;
    int64_t offset = 0;
    std::FILE* file = nullptr;
    // Paths containing "_txtpkg" are fetched whole each time: a file already there is neither
    // continued nor taken as complete.
    const bool table = saveFile.find("_txtpkg") != std::string::npos;
    fs::create_directories(fs::path(saveFile).parent_path(), ec);
    // symlink_status looks at the link itself, where exists below would follow it to its target.
    // This check therefore has to come before the file is examined or opened.
    if (fs::is_symlink(fs::symlink_status(saveFile, ec))) {
        // A link in the file's place is taken away, never written through.
        engine::Log::Error("Download: removed the link in the place of " + saveFile);
        fs::remove(saveFile, ec);
    }
    if (!lengthKnown) {
        fs::remove(saveFile, ec);
        file = NoLinkFile::Open(saveFile, NoLinkFile::Mode::Create);
    } else if (!fs::exists(saveFile, ec) || table) {
        file = NoLinkFile::Open(saveFile, NoLinkFile::Mode::Create);
    } else {
        offset = static_cast<int64_t>(fs::file_size(saveFile, ec));
        // On error file_size returns the largest unsigned value, which the cast turns into -1, so
        // the offset is put back to 0.
        if (ec) offset = 0;
        // A file at least as long as announced counts as complete: with 5000 of 5000 bytes present
        // there is no transfer, only the hand-over.
        if (countLength - offset <= 0) {
            HandOn(url, saveFile, outFile, onComplete, onProgress, false);
            Refresh();
            co_return;
        }
        file = NoLinkFile::Open(saveFile, NoLinkFile::Mode::Continue);
    }
    if (file == nullptr) {
        // Start over with a new empty file.
        fs::remove(saveFile, ec);
        offset = 0;
        file = NoLinkFile::Open(saveFile, NoLinkFile::Mode::Create);
        if (file == nullptr) {
            engine::Log::Error("Exception url=" + safeUrl + " e=cannot create " + saveFile);
            Call(onComplete, false);
            co_return;
        }
    }

    // The transfer.
    auto pipe = std::make_shared<Pipe>();
    // Copied into locals so that the sink, on the HTTP thread, does not read the component, which
    // may be gone by then.
    const uint64_t cap = maxDownloadBytes;
    const int64_t from = offset;
    HttpClient::Request req;
    req.url = url;
    req.connectTimeoutMs = replyTimeoutMs;
    req.stallSeconds = stallSeconds;
    // The size on disk is also the first missing position: with 1000 bytes present, the request
    // starts at byte 1000.
    if (offset > 0) req.rangeFrom = offset;
    // Only the starting value for the sink, which keeps its own running copy (hence mutable); this
    // local stays 0.
    uint64_t received = 0;
    const uint64_t transfer = HttpClient::Shared().Start(
        std::move(req),
        [pipe](HttpClient::Response& r) {
            std::lock_guard<std::mutex> g(pipe->lock);
            pipe->result = r;
            pipe->done = true;
        },
        [pipe, cap, from, received](long status, const char* data, size_t size) mutable {
            std::lock_guard<std::mutex> g(pipe->lock);
            // Error pages and other replies never reach the file: only the bodies of 200 and 206
            // are queued.
            if (status >= 400 || (status != 200 && status != 206)) return HttpClient::SinkResult::Abort;
            if (pipe->status == 0) {
                pipe->status = status;
                // A range that the server did not honour comes back whole: write it from byte 0.
                if (from > 0 && status == 200) pipe->restart = true;
            }
            // Tested before anything is counted or queued, so a refused block leaves no trace and
            // is not counted twice when it is delivered again.
            if (pipe->buffered >= kPipeHigh) {
                pipe->paused = true;
                return HttpClient::SinkResult::Pause;
            }
            received += size;
            // The cap applies to the whole file, not just to this transfer: continuing at 1.5 GiB
            // under a 2 GiB cap leaves room for 0.5 GiB more. After a restart the old bytes no
            // longer count.
            const uint64_t base = pipe->restart ? 0 : static_cast<uint64_t>(from);
            if (base + received > cap) return HttpClient::SinkResult::Abort;
            pipe->chunks.emplace_back(data, size);
            pipe->buffered += size;
            return HttpClient::SinkResult::Accept;
        });

    // A routine stopped early (its component gone) gives the transfer up too.
    struct AbortOnExit {
        uint64_t id;
        // Runs on every way out, including co_return and the destruction of a suspended routine.
        ~AbortOnExit() { HttpClient::Shared().Abort(id); }
    } abortOnExit{transfer};

    // pipe->restart stays true once set; this flag makes the reopening happen only once.
    bool restarted = false;
    bool failed = false;
    std::string failure;
    for (;;) {
        std::string chunk;
        bool finished = false;
        bool resume = false;
        {
            std::lock_guard<std::mutex> g(pipe->lock);
            // Has to come before the first write. The sink sets restart under the same lock before
            // it queues the first block, so no byte of a full reply can be appended to the old
            // partial file.
            if (pipe->restart && !restarted) {
                restarted = true;
                std::fclose(file);
                file = NoLinkFile::Open(saveFile, NoLinkFile::Mode::Create);
                offset = 0;
            }
            while (!pipe->chunks.empty() && chunk.size() < kBufferSize) {
                std::string& front = pipe->chunks.front();
                // A block that does not fit is split: with 1,040,000 bytes gathered and 16,384 in
                // front, 8,576 are taken and 7,808 stay queued for the next frame.
                const size_t take = std::min(kBufferSize - chunk.size(), front.size());
                chunk.append(front, 0, take);
                if (take == front.size()) {
                    pipe->chunks.pop_front();
                } else {
                    front.erase(0, take);
                }
                pipe->buffered -= take;
            }
            // Only noted here; Resume is called after the lock is released, so that a sink call it
            // sets off can take the lock.
            if (pipe->paused && pipe->buffered < kPipeHigh) {
                pipe->paused = false;
                resume = true;
            }
            // done alone is not enough, since queued blocks may still wait for later frames.
            finished = pipe->done && pipe->chunks.empty();
            if (finished && !pipe->result.error.empty()) {
                failed = true;
                failure = pipe->result.error;
            } else if (finished && pipe->result.status != 200 && pipe->result.status != 206) {
                // No content, not modified and the like leave the file as it was: not a download.
                failed = true;
                failure = "HTTP status " + std::to_string(pipe->result.status);
            }
        }
        if (resume) HttpClient::Shared().Resume(transfer);
        // Catches a failed reopening after a restart, before the null file could be written to.
        if (file == nullptr) {
            failed = true;
            failure = "cannot write " + saveFile;
        }
        if (!chunk.empty() && !failed) {
            if (std::fwrite(chunk.data(), 1, chunk.size(), file) != chunk.size()) {
                failed = true;
                failure = "write error";
            }
            // The progress figure and the final check read the size from the file system, which
            // does not see bytes still in the stdio buffer.
            std::fflush(file);
            if (!failed && CadenceDue()) {
                // The size on disk includes the part kept from an earlier run, so progress of a
                // continued download does not begin at zero.
                const int64_t have = static_cast<int64_t>(fs::file_size(saveFile, ec));
                if (countLength == 0) {
                    failed = true;
                    failure = "no length to measure progress against";
                } else {
                    Report(onProgress, DownloadProgressText(have, countLength),
                           static_cast<float>(have) / static_cast<float>(countLength));
                }
            }
        }
        // The partial file stays on disk, so a later call can continue from its end.
        if (failed) {
            HttpClient::Shared().Abort(transfer);
            if (file) std::fclose(file);
            engine::Log::Error("Exception url=" + safeUrl + " e=" + failure);
            Call(onComplete, false);
            co_return;
        }
        // The pass that writes the last bytes does not end the loop; the next one finds nothing
        // left and checks the result.
        if (finished && chunk.empty()) {
            const int64_t have = static_cast<int64_t>(fs::file_size(saveFile, ec));
            // A transfer can end without an error and still be short: 900 bytes on disk against
            // 1000 announced is a failure. The check is skipped when the length is unknown.
            if (lengthKnown && countLength >= 0 && (ec || have != countLength)) {
                std::fclose(file);
                engine::Log::Error("Exception url=" + safeUrl + " e=the file holds " + std::to_string(have) +
                                   " of " + std::to_string(countLength) + " bytes");
                Call(onComplete, false);
                co_return;
            }
            break;
        }
        co_await engine::NextFrame{};
    }
    // Closed before the hand-over, because the unpacking routines open the same path and may
    // delete it.
    std::fclose(file);
    runFram = 0;
    HandOn(url, saveFile, outFile, onComplete, onProgress, true);
    Refresh();
}

// Unpacks one gzip file, at most one buffer per frame. The progress callback is used only for a
// read error; success is reported through onComplete alone.
engine::Routine DownLoadHelper::UnGZ(std::string ZipFile, std::string outFile, CompleteCallback onComplete,
                                     ProgressCallback onProgress) {
    std::vector<uint8_t> buffer(kBufferSize);
    GzipFileReader reader(maxUnpackBytes);
    std::error_code ec;
    if (!reader.Open(ZipFile)) {
        engine::Log::Error("UnGZ: " + reader.Error());
        Call(onComplete, false);
        co_return;
    }
    fs::create_directories(fs::path(outFile).parent_path(), ec);
    std::string why;
    std::FILE* out = NoLinkFile::Open(outFile, NoLinkFile::Mode::Create, &why);
    if (out == nullptr) {
        engine::Log::Error("UnGZ: cannot create " + outFile + ": " + why);
        Call(onComplete, false);
        co_return;
    }
    for (;;) {
        // With updateFram at 2 the threshold is 1, so counting from 0 runIndex rises on every
        // second pass. It later picks the closing text in UnZip.
        if (runFram == updateFram / 2) {
            runFram = 0;
            ++runIndex;
        } else {
            ++runFram;
        }
        const int64_t n = reader.Read(buffer.data(), buffer.size());
        if (n < 0) {
            std::fclose(out);
            reader.Close();
            // An archive that cannot be read is deleted too; if it stayed, the next download could
            // find it at full length and skip the transfer.
            fs::remove(ZipFile, ec);
            fs::remove(outFile, ec);
            engine::Log::Error("UnGZ: " + reader.Error());
            Report(onProgress, "解压错误", 1);
            Call(onComplete, false);
            co_return;
        }
        if (n == 0) break;
        co_await engine::NextFrame{};
        if (std::fwrite(buffer.data(), 1, static_cast<size_t>(n), out) != static_cast<size_t>(n)) {
            std::fclose(out);
            // A write error says nothing against the archive, so only the partial output is
            // removed.
            fs::remove(outFile, ec);
            engine::Log::Error("UnGZ: write error on " + outFile);
            Call(onComplete, false);
            co_return;
        }
    }
    std::fclose(out);
    reader.Close();
    // The callback runs while the archive still exists; it is deleted only afterwards.
    Call(onComplete, true);
    fs::remove(ZipFile, ec);
    Refresh();
}

// Returns 0 for an empty path, an unreadable archive or too many entries, so callers must not
// divide by the result unchecked.
int DownLoadHelper::GetDecompressedFileSize(const std::string& zipPath, const std::string&) {
    if (zipPath.empty()) return 0;
    ZipArchiveReader reader;
    if (!reader.Open(zipPath)) {
        engine::Log::Error("GetDecompressedFileSize: " + reader.Error());
        return 0;
    }
    const int64_t n = reader.EntryCount();
    if (n < 0) {
        engine::Log::Error("GetDecompressedFileSize: too many entries");
        return 0;
    }
    return static_cast<int>(n);
}

// Unpacks all entries or reports failure: a damaged archive or write error stops at once, a
// refused entry only after the rest has been gone through.
engine::Routine DownLoadHelper::UnZip(std::string ZipFile, std::string outFile, CompleteCallback onComplete,
                                      ProgressCallback onProgress, bool isUnZipOverRelease) {
    std::error_code ec;
    fs::create_directories(outFile, ec);
    if (!fs::exists(ZipFile, ec)) {
        engine::Log::Error("解压失败 不存在文件" + ZipFile);
        Call(onComplete, false);
        co_return;
    }
    const int total = GetDecompressedFileSize(ZipFile, outFile);
    int counter = 0;
    std::vector<uint8_t> buffer(kBufferSize);
    if (outFile.empty() || outFile.back() != '/') outFile += "/";
    ZipArchiveReader reader(maxUnpackBytes);
    if (!reader.Open(ZipFile) || reader.EntryCount() < 0) {
        engine::Log::Error("UnZip: damaged archive " + ZipFile + ": " + reader.Error());
        Call(onComplete, false);
        co_return;
    }
    const UnpackTarget target(outFile);
    // Refusal does not end the loop, so one run logs every refused entry.
    bool refused = false;
    // What this unpack has written; a failure takes it all away again.
    std::vector<fs::path> written;
    // Takes back this run's files and reports failure; the caller still has to co_return. Folders
    // that were created stay, and so does the archive. An output file must be closed first, as
    // some platforms do not delete open files.
    auto fail = [&](const std::string& why) {
        engine::Log::Error("UnZip: " + why);
        reader.Close();
        for (const auto& p : written) fs::remove(p, ec);
        Call(onComplete, false);
    };
    const int64_t entries = reader.EntryCount();
    for (int64_t i = 0; i < entries; ++i) {
        // Folders and refused entries count as well, in line with total, which is the number of
        // all entries.
        ++counter;
        ZipArchiveReader::Entry entry;
        if (!reader.GetEntry(i, entry)) {
            fail("damaged archive " + ZipFile + ": " + reader.Error());
            co_return;
        }
        if (entry.name.find("lua_message_luapkg") != std::string::npos ||
            entry.name.find("lua_uilogic_luapkg") != std::string::npos) {
            UpdateManager::isRoadedLua = true;
        }
        // Preset for links, where Resolve is not called; in the other case Resolve receives it to
        // give its own reason.
        std::string why = "symbolic link entry";
        const auto path = entry.isSymlink ? std::nullopt : target.Resolve(entry.name, &why);
        if (!path) {
            engine::Log::Error("UnZip: refused entry \"" + Printable(entry.name) + "\": " + why);
            refused = true;
            continue;
        }
        // An archive may hold "a/b.txt" without an entry for "a/", so a file's parent folder is
        // made as well.
        const fs::path folder = entry.isFolder ? *path : path->parent_path();
        fs::create_directories(folder, ec);
        if (entry.isFolder) continue;
        if (!reader.OpenEntry(i)) {
            fail(reader.Error());
            co_return;
        }
        std::FILE* out = NoLinkFile::Open(path->string(), NoLinkFile::Mode::Create, &why);
        if (out == nullptr) {
            fail("cannot create " + path->string() + ": " + why);
            co_return;
        }
        // Recorded as soon as the file exists and before any data is written, so that a
        // half-written file is also removed on failure.
        written.push_back(*path);
        for (;;) {
            // Counts read steps, not entries, and carries on from one entry to the next, so
            // several small files can pass without a report.
            if (CadenceDue()) {
                ++runIndex;
                const float share =
                    total > 0 ? static_cast<float>(counter) / static_cast<float>(total) : 1.0f;
                // Cut to a whole number: entry 3 of 8 shows 37%, while share is 0.375.
                const int p =
                    total > 0
                        ? static_cast<int>(static_cast<float>(counter) * 100.0f / static_cast<float>(total))
                        : 100;
                Report(onProgress, "正在解压机密文档..." + std::to_string(p) + "%", share);
            }
            const int64_t n = reader.ReadEntry(buffer.data(), buffer.size());
            if (n < 0) {
                std::fclose(out);
                fail(reader.Error());
                co_return;
            }
            if (n == 0) {
                std::fclose(out);
                reader.CloseEntry();
                break;
            }
            // One wait per buffer read; folders and empty files take no frame of their own.
            co_await engine::NextFrame{};
            if (std::fwrite(buffer.data(), 1, static_cast<size_t>(n), out) != static_cast<size_t>(n)) {
                std::fclose(out);
                fail("write error on " + path->string());
                co_return;
            }
        }
    }
    reader.Close();
    if (refused) {
        // A refused entry fails the unpack: what the others wrote goes too.
        for (const auto& p : written) fs::remove(p, ec);
        Call(onComplete, false);
        co_return;
    }
    static const char* closing[] = {"正在计算狙击弹道", "正在擦拭手里剑", "正在起草杀手契约书"};
    // Adding 3 keeps the index within 0 to 2 for a negative runIndex too: -4 % 3 is -1, which
    // becomes 2.
    Report(onProgress, closing[((runIndex % 3) + 3) % 3], 1);
    Call(onComplete, true);
    // Deleted only after a successful unpack and after the callback, which can therefore still
    // read the archive.
    if (isUnZipOverRelease && fs::exists(ZipFile, ec)) fs::remove(ZipFile, ec);
    Refresh();
}

void DownLoadHelper::OnInitAndroid() {
    engine::Log::Info("OnInitAndroid ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~");
    // A helper that is already installed is kept, which also makes repeated calls harmless.
    if (AssetCopy::Current() != nullptr) return;
    // Without a host helper the packaged assets are copied from the installation's streaming folder, and
    // the completion message arrives in the next frame.
    engine::Ref<DownLoadHelper> self(this);
    ownAssetCopy =
        std::make_unique<FolderAssetCopy>(FilePath::StreamingAssetsPath(), [self](const std::string& t) {
            // The component may be gone when the copy ends, and again by the next frame, so the
            // reference is checked at both points.
            if (DownLoadHelper* d = self.get())
                d->Invoke(
                    "startUnZip",
                    [self, t] {
                        if (DownLoadHelper* h = self.get()) h->startUnZip(t);
                    },
                    0);
        });
    // Only the raw pointer is handed over; ownership stays here, and OnDestroy withdraws it.
    AssetCopy::Install(ownAssetCopy.get());
}

void DownLoadHelper::DoAndroidPreDeCompression() {
    // Has to come first, so that a helper is installed before the copy is requested below.
    OnInitAndroid();
    engine::Log::Info("DoAndroidPreDeCompression in");
    const std::string target = FilePath::PersistentDataPath() + "/android/Resource.zip";
    FileUtils::ensureFolder(target);
    if (AssetCopy* helper = AssetCopy::Current()) helper->copyFile("Resource.zip", target);
    engine::Log::Info("DoAndroidPreDeCompression end");
}

// Continues the first run once the copy has ended. The message text is not used; UpdateManager is
// simply told to unpack.
void DownLoadHelper::startUnZip(const std::string&) {
    UpdateManager::Instance().UnZipResource(false);
}

float DownLoadHelper::mStaPercentAndroid() {
    // Without a helper the last known value is returned; with one, a value stored through the
    // setter is overwritten.
    if (AssetCopy* helper = AssetCopy::Current()) Percent = helper->GetPercent();
    return Percent;
}
