#pragma once
// Yarlen's texts in its three languages: the question and the messages that
// say why a file was not written.
#include <initializer_list>
#include <string>

#include "common/LanguageIndex.h"
#include "common/Plural.h"

namespace pathreset {

struct ResetTexts {
    const wchar_t* question;
    // %1 the program folder.
    const wchar_t* driveRoot;
    // %1 the root folder, %2 the character, %3 the first file it was meant for.
    const wchar_t* rootNotStorable;
    // %1 GameCfg.wc, %2 the reason it was not read whole: one of the three
    // below, or the system's refusal.
    const wchar_t* gameCfgNotWhole;
    const wchar_t* cutShort;
    common::Plural countsTooManyConfigs;   // %1 the count, %2 the limit
    common::Plural countsTooManyFgdFiles;  // %1 the count, %2 the configuration's number from 1, %3 the limit
    // %1 GameCfg.wc, %2 the configuration's number from 1, %3 its name, %4
    // the field, %5 the moved path.
    const wchar_t* fieldTooLong;
    // %1 SDKConfig.ini, %2 the old root it keeps.
    const wchar_t* oldRootKept;
    // After GameCfg.wc could not be written: %1 SDKConfig.ini, %2 the old
    // root it keeps.
    const wchar_t* nothingElseChanged;
    // After a later file could not be written: %1 the files already written.
    const wchar_t* alreadyWritten;
    // %1 GameCfg.wc, which another program kept writing meanwhile.
    const wchar_t* gameCfgChanging;
    // The thirteen single fields of a configuration in file order, then an
    // FGD entry (%1 its number from 1).
    const wchar_t* fieldNames[14];
};

// The texts for index 0, 1 or 2; English, with an empty question, for any
// other index: a message that says why nothing was written is never empty.
const ResetTexts& TextsFor(common::LanguageIndex language);

}  // namespace pathreset
