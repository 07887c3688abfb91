#include "vbide/model/vb_syntax.h"

#include <algorithm>
#include <array>

#include "runtime/vb_string.h"

namespace vbide::model {

namespace {

// A word equals a keyword of letters without case exactly when each letter of the
// keyword and the word's byte fold alike: only an ASCII letter is a capital or small of
// an ASCII letter. Cheaper than the general comparison, and asked of every line.
bool isKeyword(std::string_view word, std::string_view keyword) {
    return word.size() == keyword.size() &&
           std::equal(word.begin(), word.end(), keyword.begin(),
                      [](char a, char k) { return (a | 0x20) == (k | 0x20); });
}

enum CharClass : unsigned char { kOther, kLetter, kNameOnly };

// Looked up rather than compared: the words of every line read are scanned with these.
constexpr std::array<CharClass, 256> kCharClasses = [] {
    std::array<CharClass, 256> classes{};
    for (int c = 0; c < 256; ++c) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0xC0) {
            classes[c] = kLetter;
        } else if ((c >= '0' && c <= '9') || c == '_') {
            classes[c] = kNameOnly;
        }
    }
    return classes;
}();

bool isLetter(char c) {
    return kCharClasses[static_cast<unsigned char>(c)] == kLetter;
}

bool isNameChar(char c) {
    return kCharClasses[static_cast<unsigned char>(c)] != kOther;
}

// Reads words separated by blanks and tabs from a line.
class Words {
public:
    explicit Words(std::string_view line) : line_(line) { moveTo(0); }

    // The next word if it equals keyword (without regard to case), consumed.
    bool take(std::string_view keyword) {
        std::size_t end = pos_ + word_.size();
        if (!isKeyword(word_, keyword) || (end < line_.size() && !isCodeSpace(line_[end]))) {
            return false;
        }
        moveTo(end);
        return true;
    }

    // A run of name characters; brackets allow any name, as VB's escaped names do.
    std::string_view name() {
        std::size_t from = pos_;
        if (pos_ < line_.size() && line_[pos_] == '[') {
            std::size_t close = line_.find(']', pos_);
            if (close == std::string_view::npos) return {};
            moveTo(close + 1);
            return line_.substr(from + 1, close - from - 1);
        }
        std::string_view name = word_;
        moveTo(pos_ + name.size());
        return name;
    }

    std::string_view rest() const { return line_.substr(pos_); }

private:
    // Goes past the blanks from position from; the word there is read once, since a
    // declaration is tried against several keywords.
    void moveTo(std::size_t from) {
        pos_ = from;
        while (pos_ < line_.size() && isCodeSpace(line_[pos_]))
            ++pos_;
        std::size_t to = pos_;
        while (to < line_.size() && isNameChar(line_[to]))
            ++to;
        word_ = line_.substr(pos_, to - pos_);
    }

    std::string_view line_;
    std::size_t pos_ = 0;
    std::string_view word_;
};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Skips a leading line number or label ("100 ", "Retry: ") of a line without leading
// blanks.
std::string_view afterLineLabel(std::string_view code) {
    std::size_t i = 0;
    if (i < code.size() && isDigit(code[i])) {
        while (i < code.size() && isDigit(code[i]))
            ++i;
        if (i < code.size() && code[i] == ':') ++i;
    } else {
        while (i < code.size() && isNameChar(code[i]))
            ++i;
        bool labelled = i > 0 && i < code.size() && code[i] == ':' && isLetter(code[0]);
        if (!labelled) return code;
        ++i;
    }
    while (i < code.size() && isCodeSpace(code[i]))
        ++i;
    return code.substr(i);
}

}  // namespace

bool sameName(std::string_view a, std::string_view b) {
    return vb::Equals(a, b, vb::Compare::Text);
}

std::size_t NameHash::operator()(std::string_view name) const {
    // Consistent with comparing without case: ASCII letters folded, and every byte
    // above ASCII alike, since capitals and small letters there both lie above it.
    std::size_t hash = 14695981039346656037ull;
    for (char c : name) {
        auto u = static_cast<unsigned char>(c);
        if (u >= 'a' && u <= 'z') u = static_cast<unsigned char>(u - 32);
        if (u >= 0x80) u = 0x80;
        hash = (hash ^ u) * 1099511628211ull;
    }
    return hash;
}

std::optional<ProcedureDeclaration> procedureDeclaration(std::string_view line) {
    // Every word a declaration can start with starts with P, F or S: most lines are
    // turned away here, which matters because every line of every module is asked.
    std::string_view code = trimCode(line);
    char first = code.empty() ? '\0' : static_cast<char>(code.front() | 0x20);
    if (first != 'p' && first != 'f' && first != 's') {
        return std::nullopt;
    }
    Words words(code);
    words.take("Public") || words.take("Private") || words.take("Friend");
    words.take("Static");
    ProcedureDeclaration declaration;
    if (words.take("Property")) {
        if (words.take("Get")) {
            declaration.kind = ProcKind::Get;
        } else if (words.take("Let")) {
            declaration.kind = ProcKind::Let;
        } else if (words.take("Set")) {
            declaration.kind = ProcKind::Set;
        } else {
            return std::nullopt;
        }
    } else if (!words.take("Sub") && !words.take("Function")) {
        return std::nullopt;
    }
    std::string_view name = words.name();
    if (name.empty()) return std::nullopt;
    declaration.name = std::string(name);
    return declaration;
}

bool endsProcedure(std::string_view line) {
    std::string_view code = trimCode(line);
    // Only "End", a line number or a label can start it: comments, directives and
    // signs are turned away before any word is read.
    if (code.empty() || !isNameChar(code[0])) return false;
    code = afterLineLabel(code);
    // "End" and a blank, the shortest ending "End Sub": most lines are turned away here.
    if (code.size() < 7 || !isKeyword(code.substr(0, 3), "End") || !isCodeSpace(code[3])) {
        return false;
    }
    Words words(code);
    if (!words.take("End")) return false;
    std::string_view kind = words.name();
    if (!isKeyword(kind, "Sub") && !isKeyword(kind, "Function") && !isKeyword(kind, "Property")) {
        return false;
    }
    std::string_view rest = trimCode(words.rest());
    return rest.empty() || rest[0] == '\'' || rest[0] == ':';
}

bool isBlankCommentOrDirective(std::string_view line) {
    line = trimCode(line);
    if (line.empty() || line[0] == '\'' || line[0] == '#') return true;
    return isKeyword(line.substr(0, 3), "Rem") && (line.size() == 3 || isCodeSpace(line[3]));
}

bool isAttributeLine(std::string_view line) {
    // Asked of every line read: the cheap test first.
    return line.size() > 10 && (line[0] == 'A' || line[0] == 'a') && isCodeSpace(line[9]) &&
           isKeyword(line.substr(0, 9), "Attribute");
}

bool isValidName(std::string_view name) {
    if (name.empty() || name.size() > 40 || !isLetter(name[0])) return false;
    for (char c : name) {
        if (!isNameChar(c)) return false;
    }
    return true;
}

}  // namespace vbide::model
