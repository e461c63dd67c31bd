/*
 * Compares permit records one field at a time through kPermitFields, working on copies of their
 * bytes. Two functions turn what they find into journal text with readableText, while the third
 * compares raw bytes and builds a new record from them.
 */
#include "journal/field_changes.h"

#include "journal/stored_text.h"
#include "records/permit_fields.h"

namespace kv {

std::vector<FieldChange> changedFields(const PermitRecord& before, const PermitRecord& after) {
    const std::string old = before.bytes();
    const std::string now = after.bytes();
    std::vector<FieldChange> changes;
    for (const PermitField& field : kPermitFields) {
        std::string was = readableText(field.in(old));
        std::string is = readableText(field.in(now));
        if (was != is) changes.push_back({std::string(field.name), std::move(was), std::move(is)});
    }
    return changes;
}

std::vector<FieldChange> deletedFields(const PermitRecord& deleted) {
    const std::string bytes = deleted.bytes();
    std::vector<FieldChange> changes;
    changes.reserve(kPermitFields.size());
    for (const PermitField& field : kPermitFields) {
        changes.push_back({std::string(field.name), readableText(field.in(bytes)), ""});
    }
    return changes;
}

PermitRecord withChangedFields(const PermitRecord& current, const PermitRecord& base,
                               const PermitRecord& edited) {
    std::string bytes = current.bytes();
    const std::string from = base.bytes();
    const std::string to = edited.bytes();
    for (const PermitField& field : kPermitFields) {
        // Raw bytes decide here, not readable text: a slot edited from zero bytes to blanks is
        // copied, although changedFields lists no change for it.
        if (field.in(from) != field.in(to)) {
            // Where others changed this same field meanwhile, the edited bytes replace theirs.
            bytes.replace(field.offset, field.width, field.in(to));
        }
    }
    return PermitRecord::fromBytes(bytes);
}

}  // namespace kv
