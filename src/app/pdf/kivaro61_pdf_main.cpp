// kivaro61-pdf [--last | --job N] SPOOLFILE OUT.pdf: what the system sent to the printer, as a
// PDF a person can look at and print on any printer. The whole spool file, or one printout of
// it: the last, or the N-th counted from 1, as the spool's list of jobs tells them apart.
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pdf_document.h"
#include "platform/printout_pages.h"
#include "platform/spool_jobs.h"

namespace {

constexpr const char* kUsage = "usage: kivaro61-pdf [--last | --job N] SPOOLFILE OUT.pdf\n";

// parse never sets both last and job; with neither, the whole spool file is converted.
struct Request {
    bool last = false;
    std::optional<std::size_t> job;  // counted from 1
    std::string spool;
    std::string pdf;
};

std::optional<std::size_t> jobNumber(std::string_view text) {
    std::size_t n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The number must take up the whole text: "12x" stops at the x and is refused, as are a minus
    // sign, a value too large for std::size_t, and 0, because jobs count from 1.
    if (error != std::errc() || end != text.data() + text.size() || n == 0) return std::nullopt;
    return n;
}

std::optional<Request> parse(const std::vector<std::string_view>& args) {
    Request request;
    std::vector<std::string_view> files;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // An option that clashes with an earlier one fails its condition here and falls through to
        // the "--" branch, which refuses it. A --job at the end without its number goes the same
        // way.
        if (args[i] == "--last" && !request.job) {
            request.last = true;
        } else if (args[i] == "--job" && !request.last && !request.job && i + 1 < args.size()) {
            request.job = jobNumber(args[++i]);
            if (!request.job) return std::nullopt;
        } else if (args[i].starts_with("--")) {
            return std::nullopt;
        } else {
            files.push_back(args[i]);
        }
    }
    if (files.size() != 2) return std::nullopt;
    request.spool = files[0];
    request.pdf = files[1];
    return request;
}

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

int main(int argc, char** argv) {
    const auto request = parse(std::vector<std::string_view>(argv + 1, argv + argc));
    if (!request) {
        std::cerr << kUsage;
        return 2;
    }
    const auto spool = readFile(request->spool);
    if (!spool) {
        std::cerr << "kivaro61-pdf: cannot read " << request->spool << "\n";
        return 1;
    }
    std::string_view printed = *spool;
    if (request->last || request->job) {
        // A job list that cannot be opened is passed on as empty text.
        const std::vector<kv::SpoolJob> jobs =
            kv::spoolJobs(spool->size(), readFile(kv::spoolJobsPath(request->spool)).value_or(""));
        // With no jobs --last gives 0, which the check below turns away before the index wanted -
        // 1 could wrap round. With three jobs, --last takes jobs[2] and --job 4 ends with the
        // message.
        const std::size_t wanted = request->last ? jobs.size() : *request->job;
        if (wanted == 0 || wanted > jobs.size()) {
            std::cerr << "kivaro61-pdf: " << request->spool << " holds " << jobs.size()
                      << (jobs.size() == 1 ? " printout" : " printouts") << "\n";
            return 1;
        }
        const kv::SpoolJob& job = jobs[wanted - 1];
        // Still a view into spool, not a copy, so spool has to outlive it.
        printed = printed.substr(job.offset, job.length);
    }
    try {
        // The document is built in full before the output is opened, so a PdfError from this step
        // leaves an existing OUT.pdf as it was.
        const std::string document = kv::pdf::pdfDocument(kv::pdf::printedPages(printed));
        std::ofstream out(request->pdf, std::ios::binary | std::ios::trunc);
        out << document;
        // Closing flushes the last bytes, so a write that fails only then still shows in the test
        // of out.
        out.close();
        if (!out) throw kv::pdf::PdfError("the file cannot be written");
    } catch (const kv::pdf::PdfError& error) {
        std::cerr << "kivaro61-pdf: cannot write " << request->pdf << ": " << error.what() << "\n";
        return 1;
    }
    return 0;
}
