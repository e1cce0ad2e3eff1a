/*
 * Turns the text of an entity lump into a list of entities in two layers: a word reader that skips
 * blanks and comments, and a loop that asks it for words and checks where the braces stand. The
 * words are views into the lump and are copied into strings when a pair is stored. A quoted brace
 * and a bare one come back as the same text, so the loop asks the reader about quotes before it
 * takes a brace as structure.
 */
#include "formats/bsp/Entities.h"

#include <optional>

namespace bsp {
namespace {

// Without the cast, bytes from 0x80 up would be negative where char is signed and would count as
// blanks.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

class Words {
public:
    explicit Words(std::string_view text) : text_(text.substr(0, text.find('\0'))) {}

    // Where the last word began.
    size_t start() const { return start_; }
    // The next word: a quoted one without its quotes, a brace, or a bare
    // word up to a blank or a brace. Nothing at the end of the text;
    // unended is set when a quote has no closing one.
    std::optional<std::string_view> next(bool& unended) {
        skipBlanksAndComments();
        start_ = at_;
        if (at_ >= text_.size())
            return std::nullopt;
        if (text_[at_] == '"') {
            const size_t close = text_.find('"', at_ + 1);
            if (close == std::string_view::npos) {
                unended = true;
                return std::nullopt;
            }
            // For "ab" at offset 0 the closing quote is at 3, so the word starts at 1 with length
            // 3 - 0 - 1 = 2, and reading goes on at 4.
            const std::string_view word = text_.substr(at_ + 1, close - at_ - 1);
            at_ = close + 1;
            quoted_ = true;
            return word;
        }
        quoted_ = false;
        if (text_[at_] == '{' || text_[at_] == '}')
            return text_.substr(at_++, 1);
        const size_t start = at_;
        // A quote ends a bare word too, so ab"c" gives ab and then c. Slashes do not: a//b stays
        // one word, because comments are looked for only between words.
        while (at_ < text_.size() && !IsBlank(text_[at_]) && text_[at_] != '{' && text_[at_] != '}' &&
               text_[at_] != '"')
            ++at_;
        return text_.substr(start, at_ - start);
    }
    bool quoted() const { return quoted_; }

private:
    void skipBlanksAndComments() {
        for (;;) {
            while (at_ < text_.size() && IsBlank(text_[at_]))
                ++at_;
            // At the end of the text at_ equals the size, which substr accepts, giving an empty
            // view.
            if (text_.substr(at_, 2) != "//")
                return;
            const size_t end = text_.find('\n', at_);
            // The newline itself is left for the blank loop of the next round, which then finds a
            // further comment line if there is one.
            at_ = end == std::string_view::npos ? text_.size() : end;
        }
    }

    std::string_view text_;
    size_t at_ = 0;
    size_t start_ = 0;
    bool quoted_ = false;
};

}  // namespace

std::string_view Entity::value(std::string_view key) const {
    for (const auto& [k, v] : keys)
        if (k == key)
            return v;
    return {};
}

std::vector<Entity> ParseEntities(std::string_view lump) {
    Words words(lump);
    std::vector<Entity> entities;
    bool unended = false;
    for (;;) {
        const std::optional<std::string_view> open = words.next(unended);
        // Running out of words between two entities, with no quote left open, is the one way to
        // finish without an error.
        if (!open && !unended)
            return entities;
        const size_t number = entities.size();
        if (unended)
            throw BspError(BspFault::EntityWithoutEnd, number);
        if (*open != "{" || words.quoted())
            throw BspError(BspFault::EntityText, number, {}, words.start());
        // Tested before the entity is added, so exactly kMaxEntities are accepted and the next
        // opening brace throws.
        if (number == kMaxEntities)
            throw BspError(BspFault::TooManyEntities, number, {}, kMaxEntities);
        Entity& entity = entities.emplace_back();
        for (;;) {
            const std::optional<std::string_view> key = words.next(unended);
            if (!key)
                throw BspError(BspFault::EntityWithoutEnd, number);
            // In quotes a closing brace is an ordinary key and does not end the entity.
            if (*key == "}" && !words.quoted())
                break;
            if (*key == "{" && !words.quoted())
                throw BspError(BspFault::EntityText, number, {}, words.start());
            const std::optional<std::string_view> value = words.next(unended);
            if (!value)
                throw BspError(BspFault::EntityWithoutEnd, number);
            if ((*value == "}" || *value == "{") && !words.quoted())
                throw BspError(BspFault::EntityText, number, {}, words.start());
            entity.keys.emplace_back(*key, *value);
        }
    }
}

}  // namespace bsp
