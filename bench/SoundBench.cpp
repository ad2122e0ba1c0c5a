// The shipped title music: decoded whole as short sounds are, against streamed a chunk at a time as
// long sounds play. A chunk's decode is what the audio feeder (or a frame, on the null device) spends
// at once; the start is what a play call spends before it returns.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioStream.h"
#include "engine/backend/sdl/SndfileDecoder.h"

namespace {

const std::filesystem::path kMusic = std::filesystem::path(SHELTER_BENCH_SOUND_DIR) / "bg_login_soundpkg.ogg";

// The title music as a streamed clip; nullptr, with the benchmark marked as failed, when it is missing.
std::shared_ptr<engine::AudioClip> StreamedMusic(benchmark::State& state) {
    auto clip = engine::SndfileDecoder::Stream("bg_login_soundpkg", kMusic);
    if (!clip) state.SkipWithError("the title music is missing; build shelter_sound_files");
    return clip;
}

void BM_MusicDecodedWhole(benchmark::State& state) {
    size_t held = 0;
    for (auto _ : state) {
        auto clip = engine::SndfileDecoder::DecodeFile("bg_login_soundpkg", kMusic.string());
        if (!clip) {
            state.SkipWithError("the title music is missing; build shelter_sound_files");
            return;
        }
        held = clip->Samples().capacity() * sizeof(int16_t);
        benchmark::DoNotOptimize(clip);
    }
    state.counters["held_MB"] = static_cast<double>(held) / 1e6;
}
BENCHMARK(BM_MusicDecodedWhole)->Unit(benchmark::kMillisecond);

void BM_MusicStreamStart(benchmark::State& state) {
    auto clip = StreamedMusic(state);
    if (!clip) return;
    std::vector<int16_t> chunk;
    for (auto _ : state) {
        // As a device starts a stream: open, then half its queue.
        engine::AudioStream stream(clip, 0.0f, true);
        for (size_t i = 0; i < engine::AudioStream::kChunksAhead / 2; ++i) stream.NextChunk(chunk);
        benchmark::DoNotOptimize(chunk.data());
    }
}
BENCHMARK(BM_MusicStreamStart)->Unit(benchmark::kMillisecond);

void BM_MusicStreamChunk(benchmark::State& state) {
    auto clip = StreamedMusic(state);
    if (!clip) return;
    engine::AudioStream stream(clip, 0.0f, true);
    std::vector<int16_t> chunk;
    for (auto _ : state) {
        if (!stream.NextChunk(chunk)) {
            state.SkipWithError("the stream ended");
            return;
        }
        stream.ChunkPlayed();
        benchmark::DoNotOptimize(chunk.data());
    }
    // What a stream holds in decoded samples: its queue of chunks.
    state.counters["queue_KB"] =
        static_cast<double>(chunk.capacity() * sizeof(int16_t) * engine::AudioStream::kChunksAhead) / 1e3;
}
BENCHMARK(BM_MusicStreamChunk)->Unit(benchmark::kMicrosecond);

}  // namespace
