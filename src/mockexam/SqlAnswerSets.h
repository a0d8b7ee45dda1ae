#pragma once

#include "SqlAnswerAnalysis.h"

// The fill operation of each paper set: its paragraphs, in the vocabulary of SqlAnswerAnalysis.
namespace sqlanswer {
QList<Paragraph> answerSet1();
QList<Paragraph> answerSet2();
QList<Paragraph> answerSet3();
QList<Paragraph> answerSet4();
QList<Paragraph> answerSet5();
QList<Paragraph> answerSet6();
QList<Paragraph> answerSet7();
QList<Paragraph> answerSet8();
QList<Paragraph> answerSet9();
QList<Paragraph> answerSet10();
QList<Paragraph> answerSet11();
QList<Paragraph> answerSet12();
QList<Paragraph> answerSet13();
QList<Paragraph> answerSet14();
QList<Paragraph> answerSet15();
} // namespace sqlanswer
