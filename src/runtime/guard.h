#pragma once

// The guard every procedure of the add-in runs under. A statement that can fail runs
// through the procedure's guard; a failure goes to the error handler (the run-time
// error dialog), whose answer decides: 0 runs the statement again, 1 goes on after
// it, anything else leaves the procedure.
//
//   void Kamro_Error::ErrKamro_Doit_ZNr(int mode) {
//       runtime::guarded("Kamro_Error", "ErrKamro_Doit_ZNr", [&](runtime::Guard& g) {
//           int first = g([&] { return firstBodyLine(); });
//           ...
//       });
//   }
//
// An error that escapes a statement without its own guard call reaches the procedure
// boundary, which reports it and leaves the procedure.

#include <functional>
#include <string>
#include <type_traits>

namespace runtime {

struct ErrorReport {
    int number = 0;
    std::string description;
    std::string source;
    std::string module;
    std::string procedure;
    // VB's Erl: the line number of the failing statement, 0 when it has none. The
    // add-in's statements have none, so its reports name the procedure and line 0.
    int line = 0;
};

inline constexpr int kAnswerRepeat = 0;
inline constexpr int kAnswerNext = 1;
inline constexpr int kAnswerLeave = 2;

// Receives every guarded failure and answers 0 to 3.
using ErrorHandler = std::function<int(const ErrorReport&)>;

// Installs the handler; an empty one goes back to the default, which writes the
// report to standard error and leaves the procedure.
void setErrorHandler(ErrorHandler handler);
// Makes the report VB's Err object and hands it to the handler.
int reportError(const ErrorReport& report);
// VB's Err object: the error being reported (number 0 when there is none).
const ErrorReport& Err();

// What the current exception says, as VB would report it.
ErrorReport describeCurrentException(const char* module, const char* procedure);

// Thrown by a guard whose answer leaves the procedure; caught at its boundary.
struct LeaveProcedure {};

class Guard {
public:
    Guard(const char* module, const char* procedure) : module_(module), procedure_(procedure) {}

    template <class Statement>
    auto operator()(Statement&& statement) {
        using Result = std::invoke_result_t<Statement&>;
        for (;;) {
            try {
                return statement();
            } catch (const LeaveProcedure&) {
                throw;
            } catch (...) {
                int answer = reportError(describeCurrentException(module_, procedure_));
                if (answer == kAnswerRepeat) continue;
                if (answer == kAnswerNext) {
                    if constexpr (std::is_void_v<Result>)
                        return;
                    else
                        return Result{};
                }
                throw LeaveProcedure{};
            }
        }
    }

    const char* module() const { return module_; }
    const char* procedure() const { return procedure_; }

private:
    const char* module_;
    const char* procedure_;
};

// Runs a procedure body under its guard. Errors outside a guarded statement are
// reported and leave the procedure; so does a guard's "leave" answer.
template <class Body>
void guarded(const char* module, const char* procedure, Body&& body) {
    Guard guard(module, procedure);
    try {
        body(guard);
    } catch (const LeaveProcedure&) {
    } catch (...) {
        reportError(describeCurrentException(module, procedure));
    }
}

}  // namespace runtime
