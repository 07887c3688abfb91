#include "errorkamro/pattern/pattern_string.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "errorkamro/pattern/pattern_compiler.h"

namespace pattern {

namespace {

constexpr std::size_t kUnset = static_cast<std::size_t>(-1);

// Threads, most preferred first, each at a state with its capture slots. A step holds
// at most one thread per state, so the storage is sized once and never grows.
class ThreadList {
public:
    ThreadList(std::size_t stateCount, std::size_t slotCount)
        : slotCount_(slotCount), states_(stateCount), slots_(stateCount * slotCount) {}

    // Adds a thread with a copy of `slots` and returns its slots.
    std::size_t* add(int state, const std::size_t* slots) {
        states_[size_] = state;
        std::size_t* to = slots_.data() + size_ * slotCount_;
        std::memcpy(to, slots, slotCount_ * sizeof(std::size_t));
        ++size_;
        return to;
    }
    void clear() { size_ = 0; }
    bool empty() const { return size_ == 0; }
    std::size_t size() const { return size_; }
    int state(std::size_t thread) const { return states_[thread]; }
    const std::size_t* slots(std::size_t thread) const {
        return slots_.data() + thread * slotCount_;
    }

private:
    std::size_t slotCount_;
    std::size_t size_ = 0;
    std::vector<int> states_;
    std::vector<std::size_t> slots_;
};

// The Pike VM: all threads advance together one character at a time, so a search
// touches each character once per live thread however the pattern repeats.
class Matcher {
public:
    Matcher(const PatternProgram& program, std::string_view text)
        : program_(program),
          text_(text),
          unset_(program.slotCount(), kUnset),
          visited_(program.states.size(), 0),
          lists_{{program.states.size(), unset_.size()}, {program.states.size(), unset_.size()}} {}

    // The capture slots of the leftmost match that starts at `from` or later, or
    // nothing.
    std::optional<std::vector<std::size_t>> search(std::size_t from) {
        std::optional<std::vector<std::size_t>> match;
        ThreadList* current = &lists_[0];
        ThreadList* next = &lists_[1];
        current->clear();
        ++generation_;
        for (std::size_t at = from;; ++at) {
            // A new start is least preferred; once a match is found, later starts
            // cannot be leftmost.
            if (!match && (!program_.anchored || at == 0)) {
                if (!program_.anchored && current->empty()) {
                    at = possibleStart(at);
                    if (at > text_.size()) break;
                }
                addThreads(*current, program_.start, unset_.data(), at);
            }
            if (current->empty()) break;
            next->clear();
            ++generation_;
            const auto c = at < text_.size() ? static_cast<unsigned char>(text_[at]) : 0;
            for (std::size_t thread = 0; thread < current->size(); ++thread) {
                const PatternProgram::State& state = program_.states[current->state(thread)];
                const std::size_t* slots = current->slots(thread);
                if (state.isMatch) {
                    // Less preferred threads lose to this match.
                    match.emplace(slots, slots + unset_.size());
                    break;
                }
                if (at < text_.size() && state.chars[c]) {
                    addThreads(*next, state.moves, slots, at + 1);
                }
            }
            std::swap(current, next);
            if (at == text_.size()) break;
        }
        return match;
    }

private:
    // The first position from `at` where a match can start; past the end when none.
    std::size_t possibleStart(std::size_t at) const {
        if (program_.mayMatchEmpty) return at;
        while (at < text_.size() && !program_.firstChars[static_cast<unsigned char>(text_[at])]) {
            ++at;
        }
        return at < text_.size() ? at : text_.size() + 1;
    }

    // Queues a thread at every state the moves reach that no more preferred thread of
    // this step reached before.
    void addThreads(ThreadList& list, PatternProgram::Moves moves, const std::size_t* slots,
                    std::size_t at) {
        for (int f = moves.begin; f < moves.end; ++f) {
            const PatternProgram::Follow& follow = program_.follows[f];
            if (visited_[follow.state] == generation_) continue;
            visited_[follow.state] = generation_;
            std::size_t* threadSlots = list.add(follow.state, slots);
            for (int s = follow.saveBegin; s < follow.saveEnd; ++s) {
                threadSlots[program_.saves[s]] = at;
            }
        }
    }

    const PatternProgram& program_;
    std::string_view text_;
    const std::vector<std::size_t> unset_;
    std::vector<std::uint64_t> visited_;
    std::uint64_t generation_ = 0;
    ThreadList lists_[2];
};

}  // namespace

struct PatternString::Impl {
    std::string text;
    std::optional<PatternProgram> program;
    int selectedMatch = 0;
    int selectedTag = 0;
    // The capture slots of every match, one after the other; found when first asked.
    std::optional<std::vector<std::size_t>> matches;

    const std::vector<std::size_t>& allMatches() {
        if (!matches) matches = findMatches();
        return *matches;
    }

    std::vector<std::size_t> findMatches() const {
        std::vector<std::size_t> found;
        if (!program) return found;
        Matcher matcher(*program, text);
        std::size_t from = 0;
        while (from <= text.size()) {
            const auto match = matcher.search(from);
            if (!match) break;
            found.insert(found.end(), match->begin(), match->end());
            const std::size_t start = (*match)[0];
            const std::size_t end = (*match)[1];
            from = end > start ? end : end + 1;
        }
        return found;
    }

    // The text between capture slots `slot` and `slot` + 1 of the selected match.
    std::string capture(int slot) {
        if (!program || selectedMatch < 0) return {};
        const auto& all = allMatches();
        const std::size_t first =
            static_cast<std::size_t>(selectedMatch) * program->slotCount() + slot;
        if (first >= all.size()) return {};
        const std::size_t start = all[first];
        const std::size_t end = all[first + 1];
        if (start == kUnset) return {};
        return text.substr(start, end - start);
    }
};

PatternString::PatternString() : impl_(std::make_unique<Impl>()) {}

PatternString::~PatternString() = default;

void PatternString::SetText(std::string_view text) {
    impl_->text = text;
    impl_->matches.reset();
}

void PatternString::SetPattern(std::string_view pattern) {
    if (pattern.empty()) {
        impl_->program.reset();
    } else {
        impl_->program = compilePattern(pattern);
    }
    impl_->matches.reset();
}

int PatternString::MatchCount() const {
    if (!impl_->program) return 0;
    return static_cast<int>(impl_->allMatches().size() / impl_->program->slotCount());
}

void PatternString::SelectMatch(int index) {
    impl_->selectedMatch = index;
}

std::string PatternString::MatchText() const {
    return impl_->capture(0);
}

void PatternString::SelectTag(int index) {
    impl_->selectedTag = index;
}

std::string PatternString::TagText() const {
    const int tag = impl_->selectedTag;
    if (!impl_->program || tag < 0 || tag >= impl_->program->tagCount) return {};
    return impl_->capture(2 * tag + 2);
}

PatternString& sharedPatternString() {
    static PatternString instance;
    return instance;
}

}  // namespace pattern
