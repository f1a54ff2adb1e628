#pragma once

#include "platform/FileSystem.h"
#include "ui/Prompter.h"

#include <string>

namespace aircraftcfg {

// "The file <path> could not be rewritten (<reason>).  Its alias= lines still name ..."
std::string AliasRewriteProblemMessage(const std::string& cfgPath, const std::string& newAlias,
                                       const std::string& reason);

// Rewrites an installed panel.cfg or sound.cfg so that every alias line (any case, blanks or
// tabs around the key) reads "alias=" and newAlias. Every line loses its leading spaces and
// ends in CR LF; the file is replaced whole, however long it is. A file that cannot be read or
// written is reported and stays as it was; the answer is then false.
bool RewriteAliasLines(platform::FileSystem& fileSystem, ui::Prompter& prompter,
                       const std::string& newAlias, const std::string& cfgPath);

} // namespace aircraftcfg
