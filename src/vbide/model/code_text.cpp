#include "vbide/model/code_text.h"

#include <iterator>

#include "vbide/model/vb_syntax.h"

namespace vbide::model {

std::string_view CodeText::store(std::string text) {
    edited_.push_back(std::move(text));
    return edited_.back();
}

void CodeText::appendRead(LineView line) {
    if (lines_.empty() || !continuesOnNextLine(lines_.back().text)) logicalStart_ = lines_.size();
    lines_.push_back({line.text, line.end, nullptr});
}

void CodeText::appendAttributeRead(TextLine line) {
    auto& attributes = lines_[logicalStart_].attributes;
    if (!attributes) attributes = std::make_unique<std::vector<TextLine>>();
    attributes->push_back(std::move(line));
}

void CodeText::insert(int before, std::vector<std::string> texts) {
    std::vector<CodeLine> added;
    added.reserve(texts.size());
    for (auto& text : texts)
        added.push_back({store(std::move(text)), LineEnd::None, nullptr});
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(index(before)),
                  std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
}

void CodeText::erase(int first, int count) {
    auto from = lines_.begin() + static_cast<std::ptrdiff_t>(index(first));
    lines_.erase(from, from + count);
}

void CodeText::replace(int line, std::vector<std::string> texts) {
    lines_[index(line)].text = store(std::move(texts.front()));
    texts.erase(texts.begin());
    if (!texts.empty()) insert(line + 1, std::move(texts));
}

bool CodeText::followsInFile(const CodeLine& line, const CodeLine& next) const {
    if (!source_ || line.end == LineEnd::None) return false;
    const char* begin = source_->data();
    const char* end = begin + source_->size();
    const char* after = line.text.data() + line.text.size() + lineEndText(line.end).size();
    return line.text.data() >= begin && next.text.data() == after && after < end;
}

void CodeText::write(TextWriter& out) const {
    std::vector<const CodeLine*> pending;
    auto flush = [&] {
        for (const CodeLine* owner : pending) {
            for (const TextLine& attribute : *owner->attributes)
                out.add(attribute);
        }
        pending.clear();
    };
    // Lines that still lie one after the other in the file's bytes go out in one
    // piece, line ends included.
    std::size_t count = lines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const char* runStart = lines_[i].text.data();
        for (;; ++i) {
            const CodeLine& line = lines_[i];
            if (line.attributes) pending.push_back(&line);
            bool attributesDue = !pending.empty() && !continuesOnNextLine(line.text);
            if (attributesDue || i + 1 == count || !followsInFile(line, lines_[i + 1])) break;
        }
        const CodeLine& last = lines_[i];
        out.add(std::string_view(runStart, static_cast<std::size_t>(last.text.data() +
                                                                    last.text.size() - runStart)),
                last.end);
        if (!pending.empty() && !continuesOnNextLine(last.text)) flush();
    }
    flush();
}

}  // namespace vbide::model
