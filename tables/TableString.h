#pragma once

#include <optional>
#include <string>
#include <string_view>

// An optional text field of a table record. Decoded from a table file it stays a view into the
// file's bytes, which the record (or its table) keeps, until it is first read, so decoding
// allocates nothing per text; set by hand, or copied, it holds its own text.
class TableString {
public:
    TableString() = default;
    // A copy owns its text: it may outlive the bytes the original looks into.
    TableString(const TableString& other)
        : text_(other.has_value() ? std::optional<std::string>(*other) : std::nullopt) {}
    TableString& operator=(const TableString& other) {
        if (this != &other) {
            text_ = other.has_value() ? std::optional<std::string>(*other) : std::nullopt;
            viewed_ = false;
        }
        return *this;
    }
    TableString(TableString&&) = default;
    TableString& operator=(TableString&&) = default;

    TableString& operator=(std::string text) {
        text_ = std::move(text);
        viewed_ = false;
        return *this;
    }
    // A text inside bytes that outlive this field.
    void SetView(std::string_view view) {
        text_.reset();
        view_ = view;
        viewed_ = true;
    }
    void reset() {
        text_.reset();
        viewed_ = false;
    }

    bool has_value() const { return text_.has_value() || viewed_; }
    explicit operator bool() const { return has_value(); }
    // The text; the field must be present.
    const std::string& operator*() const {
        if (!text_) text_.emplace(view_);
        return *text_;
    }
    const std::string* operator->() const { return &**this; }
    std::string value_or(std::string_view fallback) const {
        return has_value() ? **this : std::string(fallback);
    }

    bool operator==(const TableString& other) const {
        return has_value() == other.has_value() && (!has_value() || **this == *other);
    }

private:
    mutable std::optional<std::string> text_;
    std::string_view view_;
    bool viewed_ = false;
};
