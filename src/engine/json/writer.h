#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine::json {

enum class Layout { Compact, Indented };

// Writes JSON text piece by piece, putting in the separators. What it writes can always be read back: broken
// UTF-8 becomes U+FFFD, and NaN and the infinities become texts.
class Writer {
public:
    explicit Writer(Layout layout = Layout::Compact) : layout_(layout) {}

    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    void Key(std::string_view name);

    void Null();
    void Bool(bool value);
    void Integer(int64_t value);
    void Real(float value);
    void Real(double value);
    void Text(std::string_view value);

    std::string Finish() && { return std::move(text_); }

private:
    enum class Position { BeforeValue, AfterOpening, AfterValue };

    void Separate();
    void BreakLine();
    void Open(char bracket);
    void Close(char bracket);
    void Literal(std::string_view literal);
    void Escaped(std::string_view value);
    template <class Float>
    void ShortestReal(Float value);

    std::string text_;
    Layout layout_;
    Position position_ = Position::BeforeValue;
    size_t depth_ = 0;
};

}  // namespace engine::json
