#pragma once

#include <string>
#include <string_view>
#include <vector>

// One field of a table record as its field list names it.
struct RecordField {
    int id = 0;
    std::string name;  // as in the table schema: "sub_type", "nameMessageId"
    std::string kind;  // "i32", "byte", "bool", "string", "list<i32>" or "list<string>"
    bool required = false;

    // The property: the name with an upper-case first letter ("Sub_type").
    std::string Property() const;
};

// A table record's field list: tables/records/<Record>.fields.
//
//   # Comment lines become the class comment.
//   namespace Common::Config      optional: the record's namespace
//   depth untouched               optional: Read and Write leave the recursion depth alone
//   text every-field              optional: ToString prints every field, present or not
//   1   id      i32     required
//   2   name    string
//
// Fields stand in ascending id order, one per line: id, name, kind, and "required" for a required one.
struct RecordSchema {
    std::string record;  // the class name, from the file name
    std::string nameSpace;
    std::vector<std::string> comment;
    bool depthUntouched = false;
    bool everyFieldText = false;
    std::vector<RecordField> fields;

    bool HasRequired() const;

    // Throws std::invalid_argument naming the line on anything it cannot take: an unknown kind or
    // option, ids out of order or repeated, a repeated name, a required list.
    static RecordSchema Parse(const std::string& record, std::string_view text);
};
