/*
 * Pulls file names out of two line-based texts: the detail pictures of a map and the sounds of one
 * sentence. Both parsers hand a callback to the same line walker, which strips comments and
 * numbers the lines, and then split each line into words at blanks. The words are views, so what
 * goes into the results is copied into strings.
 */
#include "formats/text/GameText.h"

namespace gametext {
namespace {

// The carriage return is included so that files with Windows line ends leave none on the last
// word. The newline is missing because lines are already cut there.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// The text's lines without their ends and without a // comment.
template <typename Each>
void ForEachLine(std::string_view text, Each each) {
    size_t number = 1;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        line = line.substr(0, line.find("//"));
        // Empty lines and pure comments are passed on too, which keeps the numbers in step with
        // the text.
        each(line, number++);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
}

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && IsBlank(line[at]))
            ++at;
        const size_t start = at;
        while (at < line.size() && !IsBlank(line[at]))
            ++at;
        if (at > start)
            words.push_back(line.substr(start, at - start));
    }
    return words;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    return true;
}

}  // namespace

DetailFile ParseDetailFile(std::string_view text) {
    DetailFile file;
    ForEachLine(text, [&](std::string_view line, size_t number) {
        const std::vector<std::string_view> words = Words(line);
        if (words.empty())
            return;
        if (words.size() < 2) {
            file.badLines.push_back(number);
            return;
        }
        file.pictures.emplace_back(words[1]);
    });
    return file;
}

std::vector<std::string> SentenceSounds(std::string_view text, std::string_view name) {
    std::vector<std::string> sounds;
    bool found = false;
    ForEachLine(text, [&](std::string_view line, size_t) {
        // The line walker cannot be stopped early, so the remaining lines are skipped here. The
        // first sentence of that name wins, even if it holds no sounds.
        if (found)
            return;
        // Settings in brackets belong to the word before them.
        std::string plain;
        int depth = 0;
        for (const char c : line) {
            // Brackets and what they enclose become blanks: "hello(p120) world" leaves the words
            // hello and world. A closing bracket with no opening one keeps the depth at 0 and is
            // blanked as well.
            depth += c == '(' ? 1 : c == ')' && depth > 0 ? -1 : 0;
            plain += depth > 0 || c == ')' ? ' ' : c;
        }
        const std::vector<std::string_view> words = Words(plain);
        if (words.empty() || !SameLetters(words[0], name))
            return;
        found = true;
        std::string folder = "vox/";
        for (size_t i = 1; i < words.size(); ++i) {
            std::string_view word = words[i];
            while (!word.empty() && (word.back() == ',' || word.back() == '.'))
                word.remove_suffix(1);
            // After the name, "hgrunt/yes, no" gives hgrunt/yes.wav and hgrunt/no.wav. A word
            // ending in a slash only changes the folder, as nothing is left of it to add.
            if (const size_t slash = word.rfind('/'); slash != std::string_view::npos) {
                folder = std::string(word.substr(0, slash + 1));
                word.remove_prefix(slash + 1);
            }
            if (!word.empty())
                sounds.push_back(folder + std::string(word) + ".wav");
        }
    });
    return sounds;
}

}  // namespace gametext
