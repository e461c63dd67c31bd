/*
 * Checks how spoolJobs divides a spool of a given size into printouts, each a start and a length,
 * with the help of a text list. The jobs it returns run from byte 0 to the end without gaps, so
 * bytes that no usable line covers become a printout of their own. spoolJobsLine writes the lines
 * that spoolJobs reads, and spoolJobsPath derives the list's path from the spool's.
 */
#include "platform/spool_jobs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kv {
namespace {

TEST(SpoolJobs, TheListTellsThePrintoutsOfTheSpoolAsItIsNow) {
    // A line counts only if its start plus length stays within the spool: 60 + 41 passes 100, so
    // the last 40 bytes are left as an unlisted stretch. Where lines overlap the later one wins,
    // as 0 90 does over 0 100. An unreadable line is one with no name, a start that is no number,
    // is negative or does not fit in 64 bits, or a length of zero.
    const struct {
        const char* what;
        std::uint64_t spoolSize;
        std::string list;
        std::vector<SpoolJob> jobs;
    } cases[] = {
        {"no list: the spool is one printout", 300, "", {{0, 300}}},
        {"an empty spool holds none", 0, "", {}},
        {"three printouts, each listed",
         300,
         "0 100 20261222-101500-permit-01234\r\n"
         "100 50 20261222-101501-history-01234\r\n"
         "150 150 20261222-101502-summary\r\n",
         {{0, 100}, {100, 50}, {150, 150}}},
        {"a printout whose line a crash lost is the stretch between the lines",
         300,
         "0 100 20261222-101500-permit-01234\r\n"
         "250 50 20261222-101502-summary\r\n",
         {{0, 100}, {100, 150}, {250, 50}}},
        {"bytes before the first line (a spool older than its list) are one printout",
         300,
         "200 100 20261222-101500-permit-01234\r\n",
         {{0, 200}, {200, 100}}},
        {"the spool moved aside and begun again: the old lines past its end count for nothing",
         120,
         "0 100 20261201-090000-permit-01000\r\n"
         "100 400 20261201-090500-census\r\n"
         "0 120 20261222-101500-custom\r\n",
         {{0, 120}}},
        {"a later line over an earlier one stands for the printout that replaced it",
         150,
         "0 100 20261201-090000-permit-01000\r\n"
         "100 50 20261201-090500-summary\r\n"
         "0 90 20261222-101500-forms\r\n"
         "90 60 20261222-101501-activity\r\n",
         {{0, 90}, {90, 60}}},
        {"lines that cannot be read are passed over",
         100,
         "0 40\r\n"
         "x 40 name\r\n"
         "-1 40 name\r\n"
         "0 0 empty\r\n"
         "99999999999999999999999 1 name\r\n"
         "0 100 20261222-101500-searchlist\n",
         {{0, 100}}},
        {"a line reaching past the end counts for nothing",
         100,
         "0 60 a\r\n60 41 b\r\n",
         {{0, 60}, {60, 40}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(spoolJobs(c.spoolSize, c.list), c.jobs) << c.what;
    }
}

TEST(SpoolJobs, LinesAreWrittenAsTheyAreRead) {
    EXPECT_EQ(spoolJobsLine({4096, 731}, "20261222-101500-history-01234"),
              "4096 731 20261222-101500-history-01234\r\n");
    // 4096 + 731 is 4827, so the line ends exactly at the spool's end and is kept, and the
    // unlisted bytes before it come back as the first job.
    EXPECT_EQ(spoolJobs(4827, spoolJobsLine({4096, 731}, "x")),
              (std::vector<SpoolJob>{{0, 4096}, {4096, 731}}));
    EXPECT_EQ(spoolJobsPath("/data/PRINTOUT.PRN"), "/data/PRINTOUT.PRN.jobs");
}

}  // namespace
}  // namespace kv
