/*
 * Holds the table that drives the editing of a permit record, one item for each letter A to Y. An
 * item lists the texts to show, the answers to ask for and the check that applies, and it refers
 * to the record only through small functions: one kind turns a field into text, the other writes
 * an answer into a field. Those functions are templates over member pointers, so that an entry
 * names its field directly and needs no code of its own. The table is built once, and callers read
 * it whole or look up one letter.
 */
#include "permits/edit_items.h"

#include <algorithm>
#include <type_traits>

#include "records/permit_labels.h"

namespace kv {
namespace {

using R = PermitRecord;

// The field is a template argument, not a parameter, so every instance has the same plain
// signature and can stand in the table as a value function. It returns the text as a new string.
template <auto Field>
std::string whole(const PermitRecord& record) {
    return (record.*Field).str();
}

// The counterpart of whole(): hands the answer to the field's own set(). The answer is passed on
// as it came, so nothing is checked at this point; what an item needs checked is named by its
// ItemCheck.
template <auto Field>
void store(PermitRecord& record, std::string_view answer) {
    (record.*Field).set(answer);
}

// The length of a field's guide: as many asterisks as the field holds characters.
template <auto Field>
constexpr int widthOf =
    static_cast<int>(std::remove_cvref_t<decltype(PermitRecord{}.*Field)>::width);

// The party is a member pointer too, so the owner and the applicant share this function and the
// ones below. Items J to L use them with the owner, items M to O with the applicant.
template <auto Party>
std::string fullName(const PermitRecord& record) {
    return (record.*Party).fullName();
}

template <auto Party>
std::string address(const PermitRecord& record) {
    return (record.*Party).address.str();
}

template <auto Party>
std::string cityStateZip(const PermitRecord& record) {
    return (record.*Party).cityStateZip();
}

// Resolves two member pointers in turn: the first picks the party within the record, the second
// the field within that party. storeParty<&R::owner, &PartyRecord::zip> therefore writes the
// owner's zip and leaves the applicant's alone.
template <auto Party, auto Field>
void storeParty(PermitRecord& record, std::string_view answer) {
    ((record.*Party).*Field).set(answer);
}

// Items J and M.
template <auto Party>
std::vector<ItemAnswer> nameAnswers() {
    // Both prompts are padded to 21 characters, which lines up the two answers, and the guides
    // stand at column 20 + 21 = 41. The second answer is on row 14 with its guide on row 15, just
    // below. When a prompt changes length, its guide's column has to move with it.
    return {{.prompt = "CHANGE FIRST NAME TO ",
             .guide = {13, 41, 15},
             .store = storeParty<Party, &PartyRecord::firstName>},
            {.row = 14,
             .prompt = "CHANGE LAST NAME TO  ",
             .guide = {15, 41, 15},
             .store = storeParty<Party, &PartyRecord::lastName>}};
}

// Items K and N.
template <auto Party>
std::vector<ItemAnswer> addressAnswer() {
    // The guide's column follows from the prompt again: 20 + 18 characters = 38. This answer is
    // read as a whole line, like the city, state and zip below, whereas the names above keep the
    // default kind.
    return {{.kind = AnswerKind::Line,
             .prompt = "CHANGE ADDRESS TO ",
             .guide = {13, 38, 36},
             .store = storeParty<Party, &PartyRecord::address>}};
}

// Items L and O.
template <auto Party>
std::vector<ItemAnswer> cityStateZipAnswers() {
    // Three answers, each stored into its own field by its own function. The trailing blanks bring
    // every prompt to 16 characters, so the guides share column 36; answers take rows 14 and 16
    // after the first, leaving the odd rows for the guides.
    return {{.kind = AnswerKind::Line,
             .prompt = "CHANGE CITY TO  ",
             .guide = {13, 36, 24},
             .store = storeParty<Party, &PartyRecord::city>},
            {.kind = AnswerKind::Line,
             .row = 14,
             .prompt = "CHANGE STATE TO ",
             .guide = {15, 36, 2},
             .store = storeParty<Party, &PartyRecord::state>},
            {.kind = AnswerKind::Line,
             .row = 16,
             .prompt = "CHANGE ZIP TO   ",
             .guide = {17, 36, 10},
             .store = storeParty<Party, &PartyRecord::zip>}};
}

// Items V and W: the remark fills the width of the screen, so it stands at column 1.
template <auto Remark>
EditItem remarkItem(char letter, std::string_view title, std::string_view label) {
    // The old remark is shown on row 10 and the new one typed on row 15, both from column 1, with
    // an 80-character guide on row 16 below the answer. The answer has no prompt of its own, as
    // that would take up columns the remark needs; "CHANGE TO-" on row 13 serves instead.
    return {letter,
            title,
            {{.label = label},
             {.row = 10, .column = 1, .value = whole<Remark>},
             {.row = 13, .label = "CHANGE TO-"}},
            {{.kind = AnswerKind::Line,
              .row = 15,
              .column = 1,
              .guide = {16, 1, 80},
              .store = store<Remark>}}};
}

// Item E shows the codes of the type of improvement beside its answer.
std::vector<ItemText> improvementTexts() {
    // The present code comes first and keeps the default position; the list of codes is appended
    // after it.
    std::vector<ItemText> texts = {
        {.label = "PRESENT CODE IS ", .value = whole<&R::improvementType>}};
    // Codes count from 1 and code 1 lands on row 7. The list grows with kImprovementTypes, but
    // only the last code is shifted left, so the column rule holds only while that one alone has
    // two digits.
    for (int code = 1; code <= kImprovementTypes; ++code) {
        // The two-digit code sits one column further left so that the "=" signs line up.
        texts.push_back({.row = 6 + code,
                         .column = code < kImprovementTypes ? 50 : 49,
                         .label = improvementEditLabel(code)});
    }
    return texts;
}

// Each entry gives the letter, the title, the texts, the answers and, where needed, a check; one
// left out falls back to the default of EditItem. Rows and columns left out likewise take the
// defaults of their types. Items J to O get their answers from the party helpers above, and V and
// W come whole from remarkItem(), so a change there affects two items at once.
std::vector<EditItem> buildEditItems() {
    return {
        // The permit number is the record's slot, so it cannot change. The text runs past
        // column 80 and goes on on the next row.
        {'A',
         " EDIT PERMIT NUMBER ",
         {{.row = 7,
           .column = 7,
           .label = "PERMIT NUMBER CANNOT BE EDITED, SINCE THIS WILL RESULT IN TWO IDENTICAL "
                    "FILES   WITH DIFFERENT NUMBERS. PRESS ANY KEY TO RETURN TO PROGRAM."}},
         {},
         ItemCheck::NotEditable},
        {'B',
         " EDIT PROPERTY NUMBER ",
         {{.column = 18, .label = "PROPERTY NUMBER IS: ", .value = whole<&R::propertyNumber>}},
         {{.kind = AnswerKind::ItemQuestion,
           .prompt = "NEW PROPERTY NUMBER:",
           .guide = {13, 42, 20},
           .store = store<&R::propertyNumber>}},
         ItemCheck::PropertyNumber},
        {'C',
         " EDIT LEGAL DESCRIPTION ",
         {{.label = "LEGAL DESCRIPTION IS ", .value = whole<&R::legalDescription>}},
         {{.kind = AnswerKind::Line,
           .prompt = "NEW LEGAL DESCRIPTION:",
           .guide = {13, 42, 20},
           .store = store<&R::legalDescription>}}},
        {'D',
         " EDIT ADDRESS (SITE) ",
         {{.label = "STREET NUMBER IS ", .value = whole<&R::streetNumber>},
          {.row = 9, .label = "ROAD NAME IS ", .value = whole<&R::streetName>}},
         {{.prompt = "NEW STREET NUMBER:  ",
           .guide = {13, 40, 10},
           .store = store<&R::streetNumber>},
          {.kind = AnswerKind::Line,
           .row = 14,
           .prompt = "NEW ROAD NAME:  ",
           .guide = {15, 36, 25},
           .store = store<&R::streetName>}}},
        {'E',
         " EDIT TYPE OF IMPROVEMENT ",
         improvementTexts(),
         {{.kind = AnswerKind::ItemQuestion,
           .prompt = "CHANGE CODE TO:",
           .guide = {13, 37, 2},
           .store = store<&R::improvementType>}}},
        // The amounts are read as whole lines, so that thousands commas are no "Redo from
        // start".
        {'F',
         " EDIT VALUE OF IMPROVEMENT ",
         {{.label = "PRESENT VALUE IS $", .value = whole<&R::constructionValue>}},
         {{.kind = AnswerKind::Line,
           .prompt = "CHANGE VALUE TO  $",
           .guide = {13, 38, widthOf<&R::constructionValue>},
           .store = store<&R::constructionValue>}},
         ItemCheck::Amounts},
        {'G',
         " EDIT NUMBER OF STORIES ",
         {{.label = "PRESENT VALUE IS ", .value = whole<&R::stories>, .suffix = " STORIES"},
          {.row = 12, .column = 38, .label = "STORIES"}},
         {{.prompt = "CHANGE VALUE TO ", .guide = {13, 36, 1}, .store = store<&R::stories>}}},
        {'H',
         " EDIT BUILDING AREA ",
         {{.label = "PRESENT AREA IS ", .value = whole<&R::buildingArea>, .suffix = " SQ.FT."},
          {.row = 12, .column = 42, .label = "SQ.FT."}},
         {{.prompt = "CHANGE AREA TO ", .guide = {13, 35, 6}, .store = store<&R::buildingArea>}}},
        {'I',
         " EDIT DATE PERMIT ISSUED ",
         {{.label = "CURRENT ISSUE DATE IS ", .value = whole<&R::dateIssued>},
          {.row = 12, .column = 47, .label = "(mo-day-year)"}},
         {{.prompt = "CHANGE DATE TO ",
           .guide = {13, 35, 0, "** ** ****"},
           .store = store<&R::dateIssued>}}},
        {'J',
         " EDIT NAME OF OWNER ",
         {{.label = "OWNER'S NAME IS NOW ", .value = fullName<&R::owner>}},
         nameAnswers<&R::owner>()},
        {'K',
         " CHANGE OWNER'S ADDRESS ",
         {{.label = "OWNER'S ADDRESS IS NOW ", .value = address<&R::owner>}},
         addressAnswer<&R::owner>()},
        {'L',
         " EDIT OWNER'S CITY / STATE / ZIP ",
         {{.column = 10,
           .label = "OWNER'S CITY/STATE/ZIP IS NOW ",
           .value = cityStateZip<&R::owner>}},
         cityStateZipAnswers<&R::owner>()},
        {'M',
         " EDIT NAME OF APPLICANT ",
         {{.label = "APPLICANT'S NAME IS NOW ", .value = fullName<&R::applicant>}},
         nameAnswers<&R::applicant>()},
        {'N',
         " CHANGE APPLICANT'S ADDRESS ",
         {{.column = 15, .label = "APPLICANT'S ADDRESS IS NOW ", .value = address<&R::applicant>}},
         addressAnswer<&R::applicant>()},
        {'O',
         " EDIT APPLICANT'S CITY / STATE / ZIP ",
         {{.column = 6,
           .label = "APPLICANT'S CITY/STATE/ZIP IS NOW ",
           .value = cityStateZip<&R::applicant>}},
         cityStateZipAnswers<&R::applicant>()},
        {'P',
         " EDIT CONSTRUCTION TYPE ",
         {{.label = "CONSTRUCTION TYPE IS NOW ", .value = whole<&R::constructionType>}},
         {{.prompt = "CHANGE CONSTRUCTION TYPE TO ",
           .guide = {13, 48, 2},
           .store = store<&R::constructionType>}}},
        {'Q',
         " EDIT USE GROUP ",
         {{.label = "USE GROUP IS NOW ", .value = whole<&R::useGroup>}},
         {{.prompt = "CHANGE USE GROUP TO ", .guide = {13, 40, 2}, .store = store<&R::useGroup>}}},
        {'R',
         " EDIT PERMIT FEE ",
         {{.label = "PERMIT FEE IS NOW $", .value = whole<&R::permitFee>},
          {.row = 10, .label = "PLAN REVIEW FEE IS NOW $", .value = whole<&R::planReviewFee>}},
         {{.kind = AnswerKind::Line,
           .prompt = "CHANGE PERMIT FEE TO $",
           .guide = {13, 42, widthOf<&R::permitFee>},
           .store = store<&R::permitFee>},
          {.kind = AnswerKind::Line,
           .row = 14,
           .prompt = "CHANGE PLAN REVIEW FEE TO $",
           .guide = {15, 47, widthOf<&R::planReviewFee>},
           .store = store<&R::planReviewFee>}},
         ItemCheck::Amounts},
        {'S',
         " EDIT FLOOD HAZARD DESIGNATION ",
         {{.label = "FLOOD HAZARD APPLIES? ", .value = whole<&R::floodHazard>}},
         {{.prompt = "CHANGE TO ", .guide = {13, 30, 1}, .store = store<&R::floodHazard>}},
         ItemCheck::YesNoFlag},
        {'T',
         " EDIT PA347 REQUIREMENT ",
         {{.label = "PA 347 PERMIT REQ'D? ", .value = whole<&R::pa347Required>}},
         {{.prompt = "CHANGE TO ", .guide = {13, 30, 1}, .store = store<&R::pa347Required>}},
         ItemCheck::YesNoFlag},
        {'U',
         " EDIT PERMIT STATUS ",
         {{.label = "PERMIT STATUS IS ", .value = whole<&R::permitStatus>},
          {.column = 50, .label = "1 = PERMIT OPEN"},
          {.row = 10, .column = 50, .label = "2 = PERMIT CLOSED"},
          {.row = 12, .column = 50, .label = "3 = C OF O ISSUED"},
          {.row = 14, .column = 50, .label = "4 TO 9 = CUSTOM STATUS"}},
         {{.prompt = "CHANGE TO ", .store = store<&R::permitStatus>}},
         ItemCheck::PermitStatus},
        remarkItem<&R::remark1>('V', " EDIT REMARK #1 ", "REMARK #1 IS NOW-"),
        remarkItem<&R::remark2>('W', " EDIT REMARK #2 ", "REMARK #2 IS NOW-"),
        {'X',
         "  EDIT CENSUS CODE  ",
         {{.label = "PRESENT VALUE IS:  ", .value = whole<&R::censusCode>}},
         {{.prompt = "CHANGE CODE TO:  ", .guide = {13, 37, 6}, .store = store<&R::censusCode>}}},
        {'Y',
         "  EDIT ZONING DISTRICT  ",
         {{.label = "PRESENT VALUE IS:  ", .value = whole<&R::zoningDistrict>}},
         {{.prompt = "CHANGE CODE TO:  ",
           .guide = {13, 37, 4},
           .store = store<&R::zoningDistrict>}}},
    };
}

}  // namespace

std::string ItemText::text(const PermitRecord& record) const {
    // A text without a value function is just its label and suffix. With a record of 2 stories,
    // item G gives "PRESENT VALUE IS 2 STORIES": the blanks around the value belong to the label
    // and the suffix.
    return std::string(label) + (value ? value(record) : std::string()) + std::string(suffix);
}

const std::vector<EditItem>& editItems() {
    // Built on the first call and kept until the program ends, never changed afterwards, so
    // references and pointers into it stay valid.
    static const std::vector<EditItem> items = buildEditItems();
    return items;
}

const EditItem* editItem(char letter) {
    const std::vector<EditItem>& items = editItems();
    // The letter is compared exactly: the table holds capitals, so 'b' finds nothing.
    const auto it = std::find_if(items.begin(), items.end(),
                                 [letter](const EditItem& item) { return item.letter == letter; });
    // Null for a letter without an item, such as 'Z', so the caller has to test the result.
    // Otherwise it points into the shared table and must not be deleted.
    return it == items.end() ? nullptr : &*it;
}

}  // namespace kv
