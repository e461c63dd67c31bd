#pragma once

#include <string_view>

#include "runtime/context.h"

namespace kv {

enum class PrintMode {
    Normal,       // the copies question, each copy with its notice and form feed
    Certificate,  // one copy of the permit body only, for the certificate of occupancy
};

// Prints the permit held in the record buffer, every line after margin. The printing recovery
// routine is in force meanwhile. The record buffer and the permit file are not changed.
// Normal mode asks how many copies, prints each with its notice and form feed, sends printer
// line 2 after the last and delivers the printout. Certificate mode leaves the printout open
// after the permit body: the certificate goes on on the same page and delivers it.
void printPermit(Context& ctx, std::string_view margin, PrintMode mode);

}  // namespace kv
