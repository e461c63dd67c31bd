/*
 * Takes a context and a text and returns at once.
 */
#include "entry/certificate.h"

namespace kv {

void printCertificate(Context&, std::string_view) {}

}  // namespace kv
