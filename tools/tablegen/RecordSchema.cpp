/*
 * Parses a field list line by line into a RecordSchema and stops at the first error with an
 * exception. Comments and options must come before the first field, and each field is checked
 * against those already taken. RecordWriter builds code from the result without checking again, so
 * a rule loosened here shows up in the generated classes.
 */
#include "tools/tablegen/RecordSchema.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <stdexcept>

namespace {

// A kind added here also needs its branches in RecordWriter.cpp, where the type helpers treat any
// kind they do not match as list<string>.
const std::vector<std::string>& Kinds() {
    static const std::vector<std::string> kKinds = {"i32", "byte", "bool", "string", "list<i32>", "list<string>"};
    return kKinds;
}

bool IsName(const std::string& name) {
    // The casts matter because the character tests are undefined for negative char values.
    if (name.empty() || !(std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_')) return false;
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

}  // namespace

std::string RecordField::Property() const {
    std::string property = name;
    if (!property.empty()) property[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(property[0])));
    return property;
}

bool RecordSchema::HasRequired() const {
    return std::any_of(fields.begin(), fields.end(), [](const RecordField& f) { return f.required; });
}

RecordSchema RecordSchema::Parse(const std::string& record, std::string_view text) {
    if (!IsName(record)) throw std::invalid_argument("record name " + record + " is not a C++ name");
    RecordSchema schema;
    schema.record = record;
    std::istringstream in{std::string(text)};
    std::string line;
    int number = 0;
    // Throws each time it is called, so the code after a check may rely on what was checked.
    // `number` is captured by reference and gives the current line.
    auto fail = [&](const std::string& what) {
        throw std::invalid_argument(record + ".fields:" + std::to_string(number) + ": " + what);
    };
    while (std::getline(in, line)) {
        ++number;
        // Files with Windows line endings leave a carriage return that getline does not remove.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        // Only a '#' in the first column starts a comment.
        if (line[0] == '#') {
            if (!schema.fields.empty()) fail("comments stand before the fields");
            const size_t start = line.find_first_not_of(' ', 1);
            // A bare '#' is kept as an empty string, which becomes an empty comment line in the
            // class comment.
            schema.comment.push_back(start == std::string::npos ? "" : line.substr(start));
            continue;
        }
        std::istringstream words(line);
        std::vector<std::string> word;
        for (std::string w; words >> w;) word.push_back(w);
        if (word.empty()) continue;
        // Tested before the field form, so these three words cannot start a field.
        if (word[0] == "namespace" || word[0] == "depth" || word[0] == "text") {
            if (!schema.fields.empty()) fail("options stand before the fields");
            if (word.size() != 2) fail(word[0] + " takes one value");
            if (word[0] == "namespace") {
                schema.nameSpace = word[1];
            } else if (word[0] == "depth" && word[1] == "untouched") {
                schema.depthUntouched = true;
            } else if (word[0] == "text" && word[1] == "every-field") {
                schema.everyFieldText = true;
            } else {
                fail("unknown option " + line);
            }
            continue;
        }
        if (word.size() < 3 || word.size() > 4) fail("a field is: id name kind [required]");
        RecordField field;
        try {
            size_t used = 0;
            field.id = std::stoi(word[0], &used);
            // stoi stops at the first character that is no digit: for "12x" it returns 12 with 2
            // characters used out of 3, which is rejected here.
            if (used != word[0].size()) throw std::invalid_argument(word[0]);
        } catch (const std::exception&) {
            fail("field id " + word[0] + " is not a number");
        }
        // 32767 is the largest signed 16-bit number.
        if (field.id < 1 || field.id > 32767) fail("field id " + word[0] + " is outside 1 to 32767");
        // Comparing with the last field is enough to catch repeats too: after id 3, another 3
        // fails and 7 passes, so gaps are allowed.
        if (!schema.fields.empty() && field.id <= schema.fields.back().id) fail("field ids must ascend");
        field.name = word[1];
        if (!IsName(field.name)) fail("field name " + field.name + " is not a C++ name");
        for (const auto& other : schema.fields) {
            if (other.name == field.name) fail("field name " + field.name + " repeats");
        }
        field.kind = word[2];
        if (std::find(Kinds().begin(), Kinds().end(), field.kind) == Kinds().end())
            fail("unknown kind " + field.kind);
        if (word.size() == 4) {
            if (word[3] != "required") fail("unknown word " + word[3]);
            if (field.kind.starts_with("list")) fail("a list field cannot be required");
            field.required = true;
        }
        schema.fields.push_back(std::move(field));
    }
    // Concerns the whole list, so the message has no line number.
    if (schema.fields.empty()) throw std::invalid_argument(record + ".fields: no fields");
    return schema;
}
