#pragma once
// The questions Pelsant asks before it keeps or hands qlumpy an entry that
// qlumpy would refuse or spoil, in the window's language.
#include <string>
#include <vector>

#include "QlumpyChecks.h"
#include "common/LanguageIndex.h"

namespace wadscript {

// Whether to keep one entry (when it is added or renamed) despite findings.
std::wstring KeepQuestion(const Lumpy& entry, const std::vector<Finding>& findings, common::LanguageIndex language);

// Whether to launch despite the entries with findings (one line each, the
// first few of a long list); empty when no entry has any.
std::wstring LaunchQuestion(const std::vector<Lumpy>& entries, const std::vector<std::vector<Finding>>& findings,
                            common::LanguageIndex language);

}  // namespace wadscript
