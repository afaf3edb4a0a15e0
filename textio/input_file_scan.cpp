/*
 * Holds the switch for the readers' buffer shortcuts, which is off while a DefinitionMode lives.
 */
#include "textio/input_file_scan.h"

namespace gamrec {

namespace {
bool fastPathsOn = true;
}  // namespace

bool fastPaths() { return fastPathsOn; }

DefinitionMode::DefinitionMode() : before_(fastPathsOn) { fastPathsOn = false; }
// Restores the saved value, not true, so nested modes stay off.
DefinitionMode::~DefinitionMode() { fastPathsOn = before_; }

}  // namespace gamrec
