#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records/permit_record.h"

// The item screens of the permit edit, one for each letter of the permit summary page from A
// to Y: what each shows, what it asks and where each answer is stored.
namespace kv {

// A text of an item screen: a fixed label, the present value of the record after it, and a
// fixed ending (" STORIES").
struct ItemText {
    int row = 8;
    int column = 20;
    std::string_view label = {};
    std::string (*value)(const PermitRecord&) = nullptr;
    std::string_view suffix = {};

    std::string text(const PermitRecord& record) const;
};

enum class AnswerKind {
    Item,          // one item, blanks at both ends dropped, may be quoted
    ItemQuestion,  // the same with "? " after the prompt
    Line,          // the whole line as typed
};

// The row of asterisks one row below an answer that shows how many characters the field
// holds; text replaces the asterisks where the screen shows a pattern ("** ** ****").
struct Guide {
    int row = 0;
    int column = 0;
    int length = 0;
    std::string_view text = {};
};

struct ItemAnswer {
    AnswerKind kind = AnswerKind::Item;
    int row = 12;
    int column = 20;
    std::string_view prompt = {};
    Guide guide = {};
    void (*store)(PermitRecord&, std::string_view) = nullptr;
};

// Items whose answer is checked before it is stored.
enum class ItemCheck {
    None,            // stored as typed
    NotEditable,     // the permit number: the screen says why and waits for any key
    PropertyNumber,  // empty keeps the number; 20 blanks are refused
    YesNoFlag,       // "Y", "N" or empty, in capitals
    PermitStatus,    // the first character, a digit from 1 to 9
    Amounts,         // whole dollars as the new-permit entry takes them, each fitting its guide
};

struct EditItem {
    char letter;
    std::string_view title;
    std::vector<ItemText> texts;
    std::vector<ItemAnswer> answers;
    ItemCheck check = ItemCheck::None;
};

// The items in the order of their letters.
const std::vector<EditItem>& editItems();

// The item of a summary letter from A to Y, or nullptr.
const EditItem* editItem(char letter);

}  // namespace kv
