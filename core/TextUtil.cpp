/*
 * Splits and parses delimited text, converts or strips markup tags, and reads and writes small
 * text files. The number parsers work on the pieces of the string splitter, and the file methods
 * build their path with FileName. Changing a file means building its whole new text in memory and
 * saving it in one go. Number parsing and the two plain writers report failure by throwing, while
 * ReadFile, EditoFileLine and DeleteFile report it in their result.
 */
#include "core/TextUtil.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "core/Base64.h"
#include "core/FileUtils.h"
#include "engine/core/Log.h"

namespace {

std::string FileName(const std::string& path, const std::string& name) {
    return path + "//" + name;
}

// The search resumes after the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty: an empty string is found at each position and the loop
// would not end.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    std::size_t pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos) {
        text.replace(pos, from.size(), to);
        pos += to.size();
    }
    return text;
}

// The last line gets its '\n' too, and an empty list gives an empty text.
std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += line;
        text += '\n';
    }
    return text;
}

}  // namespace

// Empty pieces are kept, so n signs give n + 1 pieces: "a,,b" gives "a", "" and "b". An empty
// input gives one empty piece, which makes the number parsers throw on empty input.
std::vector<std::string> TextUtil::ConventString2StringBySplitSign(const std::string& splitStr, char sign) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        std::size_t end = splitStr.find(sign, start);
        if (end == std::string::npos) {
            pieces.push_back(splitStr.substr(start));
            break;
        }
        pieces.push_back(splitStr.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::vector<float> TextUtil::ConventString2FloatBySplitSign(const std::string& splitStr, char sign) {
    std::vector<float> values;
    for (const auto& piece : ConventString2StringBySplitSign(splitStr, sign)) {
        char* end = nullptr;
        // strtof sets errno on failure but does not clear it, so an old ERANGE would reject a good
        // number.
        errno = 0;
        float value = std::strtof(piece.c_str(), &end);
        // The end pointer must reach the end of the piece, so "1.5x" and "2 " are rejected, while
        // strtof skips leading spaces and " 2" passes. An empty piece needs its own test, because
        // its end pointer already equals its start. A number beyond float's range, such as 1e99,
        // fails through ERANGE.
        if (piece.empty() || end != piece.c_str() + piece.size() || errno == ERANGE) {
            throw std::invalid_argument("Input string was not in a correct format: " + piece);
        }
        values.push_back(value);
    }
    return values;
}

std::vector<int> TextUtil::ConventString2IntBySplitSign(const std::string& splitStr, char sign) {
    std::vector<int> values;
    for (const auto& piece : ConventString2StringBySplitSign(splitStr, sign)) {
        char* end = nullptr;
        errno = 0;
        long value = std::strtol(piece.c_str(), &end, 10);
        // Where long has 64 bits, 3000000000 parses without ERANGE, so the int range is tested
        // separately before the cast.
        if (piece.empty() || end != piece.c_str() + piece.size() || errno == ERANGE || value < INT32_MIN ||
            value > INT32_MAX) {
            throw std::invalid_argument("Input string was not in a correct format: " + piece);
        }
        values.push_back(static_cast<int>(value));
    }
    return values;
}

std::string TextUtil::ToBase64String(const std::string& text) {
    if (text.empty()) {
        engine::Log::Warning("TextUtil.ToBase64String, text is null.");
        return "";
    }
    return Base64::Encode(text);
}

std::string TextUtil::GetStringArray(const std::vector<std::any>& parameters) {
    std::string result;
    for (const auto& p : parameters) {
        // The pointer form of any_cast gives nullptr on another type instead of throwing, so items
        // that are neither kind of string are left out. Each one used is followed by a comma: "a",
        // 5, "b" gives "a,b,".
        if (const auto* s = std::any_cast<std::string>(&p)) {
            result += *s + ",";
        } else if (const auto* c = std::any_cast<const char*>(&p)) {
            result += std::string(*c) + ",";
        }
    }
    engine::Log::Info("GetStringArray, resultParam: " + result);
    return result;
}

bool TextUtil::IsArrayEmpty(const std::vector<std::any>* parameters) {
    // The null test comes first so that empty() is not called through a null pointer.
    if (parameters == nullptr || parameters->empty()) {
        engine::Log::Error("IsArrayEmpty, parameters is null...");
        return true;
    }
    return false;
}

std::optional<std::vector<std::string>> TextUtil::ReadFile(const std::string& path, const std::string& name) {
    try {
        std::ifstream in(FileName(path, name));
        // A file that cannot be opened gives nullopt, whereas an empty file gives an empty list.
        if (!in) return std::nullopt;
        std::vector<std::string> lines;
        std::string line;
        while (std::getline(in, line)) {
            // getline removes only '\n', so the '\r' of a CRLF file is dropped here. A later
            // EditoFileLine then joins the lines with '\n' alone.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
        return lines;
    } catch (...) {
        return std::nullopt;
    }
}

void TextUtil::WriteToLine(const std::string& path, const std::string& name, const std::string& line) {
    std::string text;
    std::string file = FileName(path, name);
    // The old text is loaded first because the save below writes the complete content; with no
    // file yet, the text is just the new line.
    if (FileUtils::FileExists(file)) text = FileUtils::LoadStringFile(file);
    text += line + "\n";
    if (!FileUtils::SaveStringFile(file, text)) throw std::runtime_error("could not write " + file);
}

void TextUtil::WriteFile(const std::string& path, const std::string& name,
                         const std::vector<std::string>& lineArray) {
    std::string file = FileName(path, name);
    if (!FileUtils::SaveStringFile(file, JoinLines(lineArray))) {
        throw std::runtime_error("could not write " + file);
    }
}

bool TextUtil::EditoFileLine(const std::string& path, const std::string& name, int editoLineId,
                             const std::string& newLine) {
    auto lines = ReadFile(path, name);
    if (!lines) return false;
    // Line numbers start at 1: in a file of three lines, 3 changes index 2, and 0 or 4 returns
    // false with the file untouched.
    if (editoLineId < 1 || editoLineId > static_cast<int>(lines->size())) return false;
    (*lines)[static_cast<std::size_t>(editoLineId - 1)] = newLine;
    return FileUtils::SaveStringFile(FileName(path, name), JoinLines(*lines));
}

bool TextUtil::DeleteFile(const std::string& path, const std::string& name) {
    try {
        std::error_code ec;
        // Removing a file that does not exist sets no error code, so that case returns true.
        std::filesystem::remove(FileName(path, name), ec);
        return !ec;
    } catch (...) {
        return false;
    }
}

std::string TextUtil::HandleServerStr(const std::string& source) {
    // Each pass works on the result of the one before: <font color="#ff0000">Hi</font> becomes
    // <font color="#ff0000">Hi[-], then [ff0000">Hi[-], then [ff0000]Hi[-].
    std::string text = ReplaceAll(source, "</font>", "[-]");
    text = ReplaceAll(text, "<font color=\"#", "[");
    return ReplaceAll(text, "\">", "]");
}

std::string TextUtil::CutServerStr(const std::string& source) {
    std::string out;
    std::size_t i = 0;
    while (i < source.size()) {
        if (source[i] == '<') {
            // A '<' pairs with the next '>', whatever stands between: "<b>Hi</b>" gives "Hi", and
            // "1 < 2 > 0" loses "< 2 >".
            std::size_t close = source.find('>', i);
            if (close == std::string::npos) {
                out += source.substr(i);  // no closing '>': kept as text
                break;
            }
            i = close + 1;
            continue;
        }
        out += source[i++];
    }
    return out;
}
