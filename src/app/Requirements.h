#pragma once

#include "ExamDatabase.h"

#include <QString>

// 实践考核要求: an introduction and nine numbered lines, joined by CR LF.
QString buildRequirementsText(ExamDatabase database);
