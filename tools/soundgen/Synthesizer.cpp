/*
 * Renders a recipe in stages over one shared Mix. RenderNote adds each note to the left, right and
 * send buses, AddReverb plays the finished send bus through one room per channel, and Render then
 * fades a one-shot, finds the peak and scales to it. Sums are kept in doubles and may pass 1 on
 * the way, since the last scaling sets the loudness. Each note builds its own envelope, filters,
 * phases and noise, so notes meet only in the mix.
 */
#include "tools/soundgen/Synthesizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "tools/soundgen/BiquadFilter.h"
#include "tools/soundgen/Envelope.h"
#include "tools/soundgen/NameHash.h"
#include "tools/soundgen/Reverb.h"

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Smooths the jump of a saw or square at phase 0 (t in 0..1, dt the phase step).
double PolyBlep(double t, double dt) {
    // Just after the jump the correction climbs from -1 at t = 0 to 0 at t = dt.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    // Just before the jump it climbs from 0 at t = 1 - dt to 1 at t = 1; elsewhere the wave is
    // left alone.
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

double Wrap(double phase) {
    return phase - std::floor(phase);
}

double Oscillate(Recipe::Wave wave, double phase, double dt) {
    switch (wave) {
        case Recipe::Wave::Sine:
            return std::sin(kTwoPi * phase);
        case Recipe::Wave::Triangle:
            // Runs from -1 at phase 0 up to 1 at phase 0.5 and back.
            return 1 - 4 * std::abs(phase - 0.5);
        case Recipe::Wave::Saw:
            return 2 * phase - 1 - PolyBlep(phase, dt);
        case Recipe::Wave::Square:
            // A square jumps up at phase 0 and down at 0.5, so the second correction is shifted by
            // half a cycle and has the opposite sign.
            return (phase < 0.5 ? 1.0 : -1.0) + PolyBlep(phase, dt) - PolyBlep(Wrap(phase + 0.5), dt);
        case Recipe::Wave::Noise:
            // RenderNote draws noise from its own generator and does not call this for it.
            return 0;
    }
    return 0;
}

// xorshift32, seeded per note so a voice's noise never depends on other voices.
class Noise {
public:
    // A zero state would stay zero through every shift and xor, so seed 0 is replaced.
    explicit Noise(uint32_t seed) : state_(seed == 0 ? 0x9e3779b9u : seed) {}
    double Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / 2147483648.0 - 1.0;
    }

private:
    uint32_t state_;
};

// Pitch 69 is 440 Hz and 12 semitones double it, so 81 is 880 Hz. Fractions are allowed, which is
// how detuning by cents works.
double MidiToHz(double pitch) {
    return 440.0 * std::pow(2.0, (pitch - 69) / 12.0);
}

// Cutoff at `t`: from the start value to the end value, evenly in pitch, over the gate; held after.
double Cutoff(const Recipe::Filter& f, double t, double gate) {
    // A gate of zero has no span to sweep over, so the end value applies at once.
    if (gate <= 0 || f.from == f.to) return f.to;
    const double x = std::clamp(t / gate, 0.0, 1.0);
    // Halfway from 2000 to 400 Hz this gives about 894 Hz, the middle in pitch, not 1200.
    return f.from * std::pow(f.to / f.from, x);
}

// The buses notes are summed into. `right` is empty in a mono mix, so it may be touched only when
// `stereo` is set; `left` and `send` have one entry a frame.
struct Mix {
    std::vector<double> left, right, send;
    bool stereo;
    bool loop;

    void Add(std::size_t frame, double value, double panLeft, double panRight, double sendLevel) {
        const std::size_t n = left.size();
        if (frame >= n) {
            // A one-shot drops whatever runs past its end. In a loop of 1000 frames, frame 2300
            // lands on 300.
            if (!loop) return;
            frame %= n;
        }
        left[frame] += value * panLeft;
        if (stereo) right[frame] += value * panRight;
        // The send takes the value before panning, so the reverb is fed in mono.
        send[frame] += value * sendLevel;
    }
};

// Renders one note from its start to the end of its envelope and adds it to the mix. `index` is
// the note's place in its voice and serves only to seed the noise.
void RenderNote(const Recipe& recipe, const Recipe::Voice& voice, const Recipe::Note& note, std::size_t index,
                Mix& mix) {
    const int rate = recipe.sampleRate;
    const double gate = note.length * recipe.SecondsPerBeat();
    const Envelope envelope(voice.attack, voice.decay, voice.sustain, voice.release, gate);
    const auto frames = static_cast<std::size_t>(std::ceil(envelope.Length() * rate));
    const auto first = static_cast<std::size_t>(std::llround(note.start * recipe.SecondsPerBeat() * rate));

    // Equal-power pan; a mono clip takes the centre.
    const double angle = (voice.pan + 1) * std::numbers::pi / 4;
    // The factor of root 2 makes the centre 1.0 on both sides, equal to mono; hard right gives 0
    // and about 1.41.
    const double panLeft = mix.stereo ? std::cos(angle) * std::numbers::sqrt2 : 1.0;
    const double panRight = std::sin(angle) * std::numbers::sqrt2;

    std::vector<double> detunes = {0};
    if (voice.detuneCents > 0) detunes = {0, voice.detuneCents, -voice.detuneCents};
    // Dividing by the root of the oscillator count keeps chords from growing much louder: three
    // pitches with detuning are 9 oscillators, each scaled by 1/3.
    const double chordScale = 1 / std::sqrt(static_cast<double>(note.pitches.size() * detunes.size()));

    std::vector<double> phases(note.pitches.size() * detunes.size());
    // Spread the extra oscillators' starting phases so a chord does not start on one spike.
    for (std::size_t i = 0; i < phases.size(); ++i) phases[i] = Wrap(0.137 * static_cast<double>(i));
    std::vector<double> modPhases(phases.size(), 0.0);
    // Entry k here belongs to phases[k] and modPhases[k], so all three must keep the same size.
    std::vector<double> baseHz;
    for (double pitch : note.pitches)
        for (double cents : detunes) baseHz.push_back(MidiToHz(pitch + cents / 100));

    BiquadFilter filter(voice.filter.kind, voice.filter.q, rate);
    BiquadFilter filter2(voice.filter2.kind, voice.filter2.q, rate);
    Noise noise(NameHash::Of(voice.name, static_cast<uint32_t>(index)));
    const double level = voice.gain * note.velocity;

    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / rate;
        // Cutoffs move once every 16 samples to save work. Sample 0 is included, so a filter has
        // its cutoff before it processes anything.
        if (i % 16 == 0) {
            if (voice.filter.kind != Recipe::FilterKind::None)
                filter.SetCutoff(Cutoff(voice.filter, t, gate));
            if (voice.filter2.kind != Recipe::FilterKind::None)
                filter2.SetCutoff(Cutoff(voice.filter2, t, gate));
        }
        const double env = envelope.Level(t);
        // The glide starts at the written pitch and holds once it is complete: -12 over 0.2 s
        // stands at -6 after 0.1 s.
        double bend = voice.glideSemitones * std::min(t / voice.glideSeconds, 1.0);
        if (voice.vibratoHz > 0) bend += voice.vibratoCents / 100 * std::sin(kTwoPi * voice.vibratoHz * t);

        double sample = 0;
        if (voice.wave == Recipe::Wave::Noise) {
            sample = noise.Next();
        } else {
            const double factor = bend != 0 ? std::pow(2.0, bend / 12) : 1.0;
            for (std::size_t k = 0; k < baseHz.size(); ++k) {
                // Half a cycle a sample is the highest frequency the rate can carry, so the step
                // stops there.
                const double dt = std::min(baseHz[k] * factor / rate, 0.5);
                double phase = phases[k];
                if (voice.fmIndex > 0) {
                    // Only the phase that is read gets modulated; phases[k] advances evenly, so
                    // the pitch does not drift. The depth follows the envelope, so the tone
                    // changes with the level.
                    phase = Wrap(phase + voice.fmIndex * env * std::sin(kTwoPi * modPhases[k]) / kTwoPi);
                    modPhases[k] = Wrap(modPhases[k] + dt * voice.fmRatio);
                }
                sample += Oscillate(voice.wave, phase, dt);
                phases[k] = Wrap(phases[k] + dt);
            }
            sample *= chordScale;
        }
        if (voice.filter.kind != Recipe::FilterKind::None) sample = filter.Process(sample);
        if (voice.filter2.kind != Recipe::FilterKind::None) sample = filter2.Process(sample);
        mix.Add(first + i, sample * env * level, panLeft, panRight, voice.send);
    }
}

// Runs the send bus through the room into the mix. A loop goes round twice, so the room already
// rings with the end when the start is written.
void AddReverb(const Recipe& recipe, Mix& mix) {
    if (recipe.reverbMix <= 0) return;
    const std::size_t n = mix.left.size();
    const int channels = mix.stereo ? 2 : 1;
    for (int c = 0; c < channels; ++c) {
        Reverb room(recipe.sampleRate, recipe.reverbSize, c);
        std::vector<double>& out = c == 0 ? mix.left : mix.right;
        if (recipe.loop)
            for (std::size_t i = 0; i < n; ++i) room.Process(mix.send[i]);
        for (std::size_t i = 0; i < n; ++i) out[i] += recipe.reverbMix * room.Process(mix.send[i]);
    }
}

}  // namespace

SampleBuffer Synthesizer::Render(const Recipe& recipe) {
    const auto frames = static_cast<std::size_t>(std::llround(recipe.LengthSeconds() * recipe.sampleRate));
    Mix mix;
    mix.stereo = recipe.channels == 2;
    mix.loop = recipe.loop;
    mix.left.assign(frames, 0.0);
    mix.right.assign(mix.stereo ? frames : 0, 0.0);
    mix.send.assign(frames, 0.0);
    // Returning here also keeps Mix::Add from taking a remainder by zero in a loop.
    if (frames == 0) return {recipe.sampleRate, recipe.channels, {}};

    for (const auto& voice : recipe.voices)
        for (std::size_t i = 0; i < voice.notes.size(); ++i)
            RenderNote(recipe, voice, voice.notes[i], i, mix);
    // Must follow the last note, since the rooms read the whole send bus.
    AddReverb(recipe, mix);

    // A one-shot fades out over its last 10 ms so a cut tail does not click.
    if (!recipe.loop) {
        // At 44100 Hz this is 441 frames; a shorter clip fades over its full length.
        const std::size_t fade =
            std::min<std::size_t>(frames, static_cast<std::size_t>(recipe.sampleRate / 100));
        for (std::size_t i = 0; i < fade; ++i) {
            // Counts back from the end, so the last frame gets gain 0.
            const double g = static_cast<double>(i) / static_cast<double>(fade);
            mix.left[frames - 1 - i] *= g;
            if (mix.stereo) mix.right[frames - 1 - i] *= g;
        }
    }

    // One peak over both sides gives one scale, which keeps the stereo balance.
    double peak = 0;
    for (std::size_t i = 0; i < frames; ++i) {
        peak = std::max(peak, std::abs(mix.left[i]));
        if (mix.stereo) peak = std::max(peak, std::abs(mix.right[i]));
    }
    // A peak of -1 dB scales the loudest sample to about 0.891. A silent mix stays silent instead
    // of dividing by zero.
    const double scale = peak > 0 ? std::pow(10.0, recipe.peakDb / 20) / peak : 0.0;

    SampleBuffer out{recipe.sampleRate, recipe.channels, {}};
    out.samples.resize(frames * static_cast<std::size_t>(recipe.channels));
    for (std::size_t i = 0; i < frames; ++i) {
        if (mix.stereo) {
            out.samples[2 * i] = static_cast<float>(mix.left[i] * scale);
            out.samples[2 * i + 1] = static_cast<float>(mix.right[i] * scale);
        } else {
            out.samples[i] = static_cast<float>(mix.left[i] * scale);
        }
    }
    return out;
}
