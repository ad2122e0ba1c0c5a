#pragma once

#include <string>

#include "tools/soundgen/Recipe.h"

// Reads the recipe text format, one statement a line; a word that starts with '#' begins a comment:
//
//   rate 44100              samples per second
//   channels 2              1 or 2
//   tempo 80                beats per minute
//   length 64 beats         or "length 1.5 seconds"
//   loop                    the end runs on into the start (tails wrap round)
//   peak -1                 dB of the loudest sample after mixing
//   reverb 0.3 0.7          wet level and room size (0..1)
//   voice pad               starts a voice; the lines below set it up
//     wave saw              sine, triangle, square, saw or noise
//     detune 8              cents of two extra oscillators above and below
//     fm 2 1.5              phase modulation: ratio and depth
//     envelope 0.5 0.3 0.7 1.5   attack, decay, sustain level, release
//     glide -12 0.2         pitch moves so many semitones over so many seconds
//     vibrato 5 10          rate in Hz and depth in cents
//     lowpass 2000 400 0.9  start Hz, end Hz of the gate, resonance (highpass, bandpass alike)
//     gain 0.3  pan -0.2  send 0.4
//     notes x2 C3+E3+G3:4 . A2:2@0.6 ...
//
// A note token is a pitch (C4, F#3, Bb2), a chord of pitches joined by '+', 'x' for an unpitched hit
// or '.' for a rest, then optionally ':' and a length in beats (2, 0.5, 3/4; kept for the tokens that
// follow) and '@' and a velocity. "x3" at the start of a notes line plays the line three times.
class RecipeParser {
public:
    // `file` names the recipe in errors and gives the clip its name (the file name without extension).
    static Recipe Parse(const std::string& text, const std::string& file);
    static Recipe ParseFile(const std::string& path);
};
