#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/printout_pages.h"

namespace kv::pdf {

// The PDF library refused the document; the message names its error.
struct PdfError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The pages as a PDF of Letter pages in a fixed-pitch font (bold for emphasized runs, narrowed
// for condensed ones): the bytes of the document, made in memory so that the caller writes them
// where and how it must. No pages make one blank page. Throws PdfError.
std::string pdfDocument(const std::vector<PrintedPage>& pages);

// The byte of the PDF's standard Western encoding that shows code page 437 byte b: the same
// letter where that encoding has it, a plain stand-in for line and block graphics.
char westernByte(unsigned char b);

}  // namespace kv::pdf
