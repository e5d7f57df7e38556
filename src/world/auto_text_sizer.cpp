#include "world/auto_text_sizer.h"

#include <string>
#include <vector>

#include "engine/text/strings.h"
#include "engine/text/utf8.h"
#include "engine/text/world_text.h"

namespace emberlore {
namespace {

size_t CountCharacters(std::string_view text) {
    size_t count = 0;
    for (size_t offset = 0; offset < text.size(); ++count) engine::NextCodePoint(text, offset);
    return count;
}

}  // namespace

void AutoTextSizer::AdjustText() {
    engine::WorldText* label = textMesh.get();
    if (!label) return;
    const float width = label->rect.width;
    const float height = label->rect.height;
    const std::string text = label->text;
    const std::vector<std::string_view> words = engine::Split(text, ' ');

    const auto buildLines = [&](int size) {
        std::vector<std::string> lines;
        std::string line;
        for (std::string_view word : words) {
            std::string joined = line.empty() ? std::string(word) : line + ' ' + std::string(word);
            if (constScale * static_cast<float>(size) * static_cast<float>(CountCharacters(joined)) < width) {
                line = std::move(joined);
            } else {
                // A first word that is too wide leaves an empty line above it; the label keeps that gap.
                lines.push_back(std::move(line));
                line = std::string(word);
            }
        }
        lines.push_back(std::move(line));
        return lines;
    };

    int size = maxFontSize;
    std::vector<std::string> lines;
    while (minFontSize < size) {
        lines = buildLines(size);
        if (constY * constScale * static_cast<float>(size) * static_cast<float>(lines.size()) < height) break;
        // When this drops to minFontSize or below, no lines are built for it: the label takes it with the
        // lines of the size before.
        size -= 4;
    }

    std::string joined;
    for (size_t i = 0; i < lines.size(); ++i) joined += (i == 0 ? "" : "\n") + lines[i];
    label->text = std::move(joined);
    label->style.fontSize = static_cast<float>(size) * fontUnit;
}

void MockAnimationMethods::OnMessage(std::string_view method, std::string_view argument) {
    if (method == "DealDamage") DealDamage(argument);
}

}  // namespace emberlore
