/*
 * Turns a support failure into a nonfatal Google Test failure reported at the caller's source
 * location.
 */
#include "common/SupportFailure.h"

#include <gtest/gtest.h>

void ReportSupportFailure(const QString& Message, const std::source_location& Where)
{
    ADD_FAILURE_AT(Where.file_name(), static_cast<int>(Where.line())) << Message.toStdString();
}
