// kivaro61-pdf SPOOLFILE OUT.pdf: what the system sent to the printer, as a PDF a person can
// look at and print on any printer.
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "app/pdf/pdf_document.h"
#include "app/pdf/printout_pages.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: kivaro61-pdf SPOOLFILE OUT.pdf\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "kivaro61-pdf: cannot read " << argv[1] << "\n";
        return 1;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string error = kv::pdf::writePdf(kv::pdf::printedPages(bytes), argv[2]);
    if (!error.empty()) {
        std::cerr << "kivaro61-pdf: cannot write " << argv[2] << ": " << error << "\n";
        return 1;
    }
    return 0;
}
