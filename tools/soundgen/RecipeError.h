#pragma once

#include <stdexcept>
#include <string>

// A fault in a recipe, with the file and line it was found at ("title.sound:12: unknown wave 'sin'").
class RecipeError : public std::runtime_error {
public:
    RecipeError(const std::string& file, int line, const std::string& message)
        : std::runtime_error(file + ":" + std::to_string(line) + ": " + message), file_(file), line_(line) {}

    const std::string& File() const { return file_; }
    int Line() const { return line_; }

private:
    std::string file_;
    int line_;
};
