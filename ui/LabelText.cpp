#include "LabelText.h"

namespace ui {
namespace {

TextLine Measure(HDC dc, std::wstring text) {
    TextLine line{std::move(text), {}, 0};
    if (line.text.empty())
        return line;
    std::vector<int> ends(line.text.size());
    SIZE size{};
    GetTextExtentExPointW(dc, line.text.c_str(), static_cast<int>(line.text.size()), 0, nullptr, ends.data(), &size);
    line.advances.resize(ends.size());
    for (size_t i = 0; i < ends.size(); ++i)
        line.advances[i] = ends[i] - (i ? ends[i - 1] : 0);
    line.width = ends.back();
    return line;
}

// Greedy breaking between words, as the static control breaks: a word
// wider than the line stands alone on its line and is clipped.
void Wrap(HDC dc, std::wstring_view paragraph, int width, std::vector<TextLine>& lines) {
    std::wstring current;
    size_t pos = 0;
    while (pos <= paragraph.size()) {
        size_t space = paragraph.find(L' ', pos);
        if (space == std::wstring_view::npos)
            space = paragraph.size();
        const std::wstring_view word = paragraph.substr(pos, space - pos);
        std::wstring candidate = current.empty() ? std::wstring(word) : current + L' ' + std::wstring(word);
        if (!current.empty() && Measure(dc, candidate).width > width) {
            lines.push_back(Measure(dc, current));
            current = std::wstring(word);
        } else {
            current = std::move(candidate);
        }
        pos = space + 1;
    }
    lines.push_back(Measure(dc, current));
}

}  // namespace

std::wstring WithoutShortcutMarks(std::wstring_view text) {
    std::wstring shown;
    shown.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'&' && i + 1 < text.size())
            ++i;  // "&&" keeps the second, "&x" keeps the letter
        else if (text[i] == L'&')
            continue;
        shown += text[i];
    }
    return shown;
}

std::vector<TextLine> LayoutText(HDC dc, std::wstring_view text, int width, bool wrap) {
    std::vector<TextLine> lines;
    size_t pos = 0;
    while (true) {
        const size_t end = text.find_first_of(L"\r\n", pos);
        const std::wstring_view paragraph = text.substr(pos, end == std::wstring_view::npos ? end : end - pos);
        if (wrap)
            Wrap(dc, paragraph, width, lines);
        else
            lines.push_back(Measure(dc, std::wstring(paragraph)));
        if (end == std::wstring_view::npos)
            break;
        pos = end + (text[end] == L'\r' && end + 1 < text.size() && text[end + 1] == L'\n' ? 2 : 1);
    }
    return lines;
}

void DrawLabelText(HDC dc, const RECT& box, std::wstring_view text, TextAlign align, bool wrap) {
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const int width = box.right - box.left;
    int top = box.top;
    for (const TextLine& line : LayoutText(dc, text, width, wrap)) {
        int left = box.left;
        if (align == TextAlign::Right)
            left = box.right - line.width;
        else if (align == TextAlign::Centre)
            left = box.left + (width - line.width) / 2;
        if (!line.text.empty())
            ExtTextOutW(dc, left, top, ETO_CLIPPED, &box, line.text.c_str(), static_cast<UINT>(line.text.size()),
                        line.advances.data());
        top += metrics.tmHeight;
        if (top >= box.bottom)
            break;
    }
}

}  // namespace ui
