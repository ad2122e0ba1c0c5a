#pragma once

#include <string>
#include <vector>

// A sound clip described as voices playing note patterns, with the clip's format and mix.
// Times in patterns are beats at the recipe's tempo; envelope times are seconds.
struct Recipe {
    enum class Wave { Sine, Triangle, Square, Saw, Noise };
    enum class FilterKind { None, Lowpass, Highpass, Bandpass };

    struct Note {
        std::vector<double> pitches;  // MIDI note numbers; empty for a rest
        double start = 0;             // beats
        double length = 1;            // beats
        double velocity = 1;
    };

    struct Filter {
        FilterKind kind = FilterKind::None;
        double from = 1000;  // Hz at the note's start
        double to = 1000;    // Hz at the end of its gate
        double q = 0.707;
    };

    struct Voice {
        std::string name;
        int line = 0;
        Wave wave = Wave::Sine;
        double detuneCents = 0;  // a second oscillator this far above, and a third as far below
        double fmRatio = 0;      // phase modulation by a sine at this ratio of the pitch
        double fmIndex = 0;      // ... this deep, following the envelope
        double attack = 0.005, decay = 0.1, sustain = 0.8, release = 0.1;
        double glideSemitones = 0;  // pitch moves this far over glideSeconds
        double glideSeconds = 0.1;
        double vibratoHz = 0, vibratoCents = 0;
        Filter filter;
        Filter filter2;  // a second filter in series (e.g. a highpass after a lowpass)
        double gain = 0.5;
        double pan = 0;   // -1 left, 1 right
        double send = 0;  // into the reverb
        std::vector<Note> notes;
        double end = 0;  // beats: where the pattern ends
    };

    std::string name;  // the clip's resource name, e.g. "bg1_soundpkg"
    int sampleRate = 44100;
    int channels = 1;
    double tempo = 120;
    double lengthBeats = 0;
    bool loop = false;
    double peakDb = -1;  // the loudest sample after mixing
    double reverbMix = 0, reverbSize = 0.5;
    std::vector<Voice> voices;

    double SecondsPerBeat() const { return 60.0 / tempo; }
    double LengthSeconds() const { return lengthBeats * SecondsPerBeat(); }
};
