#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

// Text and small file helpers.
class TextUtil {
public:
    // Pieces between every sign; a piece that is no number throws std::invalid_argument.
    static std::vector<float> ConventString2FloatBySplitSign(const std::string& splitStr, char sign);
    static std::vector<int> ConventString2IntBySplitSign(const std::string& splitStr, char sign);
    static std::vector<std::string> ConventString2StringBySplitSign(const std::string& splitStr, char sign);

    // Base64 of the text's UTF-8 bytes. The text itself is never logged.
    static std::string ToBase64String(const std::string& text);
    static std::string GetStringArray(const std::vector<std::any>& parameters);
    static bool IsArrayEmpty(const std::vector<std::any>* parameters);

    // Files are addressed as path + "//" + name.
    static std::optional<std::vector<std::string>> ReadFile(const std::string& path, const std::string& name);
    static void WriteToLine(const std::string& path, const std::string& name, const std::string& line);
    static void WriteFile(const std::string& path, const std::string& name,
                          const std::vector<std::string>& lineArray);
    static bool EditoFileLine(const std::string& path, const std::string& name, int editoLineId,
                              const std::string& newLine);
    static bool DeleteFile(const std::string& path, const std::string& name);

    // Font-colour tags to the widget markup: "</font>" -> "[-]",
    // "<font color=\"#" -> "[", "\">" -> "]".
    static std::string HandleServerStr(const std::string& source);
    // Drops every '<' ... '>' tag.
    static std::string CutServerStr(const std::string& source);
};
