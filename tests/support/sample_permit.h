#pragma once

#include <cstdint>
#include <initializer_list>

#include "records/permit_record.h"
#include "support/data_dir.h"

// Permits for the tests, stored straight into BUILDING.DBF of a test data directory.
namespace kv::test {

// Permit 1234 with every field filled as the new-permit entry fills it.
PermitRecord samplePermit();

// Writes the record into the slot of BUILDING.DBF; slots the file did not reach before read as
// never written (zero bytes).
void storeInSlot(const DataDir& dir, std::int32_t slot, const PermitRecord& record);
// Each record in the slot of its own permitNumber, for the default first permit number 1000.
void storePermits(const DataDir& dir, std::initializer_list<PermitRecord> records);

// The sample permit 1234 on file and HINUM.SAV at 1234: a data directory with one permit to
// show.
void storeSample(const DataDir& dir);

// The record of the slot as it stands in BUILDING.DBF (zero bytes past the end).
PermitRecord storedPermit(const DataDir& dir, std::int32_t slot);

}  // namespace kv::test
