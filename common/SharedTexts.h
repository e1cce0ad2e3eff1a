#pragma once
// The messages that the shared layers (common/ and ui/) write themselves, in
// the language of the program's window. A program hands its language index
// over where it puts its window's texts; until then the messages are English.
#include <array>

#include "LanguageIndex.h"
#include "Plural.h"

namespace common {

// An unknown index changes nothing, as it changes no text of a window.
void SetMessageLanguage(LanguageIndex language);
// This thread's language while a ThreadMessageLanguage lives on it, else
// the program's.
LanguageIndex MessageLanguage();

// The message language of this thread alone, for as long as it lives (an
// unknown index changes nothing): a reader words its messages in a language
// of its own without touching other threads'. Work handed to the pool runs
// in the language of the thread that handed it (common/WorkPool.h).
class ThreadMessageLanguage {
public:
    explicit ThreadMessageLanguage(LanguageIndex language);
    ~ThreadMessageLanguage();
    ThreadMessageLanguage(const ThreadMessageLanguage&) = delete;
    ThreadMessageLanguage& operator=(const ThreadMessageLanguage&) = delete;

private:
    LanguageIndex before_;
};

// The row of a table with one row per language (English, Ukrainian, Russian)
// that the message language selects.
template <typename Row>
const Row& InMessageLanguage(const LanguageTable<Row>& table) {
    return table[static_cast<size_t>(MessageLanguage())];
}

// %1, %2, ... as common::FillText fills them.
struct SharedTexts {
    const wchar_t* cannotStore;  // %1 the text, %2 the file, %3 the character
    const wchar_t* cannotStart;  // %1 the file, %2 the system's text
    // %1 the file, %2 the path, %3 its length and %4 the limit (counted characters).
    const wchar_t* pathTooLong;
    const wchar_t* cannotOpen;        // %1 the file, %2 the system's text
    const wchar_t* cannotRead;        // %1 the file
    const wchar_t* cannotWrite;       // %1 the file
    const wchar_t* isAFolder;         // a reason, after "Cannot write ...: "
    const wchar_t* linkIntoNoFolder;  // %1 the link's target, as the link gives it
    const wchar_t* pathIntoNoFolder;  // the same where the system shows no link
    const wchar_t* unableToWrite;     // %1 the file, %2 the system's text
    const wchar_t* fileDialogFailed;  // %1 the dialog's error code
    const wchar_t* unexpectedError;   // an exception that carries no message
    const wchar_t* notEightBitText;   // %1 the file
    const wchar_t* brokenUtf8;        // %1 the file
    const wchar_t* halfCharacter;     // %1 the text, %2 the file
    const wchar_t* iniTooLarge;       // %1 the file, %2 its size, %3 the limit (both counted bytes)
    Plural bytes;                     // a size, as the subject of a sentence
    Plural characters;                // a length, as the object of a sentence
    // %1 the folder argument with the quote the backslash before it hid.
    const wchar_t* quoteHidden;
    Plural replaceFiles;     // %1 how many, %2 the first few, one a line
    const wchar_t* andMore;  // %1 how many more
    const wchar_t* ok;       // the buttons of the suite's own boxes
    const wchar_t* cancel;
};
extern const LanguageTable<SharedTexts> kSharedTexts;

inline const SharedTexts& Shared() { return InMessageLanguage(kSharedTexts); }

}  // namespace common
