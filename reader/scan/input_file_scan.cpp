/*
 * Keeps the fast paths off while a DefinitionMode lives, then restores the earlier setting, so
 * nested ones unwind correctly.
 */
#include "reader/scan/input_file_scan.h"

namespace gamrec {

DefinitionMode::DefinitionMode() : before_(fastPathsOn) { fastPathsOn = false; }
DefinitionMode::~DefinitionMode() { fastPathsOn = before_; }

}  // namespace gamrec
