#pragma once
// Writes JSON text exactly as nlohmann::json::dump(2) prints a tree, but
// straight from values: the event log's records are written this way so a
// record costs no tree of maps and strings. The caller writes an object's
// members in the order the tree would hold them (sorted by key, byte by
// byte); everything else (layout, number and string forms) is this
// writer's.
//
// `baseIndent` blanks are added in front of every line, the first included.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace TARN::Scripts {

class PrettyJsonWriter {
public:
    PrettyJsonWriter(std::string& out, int baseIndent);

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    // The next member's key, a plain name that needs no escapes (the
    // records' own member names); its value follows.
    void Key(std::string_view key);

    void String(std::string_view value);
    void Number(double value);  // not finite: null, as the tree prints it
    void Integer(std::int64_t value);
    void Bool(bool value);
    void Strings(const std::vector<std::string>& values);  // an array of them

private:
    // Before a value: the separator and indentation an array element needs
    // (a member's value follows its key on the same line).
    void BeforeValue();
    void Indent(int depth);
    void Close(char bracket);
    void WriteString(std::string_view value);  // quoted and escaped, nothing around it

    struct Level {
        bool empty = true;  // nothing written in it yet
    };
    std::string& _out;
    int _baseIndent;
    std::vector<Level> _levels;
    bool _afterKey = false;
};

}  // namespace TARN::Scripts
