#pragma once

#include <QString>

struct Platform;
class QWidget;

// The examinee folder, where the candidate saves work: made when missing (parent first) and made the
// current directory before a window shows its texts. A failure is reported to the candidate once,
// naming the folder and the reason; the window goes on without it. Returns whether it succeeded.
inline const QString kExamFolder = QStringLiteral("c:\\exam\\1501001");
inline const QString kExamParent = QStringLiteral("c:\\exam");
inline const QString kPaper2004Folder = QStringLiteral("c:\\ks\\00520001");
inline const QString kPaper2004Parent = QStringLiteral("c:\\ks");

bool enterExamineeFolder(Platform& platform, QWidget* owner, const QString& folder, const QString& parent);
