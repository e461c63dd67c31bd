#pragma once

#include <cstdint>
#include <initializer_list>

#include "permits/permit_record.h"
#include "support/data_dir.h"

// Permits for the tests, stored straight into BUILDING.DBF of a test data directory.
namespace kv::test {

// Permit 1234 with every field filled as the new-permit entry fills it.
PermitRecord samplePermit();

// BUILDING.DBF holding these records, each in the slot of its own permitNumber for the
// default first permit number 1000; slots between them are never written (zero bytes).
void storePermits(const DataDir& dir, std::initializer_list<PermitRecord> records);

// The record of the slot as it stands in BUILDING.DBF (zero bytes past the end).
PermitRecord storedPermit(const DataDir& dir, std::int32_t slot);

}  // namespace kv::test
