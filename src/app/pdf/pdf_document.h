#pragma once

#include <string>
#include <vector>

#include "app/pdf/printout_pages.h"

namespace kv::pdf {

// Writes the pages as a PDF of Letter pages in a fixed-pitch font (bold for emphasized runs,
// narrowed for condensed ones) to path. Returns an error message, empty on success.
std::string writePdf(const std::vector<PrintedPage>& pages, const std::string& path);

// The byte of the PDF's standard Western encoding that shows code page 437 byte b: the same
// letter where that encoding has it, a plain stand-in for line and block graphics.
char westernByte(unsigned char b);

}  // namespace kv::pdf
