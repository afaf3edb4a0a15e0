// Helpers shared by the driver's tests.
#pragma once

#include <fstream>
#include <iterator>
#include <string>

namespace gamrec {

// The bytes of the bundled example `name` (examples/demo1.sum, ...).
inline std::string example(const std::string& name) {
  std::ifstream in(std::string(GAMREC_SOURCE_DIR) + "/examples/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace gamrec
