// Writes a data directory's BUILDING.DBF of generated permits for the whole-program benchmarks:
// permits 1 to COUNT, each in its own slot (first permit number 1), owned by "OWNER <number>",
// except that every permit whose number leaves 7 when divided by 20000 is owned by ANN ZABRISKIE.
// Usage: make_permit_file DIRECTORY COUNT
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "common/permit_numbers.h"
#include "records/permit_record.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_permit_file DIRECTORY COUNT\n";
        return 2;
    }
    const long count = std::strtol(argv[2], nullptr, 10);
    if (count < 1 || count > 99999) {
        std::cerr << "make_permit_file: COUNT must be 1 to 99999\n";
        return 2;
    }
    std::ofstream out(std::string(argv[1]) + "/BUILDING.DBF", std::ios::binary | std::ios::trunc);
    kv::PermitRecord r = kv::PermitRecord::blank();
    r.inUseMark.set("~");
    r.streetNumber.set("415");
    r.streetName.set("ELM STREET");
    r.improvementType.set("1");
    r.dateIssued.set("12-01-2026");
    r.reservedTail.set("EMPTY-----EMPTY ");
    for (long n = 1; n <= count; ++n) {
        const bool match = n % 20000 == 7;
        r.permitNumber.set(kv::fiveDigits(static_cast<std::int32_t>(n)));
        r.owner.firstName.set(match ? "ANN" : "OWNER");
        r.owner.lastName.set(match ? "ZABRISKIE" : std::to_string(n));
        const std::string bytes = r.bytes();
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    return out ? 0 : 1;
}
