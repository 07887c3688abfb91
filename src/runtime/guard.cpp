/*
 * Keeps one error handler and the latest error report for the whole program, and turns exceptions
 * into reports. A Guard describes the exception it caught, passes it to reportError and acts on
 * the answer.
 */
#include "runtime/guard.h"

#include <exception>
#include <iostream>
#include <new>

#include "runtime/vb_error.h"

namespace runtime {

namespace {

ErrorHandler& handler() {
    static ErrorHandler installed;
    return installed;
}

ErrorReport& current() {
    static ErrorReport error;
    return error;
}

}  // namespace

const ErrorReport& Err() {
    return current();
}

void setErrorHandler(ErrorHandler newHandler) {
    handler() = std::move(newHandler);
}

int reportError(const ErrorReport& report) {
    // Stored before the handler runs, so that Err() already returns this report inside it.
    current() = report;
    if (handler()) return handler()(report);
    std::cerr << report.module << "." << report.procedure << ": error " << report.number << " ("
              << report.description << ")\n";
    return kAnswerLeave;
}

ErrorReport describeCurrentException(const char* module, const char* procedure) {
    ErrorReport report;
    report.module = module;
    report.procedure = procedure;
    try {
        // Rethrows the exception being handled to sort it by type, so this must be called from
        // within a catch block; otherwise the program terminates. std::bad_alloc must precede its
        // base std::exception.
        throw;
    } catch (const VbError& error) {
        report.number = error.number();
        report.description = error.description();
        report.source = error.source();
    } catch (const std::bad_alloc&) {
        report.number = vberr::OutOfMemory;
        report.description = VbError::standardDescription(report.number);
    } catch (const std::exception& error) {
        report.number = vberr::InternalError;
        report.description = error.what();
    } catch (...) {
        report.number = vberr::InternalError;
        report.description = VbError::standardDescription(report.number);
    }
    return report;
}

}  // namespace runtime
