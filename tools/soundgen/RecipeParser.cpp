/*
 * Turns a recipe's text into a Recipe, line by line: the first word of a line is its key and the
 * rest are values. Lines before the first voice set up the clip, and later ones change the latest
 * voice. LineReader checks the number and range of values and reports faults with file and line,
 * while ParseNotes lays notes end to end and advances the voice's end. Checks that need the whole
 * text, such as whether each voice fits the clip's length, run after the last line.
 */
#include "tools/soundgen/RecipeParser.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "tools/soundgen/RecipeError.h"

namespace {

// One line split into words: word 0 is the key and values count from 1. There must be at least one
// word. The file name is held by reference, so it must outlive the reader.
class LineReader {
public:
    LineReader(const std::string& file, int line, std::vector<std::string> words)
        : file_(file), line_(line), words_(std::move(words)) {}

    [[noreturn]] void Fail(const std::string& message) const { throw RecipeError(file_, line_, message); }

    const std::string& Key() const { return words_[0]; }
    std::size_t Count() const { return words_.size() - 1; }
    // Asking for a value past the last one fails with the key's name instead of reading out of
    // bounds.
    const std::string& Word(std::size_t i) const {
        if (i > Count()) Fail("'" + Key() + "' needs " + std::to_string(i) + " value(s)");
        return words_[i];
    }
    void ExpectCount(std::size_t min, std::size_t max) const {
        if (Count() < min || Count() > max)
            Fail("'" + Key() + "' takes " +
                 (min == max ? std::to_string(min) : std::to_string(min) + " to " + std::to_string(max)) +
                 " value(s), not " + std::to_string(Count()));
    }
    double Number(std::size_t i, double min, double max) const {
        const double v = ParseNumber(Word(i));
        // NaN has to be caught first: both comparisons below are false for it, so it would pass
        // the range check.
        if (std::isnan(v)) Fail("'" + Word(i) + "' is not a number");
        if (v < min || v > max)
            Fail("'" + Key() + "' value " + Word(i) + " is outside " + Format(min) + " to " + Format(max));
        return v;
    }
    int Line() const { return line_; }

    // A decimal number or a fraction "a/b"; NaN when neither.
    static double ParseNumber(const std::string& s) {
        // The split is at the first slash and the right part may hold another, so "1/2/4" is 1 /
        // (2/4) = 2. A zero divisor gives NaN.
        const auto slash = s.find('/');
        if (slash != std::string::npos) {
            const double a = ParseNumber(s.substr(0, slash));
            const double b = ParseNumber(s.substr(slash + 1));
            return (std::isnan(a) || std::isnan(b) || b == 0) ? NAN : a / b;
        }
        double v = 0;
        const char* end = s.data() + s.size();
        auto [ptr, ec] = std::from_chars(s.data(), end, v);
        // from_chars stops at the first character it cannot use, so "4x" is caught by ptr falling
        // short of the end. It does accept "inf", which isfinite turns down.
        if (ec != std::errc() || ptr != end || s.empty() || !std::isfinite(v)) return NAN;
        return v;
    }

private:
    static std::string Format(double v) {
        std::ostringstream out;
        out << v;
        return out.str();
    }

    const std::string& file_;
    int line_;
    std::vector<std::string> words_;
};

Recipe::Wave ParseWave(const LineReader& r) {
    const std::string& w = r.Word(1);
    if (w == "sine") return Recipe::Wave::Sine;
    if (w == "triangle") return Recipe::Wave::Triangle;
    if (w == "square") return Recipe::Wave::Square;
    if (w == "saw") return Recipe::Wave::Saw;
    if (w == "noise") return Recipe::Wave::Noise;
    r.Fail("unknown wave '" + w + "' (sine, triangle, square, saw, noise)");
}

// Takes a start cutoff, then optionally an end cutoff and a q. Without an end the cutoff stays
// where it starts. Cutoffs are held below half the sample rate: at 44100 Hz the limit is 22050 *
// 0.95 = 20947.5 Hz.
Recipe::Filter ParseFilter(const LineReader& r, Recipe::FilterKind kind, double nyquist) {
    r.ExpectCount(1, 3);
    Recipe::Filter f;
    f.kind = kind;
    f.from = r.Number(1, 10, nyquist * 0.95);
    f.to = r.Count() >= 2 ? r.Number(2, 10, nyquist * 0.95) : f.from;
    f.q = r.Count() >= 3 ? r.Number(3, 0.1, 30) : 0.707;
    return f;
}

// "C4" = 60, "F#3" = 54, "Bb2" = 46; -1 when the word is not a pitch.
int ParsePitch(const std::string& s) {
    static const int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    // At least two characters, so that s[1] can be read below.
    if (s.size() < 2 || s[0] < 'A' || s[0] > 'G') return -1;
    int pitch = kSteps[s[0] - 'A'];
    std::size_t i = 1;
    if (s[i] == '#') {
        ++pitch;
        ++i;
    } else if (s[i] == 'b') {
        --pitch;
        ++i;
    }
    int octave = 0;
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data() + i, end, octave);
    if (ec != std::errc() || ptr != end || octave < 0 || octave > 8) return -1;
    // The lowest result is Cb0, -1 + 12 = 11, so no valid pitch collides with the -1 for failure.
    return pitch + 12 * (octave + 1);
}

// Reads an optional repeat count such as x4, then notes written as pitch:length@velocity. Each
// note starts at voice.end, so several 'notes' lines continue one another. lastLength belongs to
// the caller: a length given once holds for the notes after it, on later lines too, until the next
// voice resets it.
void ParseNotes(const LineReader& r, Recipe::Voice& voice, double& lastLength) {
    if (r.Count() == 0) r.Fail("'notes' needs at least one note");
    std::size_t first = 1;
    int repeats = 1;
    const std::string& head = r.Word(1);
    // A lone "x" is a note, hence the size test, and so is "x:2", because more than digits follow
    // the x.
    if (head.size() > 1 && head[0] == 'x' && head.find_first_not_of("0123456789", 1) == std::string::npos) {
        repeats = std::stoi(head.substr(1));
        if (repeats < 1 || repeats > 256) r.Fail("repeat count " + head + " is outside x1 to x256");
        first = 2;
        if (r.Count() < 2) r.Fail("'notes " + head + "' needs at least one note");
    }
    // The tokens are read afresh on each pass, so a length carries over into the next: "x2 C4
    // D4:2" after a one-beat length gives lengths 1, 2, 2, 2.
    for (int rep = 0; rep < repeats; ++rep) {
        for (std::size_t i = first; i <= r.Count(); ++i) {
            const std::string& token = r.Word(i);
            std::string body = token;
            double velocity = 1;
            const auto at = body.find('@');
            if (at != std::string::npos) {
                velocity = LineReader::ParseNumber(body.substr(at + 1));
                if (std::isnan(velocity) || velocity < 0 || velocity > 2)
                    r.Fail("note '" + token + "' has a velocity outside 0 to 2");
                body = body.substr(0, at);
            }
            const auto colon = body.find(':');
            if (colon != std::string::npos) {
                const double length = LineReader::ParseNumber(body.substr(colon + 1));
                if (std::isnan(length) || length <= 0 || length > 1024)
                    r.Fail("note '" + token + "' has a length that is not a positive number of beats");
                lastLength = length;
                body = body.substr(0, colon);
            }
            Recipe::Note note;
            note.start = voice.end;
            note.length = lastLength;
            note.velocity = velocity;
            if (body == "x") {
                // The same number that ParsePitch gives for A4.
                note.pitches.push_back(69);
            } else if (body != ".") {
                // A plus joins the pitches of a chord: "C4+E4+G4" becomes 60, 64, 67. An empty
                // part, as in "C4+", is refused by ParsePitch.
                std::size_t from = 0;
                for (;;) {
                    const auto plus = body.find('+', from);
                    const std::string part =
                        body.substr(from, plus == std::string::npos ? plus : plus - from);
                    const int pitch = ParsePitch(part);
                    if (pitch < 0)
                        r.Fail("'" + part + "'" + (part == token ? "" : " in '" + token + "'") +
                               " is not a pitch like C4, F#3 or Bb2");
                    note.pitches.push_back(pitch);
                    if (plus == std::string::npos) break;
                    from = plus + 1;
                }
            }
            // A rest moves the end along but is not stored, so notes holds sounding entries only
            // while end still counts trailing silence.
            voice.end += note.length;
            if (!note.pitches.empty()) voice.notes.push_back(std::move(note));
        }
    }
}

}  // namespace

Recipe RecipeParser::Parse(const std::string& text, const std::string& file) {
    Recipe recipe;
    // The clip is named after its file: "sounds/title.sound" gives "title".
    recipe.name = std::filesystem::path(file).stem().string();
    double lengthValue = -1;
    bool lengthInSeconds = false;
    int lengthLine = 0;
    Recipe::Voice* voice = nullptr;
    double lastLength = 1;

    std::istringstream in(text);
    std::string raw;
    int lineNumber = 0;
    while (std::getline(in, raw)) {
        ++lineNumber;
        // A comment starts at a '#' that begins a word ("F#3" is a pitch).
        for (std::size_t i = 0; i < raw.size(); ++i)
            if (raw[i] == '#' && (i == 0 || raw[i - 1] == ' ' || raw[i - 1] == '\t')) {
                raw.resize(i);
                break;
            }
        std::istringstream words(raw);
        std::vector<std::string> parts{std::istream_iterator<std::string>(words),
                                       std::istream_iterator<std::string>()};
        // Blank and comment-only lines stop here, which is what lets Key read word 0 unchecked.
        if (parts.empty()) continue;
        const LineReader r(file, lineNumber, std::move(parts));
        const std::string& key = r.Key();
        // The rate is accepted only before the first voice and filters only after it, so a filter
        // line sees the final rate.
        const double nyquist = recipe.sampleRate / 2.0;

        if (key == "voice") {
            r.ExpectCount(1, 1);
            for (const auto& v : recipe.voices)
                if (v.name == r.Word(1)) r.Fail("voice '" + r.Word(1) + "' is already defined");
            recipe.voices.push_back({});
            // push_back may move the voices, so the pointer is taken anew after each one.
            voice = &recipe.voices.back();
            voice->name = r.Word(1);
            voice->line = lineNumber;
            lastLength = 1;
            continue;
        }
        // A null voice marks the clip's section; once a voice has begun, no line leads back here.
        // A repeated setting replaces the earlier value.
        if (voice == nullptr) {
            if (key == "rate") {
                r.ExpectCount(1, 1);
                recipe.sampleRate = static_cast<int>(r.Number(1, 8000, 96000));
            } else if (key == "channels") {
                r.ExpectCount(1, 1);
                recipe.channels = static_cast<int>(r.Number(1, 1, 2));
            } else if (key == "tempo") {
                r.ExpectCount(1, 1);
                recipe.tempo = r.Number(1, 10, 600);
            } else if (key == "length") {
                r.ExpectCount(2, 2);
                // Kept as written until the end, because the tempo needed to convert seconds may
                // stand on a later line.
                lengthValue = r.Number(1, 0.001, 600);
                if (r.Word(2) == "beats")
                    lengthInSeconds = false;
                else if (r.Word(2) == "seconds")
                    lengthInSeconds = true;
                else
                    r.Fail("length unit '" + r.Word(2) + "' is neither 'beats' nor 'seconds'");
                lengthLine = lineNumber;
            } else if (key == "loop") {
                r.ExpectCount(0, 0);
                recipe.loop = true;
            } else if (key == "peak") {
                r.ExpectCount(1, 1);
                recipe.peakDb = r.Number(1, -40, -0.1);
            } else if (key == "reverb") {
                r.ExpectCount(2, 2);
                recipe.reverbMix = r.Number(1, 0, 1);
                recipe.reverbSize = r.Number(2, 0, 1);
            } else {
                r.Fail("unknown setting '" + key + "' before the first voice");
            }
            continue;
        }

        if (key == "wave") {
            r.ExpectCount(1, 1);
            voice->wave = ParseWave(r);
        } else if (key == "detune") {
            r.ExpectCount(1, 1);
            voice->detuneCents = r.Number(1, 0, 100);
        } else if (key == "fm") {
            r.ExpectCount(2, 2);
            voice->fmRatio = r.Number(1, 0, 16);
            voice->fmIndex = r.Number(2, 0, 20);
        } else if (key == "envelope") {
            r.ExpectCount(4, 4);
            voice->attack = r.Number(1, 0, 30);
            voice->decay = r.Number(2, 0, 30);
            voice->sustain = r.Number(3, 0, 1);
            voice->release = r.Number(4, 0, 30);
        } else if (key == "glide") {
            r.ExpectCount(2, 2);
            voice->glideSemitones = r.Number(1, -48, 48);
            voice->glideSeconds = r.Number(2, 0.001, 30);
        } else if (key == "vibrato") {
            r.ExpectCount(2, 2);
            voice->vibratoHz = r.Number(1, 0, 30);
            voice->vibratoCents = r.Number(2, 0, 200);
        } else if (key == "lowpass" || key == "highpass" || key == "bandpass") {
            const auto kind = key == "lowpass"    ? Recipe::FilterKind::Lowpass
                              : key == "highpass" ? Recipe::FilterKind::Highpass
                                                  : Recipe::FilterKind::Bandpass;
            // The first filter line fills filter and the second filter2. ParseFilter sets the
            // kind, which marks the slot as taken.
            if (voice->filter.kind == Recipe::FilterKind::None)
                voice->filter = ParseFilter(r, kind, nyquist);
            else if (voice->filter2.kind == Recipe::FilterKind::None)
                voice->filter2 = ParseFilter(r, kind, nyquist);
            else
                r.Fail("voice '" + voice->name + "' already has two filters");
        } else if (key == "gain") {
            r.ExpectCount(1, 1);
            voice->gain = r.Number(1, 0, 16);
        } else if (key == "pan") {
            r.ExpectCount(1, 1);
            voice->pan = r.Number(1, -1, 1);
        } else if (key == "send") {
            r.ExpectCount(1, 1);
            voice->send = r.Number(1, 0, 1);
        } else if (key == "notes") {
            ParseNotes(r, *voice, lastLength);
        } else if (key == "rate" || key == "channels" || key == "tempo" || key == "length" || key == "loop" ||
                   key == "peak" || key == "reverb") {
            r.Fail("'" + key + "' belongs before the first voice");
        } else {
            r.Fail("unknown voice setting '" + key + "'");
        }
    }

    // A given length is at least 0.001, so a negative one means the setting never came. lineNumber
    // is the last line by now.
    if (lengthValue < 0) throw RecipeError(file, lineNumber, "the recipe has no 'length'");
    // At tempo 120 a beat lasts 0.5 seconds, so 3 seconds become 6 beats.
    recipe.lengthBeats = lengthInSeconds ? lengthValue / recipe.SecondsPerBeat() : lengthValue;
    if (lengthInSeconds && recipe.loop)
        throw RecipeError(file, lengthLine, "a loop's length is given in beats");
    if (recipe.voices.empty()) throw RecipeError(file, lineNumber, "the recipe has no voice");
    for (const auto& v : recipe.voices) {
        // Rests are not stored, so a voice made only of rests fails here too.
        if (v.notes.empty()) throw RecipeError(file, v.line, "voice '" + v.name + "' plays no note");
        // Trailing rests count towards the end. The margin absorbs rounding from adding up lengths
        // such as 1/3.
        if (v.end > recipe.lengthBeats + 1e-9) {
            std::ostringstream message;
            message << "voice '" << v.name << "' runs " << v.end << " beats, past the clip's "
                    << recipe.lengthBeats;
            throw RecipeError(file, v.line, message.str());
        }
    }
    return recipe;
}

Recipe RecipeParser::ParseFile(const std::string& path) {
    // Binary mode leaves line endings alone; the carriage return of a CRLF line is whitespace to
    // the word splitting in Parse and drops out.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw RecipeError(path, 0, "cannot read the recipe");
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return Parse(text, path);
}
