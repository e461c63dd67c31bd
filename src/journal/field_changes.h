#pragma once

#include <vector>

#include "journal/journal_entry.h"
#include "records/permit_record.h"

// What a change did to a permit record, field by field, for its journal entry.
namespace kv {

// The fields whose text differs between the two records, in the order of the record. A field
// whose bytes differ but that reads the same (zero bytes of a slot never written against the
// blanks of a new record) is no change to a reader and is left out.
std::vector<FieldChange> changedFields(const PermitRecord& before, const PermitRecord& after);

// Every field of a record that a delete blanked, as it was, whether it held text or not.
std::vector<FieldChange> deletedFields(const PermitRecord& deleted);

// current with the fields that edited changed from base (their bytes differ) taken from edited:
// an edit written onto the record as it stands now keeps what others changed meanwhile in the
// fields it left alone.
PermitRecord withChangedFields(const PermitRecord& current, const PermitRecord& base,
                               const PermitRecord& edited);

}  // namespace kv
