#include "errorkamro/pattern/pattern_compiler.h"

#include <utility>

#include "runtime/vb_error.h"
#include "runtime/vb_string.h"

namespace pattern {

namespace {

// The pattern is first translated into instructions in the manner of a regular
// expression program, then into the automaton.
struct Instruction {
    enum class Op {
        Char,   // take one character of chars
        Split,  // go on at target and, less preferred, at alternative
        Jump,   // go on at target
        Save,   // note the position in capture slot index
        Match,
    };
    Op op;
    CharSet chars = {};
    int index = 0;
    int target = 0;
    int alternative = 0;
};

using Op = Instruction::Op;
using Code = std::vector<Instruction>;

// A bound on the automaton's moves and saves, far beyond any pattern written by hand.
constexpr std::size_t kMaxMoves = 1 << 20;

[[noreturn]] void malformed() {
    throw runtime::VbError(runtime::vberr::InvalidCall);
}

unsigned char upper(int c) {
    return static_cast<unsigned char>(vb::UCaseChar(static_cast<char>(c)));
}

// Every character whose upper case is the upper case of a member.
CharSet caseBlind(const CharSet& members) {
    CharSet uppers;
    for (int c = 0; c < 256; ++c) {
        if (members[c]) uppers.set(upper(c));
    }
    CharSet result;
    for (int c = 0; c < 256; ++c) {
        if (uppers[upper(c)]) result.set(c);
    }
    return result;
}

unsigned char readSetCharacter(std::string_view pattern, std::size_t& at) {
    if (pattern[at] == '\\' && ++at == pattern.size()) malformed();
    return static_cast<unsigned char>(pattern[at++]);
}

// The set that starts at `at`, just after its "[", up to and past its "]".
CharSet readSet(std::string_view pattern, std::size_t& at) {
    const bool negated = at < pattern.size() && pattern[at] == '^';
    if (negated) ++at;
    CharSet members;
    bool empty = true;
    while (at < pattern.size() && pattern[at] != ']') {
        const unsigned char first = readSetCharacter(pattern, at);
        unsigned char last = first;
        // A "-" first or last in the set is a plain member.
        if (at + 1 < pattern.size() && pattern[at] == '-' && pattern[at + 1] != ']') {
            ++at;
            last = readSetCharacter(pattern, at);
            if (last < first) malformed();
        }
        for (int c = first; c <= last; ++c)
            members.set(c);
        empty = false;
    }
    if (at == pattern.size() || empty) malformed();
    ++at;
    members = caseBlind(members);
    return negated ? ~members : members;
}

// Writes the instructions of a pattern. Every element starts with a jump to its next
// instruction, a no-op that a repetition after the element turns into the jump or
// branch that enters it; so no instruction is ever moved and translation stays linear.
class Translator {
public:
    explicit Translator(PatternProgram& program) : program_(program) {}

    Code translate(std::string_view pattern) {
        std::size_t at = 0;
        if (!pattern.empty() && pattern[0] == '^') {
            program_.anchored = true;
            ++at;
        }
        code_.push_back({.op = Op::Save, .index = 0});
        while (at < pattern.size()) {
            const char c = pattern[at++];
            switch (c) {
                case '*':
                case '+':
                case '?':
                    repeatLastElement(c);
                    break;
                case '{':
                    openTag();
                    break;
                case '}':
                    closeTag();
                    break;
                case '[':
                    addChar(readSet(pattern, at));
                    break;
                case ']':
                    malformed();
                case '.':
                    addChar(CharSet().set());
                    break;
                case '\\':
                    if (at == pattern.size()) malformed();
                    addLiteral(pattern[at++]);
                    break;
                default:
                    addLiteral(c);
            }
        }
        if (!openTags_.empty()) malformed();
        code_.push_back({.op = Op::Save, .index = 1});
        code_.push_back({.op = Op::Match});
        return std::move(code_);
    }

private:
    struct OpenTag {
        int tag;
        int start;
    };

    int here() const { return static_cast<int>(code_.size()); }

    void startElement() {
        lastElement_ = here();
        code_.push_back({.op = Op::Jump, .target = here() + 1});
    }

    void addChar(const CharSet& chars) {
        startElement();
        code_.push_back({.op = Op::Char, .chars = chars});
    }

    void addLiteral(char c) {
        CharSet chars;
        chars.set(static_cast<unsigned char>(c));
        addChar(caseBlind(chars));
    }

    void openTag() {
        startElement();
        const int tag = program_.tagCount++;
        openTags_.push_back({tag, lastElement_});
        code_.push_back({.op = Op::Save, .index = 2 * tag + 2});
        lastElement_ = -1;
    }

    void closeTag() {
        if (openTags_.empty()) malformed();
        code_.push_back({.op = Op::Save, .index = 2 * openTags_.back().tag + 3});
        lastElement_ = openTags_.back().start;
        openTags_.pop_back();
    }

    // Greedy: the element is preferred to what follows it.
    void repeatLastElement(char op) {
        if (lastElement_ < 0) malformed();
        Instruction& entry = code_[lastElement_];
        const int body = lastElement_ + 1;
        if (op == '?') {
            entry = {.op = Op::Split, .target = body, .alternative = here()};
        } else {
            if (op == '*') entry = {.op = Op::Jump, .target = here()};
            code_.push_back({.op = Op::Split, .target = body, .alternative = here() + 1});
        }
        // "a**" has nothing left to repeat.
        lastElement_ = -1;
    }

    PatternProgram& program_;
    Code code_;
    std::vector<OpenTag> openTags_;
    // Where the element a repetition would repeat starts; -1 when there is none.
    int lastElement_ = -1;
};

// Turns the instructions into states (one per Char or Match) and works out the
// moves from each instruction that takes a character.
class AutomatonBuilder {
public:
    AutomatonBuilder(const Code& code, PatternProgram& program)
        : code_(code), program_(program), stateOf_(code.size(), -1), visited_(code.size(), 0) {}

    void build() {
        for (std::size_t pc = 0; pc < code_.size(); ++pc) {
            if (code_[pc].op != Op::Char && code_[pc].op != Op::Match) continue;
            stateOf_[pc] = static_cast<int>(program_.states.size());
            program_.states.push_back(
                {.chars = code_[pc].chars, .moves = {}, .isMatch = code_[pc].op == Op::Match});
        }
        program_.start = movesFrom(0);
        for (std::size_t pc = 0; pc < code_.size(); ++pc) {
            if (code_[pc].op == Op::Char) {
                program_.states[stateOf_[pc]].moves = movesFrom(static_cast<int>(pc) + 1);
            }
        }
        for (int f = program_.start.begin; f < program_.start.end; ++f) {
            const auto& state = program_.states[program_.follows[f].state];
            program_.firstChars |= state.chars;
            program_.mayMatchEmpty = program_.mayMatchEmpty || state.isMatch;
        }
    }

private:
    // Every Char or Match reachable from pc without taking a character, in order of
    // preference, each by its most preferred way and with the saves on that way.
    PatternProgram::Moves movesFrom(int pc) {
        PatternProgram::Moves moves{.begin = static_cast<int>(program_.follows.size())};
        ++generation_;
        std::vector<int> saves;
        // Branches still to follow, each with the number of saves on the way to it.
        std::vector<std::pair<int, std::size_t>> branches{{pc, 0}};
        while (!branches.empty()) {
            int next = branches.back().first;
            saves.resize(branches.back().second);
            branches.pop_back();
            while (visited_[next] != generation_) {
                visited_[next] = generation_;
                const Instruction& instruction = code_[next];
                if (instruction.op == Op::Jump) {
                    next = instruction.target;
                } else if (instruction.op == Op::Split) {
                    branches.emplace_back(instruction.alternative, saves.size());
                    next = instruction.target;
                } else if (instruction.op == Op::Save) {
                    saves.push_back(instruction.index);
                    ++next;
                } else {
                    addFollow(stateOf_[next], saves);
                    break;
                }
            }
        }
        moves.end = static_cast<int>(program_.follows.size());
        return moves;
    }

    void addFollow(int state, const std::vector<int>& saves) {
        const int saveBegin = static_cast<int>(program_.saves.size());
        program_.saves.insert(program_.saves.end(), saves.begin(), saves.end());
        program_.follows.push_back({state, saveBegin, static_cast<int>(program_.saves.size())});
        if (program_.follows.size() + program_.saves.size() > kMaxMoves) {
            throw runtime::VbError(runtime::vberr::OutOfMemory);
        }
    }

    const Code& code_;
    PatternProgram& program_;
    std::vector<int> stateOf_;
    // Marks the instructions reached in the current movesFrom.
    std::vector<unsigned> visited_;
    unsigned generation_ = 0;
};

}  // namespace

PatternProgram compilePattern(std::string_view pattern) {
    PatternProgram program;
    const Code code = Translator(program).translate(pattern);
    AutomatonBuilder(code, program).build();
    return program;
}

}  // namespace pattern
