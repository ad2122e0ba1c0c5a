#pragma once

#include <string>

#include "tools/tablegen/RecordSchema.h"

// The C++ sources of one table record, written from its field list: the presence flags, the
// properties and constructors, Read, Write, ToString, Schema, ToJson and FromJson.
class RecordWriter {
public:
    // `source` names the field list in the note at the top of both files.
    RecordWriter(RecordSchema schema, std::string source);

    std::string Header() const;
    std::string Source() const;

private:
    RecordSchema schema_;
    std::string source_;
};
