/*
 * Builds the C++ text of a record class from a parsed schema: Header gives the declaration and
 * Source the definitions. Both walk the same fields in id order and take types and member names
 * from the helpers at the top, which keeps the two texts in step. The helpers do not report an
 * unknown kind, so the schema must come from RecordSchema::Parse or obey its rules. Neither method
 * changes the writer, so they can be called in either order.
 */
#include "tools/tablegen/RecordWriter.h"

#include <utility>

namespace {

bool IsList(const RecordField& f) {
    return f.kind.starts_with("list");
}
bool IsString(const RecordField& f) {
    return f.kind == "string";
}
// Values handed over by move: texts and lists.
bool IsMoved(const RecordField& f) {
    return IsString(f) || IsList(f);
}

// The value type of the property.
std::string ValueType(const RecordField& f) {
    if (f.kind == "i32") return "int32_t";
    if (f.kind == "byte") return "int8_t";
    if (f.kind == "bool") return "bool";
    if (f.kind == "string") return "std::string";
    if (f.kind == "list<i32>") return "std::vector<int32_t>";
    return "std::vector<std::string>";
}

// An optional text or list needs a type that can be empty of a value, while numbers and bools stay
// plain and rely on their isset flag. So an optional list<i32> is stored as
// std::optional<std::vector<int32_t>>, a required one of kind string as std::string.
std::string StoredType(const RecordField& f) {
    if (f.required || !IsMoved(f)) return ValueType(f);
    if (IsString(f)) return "TableString";
    return "std::optional<" + ValueType(f) + ">";
}

// Numbers and bools would start out undefined without an initializer; texts and lists construct
// themselves.
std::string Default(const RecordField& f) {
    if (f.kind == "bool") return " = false";
    if (!IsMoved(f)) return " = 0";
    return "";
}

std::string FieldKindName(const RecordField& f) {
    if (f.kind == "i32") return "FieldKind::I32";
    if (f.kind == "byte") return "FieldKind::Byte";
    if (f.kind == "bool") return "FieldKind::Bool";
    if (f.kind == "string") return "FieldKind::String";
    if (f.kind == "list<i32>") return "FieldKind::I32List";
    return "FieldKind::StringList";
}

// Every generated mention of a data member goes through here, so the declaration and its uses
// cannot drift apart: "id" becomes _id.
std::string Member(const RecordField& f) {
    return "_" + f.name;
}

// The presence argument of the one-line field helpers: the flag, or `true` for a required field.
std::string Presence(const RecordField& f) {
    return f.required ? "true" : "isset." + f.name;
}

}  // namespace

RecordWriter::RecordWriter(RecordSchema schema, std::string source)
    : schema_(std::move(schema)), source_(std::move(source)) {}

std::string RecordWriter::Header() const {
    const std::string& name = schema_.record;
    std::string h;
    h += "// Written at build time from " + source_ + " by recordgen; change the field list, not this file.\n";
    h += "#pragma once\n\n";
    h += "#include <cstdint>\n#include <optional>\n#include <string>\n#include <vector>\n\n";
    h += "#include <nlohmann/json.hpp>\n\n";
    h += "#include \"tables/FieldInfo.h\"\n#include \"tables/RowIdChanges.h\"\n";
    h += "#include \"tables/TableString.h\"\n#include \"tables/TableStruct.h\"\n\n";
    if (!schema_.nameSpace.empty()) h += "namespace " + schema_.nameSpace + " {\n\n";
    for (const auto& line : schema_.comment) h += line.empty() ? "//\n" : "// " + line + "\n";
    h += "class " + name + " : public Communication::TableStruct {\npublic:\n";
    h += "    // Presence of the optional fields.\n    struct Isset {\n";
    for (const auto& f : schema_.fields) {
        // Required fields get no flag, so generated code must not name isset for them; Presence
        // and the conditions in Source see to that.
        if (!f.required) h += "        bool " + f.name + " = false;\n";
    }
    h += "    };\n    Isset isset;\n\n";
    h += "    " + name + "() = default;\n";
    // Without required fields this constructor would have no parameters and clash with the default
    // one.
    if (schema_.HasRequired()) {
        std::string params, inits;
        size_t count = 0;
        for (const auto& f : schema_.fields) {
            if (!f.required) continue;
            ++count;
            // Both lists grow together, so one test places the commas in both.
            if (!params.empty()) {
                params += ", ";
                inits += ", ";
            }
            params += ValueType(f) + " " + f.name;
            // Initializers follow field order, which is also the order the members are declared in
            // below. Required id (i32) and name (string) give "_id(id), _name(std::move(name))".
            inits += Member(f) + "(" + (IsMoved(f) ? "std::move(" + f.name + ")" : f.name) + ")";
        }
        // With a single parameter the constructor would also act as an implicit conversion, which
        // explicit prevents.
        h += "    " + std::string(count == 1 ? "explicit " : "") + name + "(" + params + ") : " + inits + " {}\n";
    }
    h += "\n";
    for (const auto& f : schema_.fields) {
        const std::string type = ValueType(f);
        // Texts and lists are returned by reference to avoid a copy, small values by value.
        const std::string getter = IsMoved(f) ? "const " + type + "&" : type;
        h += "    " + getter + " " + f.Property() + "() const { return ";
        // An optional text or list may hold nothing, so its getter tests it first and otherwise
        // returns a shared empty value. That value is static, so the reference stays valid after
        // the call.
        h += (f.required || !IsMoved(f)) ? Member(f) : Member(f) + " ? *" + Member(f) + " : Empty<" + type + ">()";
        h += "; }\n";
        h += "    void Set" + f.Property() + "(" + type + " value) {\n";
        h += "        " + Member(f) + " = " + (IsMoved(f) ? "std::move(value)" : "value") + ";\n";
        // Setting a value marks the field present, even when the value equals the default.
        if (!f.required) h += "        isset." + f.name + " = true;\n";
        // The match is on the exact field name "id", whatever its number or kind, and the watch
        // member below is added under the same test.
        if (f.name == "id") h += "        RowIdChanges::Note();\n";
        h += "    }\n";
    }
    h += "\n    std::string ToString() const override;\n";
    h += "    void Read(Communication::CompactReader& iprot) override;\n";
    h += "    void Write(Communication::CompactWriter& oprot) const override;\n\n";
    h += "    // The fields in id order, for the readable table sources.\n";
    h += "    static const std::vector<FieldInfo>& Schema();\n";
    h += "    // The fields this row carries, by schema name; lists as arrays.\n";
    h += "    nlohmann::json ToJson() const;\n";
    h += "    // Sets the fields named in `json`; throws std::invalid_argument on an unknown name or a\n";
    h += "    // missing required field.\n";
    h += "    void FromJson(const nlohmann::json& json);\n\n";
    h += "private:\n";
    // A template, so each value type has one empty instance for the getters to share.
    h += "    template <class T>\n    static const T& Empty() {\n        static const T kEmpty{};\n"
         "        return kEmpty;\n    }\n\n";
    // Declared in id order, matching the constructor's initializers.
    for (const auto& f : schema_.fields) h += "    " + StoredType(f) + " " + Member(f) + Default(f) + ";\n";
    for (const auto& f : schema_.fields) {
        if (f.name == "id") h += "    [[no_unique_address, maybe_unused]] RowIdChanges::Watch idWatch_;\n";
    }
    h += "};\n";
    if (!schema_.nameSpace.empty()) h += "\n}  // namespace " + schema_.nameSpace + "\n";
    return h;
}

std::string RecordWriter::Source() const {
    const std::string& name = schema_.record;
    std::string s;
    s += "// Written at build time from " + source_ + " by recordgen; change the field list, not this file.\n";
    // The header is included by its path under tables/, so the build must make the output
    // directory reachable by that name.
    s += "#include \"tables/" + name + ".h\"\n\n#include <stdexcept>\n\n";
    s += "#include \"tables/DepthGuard.h\"\n#include \"tables/ProtocolError.h\"\n";
    s += "#include \"tables/RecordFields.h\"\n#include \"tables/RecordText.h\"\n\n";
    s += "using namespace Communication;\n\n";
    if (!schema_.nameSpace.empty()) s += "namespace " + schema_.nameSpace + " {\n\n";

    // ToString
    s += "std::string " + name + "::ToString() const {\n";
    s += "    std::string text = \"" + name + "(\";\n";
    // Here every field prints, so the commas are known in advance and go straight into the
    // generated literals: the first label has none, the later ones start with one.
    if (schema_.everyFieldText) {
        bool first = true;
        for (const auto& f : schema_.fields) {
            s += "    EveryFieldText(text, \"" + std::string(first ? "" : ",") + f.Property() + "\", " + Member(f) +
                 ");\n";
            first = false;
        }
    } else {
        s += schema_.HasRequired() ? "    bool first = false;  // every field is preceded by \", \"\n"
                                   : "    bool first = true;\n";
        // Absent optional fields can be left out here, so where a comma belongs is known only at
        // run time; the generated calls pass `first` along for that.
        for (const auto& f : schema_.fields) {
            s += "    ToStringField(text, \"" + f.Property() + "\", " + Member(f) + ", " + Presence(f) + ", first);\n";
        }
    }
    s += "    return text + \")\";\n}\n\n";

    // Read
    s += "void " + name + "::Read(CompactReader& iprot) {\n";
    // The guard is declared first so that it covers the whole read and is released on each way
    // out, exceptions included.
    if (!schema_.depthUntouched) s += "    DepthGuard<CompactReader> guard(iprot);\n";
    for (const auto& f : schema_.fields) {
        // Isset has no entry for required fields, so Read tracks them in locals of its own.
        if (f.required) s += "    bool isset_" + f.name + " = false;\n";
    }
    s += "    ReadStruct(iprot, [&](const FieldHeader& field) {\n        switch (field.id) {\n";
    for (const auto& f : schema_.fields) {
        // Two cases with one id would not compile; the ascending ids that Parse demands rule that
        // out.
        s += "            case " + std::to_string(f.id) + ":\n";
        s += "                return ReadField(iprot, field, " + Member(f) + ", " +
             (f.required ? "isset_" + f.name : "isset." + f.name) + ");\n";
    }
    // Ids the record does not know are skipped by their wire type, so data with additional fields
    // can still be read.
    s += "            default:\n                return iprot.Skip(field.type);\n        }\n    });\n";
    for (const auto& f : schema_.fields) {
        // The checks come after the whole struct has been read, because a required field may
        // arrive at any position.
        if (f.required) s += "    if (!isset_" + f.name + ") throw ProtocolError(ProtocolError::InvalidData, \"\");\n";
    }
    s += "}\n\n";

    // Write
    s += "void " + name + "::Write(CompactWriter& oprot) const {\n";
    if (!schema_.depthUntouched) s += "    DepthGuard<CompactWriter> guard(oprot);\n";
    s += "    oprot.WriteStructBegin(\"" + name + "\");\n";
    // Fields go out in ascending id order. A required field passes no flag, an optional one hands
    // over its isset flag.
    for (const auto& f : schema_.fields) {
        s += "    WriteField(oprot, \"" + f.name + "\", " + std::to_string(f.id) + ", " + Member(f) +
             (f.required ? "" : ", isset." + f.name) + ");\n";
    }
    // The stop marker has to come after the last field and before the struct ends, as it tells a
    // reader that no more fields follow.
    s += "    oprot.WriteFieldStop();\n    oprot.WriteStructEnd();\n}\n\n";

    // Schema
    s += "const std::vector<FieldInfo>& " + name + "::Schema() {\n";
    // A function-local static is built once, on the first call, so callers may keep the reference.
    s += "    static const std::vector<FieldInfo> kSchema = {\n";
    for (const auto& f : schema_.fields) {
        s += "        {" + std::to_string(f.id) + ", \"" + f.name + "\", " + FieldKindName(f) + ", " +
             (f.required ? "true" : "false") + "},\n";
    }
    s += "    };\n    return kSchema;\n}\n\n";

    // ToJson
    s += "nlohmann::json " + name + "::ToJson() const {\n";
    s += "    nlohmann::json json = nlohmann::json::object();\n";
    for (const auto& f : schema_.fields) {
        // Keys are the schema names, not the property names: "sub_type", not "Sub_type". FromJson
        // matches the same spelling, so rows can go out and back in.
        s += "    JsonField(json, \"" + f.name + "\", " + Member(f) + ", " + Presence(f) + ");\n";
    }
    s += "    return json;\n}\n\n";

    // FromJson
    s += "void " + name + "::FromJson(const nlohmann::json& json) {\n";
    s += "    if (!json.is_object()) throw std::invalid_argument(\"a row must be a JSON object\");\n";
    for (const auto& f : schema_.fields) {
        // These checks stand before the loop, so a row lacking a required field is turned down
        // before any member is set.
        if (f.required)
            s += "    if (!json.contains(\"" + f.name + "\")) throw std::invalid_argument(\"required field " + f.name +
                 " missing\");\n";
    }
    s += "    for (const auto& [key, value] : json.items()) {\n";
    // Each key is offered to the fields in turn, and the first that takes it moves on to the next
    // key. One that no field takes falls through to the throw after the chain.
    for (const auto& f : schema_.fields) {
        s += "        if (FromJsonField(key, value, \"" + f.name + "\", " + Member(f) +
             (f.required ? "" : ", isset." + f.name) + ")) continue;\n";
    }
    s += "        throw std::invalid_argument(\"unknown field \" + key + \" of " + name + "\");\n    }\n}\n";
    // Closes the namespace under the same condition that opened it near the top.
    if (!schema_.nameSpace.empty()) s += "\n}  // namespace " + schema_.nameSpace + "\n";
    return s;
}
