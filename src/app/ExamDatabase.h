#pragma once

// The database a piece of material is for.
enum class ExamDatabase { VisualFoxPro, SqlServer };
