#pragma once

#include <cstdint>
#include <string>

#include "records/permit_record.h"

// The full search's printed hit list. Pure: values in, printer bytes out. The list has no left
// margin of its own: its columns are fixed from the paper's edge.
namespace kv {

// The column heading, line end included.
std::string printedResultsHeading();

// One hit: the slot's permit number p from column 9, the owner from column 19 and the job
// address from column 48, then the type code from column 84; a longer name or address pushes
// what follows to the right rather than being cut. Line end included.
std::string printedResultLine(std::int32_t permitNumber, const PermitRecord& permit);

// A blank line, the count line, and the form feed that ends the page.
std::string printedResultsEnd(std::int32_t hits);

}  // namespace kv
