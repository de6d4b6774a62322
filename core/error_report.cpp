// The error reporter of the puzzle core: a replaceable function, stderr until one is bound.
#include "core/error_report.h"

#include <cstdio>

namespace {

void PrintError(const std::string& text) { std::fprintf(stderr, "Error: %s\n", text.c_str()); }

TErrorReporter currentReporter = PrintError;

}  // namespace

void SetErrorReporter(TErrorReporter reporter) { currentReporter = reporter ? reporter : PrintError; }

void ReportError(const std::string& text) { currentReporter(text); }
