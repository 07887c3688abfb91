/*
 * Splits INI text into lines that keep their own line ends, and answers and edits by scanning
 * those lines. There is no parsed tree: each operation finds its section afresh, works on line
 * indices and leaves other lines alone, so joining the lines gives back the text. The edits that
 * write text check it first and then change, insert or append lines, while the removals only
 * erase. Indices from a search hold only until lines are inserted or erased before them.
 */
#include "runtime/settings/ini_document.h"

#include "runtime/vb_error.h"
#include "runtime/vb_string.h"

namespace runtime {

namespace {

std::string_view trimmed(std::string_view text) {
    auto first = text.find_first_not_of(" \t");
    // Text of blanks only must leave here, because the length below needs a last character to
    // count to.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool sameName(std::string_view a, std::string_view b) {
    return vb::Equals(trimmed(a), trimmed(b), vb::Compare::Text);
}

// The name of a "[name]" line; a header without its closing bracket still opens a section.
std::optional<std::string_view> headerName(std::string_view line) {
    std::string_view text = trimmed(line);
    if (text.empty() || text.front() != '[') return std::nullopt;
    text.remove_prefix(1);
    // What follows the closing bracket is ignored, so "[ Main ] x" is the section "Main".
    return trimmed(text.substr(0, text.find(']')));
}

// A line without "=" counts as an entry too; only blank lines, comments and headers do not.
bool isEntry(std::string_view line) {
    std::string_view text = trimmed(line);
    return !text.empty() && text.front() != ';' && text.front() != '[';
}

std::string_view entryKey(std::string_view line) {
    std::string_view text = trimmed(line);
    return trimmed(text.substr(0, text.find('=')));
}

// What would not read back as written is refused; a line break would even add lines
// of its own.
void requireOneLine(std::string_view text) {
    // The length is given because the zero character would otherwise end the literal and go
    // unchecked.
    if (text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) {
        throw VbError(vberr::InvalidCall);
    }
}

void requireSectionName(std::string_view name) {
    requireOneLine(name);
    if (name.find(']') != std::string_view::npos) throw VbError(vberr::InvalidCall);
}

void requireKey(std::string_view key) {
    requireOneLine(key);
    // isEntry also refuses an empty or blank key, whose line could not be found again by that
    // name.
    if (key.find('=') != std::string_view::npos || !isEntry(key)) {
        throw VbError(vberr::InvalidCall);
    }
}

// Comments and blank lines may pass, but a header among the entries would cut the section in two.
void requireEntryLine(std::string_view line) {
    requireOneLine(line);
    if (headerName(line)) throw VbError(vberr::InvalidCall);
}

}  // namespace

IniDocument::IniDocument(std::string_view bytes) {
    std::size_t from = 0;
    while (from < bytes.size()) {
        std::size_t at = bytes.find_first_of("\r\n", from);
        if (at == std::string_view::npos) {
            // Only the last line can lack a line end. "a\r\nb" gives "a" with "\r\n" and "b" with
            // nothing, while text that ends in a line break gets no extra empty line.
            lines_.push_back({std::string(bytes.substr(from)), {}});
            break;
        }
        // "\r\n" must count as one end, or each such line would be followed by an empty one.
        std::size_t endLength = bytes.substr(at, 2) == "\r\n" ? 2 : 1;
        lines_.push_back(
            {std::string(bytes.substr(from, at - from)), std::string(bytes.substr(at, endLength))});
        from = at + endLength;
    }
    // The first line decides for added lines; empty text, or a single line without an end, takes
    // "\r\n".
    newLine_ = lines_.empty() || lines_.front().end.empty() ? "\r\n" : lines_.front().end;
}

std::string IniDocument::bytes() const {
    std::string out;
    for (const Line& line : lines_)
        out.append(line.text).append(line.end);
    return out;
}

std::optional<IniDocument::Section> IniDocument::findSection(std::string_view name) const {
    std::optional<Section> found;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        auto header = headerName(lines_[i].text);
        // found is set in the last step of the loop, so the section's own header is not taken for
        // the next one. For the lines "[A]", "x=1", "" and "[B]", looking for A gives header 0,
        // entriesEnd 2 and end 3. In the last section of the text, end stays at the line count.
        if (found && header) {
            found->end = i;
            return found;
        }
        if (found && isEntry(lines_[i].text)) found->entriesEnd = i + 1;
        if (!found && header && sameName(*header, name)) found = Section{i, lines_.size(), i + 1};
    }
    return found;
}

std::optional<std::string> IniDocument::value(std::string_view section,
                                              std::string_view key) const {
    auto found = findSection(section);
    if (!found) return std::nullopt;
    for (std::size_t i = found->header + 1; i < found->end; ++i) {
        std::string_view text = trimmed(lines_[i].text);
        if (!isEntry(text) || !sameName(entryKey(text), key)) continue;
        auto equals = text.find('=');
        // The first line with the key decides, even without a value; a later duplicate is not
        // consulted.
        if (equals == std::string_view::npos) return std::nullopt;
        return std::string(trimmed(text.substr(equals + 1)));
    }
    return std::nullopt;
}

std::vector<std::string> IniDocument::entries(std::string_view section) const {
    std::vector<std::string> result;
    auto found = findSection(section);
    if (!found) return result;
    // Beyond entriesEnd the section has only comments and blank lines, so the loop can stop there.
    for (std::size_t i = found->header + 1; i < found->entriesEnd; ++i) {
        std::string_view text = trimmed(lines_[i].text);
        if (!isEntry(text)) continue;
        auto equals = text.find('=');
        if (equals == std::string_view::npos) {
            result.emplace_back(text);
        } else {
            result.push_back(std::string(entryKey(text)) + "=" +
                             std::string(trimmed(text.substr(equals + 1))));
        }
    }
    return result;
}

void IniDocument::insertLines(std::size_t at, const std::vector<std::string>& texts) {
    // A last line without a line end gets one first, or the new text would run on in the same
    // line.
    if (at > 0 && lines_[at - 1].end.empty()) lines_[at - 1].end = newLine_;
    std::vector<Line> added;
    for (const std::string& text : texts)
        added.push_back({text, newLine_});
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), added.begin(), added.end());
}

void IniDocument::appendSection(std::string_view name, const std::vector<std::string>& lines) {
    std::vector<std::string> texts{std::string("[").append(name).append("]")};
    texts.insert(texts.end(), lines.begin(), lines.end());
    insertLines(lines_.size(), texts);
}

void IniDocument::setValue(std::string_view section, std::string_view key, std::string_view value) {
    // The checks come before the first change, so a refused call leaves the document as it was.
    requireSectionName(section);
    requireKey(key);
    requireOneLine(value);
    std::string line = std::string(key) + "=" + std::string(value);
    auto found = findSection(section);
    if (!found) return appendSection(section, {line});
    for (std::size_t i = found->header + 1; i < found->end; ++i) {
        if (isEntry(lines_[i].text) && sameName(entryKey(lines_[i].text), key)) {
            // Only the text is replaced: the line keeps its own end, and the key takes the
            // caller's spelling.
            lines_[i].text = line;
            return;
        }
    }
    // Inserting after the last entry keeps the blank lines and comments that lead into the next
    // header below the new line.
    insertLines(found->entriesEnd, {line});
}

void IniDocument::replaceEntries(std::string_view section, const std::vector<std::string>& lines) {
    requireSectionName(section);
    for (const std::string& line : lines)
        requireEntryLine(line);
    auto found = findSection(section);
    if (!found) return appendSection(section, lines);
    auto first = lines_.begin() + static_cast<std::ptrdiff_t>(found->header + 1);
    // In a section without entries entriesEnd is header + 1, so nothing is erased. The header's
    // index stays right after the erase because it lies before the erased lines.
    lines_.erase(first, lines_.begin() + static_cast<std::ptrdiff_t>(found->entriesEnd));
    insertLines(found->header + 1, lines);
}

bool IniDocument::removeKey(std::string_view section, std::string_view key) {
    auto found = findSection(section);
    if (!found) return false;
    bool removed = false;
    // Running backwards keeps the indices still to be visited valid after an erase. The comparison
    // is made before the decrement, so the last line looked at is the one right after the header.
    for (std::size_t i = found->end; i-- > found->header + 1;) {
        if (isEntry(lines_[i].text) && sameName(entryKey(lines_[i].text), key)) {
            lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i));
            removed = true;
        }
    }
    return removed;
}

bool IniDocument::removeSection(std::string_view section) {
    bool removed = false;
    // The erase makes the indices stale, so each round searches again; it ends because each round
    // takes away one matching header.
    while (auto found = findSection(section)) {
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(found->header),
                     lines_.begin() + static_cast<std::ptrdiff_t>(found->entriesEnd));
        removed = true;
    }
    return removed;
}

}  // namespace runtime
