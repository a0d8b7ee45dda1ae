#pragma once

#include "app/ExamDatabase.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The chapters and sections of the study material, in list order, with each section's row of the
// content table. A section is known by its pair of captions, compared exactly; the Visual FoxPro
// sections come first, so the first match of a caption or a pair decides.
struct CatalogueSection {
    ExamDatabase database;
    QString chapter;
    QString section;
    int index; // the section's row of ItemText
};

const QList<CatalogueSection>& studyCatalogue();
QStringList catalogueChapters(ExamDatabase database);
QStringList catalogueSections(ExamDatabase database, const QString& chapter);
// The first section of the first chapter whose caption equals `chapter`, over both databases.
std::optional<CatalogueSection> catalogueChapter(const QString& chapter);
std::optional<CatalogueSection> catalogueSection(const QString& chapter, const QString& section);
