#include "platform/pdf_document.h"

#include <hpdf.h>

#include <cstdio>
#include <memory>

#include "platform/cp437.h"

namespace kv::pdf {
namespace {

constexpr auto kPageWidth = static_cast<float>(kPaperWidth);  // Letter, 8.5 x 11 inches
constexpr float kPageHeight = 792;
constexpr float kLineHeight = 12;   // 6 lines per inch
constexpr float kFontSize = 12;     // the fixed-pitch font at 12 points is 10 characters per inch
constexpr float kBaselineDrop = 9;  // from the top of a line to its baseline
constexpr auto kCondensedScaling = static_cast<float>(100 * kCondensedColumnWidth / kColumnWidth);

// The characters of the standard Western encoding that the upper half of code page 437 holds.
char32_t westernStandIn(char32_t c) {
    if (c >= 0x2500 && c <= 0x257f) {  // box drawing
        if (c == 0x2500 || c == 0x2550) return '-';
        if (c == 0x2502 || c == 0x2551) return '|';
        return '+';
    }
    if (c >= 0x2580 && c <= 0x259f) return '#';  // blocks and shades
    return '?';
}

void HPDF_STDCALL onError(HPDF_STATUS error, HPDF_STATUS detail, void* message) {
    char text[96];
    std::snprintf(text, sizeof text, "PDF library error %04X (%u)", static_cast<unsigned>(error),
                  static_cast<unsigned>(detail));
    *static_cast<std::string*>(message) = text;
}

}  // namespace

char westernByte(unsigned char b) {
    if (b < 0x80) return static_cast<char>(b);
    const char32_t c = cp437ToUnicode(b);
    // Latin-1 letters sit at the same places in the Western encoding.
    if (c >= 0xa0 && c <= 0xff) return static_cast<char>(static_cast<unsigned char>(c));
    return static_cast<char>(westernStandIn(c));
}

std::string pdfDocument(const std::vector<PrintedPage>& pages) {
    std::string error;
    const std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, decltype(&HPDF_Free)> doc(
        HPDF_New(onError, &error), &HPDF_Free);
    if (!doc) throw PdfError("cannot start a PDF document");
    HPDF_SetCompressionMode(doc.get(), HPDF_COMP_ALL);
    HPDF_Font regular = HPDF_GetFont(doc.get(), "Courier", "WinAnsiEncoding");
    HPDF_Font bold = HPDF_GetFont(doc.get(), "Courier-Bold", "WinAnsiEncoding");

    for (const PrintedPage& printed : pages) {
        HPDF_Page page = HPDF_AddPage(doc.get());
        HPDF_Page_SetWidth(page, kPageWidth);
        HPDF_Page_SetHeight(page, kPageHeight);
        HPDF_Page_BeginText(page);
        float top = kPageHeight;
        const auto narrowing = static_cast<float>(pageNarrowing(printed));
        for (const PrintedLine& line : printed.lines) {
            for (const Run& run : line.runs) {
                std::string text;
                for (char c : run.text) text.push_back(westernByte(static_cast<unsigned char>(c)));
                HPDF_Page_SetFontAndSize(page, run.bold ? bold : regular, kFontSize);
                HPDF_Page_SetHorizontalScalling(
                    page, (run.condensed ? kCondensedScaling : 100) * narrowing);
                HPDF_Page_TextOut(page, static_cast<float>(run.x) * narrowing, top - kBaselineDrop,
                                  text.c_str());
            }
            top -= kLineHeight;
        }
        HPDF_Page_EndText(page);
    }
    if (pages.empty()) {  // an empty spool file still makes a valid, blank document
        HPDF_Page page = HPDF_AddPage(doc.get());
        HPDF_Page_SetWidth(page, kPageWidth);
        HPDF_Page_SetHeight(page, kPageHeight);
    }
    std::string bytes;
    if (error.empty()) HPDF_SaveToStream(doc.get());
    if (error.empty()) {
        bytes.resize(HPDF_GetStreamSize(doc.get()));
        auto size = static_cast<HPDF_UINT32>(bytes.size());
        HPDF_ReadFromStream(doc.get(), reinterpret_cast<HPDF_BYTE*>(bytes.data()), &size);
        bytes.resize(size);
    }
    if (!error.empty()) throw PdfError(error);
    return bytes;
}

}  // namespace kv::pdf
