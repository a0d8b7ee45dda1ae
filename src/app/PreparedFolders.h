#pragma once

#include <QString>

class Program;
class QWidget;

// The prepared folder tree under C:\Pellorin: material (素材) and answers (答案), by kind of practice and
// then by section, unit or paper set. The program opens these folders and never makes them.
namespace folders {
inline const QString kMaterialOverview = QStringLiteral(u"C:\\Pellorin\\素材\\考点练习\\概述");
inline const QString kMaterialTableCreate = QStringLiteral(u"C:\\Pellorin\\素材\\考点练习\\表的建立");
inline const QString kMaterialTableOps = QStringLiteral(u"C:\\Pellorin\\素材\\考点练习\\表的基本操作");
inline const QString kAnswerTableCreate = QStringLiteral(u"C:\\Pellorin\\答案\\考点练习\\表的建立");
inline const QString kAnswerTableOps = QStringLiteral(u"C:\\Pellorin\\答案\\考点练习\\表的基本操作");
inline const QString kAnswerUnitDatabase = QStringLiteral(u"C:\\Pellorin\\答案\\单元练习\\数据库及表");
inline const QString kAnswerPaperSet1 = QStringLiteral(u"C:\\Pellorin\\答案\\模拟考试\\第1套");
inline const QString kMaterialPaperSet1 = QStringLiteral(u"C:\\Pellorin\\素材\\模拟考试\\第1套");
inline const QString kMaterialUnitDatabase = QStringLiteral(u"C:\\Pellorin\\素材\\单元练习\\数据库及表");
} // namespace folders

// Starts the file manager on one prepared folder ("explorer /n," and the path) without waiting for it.
// When it cannot be opened the candidate is told which folder and why; the program goes on.
void openPreparedFolder(Program& program, QWidget* owner, const QString& path);

// Opens a web or mail link through the shell; a failure is reported the same way.
void openLink(Program& program, QWidget* owner, const QString& target, int showMode);
